// Load, Save and Open Input File in Notepad.
#include "MyLintaro/form1.h"
#include "MyLintaro/subtitle_model.h"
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

const QStringList kFilters = {"MicroDVD Subtitle File (*.sub)", "Text Documents (*.txt)",
                              "All Files (*)"};

std::filesystem::path toPath(const QString& fileName) {
    return std::filesystem::path(QFile::encodeName(fileName).toStdString());
}

} // namespace

void TForm1::LoadfromFile1Click() {
    const auto choice = dialogs.openFile(this, {"Open MicroDVD Subtitle File", kFilters,
                                                OpenDialog.fileName, OpenDialog.filterIndex});
    if (!choice) return;
    OpenDialog = {choice->fileName, choice->filterIndex};
    Button3->setEnabled(true);
    const BusyCursor busy;
    const Stopwatch stopwatch;
    const QString name = OpenDialog.fileName;
    setWindowTitle("Lintaro [" + name + "]");

    MicroDvdReader reader = MicroDvdReader::Open(toPath(name));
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
            "This is either not a Subtitle file or corrupted Subtitle file. File cannot be "
            "opened. Sorry.\r\rError occured in line: " +
            QString::number(e.line) + "\rLine text: " + BytesToQStringPrefix(e.text, 100) +
            "\r\rShuld I open the file in Notepad so you will be able to fix, save and reopen it?";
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
    setPanel(0, QString::number(InModel->count()) + " lines of Subtitle file: " + name +
                    " successfully loaded in " + stopwatch.text() + " seconds.");
}

void TForm1::SavetoFile1Click() {
    const auto choice = dialogs.saveFile(
        this, {"Save MicroDVD Output", kFilters, SaveDialog.fileName, SaveDialog.filterIndex});
    if (!choice) return;
    SaveDialog = {choice->fileName, choice->filterIndex};
    QString target = SaveDialog.fileName;
    if (!target.endsWith(".sub", Qt::CaseInsensitive)) {
        const QString text = "Filename does not have default MicroDVD subtitle extension (.sub) "
                             "or has no extension.\rShuld I add '.sub' as extension to filename "
                             "('" +
                             target + "' -> '" + target + ".sub')?";
        const MsgAnswer answer = ask(MsgKind::Warning, text, MsgButtons::YesNoCancel);
        if (answer == MsgAnswer::Cancel) return;
        if (answer == MsgAnswer::Yes) {
            target += ".sub";
            SaveDialog.fileName = target;
        }
    }
    const BusyCursor busy;
    WriteMicroDvd(toPath(target), OutModel->list());
    setPanel(0, QString::number(OutModel->count()) +
                    " lines were successfully saved to file: " + target + ".");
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
                "There is no Source Subtitle File opened. Shuld I let you open it?",
                MsgButtons::YesNoCancel) != MsgAnswer::Yes)
            return;
        LoadfromFile1Click();
    }
}
