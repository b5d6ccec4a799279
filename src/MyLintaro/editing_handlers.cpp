// Add, Modify and Delete of destination rows, the Edit menu that offers them, the editor's change
// handler and the editor's clipboard buttons.
#include "MyLintaro/editor_lines.h"
#include "MyLintaro/form1.h"
#include "MyLintaro/subtitle_model.h"
#include "MyLintaro/subtitle_view.h"
#include "document/text_forms.h"
#include "platform/byte_text.h"
#include "timing/add_position.h"

#include <QAction>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextDocument>
#include <QTextEdit>

using namespace lintaro;

void TForm1::Edit1Click() {
    mmod->setEnabled(Button5->isEnabled());
    madd->setEnabled(Button4->isEnabled());
    mdel->setEnabled(Button6->isEnabled());
}

void TForm1::mmodClick() {
    mmod->setEnabled(Button5->isEnabled());
    Button5Click();
}

void TForm1::maddClick() {
    madd->setEnabled(Button4->isEnabled());
    Button4Click();
}

void TForm1::mdelClick() {
    mdel->setEnabled(Button6->isEnabled());
    Button6Click();
}

std::string TForm1::editorLinesToPipes() const {
    std::vector<std::string> lines;
    for (const QString& line : EditorLines(Besedilo))
        lines.push_back(QStringToBytes(line));
    return EditorLinesToPipes(lines);
}

void TForm1::Button4Click() {
    if (zac->text().isEmpty() || Besedilo->document()->isEmpty()) return;
    // Every text is taken, and every conversion done, before the list changes.
    SubtitleRow row{fieldBytes(zac), fieldBytes(konc), {}};
    if (OutModel->count() == 0) {
        row.text = editorLinesToPipes();
        OutModel->append(std::move(row));
        return;
    }
    const std::optional<std::size_t> place = AddPosition(OutModel->list(), row.start);
    if (place) {
        row.text = editorLinesToPipes();
        OutModel->insert(*place, std::move(row));
    } else {
        // A row appended after the last one keeps only the line breaks typed, not the wraps.
        row.text = LineBreaksToPipes(QStringToBytes(EditorTextCrLf(Besedilo)));
        OutModel->append(std::move(row));
    }
}

void TForm1::Button6Click() {
    Button5->setEnabled(false);
    Button6->setEnabled(false);
    const int selected = OutPrint->selectedRow();
    if (selected < 0) return;
    OutModel->remove(std::size_t(selected));
    if (std::size_t(selected) < OutModel->count()) {
        OutPrint->selectRow(selected);
        // Scrolling lays out the whole list; Modify scrolls once it has added the row.
        if (!modifying) OutPrint->scrollRowIntoView(selected);
    } else {
        OutPrint->selectionModel()->clearSelection();
    }
}

void TForm1::Button5Click() {
    const int selected = OutPrint->selectedRow();
    if (selected < 0 || zac->text().isEmpty() || Besedilo->document()->isEmpty()) return;
    Button5->setEnabled(false);
    Button6->setEnabled(false);
    const SubtitleRow removed = OutModel->at(std::size_t(selected));
    {
        modifying = true;
        const auto done = qScopeGuard([this] { modifying = false; });
        Button6Click();
    }
    try {
        Button4Click();
    } catch (...) {
        // The edited row could not be placed: the row taken out goes back where it was, selected
        // and ready to be modified again, and the error is reported.
        OutModel->insert(std::size_t(selected), removed);
        OutPrint->selectRow(selected);
        OutPrint->scrollRowIntoView(selected);
        Button5->setEnabled(true);
        Button6->setEnabled(true);
        throw;
    }
    const int next = OutPrint->selectedRow();
    if (next < 0) return;
    OutPrint->selectRow(next);
    OutPrint->scrollRowIntoView(next);
    OutPrintClick();
}

void TForm1::BesediloChange() {
    if (newline->isChecked()) ApplyRuler();
    Button5->setEnabled(true);
    Button4->setEnabled(true);
}

void TForm1::CutButtonClick() {
    Besedilo->cut();
}
void TForm1::CopyButtonClick() {
    Besedilo->copy();
}
void TForm1::PasteButtonClick() {
    Besedilo->paste();
}
void TForm1::UndoButtonClick() {
    Besedilo->undo();
}
