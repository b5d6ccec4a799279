// Selecting a row in either list: the row numbers in the status bar, the mirror row selected in
// the other list, and a destination row loaded into the edit fields.
#include "MyLintaro/form1.h"
#include "document/text_forms.h"
#include "lists/subtitle_model.h"
#include "lists/subtitle_view.h"
#include "platform/accessibility.h"
#include "platform/byte_text.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

using namespace lintaro;

namespace {

// Selects the mirror of a row in the other list: the row with the same start text, searched
// from index 1 with the top row last; else the row at the same index, when there is one.
// Returns the mirror's index when it was found by its start text.
std::optional<std::size_t> selectMirror(SubtitleView* view, const SubtitleModel* model,
                                        std::string_view start, std::size_t index) {
    const auto mirror = model->list().findByStart(1, start);
    if (mirror) {
        view->selectRow(int(*mirror));
        view->scrollRowIntoView(int(*mirror));
    } else if (model->count() > index) {
        view->selectRow(int(index));
        view->scrollRowIntoView(int(index));
    }
    return mirror;
}

// The editor's text with its line breaks as "\n" and every other character as it stands. Plain
// text would show a no-break space as a space, hiding a change from one to the other.
QString EditorText(const QTextEdit* editor) {
    return editor->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

} // namespace

void TForm1::OutPrintClick() {
    const int selected = OutPrint->selectedRow();
    if (selected < 0) return;
    Button8->setEnabled(true);
    setPanel(2, tr("DLine=%1").arg(selected + 1));
    const RowView row = OutModel->at(std::size_t(selected));
    zac->setText(BytesToQString(row.start));
    konc->setText(BytesToQString(row.end));
    QString text;
    if (ct->isChecked()) {
        // The editor holds one paragraph per display line.
        text = discardlb->isChecked() ? BytesToQString(PipesToSpaces(row.text))
                                      : BytesToQString(PipesToLineBreaks(row.text))
                                            .replace(QLatin1String("\r\n"), QLatin1String("\n"));
    }
    // Setting the same text again is no change: the editor's change handler runs only on one.
    if (EditorText(Besedilo) != text) Besedilo->setPlainText(text);
    Button5->setEnabled(true);
    Button6->setEnabled(true);
    const auto mirror =
        selectMirror(InPrint, InModel, QStringToBytes(zac->text()), std::size_t(selected));
    if (mirror) setPanel(1, tr("SLine=%1").arg(*mirror + 1));
}

void TForm1::InPrintClick() {
    const int selected = InPrint->selectedRow();
    if (selected < 0) return;
    setPanel(1, tr("SLine=%1").arg(selected + 1));
    if (InModel->count() == 0 || OutModel->count() == 0) return;
    const auto mirror = selectMirror(OutPrint, OutModel, InModel->at(std::size_t(selected)).start,
                                     std::size_t(selected));
    if (mirror) setPanel(2, tr("DLine=%1").arg(*mirror + 1));
}

void TForm1::InPrintKeyUp() {
    InPrintClick();
}

void TForm1::OutPrintKeyUp() {
    OutPrintClick();
}

void TForm1::discardlbClick() {
    if (OutModel->count() > 0) OutPrintClick();
}

void TForm1::announceDestinationRow(bool alsoWithFocus) {
    if (OutPrint->hasFocus() && !alsoWithFocus) return;
    const int selected = OutPrint->selectedRow();
    if (selected < 0) {
        announcer->announce(tr("No destination row is selected."));
        return;
    }
    const RowView row = OutModel->at(std::size_t(selected));
    announcer->announce(tr("Destination row %1: %2, %3, %4")
                            .arg(QString::number(selected + 1), BytesToQString(row.start),
                                 BytesToQString(row.end), BytesToQString(PipesToSpaces(row.text))));
}
