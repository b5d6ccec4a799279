// The code page the windows show and take row bytes in: detected for each file loaded, or chosen
// in the Character Encoding menu.
#include "MyLintaro/form1.h"
#include "lists/subtitle_model.h"
#include "document/subtitle.h"
#include "platform/byte_text.h"

#include <QAction>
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
    if (choice == EncodingAutomatic)
        applyCodePage(detectedCodePage.isEmpty() ? QString("UTF-8") : detectedCodePage);
    else
        applyCodePage(choice->data().toString());
}

void TForm1::detectCodePage(const SubtitleList& rows, std::string_view more) {
    CodePageDetector detector;
    // The rows' lines as they lie in the list's bytes: the fields with the braces and line ends
    // between them, which are plain ASCII and so change nothing of what the detector learns.
    rows.forEachSpan([&detector](std::string_view bytes, bool) { detector.addText(bytes); });
    detector.addText(more);
    detectedCodePage = detector.result();
    EncodingAutomatic->setText(tr("Automatic: %1").arg(detectedCodePage));
    if (EncodingAutomatic->isChecked()) applyCodePage(detectedCodePage);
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
    InModel->reshow();
    OutModel->reshow();
    if (zacBytes) zac->setText(BytesToQString(*zacBytes));
    if (koncBytes) konc->setText(BytesToQString(*koncBytes));
    if (editorBytes) {
        const QString shown = BytesToQString(*editorBytes);
        // Showing the same bytes again is no edit: Modify and Add stay as they were.
        const QSignalBlocker quiet(Besedilo);
        if (shown != editorText) Besedilo->setPlainText(shown);
    }
}
