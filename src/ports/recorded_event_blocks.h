#pragma once
// A recording's events kept where a low-level hook's callback can add them: in blocks prepared
// ahead, outside the callback, and switched to without copying, up to a bound. Adding never
// allocates, never moves an earlier event and never throws, so the callback stays short however
// long the recording runs. Every call comes from the one thread that runs the hook.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "ports/pointer_recorder.h"

namespace kursomat {

class RecordedEventBlocks {
public:
    enum class Added {
        Stored,
        Full,          // the bound was reached: the event is left out
        NoBlockReady,  // the blocks prepared are used up: the event is left out
    };

    // Room for `bound` events at most, in blocks of `blockEvents` (both above 0); the first
    // blocks are prepared here.
    RecordedEventBlocks(std::size_t bound, std::size_t blockEvents)
        : bound_(bound),
          blockEvents_(blockEvents),
          mostBlocks_((bound + blockEvents - 1) / blockEvents) {
        blocks_.reserve(mostBlocks_);
        PrepareAhead();
    }

    // Outside the callback: the block being filled and the next ones ready, as far as the bound
    // reaches. Each block is written whole here, so that its memory is the process's before the
    // callback touches it.
    void PrepareAhead() {
        const std::size_t wanted = std::min(mostBlocks_, size_ / blockEvents_ + kAhead);
        while (blocks_.size() < wanted) {
            blocks_.push_back(std::make_unique<RecordedPointerEvent[]>(blockEvents_));
        }
    }

    // True when PrepareAhead would add a block: the callback asks the thread's loop for one.
    bool WantsPreparing() const noexcept {
        return blocks_.size() < std::min(mostBlocks_, size_ / blockEvents_ + kAhead);
    }

    Added Add(const RecordedPointerEvent& event) noexcept {
        if (size_ == bound_) return Added::Full;
        const std::size_t block = size_ / blockEvents_;
        if (block == blocks_.size()) {
            ++lost_;
            return Added::NoBlockReady;
        }
        blocks_[block][size_ % blockEvents_] = event;
        ++size_;
        return Added::Stored;
    }

    std::size_t Size() const noexcept { return size_; }
    std::size_t Bound() const noexcept { return bound_; }
    // Events left out for want of a prepared block.
    std::size_t Lost() const noexcept { return lost_; }

    // The events in order; each block is freed once copied, so the two never stand whole at once.
    std::vector<RecordedPointerEvent> TakeEvents() {
        std::vector<RecordedPointerEvent> events;
        events.reserve(size_);
        for (std::unique_ptr<RecordedPointerEvent[]>& block : blocks_) {
            const std::size_t count = std::min(blockEvents_, size_ - events.size());
            events.insert(events.end(), block.get(), block.get() + count);
            block.reset();
        }
        blocks_.clear();
        size_ = 0;
        return events;
    }

private:
    // The block being filled and one more: the loop has a whole block's time to prepare the next.
    static constexpr std::size_t kAhead = 2;

    std::size_t bound_;
    std::size_t blockEvents_;
    std::size_t mostBlocks_;
    // Reserved once for every block the bound allows: adding a block never moves the table.
    std::vector<std::unique_ptr<RecordedPointerEvent[]>> blocks_;
    std::size_t size_ = 0;
    std::size_t lost_ = 0;
};

}  // namespace kursomat
