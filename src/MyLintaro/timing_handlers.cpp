// The framerate boxes, Apply and Copy Dest to Src.
#include "MyLintaro/form1.h"
#include "lists/subtitle_model.h"
#include "MyLintaro/up_down.h"
#include "document/errors.h"
#include "platform/busy_cursor.h"
#include "platform/byte_text.h"
#include "platform/elapsed.h"
#include "platform/translations.h"
#include "timing/frame_ratio.h"
#include "timing/retime.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace lintaro;

namespace {

// A framerate box's text in bytes. A character the code page cannot hold makes no number, so it
// becomes a "?" that the framerate's own check turns down with its warning; nothing is stored.
std::string FramerateBytes(const QString& text) {
    try {
        return QStringToBytes(text);
    } catch (const CodePageError&) {
        std::string bytes;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            try {
                bytes += QStringToBytes(text.mid(i, n));
            } catch (const CodePageError&) {
                bytes += '?';
            }
            i += n - 1;
        }
        return bytes;
    }
}

} // namespace

void TForm1::fr_change() {
    const std::string srcBytes = FramerateBytes(srcfr->currentText());
    const std::string dstBytes = FramerateBytes(dstfr->currentText());
    const FrameRateDecision d = DecideFrameRatio(srcBytes, dstBytes, decimalSeparator());
    // The source box is reset before the destination box's warning shows.
    for (const FramerateBox box : d.warningBoxes) {
        const bool source = box == FramerateBox::Source;
        const QString text =
            source ? tr("Source Subtitle Framerate Error:\nSorry, %1 is not a valid framerate "
                        "number. Try to change decimal separator (use dot (.) instead of comma "
                        "(,) or comma instead of dot).")
                   : tr("Destination Subtitle Framerate Error:\nSorry, %1 is not a valid "
                        "framerate number. Try to change decimal separator (use dot (.) instead "
                        "of comma (,) or comma instead of dot).");
        ask(MsgKind::Warning, CrLines(text).arg(BytesToQString(source ? srcBytes : dstBytes)),
            MsgButtons::Ok);
        if (source) srcfr->setEditText(BytesToQString(d.srcText));
    }
    srcfr->setEditText(BytesToQString(d.srcText));
    dstfr->setEditText(BytesToQString(d.dstText));
    if (d.error) throw MathError(*d.error);
    FrameRatio = d.frameRatio;
    secs->setEnabled(d.secsEnabled);
    UpDown1->setEnabled(d.secsEnabled);
}

void TForm1::Button3Click() {
    if (OutModel->count() > 0 &&
        ask(MsgKind::Confirmation, tr("Are you sure you want to overwrite Destination Subtitles?"),
            MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    Button1->setEnabled(true);
    Button8->setEnabled(false);
    const BusyCursor busy;
    const Stopwatch stopwatch;

    RetimeOptions options;
    options.offsetText = fieldBytes(offsettext);
    options.srcfrText = FramerateBytes(srcfr->currentText());
    options.secsText = fieldBytes(secs);
    options.multiplyText = fieldBytes(multiplytext);
    options.secsEnabled = secs->isEnabled();
    options.frameRatio = FrameRatio;
    options.decimalSeparator = decimalSeparator();
    const RetimeParams params = ComputeRetimeParams(options);

    // The old destination rows move into the undo step, which keeps them as they were. The new
    // rows are the source's bytes: they keep the source's code page.
    const char* const name = QT_TRANSLATE_NOOP("TForm1", "Apply to Dest.");
    const ListAttributes carried = carriedAttributes(ListSide::Source);
    SubtitleList rows;
    try {
        RetimeList(InModel->list(), params, rows);
    } catch (...) {
        // The rows re-timed before the failing one stay.
        replaceWholeList(ListSide::Destination, std::move(rows), carried, name);
        throw;
    }
    replaceWholeList(ListSide::Destination, std::move(rows), carried, name);
    setPanel(0, tr("%n lines of output was successfully generated in %1 seconds.", nullptr,
                   TrCount(OutModel->count()))
                    .arg(stopwatch.text()));
}

void TForm1::Button1Click() {
    if (ask(MsgKind::Confirmation,
            tr("Are you sure you want to overwrite Source subtitles with Destination Subtitles? "
               "This will clear and replace only Source subtitles textbox and will not affect to "
               "Source file."),
            MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    const BusyCursor busy;
    const Stopwatch stopwatch;
    replaceWholeList(ListSide::Source, OutModel->list(), carriedAttributes(ListSide::Destination),
                     QT_TRANSLATE_NOOP("TForm1", "Copy Dest to Src"));
    setPanel(0, tr("Subtitles Applyed back in %1 seconds.").arg(stopwatch.text()));
}
