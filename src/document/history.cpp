#include "document/history.h"

#include <algorithm>
#include <cassert>
#include <type_traits>

#include <malloc.h>
#include <unistd.h>

namespace lintaro {

std::size_t HistoryStep::bytes() const {
    return sizeof(HistoryStep) + name.capacity() + edits.bytes() +
           (wholeList ? other.memoryBytes() : 0) + (bothLists ? otherDestination.memoryBytes() : 0);
}

std::size_t History::DefaultLimit() {
    constexpr std::size_t kGiB = std::size_t{1} << 30;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return kGiB;
    return std::min(kGiB, std::size_t(pages) / 4 * std::size_t(pageSize));
}

void History::setLimit(std::size_t bytes) {
    limit_ = bytes;
    if (!steps_.empty()) trim(index_ > 0 ? index_ - 1 : 0);
}

// Steps go into the history and out of it by moves that cannot fail, so that a failure to take
// a new step leaves the history and the step as they were.
static_assert(std::is_nothrow_move_constructible_v<HistoryStep> &&
              std::is_nothrow_move_assignable_v<HistoryStep>);

void History::push(HistoryStep&& step) {
    const std::size_t size = step.bytes();
    stepBytes_.push_back(size);
    try {
        steps_.push_back(std::move(step)); // leaves `step` as it was when it throws
    } catch (...) {
        stepBytes_.pop_back();
        throw;
    }
    bytes_ += size;
    // The redo side goes: the steps between the place and the new one.
    drop(index_, steps_.size() - 1);
    index_ = steps_.size();
    trim(index_ - 1);
    if (observer_) observer_->stepPushed(steps_.back());
}

void History::drop(std::size_t from, std::size_t to) {
    if (from >= to) return;
    std::size_t freed = 0;
    for (std::size_t i = from; i < to; ++i)
        freed += stepBytes_[i];
    bytes_ -= freed;
    steps_.erase(steps_.begin() + std::ptrdiff_t(from), steps_.begin() + std::ptrdiff_t(to));
    stepBytes_.erase(stepBytes_.begin() + std::ptrdiff_t(from),
                     stepBytes_.begin() + std::ptrdiff_t(to));
    if (to <= index_)
        index_ -= to - from;
    else
        assert(from >= index_);
    // The lists' buffers went back with their mappings; what the records took from the heap
    // goes back too, where it came to whole pages.
    if (freed >= kTrimBytes) (void)::malloc_trim(0);
}

void History::trim(std::size_t keep) {
    while (bytes_ > limit_ && steps_.size() > 1) {
        if (index_ > 0 && keep > 0) {
            // The oldest step; the one kept moves one place down.
            drop(0, 1);
            --keep;
        } else if (steps_.size() - 1 >= index_ && steps_.size() - 1 != keep) {
            // The redo step farthest from the place.
            drop(steps_.size() - 1, steps_.size());
        } else {
            break;
        }
    }
}

void History::recount(std::size_t i) {
    // A whole-list step that was applied now holds the other list.
    bytes_ -= stepBytes_[i];
    stepBytes_[i] = steps_[i].bytes();
    bytes_ += stepBytes_[i];
}

void History::clear() {
    const std::size_t freed = bytes_;
    steps_.clear();
    stepBytes_.clear();
    index_ = 0;
    bytes_ = 0;
    if (freed >= kTrimBytes) (void)::malloc_trim(0);
    if (observer_) observer_->historyCleared();
}

const HistoryStep& History::undo(const std::function<void(HistoryStep&, bool)>& apply) {
    assert(canUndo());
    HistoryStep& step = steps_[index_ - 1];
    apply(step, true);
    --index_;
    recount(index_);
    trim(index_);
    if (observer_) observer_->stepUndone(step);
    return step; // dropping other steps at either end leaves it where it is
}

const HistoryStep& History::redo(const std::function<void(HistoryStep&, bool)>& apply) {
    assert(canRedo());
    HistoryStep& step = steps_[index_];
    apply(step, false);
    recount(index_);
    ++index_;
    trim(index_ - 1);
    if (observer_) observer_->stepRedone(step);
    return step;
}

void ApplyStep(HistoryStep& step, bool undo, SubtitleList& list, ListAttributes& attributes) {
    if (step.wholeList) {
        std::swap(list, step.other);
        std::swap(attributes, step.otherAttributes);
    } else if (undo) {
        list.undo(step.edits);
    } else {
        list.redo(step.edits);
    }
}

} // namespace lintaro
