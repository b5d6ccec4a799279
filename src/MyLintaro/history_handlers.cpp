// Undo and Redo of the lists: each command that changes a list records one step; Undo and Redo
// take it back and make it again, then show the user the row it changed.
#include "MyLintaro/form1.h"
#include "help/help_form.h"
#include "lists/subtitle_model.h"
#include "lists/subtitle_view.h"
#include "platform/find_replace_dialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

using namespace lintaro;

namespace {

QString StepName(const HistoryStep& step) {
    return QCoreApplication::translate("TForm1", step.name.c_str());
}

// A count with the locale's digit groups ("1,204" under the C locale as in English).
QString Count(std::size_t n) {
    QLocale locale;
    if (locale.language() == QLocale::C) locale = QLocale(QLocale::English, QLocale::UnitedStates);
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(qulonglong(n));
}

} // namespace

TForm1::StepRecord::StepRecord(TForm1& form, ListSide side, const char* stepName, bool oneRow)
    : form(form) {
    if (form.recordingStep()) return;
    outer = true;
    step.name = stepName;
    step.side = side;
    step.oneRow = oneRow;
    step.selectedBefore = form.OutPrint->selectedRow();
    form.model(side)->startRecording(step.edits);
}

TForm1::StepRecord::~StepRecord() {
    if (!outer) return;
    form.model(step.side)->stopRecording();
    if (step.edits.empty()) return;
    step.selectedAfter = form.OutPrint->selectedRow();
    form.keepStep(std::move(step));
}

void TForm1::keepStep(HistoryStep step) {
    // What Undo or Redo said is no longer so once the lists change again.
    if (panelTellsStep) setPanel(0, QString());
    try {
        history->push(std::move(step));
    } catch (...) {
        // A change the history could not keep: the older steps no longer fit the list.
        history->clear();
    }
    updateUndoActions();
}

bool TForm1::recordingStep() const {
    return InModel->list().recording() || OutModel->list().recording();
}

SubtitleModel* TForm1::model(ListSide side) const {
    return side == ListSide::Source ? InModel : OutModel;
}

ListAttributes TForm1::listAttributes(ListSide side) const {
    const SubtitleModel* list = model(side);
    return {list->codePage().toStdString(), list->detectedCodePage().toStdString(),
            list->fileName().toStdString()};
}

ListAttributes TForm1::carriedAttributes(ListSide from) const {
    ListAttributes carried = listAttributes(from);
    carried.fileName =
        listAttributes(from == ListSide::Source ? ListSide::Destination : ListSide::Source)
            .fileName;
    return carried;
}

void TForm1::setListAttributes(ListSide side, const ListAttributes& attributes) {
    SubtitleModel* list = model(side);
    const QString fileName = QString::fromStdString(attributes.fileName);
    const bool renamed = fileName != list->fileName();
    list->setCodePage(QString::fromStdString(attributes.codePage));
    list->setDetectedCodePage(QString::fromStdString(attributes.detectedCodePage));
    list->setFileName(fileName);
    if (side != ListSide::Destination) return;
    showDestinationCodePage();
    // The destination's file (loaded into it, or saved from it) is the one the caption names and
    // the save dialog starts at, as after the Save or Load Destination that named it.
    if (!renamed) return;
    if (fileName.isEmpty()) {
        setWindowTitle("Lintaro [" + OpenDialog.fileName + "]");
    } else {
        SaveDialog.fileName = fileName;
        setWindowTitle("Lintaro [" + OpenDialog.fileName + "] -> [" + fileName + "]");
    }
}

void TForm1::replaceWholeList(ListSide side, SubtitleList rows, const ListAttributes& attributes,
                              const char* stepName) {
    // An empty list for an empty list changes nothing: no step.
    if (rows.count() == 0 && model(side)->count() == 0 && attributes == listAttributes(side))
        return;
    HistoryStep step;
    step.name = stepName;
    step.side = side;
    step.wholeList = true;
    step.selectedBefore = OutPrint->selectedRow();
    step.otherAttributes = listAttributes(side);
    step.other = std::move(rows);
    model(side)->exchange(step.other);
    setListAttributes(side, attributes);
    step.selectedAfter = OutPrint->selectedRow();
    keepStep(std::move(step));
}

