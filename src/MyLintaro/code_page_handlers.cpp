// The code page the windows show and take row bytes in: detected for each file loaded, or chosen
// in the Character Encoding menu.
#include "MyLintaro/form1.h"
#include "document/subtitle.h"
#include "lists/subtitle_model.h"
#include "platform/byte_text.h"

#include <QAction>
#include <QActionGroup>

using namespace lintaro;

void TForm1::CodePageClick(QAction* choice) {
    QString page = choice == EncodingAutomatic ? OutModel->detectedCodePage()
                                               : CanonicalCodePage(choice->data().toString());
    if (page.isEmpty()) page = QStringLiteral("UTF-8");
    // The menu chooses the destination's code page; the source keeps its own.
    OutModel->setCodePage(page);
    showDestinationCodePage();
}

void TForm1::SourceCodePageClick(QAction* choice) {
    QString page = choice == SourceEncodingAutomatic ? InModel->detectedCodePage()
                                                     : CanonicalCodePage(choice->data().toString());
    if (page.isEmpty()) page = QStringLiteral("UTF-8");
    InModel->setCodePage(page);
    showSourceCodePage();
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

QString TForm1::sourceCodePageForFile(const QString& detected) const {
    return SourceEncodingAutomatic->isChecked() ? detected : InModel->codePage();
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

void TForm1::showSourceCodePage() {
    if (!InModel->detectedCodePage().isEmpty())
        SourceEncodingAutomatic->setText(tr("Automatic: %1").arg(InModel->detectedCodePage()));
    if (SourceEncodingAutomatic->isChecked()) return;
    for (QAction* a : sourceEncodingGroup->actions())
        if (a != SourceEncodingAutomatic && a->data().toString() == InModel->codePage())
            a->setChecked(true);
}

void TForm1::applyCodePage(const QString& name) {
    // The edit fields keep their letters: what they hold is text, written in whichever code
    // page the destination has when a command stores it.
    SetCodePage(name);
}
