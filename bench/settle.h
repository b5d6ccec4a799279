#pragma once
// Lets the windows finish what a command started, as the event loop does before the user sees
// the result.
namespace lintaro::bench {

// An item view lays its rows out on a zero timer after a change and paints in the round after
// that; a third round finds nothing left to do. No widget is painted that the command left
// unchanged.
void SettleWindows();

} // namespace lintaro::bench
