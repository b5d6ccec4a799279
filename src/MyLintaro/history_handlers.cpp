// Undo and Redo of the lists: each command that changes a list records one step; Undo and Redo
// take it back and make it again, then show the user the row it changed.
#include "MyLintaro/form1.h"
#include "help/help_form.h"
#include "lists/subtitle_model.h"
#include "lists/subtitle_view.h"
#include "platform/byte_text.h"
#include "platform/find_replace_dialog.h"
#include "platform/translations.h"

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
#include <QTimer>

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
    // A command whose rows came out byte for byte as they were (a row stored back as it stood)
    // is no step, and leaves what can be redone as it was.
    if (step.edits.empty() || form.model(step.side)->list().changesNothing(step.edits)) {
        form.runWaitingSteps();
        return;
    }
    step.selectedAfter = form.OutPrint->selectedRow();
    form.keepStep(std::move(step));
    form.runWaitingSteps();
}

void TForm1::StepRecord::takeBack() {
    if (!outer) return;
    SubtitleModel* list = form.model(step.side);
    list->stopRecording();
    list->applyEdits(step.edits, true);
    step.edits = RowEdits();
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
            nameBytes(list->fileName()), side == ListSide::Source && sourceLoaded};
}

std::string TForm1::nameBytes(const QString& fileName) {
    return QStringToBytes(fileName, QStringLiteral("UTF-8"));
}

ListAttributes TForm1::carriedAttributes(ListSide from) const {
    ListAttributes carried = listAttributes(from);
    const ListAttributes target =
        listAttributes(from == ListSide::Source ? ListSide::Destination : ListSide::Source);
    carried.fileName = target.fileName;
    carried.loaded = target.loaded;
    return carried;
}

void TForm1::setListAttributes(ListSide side, const ListAttributes& attributes) {
    SubtitleModel* list = model(side);
    const QString fileName = BytesToQString(attributes.fileName, QStringLiteral("UTF-8"));
    const bool renamed = fileName != list->fileName();
    list->setCodePage(QString::fromStdString(attributes.codePage));
    list->setDetectedCodePage(QString::fromStdString(attributes.detectedCodePage));
    list->setFileName(fileName);
    if (side == ListSide::Source) {
        // The source's file is the input file: the open dialog's, the one the caption names.
        sourceLoaded = attributes.loaded;
        showSourceCodePage();
        if (!renamed) return;
        OpenDialog.fileName = fileName;
        showCaption();
        return;
    }
    showDestinationCodePage();
    // The destination's file (loaded into it, or saved from it) is the one the caption names and
    // the save dialog starts at, as after the Save or Load Destination that named it.
    if (!renamed) return;
    if (!fileName.isEmpty()) SaveDialog.fileName = fileName;
    showCaption();
}

void TForm1::showCaption() {
    const QString in = OpenDialog.fileName, out = OutModel->fileName();
    if (in.isEmpty() && out.isEmpty())
        setWindowTitle(tr("Lintaro - Advanced Subtitle Editor"));
    else if (out.isEmpty())
        setWindowTitle("Lintaro [" + in + "]");
    else
        setWindowTitle("Lintaro [" + in + "] -> [" + out + "]");
}

bool TForm1::sourceExists() const {
    return sourceLoaded || InModel->count() > 0;
}

void TForm1::showListCommands() {
    // Apply needs a source that loaded, Copy Dest to Src a destination with rows beside it, and
    // Modify and Delete a selected destination row.
    Button3->setEnabled(sourceExists());
    Button1->setEnabled(sourceExists() && OutModel->count() > 0);
    if (OutPrint->selectedRow() < 0) {
        Button5->setEnabled(false);
        Button6->setEnabled(false);
    }
}

namespace {

bool SameRows(const SubtitleList& a, const SubtitleList& b) {
    if (a.count() != b.count()) return false;
    for (std::size_t i = 0, n = a.count(); i < n; ++i) {
        const RowView x = a.at(i), y = b.at(i);
        if (x.start != y.start || x.end != y.end || x.text != y.text) return false;
    }
    return true;
}

} // namespace

