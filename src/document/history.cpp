#include "document/history.h"

#include <algorithm>
#include <cassert>
#include <unistd.h>

namespace lintaro {

std::size_t HistoryStep::bytes() const {
    return sizeof(HistoryStep) + name.capacity() + edits.bytes() +
           (wholeList ? other.memoryBytes() : 0);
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
    trim();
}

void History::push(HistoryStep step) {
    while (steps_.size() > index_) {
        bytes_ -= stepBytes_.back();
        steps_.pop_back();
        stepBytes_.pop_back();
    }
    const std::size_t size = step.bytes();
    steps_.push_back(std::move(step));
    stepBytes_.push_back(size);
    bytes_ += size;
    index_ = steps_.size();
    trim();
    if (observer_) observer_->stepPushed(steps_.back());
}

void History::trim() {
    // The oldest go first; the last step stays whatever it costs.
    while (bytes_ > limit_ && steps_.size() > 1 && index_ > 0) {
        bytes_ -= stepBytes_.front();
        steps_.pop_front();
        stepBytes_.pop_front();
        --index_;
    }
}

void History::recount(std::size_t i) {
    // A whole-list step that was applied now holds the other list.
    bytes_ -= stepBytes_[i];
    stepBytes_[i] = steps_[i].bytes();
    bytes_ += stepBytes_[i];
}

void History::clear() {
    steps_.clear();
    stepBytes_.clear();
    index_ = 0;
    bytes_ = 0;
    if (observer_) observer_->historyCleared();
}

const HistoryStep& History::undo(const std::function<void(HistoryStep&, bool)>& apply) {
    assert(canUndo());
    HistoryStep& step = steps_[index_ - 1];
    apply(step, true);
    --index_;
    recount(index_);
    if (observer_) observer_->stepUndone(step);
    return step;
}

const HistoryStep& History::redo(const std::function<void(HistoryStep&, bool)>& apply) {
    assert(canRedo());
    HistoryStep& step = steps_[index_];
    apply(step, false);
    recount(index_);
    ++index_;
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
