// Find and replace in the destination list's subtitle texts, run from the modeless dialog that
// Srch/Replace opens. Each command reads the selection, the dialog's texts and the list at the
// moment its button is pressed.
#include "MyLintaro/form1.h"
#include "lists/subtitle_model.h"
#include "lists/subtitle_view.h"
#include "document/find_replace.h"
#include "platform/busy_cursor.h"
#include "platform/byte_text.h"
#include "platform/find_replace_dialog.h"
#include "platform/translations.h"

using namespace lintaro;

namespace {

const char* const kNotFound =
    QT_TRANSLATE_NOOP("TForm1", "Sorry, the search item was not found. Try to move the cursor "
                                "to the beginning of the Subtitles.");

} // namespace

void TForm1::Button8Click() {
    if (OutPrint->selectedRow() < 0) return;
    OutPrintClick();
    zamenjaj->execute();
}

void TForm1::showFoundRow(std::size_t row) {
    OutPrint->selectRow(int(row));
    OutPrint->scrollRowIntoView(int(row));
    OutPrintClick();
    InPrintClick();
}

void TForm1::zamenjajFind() {
    const int selected = OutPrint->selectedRow();
    if (selected < 0) return;
    const QString typed = zamenjaj->findText();
    const CaselessNeedle needle(QStringToBytes(typed));
    std::optional<std::size_t> found;
    {
        // A million rows take a tenth of a second or so; then the mirror search follows.
        const BusyCursor busy;
        found = FindRowContaining(OutModel->list(), std::size_t(selected) + 1, OutModel->count(),
                                  needle);
        if (found) {
            showFoundRow(*found);
        }
    }
    if (!found) {
        dialogs.message(zamenjaj, MsgKind::Information, tr(kNotFound), MsgButtons::Ok);
        return;
    }
    // The row where the text was found, even when the mirroring has moved the selection.
    setPanel(0, tr("Search item '%1' found in line %2.").arg(typed, QString::number(*found + 1)));
    announceDestinationRow();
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
            const StepRecord step(*this, ListSide::Destination,
                                  QT_TRANSLATE_NOOP("TForm1", "Replace All"), false);
            const BusyCursor busy;
            count = OutModel->replaceFirstInTexts(needle, replacement);
        }
        dialogs.message(zamenjaj, MsgKind::Information,
                        tr("%n replacements has been made.", nullptr, TrCount(count)),
                        MsgButtons::Ok);
        setPanel(0, tr("Replace All command made %n replacements.", nullptr, TrCount(count)));
        return;
    }

    // Replace begins with the selected row itself: after Find Next it replaces what was found.
    std::optional<std::size_t> found;
    {
        const BusyCursor busy;
        found =
            FindRowContaining(OutModel->list(), std::size_t(selected), OutModel->count(), needle);
        if (found) {
            const StepRecord step(*this, ListSide::Destination,
                                  QT_TRANSLATE_NOOP("TForm1", "Replace"), true);
            OutModel->setText(*found,
                              *ReplaceFirst(OutModel->at(*found).text, needle, replacement));
            OutPrint->selectRow(int(*found));
            OutPrint->scrollRowIntoView(int(*found));
            OutPrintClick();
        }
    }
    if (!found) {
        dialogs.message(zamenjaj, MsgKind::Information, tr(kNotFound), MsgButtons::Ok);
        return;
    }
    setPanel(0, tr("Replace command succesfully replaced '%1' with '%2' in line %3.")
                    .arg(typedFind, typedReplacement, QString::number(*found + 1)));
    announceDestinationRow();
}
