// Add, Modify and Delete of destination rows, the Edit menu that offers them, the editor's change
// handler and the editor's clipboard buttons.
#include "MyLintaro/form1.h"
#include "document/text_forms.h"
#include "editor/editor_lines.h"
#include "lists/subtitle_model.h"
#include "lists/subtitle_view.h"
#include "platform/accessibility.h"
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

std::optional<std::size_t> TForm1::rowToAdd(std::size_t leftOut, SubtitleRow& row) const {
    row.start = fieldBytes(zac);
    row.end = fieldBytes(konc);
    const std::size_t rows = OutModel->count() - (leftOut < OutModel->count() ? 1 : 0);
    if (rows == 0) {
        // The first row into an empty list.
        row.text = editorLinesToPipes();
        return 0;
    }
    const std::optional<std::size_t> place =
        AddPositionWithout(OutModel->list(), row.start, leftOut);
    // A row appended after the last one keeps only the line breaks typed, not the wraps.
    row.text =
        place ? editorLinesToPipes() : LineBreaksToPipes(QStringToBytes(EditorTextCrLf(Besedilo)));
    return place;
}

void TForm1::Button4Click() {
    if (zac->text().isEmpty() || Besedilo->document()->isEmpty()) return;
    const StepRecord step(*this, ListSide::Destination, QT_TRANSLATE_NOOP("TForm1", "Add"), true);
    // Every text is taken, and every conversion done, before the list changes.
    SubtitleRow row;
    const std::optional<std::size_t> place = rowToAdd(OutModel->count(), row);
    const std::size_t added = place ? *place : OutModel->count();
    if (place)
        OutModel->insert(*place, std::move(row));
    else
        OutModel->append(std::move(row));
    // Add shows nothing of its own: a screen reader's user hears where the row went.
    announcer->announce(tr("Added as destination row %1.").arg(added + 1));
}

void TForm1::Button6Click() {
    Button5->setEnabled(false);
    Button6->setEnabled(false);
    const int selected = OutPrint->selectedRow();
    if (selected < 0) return;
    const StepRecord step(*this, ListSide::Destination, QT_TRANSLATE_NOOP("TForm1", "Delete"),
                          true);
    OutModel->remove(std::size_t(selected));
    if (std::size_t(selected) < OutModel->count()) {
        OutPrint->selectRow(selected);
        // Scrolling lays out the whole list; Modify scrolls once it has added the row.
        if (!modifying) OutPrint->scrollRowIntoView(selected);
    } else {
        OutPrint->selectionModel()->clearSelection();
    }
    if (modifying) return;
    announcer->announce(tr("Deleted destination row %1.").arg(selected + 1));
    if (OutPrint->hasFocus()) {
        // The release of the key loads the row the list now selects.
        announceDestinationRow(true);
        return;
    }
    // The list selects the next row but the edit fields keep the deleted one (Add puts it back):
    // a screen reader's user hears both.
    announcer->announce(tr("The edit fields still hold the deleted row."));
    const int next = OutPrint->selectedRow();
    if (next >= 0) {
        const RowView row = OutModel->at(std::size_t(next));
        announcer->announce(tr("Selected, not loaded: destination row %1: %2, %3, %4")
                                .arg(QString::number(next + 1), BytesToQString(row.start),
                                     BytesToQString(row.end),
                                     BytesToQString(PipesToSpaces(row.text))));
    } else {
        announcer->announce(tr("No destination row is selected."));
    }
}

void TForm1::Button5Click() {
    const int selected = OutPrint->selectedRow();
    if (selected < 0)
        announce(tr("Nothing to modify: no destination row is selected."));
    else if (zac->text().isEmpty())
        announce(tr("Nothing to modify: the Start field is empty."));
    else if (Besedilo->document()->isEmpty())
        announce(tr("Nothing to modify: the text is empty."));
    if (selected < 0 || zac->text().isEmpty() || Besedilo->document()->isEmpty()) return;
    Button5->setEnabled(false);
    Button6->setEnabled(false);
    // Modify is Delete, then Add of the edited row into the list without it. The row is taken
    // and placed first: when that fails (a start that is not an integer, a letter the code page
    // cannot hold) nothing has changed; the row stays selected, ready to be modified again.
    SubtitleRow row;
    std::optional<std::size_t> place;
    try {
        place = rowToAdd(std::size_t(selected), row);
    } catch (...) {
        OutPrint->selectRow(selected);
        OutPrint->scrollRowIntoView(selected);
        Button5->setEnabled(true);
        Button6->setEnabled(true);
        throw;
    }
    // The row's store and the move to the next row are one step.
    const StepRecord step(*this, ListSide::Destination, QT_TRANSLATE_NOOP("TForm1", "Modify"),
                          true);
    int next;
    std::size_t stored = std::size_t(selected);
    const RowView old = OutModel->at(std::size_t(selected));
    const bool last = std::size_t(selected) + 1 == OutModel->count();
    // The row stored back as it stands (Shift+Insert to move on) changes nothing.
    const bool unchanged = old.start == row.start && old.end == row.end && old.text == row.text &&
                           (place ? *place == std::size_t(selected) : last);
    if (unchanged && last) {
        OutPrint->selectionModel()->clearSelection();
        announceDestinationRow(true);
        return;
    }
    if (unchanged || (place == std::size_t(selected) && OutModel->count() > 1)) {
        // The row goes back where it was: it is replaced in place, without taking it out of the
        // list and putting it in again (each of which lays the whole list out anew). The row
        // after it is selected, as Delete then Add would leave it.
        if (!unchanged) OutModel->replace(std::size_t(selected), std::move(row));
        next = selected + 1;
    } else {
        {
            modifying = true;
            const auto done = qScopeGuard([this] { modifying = false; });
            Button6Click();
        }
        if (place)
            OutModel->insert(*place, std::move(row));
        else
            OutModel->append(std::move(row));
        stored = place ? *place : OutModel->count() - 1;
        next = OutPrint->selectedRow();
        if (next < 0) {
            announcer->announce(tr("Modified destination row %1.").arg(stored + 1));
            announceDestinationRow(true);
            return;
        }
    }
    OutPrint->selectRow(next);
    OutPrint->scrollRowIntoView(next);
    OutPrintClick();
    announcer->announce(tr("Modified destination row %1.").arg(stored + 1));
    announceDestinationRow(true);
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