void TForm1::replaceWholeList(ListSide side, SubtitleList rows, const ListAttributes& attributes,
                              const char* stepName) {
    // The same rows and attributes again change nothing: no step is kept, and the redo side
    // stays. The list stays too (the steps before point into its bytes); it is shown anew, as
    // after any such command.
    if (attributes == listAttributes(side) && SameRows(rows, model(side)->list())) {
        model(side)->exchange(rows);
        model(side)->exchange(rows);
        return;
    }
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

void TForm1::replaceBothLists(SubtitleList source, const ListAttributes& sourceAttributes,
                              const ListAttributes& destinationAttributes, const char* stepName) {
    if (sourceAttributes == listAttributes(ListSide::Source) &&
        destinationAttributes == listAttributes(ListSide::Destination) && OutModel->count() == 0 &&
        SameRows(source, InModel->list())) {
        InModel->exchange(source);
        InModel->exchange(source);
        return;
    }
    HistoryStep step;
    step.name = stepName;
    step.side = ListSide::Source;
    step.wholeList = true;
    step.bothLists = true;
    step.selectedBefore = OutPrint->selectedRow();
    step.otherAttributes = listAttributes(ListSide::Source);
    step.otherDestinationAttributes = listAttributes(ListSide::Destination);
    step.other = std::move(source);
    InModel->exchange(step.other);
    OutModel->exchange(step.otherDestination);
    setListAttributes(ListSide::Source, sourceAttributes);
    setListAttributes(ListSide::Destination, destinationAttributes);
    step.selectedAfter = OutPrint->selectedRow();
    keepStep(std::move(step));
}

QWidget* TForm1::fieldWithOwnStep(QWidget* widget, bool undo) const {
    if (!widget) return nullptr;
    QLineEdit* line = qobject_cast<QLineEdit*>(widget);
    if (auto* box = qobject_cast<QComboBox*>(widget)) line = box->lineEdit();
    if (line && !line->isReadOnly() && (undo ? line->isUndoAvailable() : line->isRedoAvailable()))
        return line;
    if (auto* edit = qobject_cast<QTextEdit*>(widget); edit && !edit->isReadOnly()) {
        const QTextDocument* document = edit->document();
        if (undo ? document->isUndoAvailable() : document->isRedoAvailable()) return edit;
    }
    return nullptr;
}

void TForm1::updateUndoActions() {
    // The field with the focus takes its own typing back first: then the items say no more.
    QWidget* focus = focusWidget();
    const bool fieldUndo = fieldWithOwnStep(focus, true) != nullptr;
    const bool fieldRedo = fieldWithOwnStep(focus, false) != nullptr;
    const bool undo = history->canUndo(), redo = history->canRedo();
    mundo->setEnabled(undo || fieldUndo);
    mredo->setEnabled(redo || fieldRedo);
    mundo->setText(undo && !fieldUndo ? tr("&Undo %1").arg(StepName(history->undoStep()))
                                      : tr("&Undo"));
    mredo->setText(redo && !fieldRedo ? tr("&Redo %1").arg(StepName(history->redoStep()))
                                      : tr("&Redo"));
}

void TForm1::mundoClick() {
    undoFrom(focusWidget(), true);
}

void TForm1::mredoClick() {
    undoFrom(focusWidget(), false);
}

void TForm1::undoFrom(QWidget* widget, bool undo) {
    if (QWidget* field = fieldWithOwnStep(widget, undo)) {
        if (auto* line = qobject_cast<QLineEdit*>(field))
            undo ? line->undo() : line->redo();
        else if (auto* edit = qobject_cast<QTextEdit*>(field))
            undo ? edit->undo() : edit->redo();
        updateUndoActions();
        return;
    }
    stepHistory(undo);
}

void TForm1::runWaitingSteps() {
    if (waitingSteps.empty()) return;
    // After the command that held them up, on their own turn of the event loop.
    QTimer::singleShot(0, this, [this] {
        std::vector<bool> keys;
        keys.swap(waitingSteps);
        for (const bool undo : keys)
            guarded([&] { stepHistory(undo); });
    });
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
        if (step.bothLists) {
            InModel->exchange(step.other);
            OutModel->exchange(step.otherDestination);
            const ListAttributes source = listAttributes(ListSide::Source);
            const ListAttributes destination = listAttributes(ListSide::Destination);
            setListAttributes(ListSide::Source, step.otherAttributes);
            setListAttributes(ListSide::Destination, step.otherDestinationAttributes);
            step.otherAttributes = source;
            step.otherDestinationAttributes = destination;
        } else if (step.wholeList) {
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
    showListCommands();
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
        const std::size_t n =
            step.wholeList ? model(step.side)->count() : step.edits.changedRows();
        // The count is written with the locale's digit groups, so it is %2 rather than %n; n
        // chooses the words around it.
        if (undo) {
            //: %1 is the step's name, %2 the number of rows it changed (with digit groups).
            text = tr("Undone: %1 (%2 rows).", nullptr, TrCount(n)).arg(name, Count(n));
        } else {
            //: %1 is the step's name, %2 the number of rows it changed (with digit groups).
            text = tr("Redone: %1 (%2 rows).", nullptr, TrCount(n)).arg(name, Count(n));
        }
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
    // While a command changes a list (its progress window has the focus) the keys wait for it.
    if (recordingStep() && (ours || window == QApplication::activeModalWidget())) {
        event->accept();
        if (event->type() == QEvent::KeyPress) waitingSteps.push_back(undo);
        return true;
    }
    if (!ours || QApplication::activeModalWidget()) return false;
    // A text field's own typing goes first; Ctrl+Y redoes it as Ctrl+Shift+Z does.
    event->accept();
    if (event->type() == QEvent::KeyPress) guarded([&] { undoFrom(widget, undo); });
    return true;
}

bool TForm1::holdInput(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        if (handleUndoKeys(watched, event)) return true;
        [[fallthrough]];
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Drop:
        break;
    default:
        return false;
    }
    if (!watched->isWidgetType()) return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    return window == this || (helpform && window == helpform) || (zamenjaj && window == zamenjaj);
}
