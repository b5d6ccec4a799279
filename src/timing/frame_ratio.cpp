/*
 * Turns the texts of the two framerate boxes into one decision: the ratio, the texts to put back,
 * warnings and a possible error. Each text goes through StrToFloat, source first, and the two
 * results then choose between a neutral ratio, an error and a division. Nothing is applied here:
 * the caller gets it all in the returned struct.
 */
#include "timing/frame_ratio.h"

#include "document/errors.h"
#include "timing/conversions.h"

#include <cmath>

namespace lintaro {

// DecideFrameRatio does not write this; it only returns the new value.
double FrameRatio = 1.0;

const std::vector<std::string>& SourceFramerateItems() {
    // Both spellings are offered because StrToFloat takes one separator: with '.', "23.976"
    // converts and "23,976" throws.
    static const std::vector<std::string> items = {"N/A",   "23,976", "23.976", "24",   "25",
                                                   "29,97", "29.97",  "30",     "RIZEV"};
    return items;
}

const std::vector<std::string>& DestinationFramerateItems() {
    static const std::vector<std::string> items = {"N/A", "23,976", "23.976", "24",
                                                   "25",  "29,97",  "29.97",  "30"};
    return items;
}

namespace {

constexpr double kNotSet = -1.0;
constexpr std::string_view kNotAvailable = "N/A";

// Reads one box: its value, or kNotSet after queuing the warning (none for "N/A") and
// resetting the box's text.
double ReadFramerateBox(std::string_view boxText, char decimalSeparator, FramerateBox box,
                        FrameRateDecision& decision) {
    const bool isSource = box == FramerateBox::Source;
    std::string& newText = isSource ? decision.srcText : decision.dstText;
    try {
        const double value = StrToFloat(boxText, decimalSeparator);
        newText = std::string(boxText);
        return value;
    } catch (const ConversionError&) {
        // "N/A" fails to convert like any other word, so it is told apart here to stay silent.
        if (boxText != kNotAvailable) {
            // The message box shows a CR as a line break.
            const char* heading = isSource ? "Source Subtitle Framerate Error:"
                                           : "Destination Subtitle Framerate Error:";
            decision.warnings.push_back(
                std::string(heading) + "\rSorry, " + std::string(boxText) +
                " is not a valid framerate number. Try to change decimal separator (use dot (.) "
                "instead of comma (,) or comma instead of dot).");
            decision.warningBoxes.push_back(box);
        }
        newText = std::string(kNotAvailable);
        return kNotSet;
    }
}

} // namespace

FrameRateDecision DecideFrameRatio(std::string_view srcText, std::string_view dstText,
                                   char decimalSeparator) {
    FrameRateDecision decision;
    const double source =
        ReadFramerateBox(srcText, decimalSeparator, FramerateBox::Source, decision);
    const double destination =
        ReadFramerateBox(dstText, decimalSeparator, FramerateBox::Destination, decision);

    if (source == kNotSet || destination == kNotSet) {
        // One missing rate is enough: "N/A" to "25" gives 1.0, which adds nothing in
        // ComputeRetimeParams.
        decision.frameRatio = 1.0;
    } else if (source == 0.0) {
        decision.error = destination == 0.0
                             ? QT_TRANSLATE_NOOP("Error", "Invalid floating point operation")
                             : QT_TRANSLATE_NOOP("Error", "Floating point division by zero");
        return decision;
    } else {
        // For example, 24 to 30 gives 1.25. A tiny source under a huge destination can still
        // overflow to infinity.
        const double ratio = destination / source;
        if (!std::isfinite(ratio)) {
            decision.error = QT_TRANSLATE_NOOP("Error", "Floating point overflow");
            return decision;
        }
        decision.frameRatio = ratio;
    }
    // The destination does not matter here, as seconds are turned into frames with the source
    // framerate alone.
    decision.secsEnabled = source != kNotSet;
    return decision;
}

} // namespace lintaro
