#pragma once
// The undo history of the two lists: one step per command, bounded by its own memory.
#include "document/subtitle.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace lintaro {

enum class ListSide : std::uint8_t { Source, Destination };

// What belongs to a list as a whole besides its rows, and goes with them into and out of a step
// that replaces the whole list: the rows are shown in their own code page, whichever list holds
// them.
struct ListAttributes {
    // The code page the list's rows are shown and typed in, and the one detected in its file
    // (names as the window knows them, UTF-8); the file the list was loaded from or saved to.
    std::string codePage, detectedCodePage, fileName;
    // Whether the list holds what its file gave (the source: false before the first Load and
    // after one whose file did not parse).
    bool loaded = false;
    friend bool operator==(const ListAttributes&, const ListAttributes&) = default;
};

// One command's change to one list: either the rows it changed (`edits`), or, for a command
// that replaced the whole list, the list on the other side of the step (`other`, moved in, never
// copied). Undo and redo of a whole-list step are the same exchange.
struct HistoryStep {
    std::string name; // the command's name in English; the window shows it translated
    ListSide side = ListSide::Destination;
    bool wholeList = false;
    bool oneRow = false; // a command on one row (Modify, Add, Delete, Replace)
    RowEdits edits;
    SubtitleList other;
    ListAttributes otherAttributes;
    // A step that replaced both lists at once (Load): `side` is the source, and the destination
    // on the other side of the step is here.
    bool bothLists = false;
    SubtitleList otherDestination;
    ListAttributes otherDestinationAttributes;
    // The destination row selected before and after the command (-1: none).
    long long selectedBefore = -1, selectedAfter = -1;

    std::size_t bytes() const;
};

// Hears of each step as the history takes it in, takes it back and makes it again, after the
// lists changed (the session on disk writes them down); and of the history forgetting its steps.
class HistoryObserver {
public:
    virtual ~HistoryObserver() = default;
    virtual void stepPushed(const HistoryStep& step) = 0;
    virtual void stepUndone(const HistoryStep& step) = 0;
    virtual void stepRedone(const HistoryStep& step) = 0;
    virtual void historyCleared() = 0;
};

// A stack of steps with a place between the undo side and the redo side. A new step clears the
// redo side. Once the steps' memory passes the limit, after a new step, an Undo or a Redo, the
// oldest steps go, then the redo steps farthest from the place; never the step just added or
// applied. The memory of the steps that go is given back to the system.
class History {
public:
    // 1 GiB, or a quarter of the machine's memory when that is less.
    static std::size_t DefaultLimit();
    explicit History(std::size_t limitBytes = DefaultLimit()) : limit_(limitBytes) {}

    void setLimit(std::size_t bytes);
    std::size_t limit() const { return limit_; }
    // Adds a step after the ones that can be undone. When it throws (std::bad_alloc), the history
    // and `step` are as they were, so that the caller can take the change back.
    void push(HistoryStep&& step);
    void clear();

    bool canUndo() const { return index_ > 0; }
    bool canRedo() const { return index_ < steps_.size(); }
    const HistoryStep& undoStep() const { return steps_[index_ - 1]; }
    const HistoryStep& redoStep() const { return steps_[index_]; }
    // Takes the last step back (redo: makes the next one again) through apply(step, undo), which
    // changes the lists; the step then belongs to the other side. Nothing moves when apply
    // throws. Returns the step applied.
    const HistoryStep& undo(const std::function<void(HistoryStep&, bool)>& apply);
    const HistoryStep& redo(const std::function<void(HistoryStep&, bool)>& apply);

    std::size_t size() const { return steps_.size(); }
    std::size_t undoCount() const { return index_; }
    std::size_t bytes() const { return bytes_; }
    // The one observer (none: nullptr); it is told after each push, undo, redo and clear.
    void setObserver(HistoryObserver* observer) { observer_ = observer; }

private:
    // Drops steps while over the limit, never step `keep`.
    void trim(std::size_t keep);
    // Drops steps [from, to), all on one side.
    void drop(std::size_t from, std::size_t to);
    void recount(std::size_t i); // step i's memory, after it was applied
    // Dropping at least this much memory gives the heap's free pages back to the system.
    static constexpr std::size_t kTrimBytes = std::size_t{1} << 20;
    std::deque<HistoryStep> steps_;
    std::deque<std::size_t> stepBytes_;
    std::size_t index_ = 0; // steps before it can be undone, the rest redone
    std::size_t bytes_ = 0;
    std::size_t limit_;
    HistoryObserver* observer_ = nullptr;
};

// Takes a step back, or makes it again, on the list of its side (core use and tests; the window
// does the same through its models so that the views hear of each change).
void ApplyStep(HistoryStep& step, bool undo, SubtitleList& list, ListAttributes& attributes);

} // namespace lintaro
