// The code page the windows show and take row bytes in: detected for each file loaded, or chosen
// in the Character Encoding menu.
#include "MyLintaro/form1.h"
#include "document/subtitle.h"
#include "lists/subtitle_model.h"
#include "platform/byte_text.h"

#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextEdit>

#include <optional>

using namespace lintaro;

namespace {

// The bytes a text stands for in the current code page, or nothing for typed text that it cannot
// hold.
std::optional<std::string> BytesOf(const QString& text) {
    try {
        return QStringToBytes(text);
    } catch (const CodePageError&) {
        return std::nullopt;
    }
}

QString EditorText(const QTextEdit* editor) {
    return editor->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

} // namespace

void TForm1::CodePageClick(QAction* choice) {
    QString page = choice == EncodingAutomatic ? OutModel->detectedCodePage()
                                               : CanonicalCodePage(choice->data().toString());
    if (page.isEmpty()) page = QStringLiteral("UTF-8");
    // The menu chooses the destination's code page. While the source shows the same one (after
    // a Load, an Apply or Copy Dest to Src its rows are the same text) it follows; after Load
    // Destination it keeps the code page of its own file.
    if (InModel->codePage() == OutModel->codePage()) InModel->setCodePage(page);
    OutModel->setCodePage(page);
    showDestinationCodePage();
}

QString TForm1::detectCodePage(const SubtitleList& rows, std::string_view more) {
    CodePageDetector detector;
    // The rows' lines as they lie in the list's bytes: the fields with the braces and line ends
    // between them, which are plain ASCII and so change nothing of what the detector learns.
    rows.forEachSpan([&detector](std::string_view bytes, bool) { detector.addText(bytes); });
    detector.addText(more);
    return detector.result();
}

QString TForm1::codePageForFile(const QString& detected) const {
    return EncodingAutomatic->isChecked() ? detected : OutModel->codePage();
}

void TForm1::showDestinationCodePage() {
    const QString page = OutModel->codePage();
    if (!OutModel->detectedCodePage().isEmpty())
        EncodingAutomatic->setText(tr("Automatic: %1").arg(OutModel->detectedCodePage()));
    if (!EncodingAutomatic->isChecked())
        for (QAction* a : encodingGroup->actions())
            if (a != EncodingAutomatic && a->data().toString() == page) a->setChecked(true);
    applyCodePage(page);
}

void TForm1::applyCodePage(const QString& name) {
    if (name.compare(CurrentCodePage(), Qt::CaseInsensitive) == 0) return;
    // The edit fields keep their bytes: what they hold is read in the old code page and shown in
    // the new one. A field with typed text the old code page cannot hold is left as it is.
    const auto zacBytes = BytesOf(zac->text());
    const auto koncBytes = BytesOf(konc->text());
    const QString editorText = EditorText(Besedilo);
    const auto editorBytes = BytesOf(editorText);
    if (!SetCodePage(name)) return;
    if (zacBytes) zac->setText(BytesToQString(*zacBytes));
    if (koncBytes) konc->setText(BytesToQString(*koncBytes));
    if (editorBytes) {
        const QString shown = BytesToQString(*editorBytes);
        // Showing the same bytes again is no edit: Modify and Add stay as they were.
        const QSignalBlocker quiet(Besedilo);
        if (shown != editorText) Besedilo->setPlainText(shown);
    }
}
