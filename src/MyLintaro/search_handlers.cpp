// Find and replace in the destination list's subtitle texts, run from the modeless dialog that
// Srch/Replace opens. Each command reads the selection, the dialog's texts and the list at the
// moment its button is pressed.
#include "MyLintaro/form1.h"
#include "MyLintaro/subtitle_model.h"
#include "MyLintaro/subtitle_view.h"
#include "document/find_replace.h"
#include "platform/busy_cursor.h"
#include "platform/byte_text.h"
#include "platform/find_replace_dialog.h"

#include <algorithm>

using namespace lintaro;

namespace {

// Rows searched between two looks at the clock: a millisecond or two of work.
constexpr std::size_t kRowsPerStep = std::size_t(1) << 15;

const char* const kNotFound = "Sorry, the search item was not found. Try to move the cursor to "
                              "the beginning of the Subtitles.";

// The first row from `from` down to the last whose text contains the needle. A long search
// shows the wait cursor, which stays for the rest of the command.
std::optional<std::size_t> FindDown(const SubtitleModel& model, std::size_t from,
                                    const CaselessNeedle& needle, BusyCursor& busy) {
    const std::size_t n = model.count();
    for (std::size_t begin = from; begin < n; begin += kRowsPerStep) {
        const std::size_t end = std::min(n, begin + kRowsPerStep);
        if (const auto found = FindRowContaining(model.list(), begin, end, needle)) return found;
        busy.poll();
    }
    return std::nullopt;
}

} // namespace

void TForm1::Button8Click() {
    if (OutPrint->selectedRow() < 0) return;
    OutPrintClick();
    zamenjaj->execute();
}

void TForm1::zamenjajFind() {
    const int selected = OutPrint->selectedRow();
    if (selected < 0) return;
    const QString typed = zamenjaj->findText();
    const CaselessNeedle needle(QStringToBytes(typed));
    BusyCursor busy;
    const auto found = FindDown(*OutModel, std::size_t(selected) + 1, needle, busy);
    if (!found) {
        busy.release();
        dialogs.message(zamenjaj, MsgKind::Information, kNotFound, MsgButtons::Ok);
        return;
    }
    OutPrint->selectRow(int(*found));
    OutPrint->scrollRowIntoView(int(*found));
    OutPrintClick();
    InPrintClick();
    // The row where the text was found, even when the mirroring has moved the selection.
    setPanel(0, "Search item '" + typed + "' found in line " + QString::number(*found + 1) + ".");
}

void TForm1::zamenjajReplace() {
    const QString typedFind = zamenjaj->findText();
    const QString typedReplacement = zamenjaj->replaceText();
    const bool all = zamenjaj->options().testFlag(FindReplaceDialog::frReplaceAll);
    const int selected = OutPrint->selectedRow();
    if (!all && selected < 0) return;
    // Both texts become bytes before anything changes: either may hold a character that the
    // code page cannot hold.
    const std::string find = QStringToBytes(typedFind);
    const std::string replacement = QStringToBytes(typedReplacement);
    const CaselessNeedle needle(find);

    if (all) {
        std::size_t count = 0;
        {
            BusyCursor busy;
            count = OutModel->replaceFirstInTexts(needle, replacement, [&busy] { busy.poll(); });
        }
        const QString number = QString::number(count);
        dialogs.message(zamenjaj, MsgKind::Information, number + " replacements has been made.",
                        MsgButtons::Ok);
        setPanel(0, "Replace All command made " + number + " replacements.");
        return;
    }

    // Replace begins with the selected row itself: after Find Next it replaces what was found.
    BusyCursor busy;
    const auto found = FindDown(*OutModel, std::size_t(selected), needle, busy);
    if (!found) {
        busy.release();
        dialogs.message(zamenjaj, MsgKind::Information, kNotFound, MsgButtons::Ok);
        return;
    }
    OutModel->setText(*found, *ReplaceFirst(OutModel->at(*found).text, needle, replacement));
    OutPrint->selectRow(int(*found));
    OutPrint->scrollRowIntoView(int(*found));
    OutPrintClick();
    setPanel(0, "Replace command succesfully replaced '" + typedFind + "' with '" +
                    typedReplacement + "' in line " + QString::number(*found + 1) + ".");
}
