// Load, Save and Open Input File in Notepad.
#include "MyLintaro/form1.h"
#include "document/errors.h"
#include "document/microdvd.h"
#include "lists/subtitle_model.h"
#include "lists/subtitle_view.h"
#include "platform/busy_cursor.h"
#include "platform/byte_text.h"
#include "platform/elapsed.h"
#include "platform/translations.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <filesystem>

using namespace lintaro;

namespace {

// The file dialogs' filters: a name and its patterns.
struct Filter {
    const char* name;
    const char* patterns;
};
constexpr Filter kFilters[] = {
    {QT_TRANSLATE_NOOP("TForm1", "MicroDVD Subtitle File"), "*.sub"},
    {QT_TRANSLATE_NOOP("TForm1", "Text Documents"), "*.txt"},
    {QT_TRANSLATE_NOOP("TForm1", "All Files"), "*"},
};

QStringList Filters() {
    QStringList out;
    for (const Filter& f : kFilters)
        out.append(TForm1::tr(f.name) + QStringLiteral(" (") + QLatin1String(f.patterns) +
                   QLatin1Char(')'));
    return out;
}

// A file name as the file system's bytes: UTF-8, and a byte that came from a name that was no
// UTF-8 (a command-line argument) as itself.
std::filesystem::path toPath(const QString& fileName) {
    return std::filesystem::path(QStringToBytes(fileName, QStringLiteral("UTF-8")));
}

// Whether a file dialog gave back `returned` for the name `proposed` that it was shown, unchanged
// but for the bytes of the proposed name that were no UTF-8, which it shows as replacement
// characters or question marks.
bool ShownAs(const QString& proposed, const QString& returned) {
    const QString a = QFileInfo(proposed).absoluteFilePath();
    const QString b = QFileInfo(returned).absoluteFilePath();
    if (a == b || a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t p = a.at(i).unicode(), r = b.at(i).unicode();
        const bool escapedByte = p >= 0xDC80 && p <= 0xDCFF;
        if (p != r && !(escapedByte && (r == 0xFFFD || r == u'?'))) return false;
    }
    return true;
}

// The files a drag carries when they are one or two local files; else none.
QStringList DraggedFiles(const QMimeData* mime) {
    if (!mime || !mime->hasUrls()) return {};
    const QList<QUrl> urls = mime->urls();
    if (urls.isEmpty() || urls.size() > 2) return {};
    QStringList files;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile() || url.toLocalFile().isEmpty()) return {};
        files.append(url.toLocalFile());
    }
    return files;
}

} // namespace

void TForm1::LoadfromFile1Click() {
    const auto choice = dialogs.openFile(this, {tr("Open MicroDVD Subtitle File"), Filters(),
                                                OpenDialog.fileName, OpenDialog.filterIndex});
    if (!choice) return;
    OpenDialog = {choice->fileName, choice->filterIndex};
    loadSource(OpenDialog.fileName);
}

void TForm1::LoadDestinationfromFile1Click() {
    const auto choice =
        dialogs.openFile(this, {tr("Open Destination Subtitle File"), Filters(),
                                OpenDestinationDialog.fileName, OpenDestinationDialog.filterIndex});
    if (!choice) return;
    OpenDestinationDialog = {choice->fileName, choice->filterIndex};
    loadDestination(OpenDestinationDialog.fileName);
}

void TForm1::openFiles(const QStringList& files) {
    if (!files.isEmpty()) guarded([&] { loadSource(files.at(0)); });
    if (files.size() > 1) guarded([&] { loadDestination(files.at(1)); });
}

bool TForm1::handleFileDrop(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this) return false;
    auto* widget = static_cast<QWidget*>(watched);
    auto* drag = static_cast<QDropEvent*>(event);
    // Text dragged into an edit field goes there as before; files are the window's.
    if (!drag->mimeData() || !drag->mimeData()->hasUrls()) return false;
    const QStringList files = DraggedFiles(drag->mimeData());
    // Only a copy is taken: a file manager that moved the file would delete it after the drop.
    if (files.isEmpty() || !(drag->possibleActions() & Qt::CopyAction)) {
        drag->ignore();
        return true;
    }
    drag->setDropAction(Qt::CopyAction);
    drag->accept();
    if (type == QEvent::Drop) {
        const QPoint at = OutPrint->mapFromGlobal(widget->mapToGlobal(drag->position().toPoint()));
        const bool onDestination = OutPrint->rect().contains(at);
        // The files load once the drop is over: the drag's source is not kept waiting through a
        // long load or a question.
        QTimer::singleShot(0, this, [this, files, onDestination] {
            if (files.size() == 1 && onDestination)
                guarded([&] { loadDestination(files.at(0)); });
            else
                openFiles(files);
        });
    }
    return true;
}

void TForm1::loadSource(const QString& fileName) {
    // The caption names the file chosen, also when it then cannot be opened.
    OpenDialog.fileName = fileName;
    setWindowTitle("Lintaro [" + fileName + "]");
    try {
        loadInto(false, fileName);
    } catch (...) {
        // A file that could not be opened left the lists as they were; the input file is the
        // one chosen, and Apply works on the source there is.
        InModel->setFileName(OpenDialog.fileName);
        Button3->setEnabled(sourceExists());
        throw;
    }
}

void TForm1::loadDestination(const QString& fileName) {
    OpenDestinationDialog.fileName = fileName;
    loadInto(true, fileName);
}

