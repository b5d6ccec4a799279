#pragma once
// The framerate ratio and the decision taken when the focus leaves a framerate box.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lintaro {

// Destination framerate / source framerate; 1.0 whenever either is not set.
extern double FrameRatio;

// The items offered by the two framerate boxes.
const std::vector<std::string>& SourceFramerateItems();
const std::vector<std::string>& DestinationFramerateItems();

// The two framerate boxes.
enum class FramerateBox { Source, Destination };

struct FrameRateDecision {
    std::vector<std::string> warnings;      // in the order they are shown
    std::vector<FramerateBox> warningBoxes; // the box each warning is about, in the same order
    std::string srcText, dstText;           // the boxes' texts afterwards
    // Set when the division failed: the handler ends with this error after the warnings,
    // FrameRatio and the seconds field unchanged.
    std::optional<std::string> error;
    double frameRatio = 1.0;  // the new FrameRatio (when no error)
    bool secsEnabled = false; // the new enabled state of the seconds field (when no error)
};

// Re-reads both box texts, as the handler does on every exit from either box.
FrameRateDecision DecideFrameRatio(std::string_view srcText, std::string_view dstText,
                                   char decimalSeparator);

} // namespace lintaro