void TForm1::updateUndoActions() {
    const bool undo = history->canUndo(), redo = history->canRedo();
    mundo->setEnabled(undo);
    mredo->setEnabled(redo);
    mundo->setText(undo ? tr("&Undo %1").arg(StepName(history->undoStep())) : tr("&Undo"));
    mredo->setText(redo ? tr("&Redo %1").arg(StepName(history->redoStep())) : tr("&Redo"));
}

void TForm1::mundoClick() {
    stepHistory(true);
}

void TForm1::mredoClick() {
    stepHistory(false);
}

void TForm1::stepHistory(bool undo) {
    // Not while a command is changing a list (a progress window lets events through).
    if (recordingStep()) return;
    if (undo ? !history->canUndo() : !history->canRedo()) {
        announce(undo ? tr("Nothing to undo.") : tr("Nothing to redo."));
        return;
    }
    const auto apply = [this](HistoryStep& step, bool back) {
        SubtitleModel* changed = model(step.side);
        if (step.wholeList) {
            changed->exchange(step.other);
            const ListAttributes now = listAttributes(step.side);
            setListAttributes(step.side, step.otherAttributes);
            step.otherAttributes = now;
        } else {
            changed->applyEdits(step.edits, back);
        }
    };
    const HistoryStep& step = undo ? history->undo(apply) : history->redo(apply);
    updateUndoActions();
    showAfterStep(step, undo);
}

void TForm1::showAfterStep(const HistoryStep& step, bool undo) {
    const long long rows = static_cast<long long>(OutModel->count());
    long long row;
    if (step.wholeList) {
        // The row selected on that side of the step, where it still exists.
        row = undo ? step.selectedBefore : step.selectedAfter;
        if (row >= rows) row = -1;
    } else {
        row = std::min(static_cast<long long>(step.edits.firstRow()), rows - 1);
    }
    if (row >= 0) {
        OutPrint->selectRow(int(row));
        OutPrint->scrollRowIntoView(int(row)); // no scrolling when it is in view
        OutPrintClick();
    } else {
        OutPrint->selectionModel()->clearSelection();
        Button5->setEnabled(false);
        Button6->setEnabled(false);
    }

    const QString name = StepName(step);
    QString text;
    if (step.oneRow) {
        const QString line = Count(step.edits.firstRow() + 1);
        text = undo ? tr("Undone: %1 (line %2).").arg(name, line)
                    : tr("Redone: %1 (line %2).").arg(name, line);
    } else {
        const std::size_t n = step.wholeList ? model(step.side)->count() : step.edits.changedRows();
        if (n == 1)
            text = undo ? tr("Undone: %1 (1 row).").arg(name) : tr("Redone: %1 (1 row).").arg(name);
        else
            text = undo ? tr("Undone: %1 (%2 rows).").arg(name, Count(n))
                        : tr("Redone: %1 (%2 rows).").arg(name, Count(n));
    }
    setPanel(0, text);
    panelTellsStep = true;
    // The row the step left selected, read whole: it is loaded into the edit fields.
    announceDestinationRow(true);
}

bool TForm1::handleUndoKeys(QObject* watched, QEvent* event) {
    auto* key = static_cast<QKeyEvent*>(event);
    const auto mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods == Qt::ControlModifier;
    bool undo;
    if (key->key() == Qt::Key_Z && ctrl)
        undo = true;
    else if ((key->key() == Qt::Key_Y && ctrl) ||
             (key->key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier)))
        undo = false;
    else
        return false;
    if (!watched->isWidgetType()) return false;
    QWidget* widget = static_cast<QWidget*>(watched);
    QWidget* window = widget->window();
    const bool ours =
        window == this || (helpform && window == helpform) || (zamenjaj && window == zamenjaj);
    // The about and print windows are modal: while one is open the keys do nothing here.
    if (!ours || QApplication::activeModalWidget()) return false;
    // A text field's own typing goes first.
    QLineEdit* line = qobject_cast<QLineEdit*>(widget);
    if (auto* box = qobject_cast<QComboBox*>(widget)) line = box->lineEdit();
    if (line && !line->isReadOnly() && (undo ? line->isUndoAvailable() : line->isRedoAvailable()))
        return false;
    if (auto* edit = qobject_cast<QTextEdit*>(widget); edit && !edit->isReadOnly()) {
        const QTextDocument* document = edit->document();
        if (undo ? document->isUndoAvailable() : document->isRedoAvailable()) return false;
    }
    event->accept();
    if (event->type() == QEvent::KeyPress)
        runFromControl(undo ? &TForm1::mundoClick : &TForm1::mredoClick);
    return true;
}
