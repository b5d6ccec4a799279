// Load, Save and Open Input File in Notepad.
#include "MyLintaro/form1.h"
#include "lists/subtitle_model.h"
#include "document/errors.h"
#include "document/microdvd.h"
#include "platform/busy_cursor.h"
#include "platform/byte_text.h"
#include "platform/elapsed.h"

#include <QFile>
#include <QPushButton>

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

std::filesystem::path toPath(const QString& fileName) {
    return std::filesystem::path(QFile::encodeName(fileName).toStdString());
}

} // namespace

void TForm1::LoadfromFile1Click() {
    const auto choice = dialogs.openFile(this, {tr("Open MicroDVD Subtitle File"), Filters(),
                                                OpenDialog.fileName, OpenDialog.filterIndex});
    if (!choice) return;
    OpenDialog = {choice->fileName, choice->filterIndex};
    Button3->setEnabled(true);
    const BusyCursor busy;
    const Stopwatch stopwatch;
    const QString name = OpenDialog.fileName;
    setWindowTitle("Lintaro [" + name + "]");

    MicroDvdReader reader = MicroDvdReader::Open(toPath(name));
    // A Load cannot be undone, and the steps before it no longer fit the lists.
    history->clear();
    updateUndoActions();
    InModel->clear();
    OutModel->clear();
    SubtitleList rows;
    try {
        reader.readAll(rows);
    } catch (const ParseError& e) {
        // The line is shown in the code page of the lines before it and itself; only the 100
        // characters shown are converted, however long the line.
        detectCodePage(rows, e.text);
        rows.clear();
        const QString text =
            CrLines(tr("This is either not a Subtitle file or corrupted Subtitle file. File "
                       "cannot be opened. Sorry.\n\nError occured in line: %1\nLine text: "
                       "%2\n\nShuld I open the file in Notepad so you will be able to fix, save "
                       "and reopen it?"))
                .arg(QString::number(e.line), BytesToQStringPrefix(e.text, 100));
        if (ask(MsgKind::Error, text, MsgButtons::YesNoCancel) == MsgAnswer::Yes)
            dialogs.startEditor(name);
        return;
    } catch (...) {
        // A read that fails part-way keeps the rows read so far.
        detectCodePage(rows);
        InModel->adopt(std::move(rows));
        throw;
    }
    detectCodePage(rows);
    InModel->adopt(std::move(rows));
    setPanel(0, tr("%1 lines of Subtitle file: %2 successfully loaded in %3 seconds.")
                    .arg(QString::number(InModel->count()), name, stopwatch.text()));
}

void TForm1::SavetoFile1Click() {
    const auto choice = dialogs.saveFile(
        this, {tr("Save MicroDVD Output"), Filters(), SaveDialog.fileName, SaveDialog.filterIndex});
    if (!choice) return;
    SaveDialog = {choice->fileName, choice->filterIndex};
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
    setPanel(0, tr("%1 lines were successfully saved to file: %2.")
                    .arg(QString::number(OutModel->count()), target));
    setWindowTitle("Lintaro [" + OpenDialog.fileName + "] -> [" + target + "]");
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