void TForm1::loadInto(bool destination, const QString& name) {
    const BusyCursor busy;
    const Stopwatch stopwatch;
    MicroDvdReader reader = MicroDvdReader::Open(toPath(name));
    SubtitleList rows;
    try {
        reader.readAll(rows);
    } catch (const ParseError& e) {
        // A destination that does not parse changes nothing; a source leaves both lists empty,
        // one step that Undo takes back. The line is shown in the code page of the lines before
        // it and itself; only the 100 characters shown are converted, however long the line.
        const QString detected = detectCodePage(rows, e.text);
        const QString shown = BytesToQStringPrefix(e.text, 100, nullptr,
                                                   destination ? codePageForFile(detected)
                                                               : sourceCodePageForFile(detected));
        if (!destination) {
            rows.clear();
            placeLoaded(false, std::move(rows), detected, name, false);
            showListCommands();
        }
        const QString text =
            CrLines(tr("This is either not a Subtitle file or corrupted Subtitle file. File "
                       "cannot be opened. Sorry.\n\nError occured in line: %1\nLine text: "
                       "%2\n\nShuld I open the file in Notepad so you will be able to fix, save "
                       "and reopen it?"))
                .arg(QString::number(e.line), shown);
        if (ask(MsgKind::Error, text, MsgButtons::YesNoCancel) == MsgAnswer::Yes)
            dialogs.startEditor(name);
        return;
    } catch (...) {
        // A source whose read fails part-way keeps the rows read so far; a destination stays as
        // it was.
        if (!destination) {
            const QString detected = detectCodePage(rows);
            placeLoaded(false, std::move(rows), detected, name, true);
        }
        throw;
    }
    const QString detected = detectCodePage(rows);
    placeLoaded(destination, std::move(rows), detected, name, true);
    if (destination)
        setPanel(0, tr("%n lines of Destination Subtitle file: %1 successfully loaded in %2 "
                       "seconds.",
                       nullptr, TrCount(OutModel->count()))
                        .arg(name, stopwatch.text()));
    else
        setPanel(0, tr("%n lines of Subtitle file: %1 successfully loaded in %2 seconds.", nullptr,
                       TrCount(InModel->count()))
                        .arg(name, stopwatch.text()));
}

void TForm1::placeLoaded(bool destination, SubtitleList rows, const QString& detected,
                         const QString& fileName, bool parsed) {
    if (destination) {
        // One step of the history: the destination's rows, code page and file name as they were
        // come back with Undo, so a wrong file costs nothing. The file's name becomes the
        // destination's, so Save writes the translation back where it came from.
        replaceWholeList(
            ListSide::Destination, std::move(rows),
            {codePageForFile(detected).toStdString(), detected.toStdString(), nameBytes(fileName)},
            QT_TRANSLATE_NOOP("TForm1", "Load Destination"));
        // The rows are new, as after Apply: none is selected or loaded for editing.
        Button8->setEnabled(false);
        showListCommands();
        return;
    }
    // Load is one step too: both lists as they were come back with Undo. The destination
    // empties; what is typed or applied into it is in the source's code page unless a code page
    // is chosen for it.
    const QString page = sourceCodePageForFile(detected);
    const QString destinationPage = EncodingAutomatic->isChecked() ? page : OutModel->codePage();
    replaceBothLists(std::move(rows),
                     {page.toStdString(), detected.toStdString(), nameBytes(fileName), parsed},
                     {destinationPage.toStdString(), detected.toStdString(), {}},
                     QT_TRANSLATE_NOOP("TForm1", "Load"));
    if (parsed) Button3->setEnabled(true);
}

void TForm1::SavetoFile1Click() {
    const auto choice = dialogs.saveFile(
        this, {tr("Save MicroDVD Output"), Filters(), SaveDialog.fileName, SaveDialog.filterIndex});
    if (!choice) return;
    // A proposed name that is no UTF-8 comes back as the dialog showed it: it still names the
    // file proposed.
    const QString chosen =
        ShownAs(SaveDialog.fileName, choice->fileName) ? SaveDialog.fileName : choice->fileName;
    SaveDialog = {chosen, choice->filterIndex};
    QString target = SaveDialog.fileName;
    if (!target.endsWith(".sub", Qt::CaseInsensitive)) {
        const QString text =
            CrLines(tr("Filename does not have default MicroDVD subtitle extension (.sub) or has "
                       "no extension.\nShuld I add '.sub' as extension to filename ('%1' -> "
                       "'%1.sub')?"))
                .arg(target);
        const MsgAnswer answer = ask(MsgKind::Warning, text, MsgButtons::YesNoCancel);
        if (answer == MsgAnswer::Cancel) return;
        if (answer == MsgAnswer::Yes) {
            target += ".sub";
            SaveDialog.fileName = target;
        }
    }
    const BusyCursor busy;
    WriteMicroDvd(toPath(target), OutModel->list());
    setPanel(
        0, tr("%n lines were successfully saved to file: %1.", nullptr, TrCount(OutModel->count()))
               .arg(target));
    OutModel->setFileName(target);
    showCaption();
    reportSaved();
}

void TForm1::OpenInputFileinNotepad1Click() {
    // The question comes back for as long as the user answers Yes and then cancels the Load.
    for (;;) {
        if (!OpenDialog.fileName.isEmpty()) {
            dialogs.startEditor(OpenDialog.fileName);
            return;
        }
        if (ask(MsgKind::Warning,
                tr("There is no Source Subtitle File opened. Shuld I let you open it?"),
                MsgButtons::YesNoCancel) != MsgAnswer::Yes)
            return;
        LoadfromFile1Click();
    }
}
