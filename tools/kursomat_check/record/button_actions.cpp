/*
 * Turns a recording's button events into pack commands in one pass, in which a press waits as an
 * index until its release. The release settles what the press was: for the left button a click or
 * a separate down and up, for the right button a click or just a note. Wheel turns and middle or
 * side presses become notes at once, while moves are looked at only when a release asks whether
 * the pointer left the press. Actions are added at the release, so a sort puts them back in the
 * order of their events.
 */
#include "kursomat_check/record/button_actions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "kursomat_check/record/pointer_path.h"
#include "kursomat_check/record/recording_clock.h"

namespace kursomat::check {
namespace {

// Good for one reading, since Read moves the result out. It keeps only a view, so the events must
// outlive it.
class ButtonReader {
public:
    explicit ButtonReader(std::span<const RecordedPointerEvent> events) : events_(events) {}

    ButtonReading Read() {
        for (std::size_t i = 0; i < events_.size(); ++i) Take(i);
        // A press without a release can't be judged by time or distance, so it becomes a bare
        // LeftDown.
        if (leftDown_) {
            reading_.actions.push_back({CommandCode::LeftDown, *leftDown_, *leftDown_});
            Note(*leftDown_,
                 "the left button was still down when the recording stopped: the "
                 "pack leaves it down");
        }
        if (rightDown_) Note(*rightDown_, "a right press not released before the stop left out");
        // With a left press at event 3, a right click from 5 to 6 and the left release at 8, the
        // right click is added first; sorting by event (3 before 5) puts the left action ahead of
        // it.
        std::stable_sort(
            reading_.actions.begin(), reading_.actions.end(),
            [](const ButtonAction& a, const ButtonAction& b) { return a.event < b.event; });
        return std::move(reading_);
    }

private:
    void Take(std::size_t i) {
        switch (events_[i].input) {
            case RecordedInput::Move:
            case RecordedInput::MiddleUp:
            case RecordedInput::SideUp:
                return;
            case RecordedInput::LeftDown:
                // A second press with no release between keeps the first index, so the hold counts
                // from the earliest press.
                if (!leftDown_) leftDown_ = i;
                return;
            case RecordedInput::RightDown:
                if (!rightDown_) rightDown_ = i;
                return;
            case RecordedInput::LeftUp:
                LeftUp(i);
                return;
            case RecordedInput::RightUp:
                RightUp(i);
                return;
            case RecordedInput::MiddleDown:
                Note(i, "a middle-button press left out");
                return;
            case RecordedInput::SideDown:
                Note(i, "a side-button press left out");
                return;
            case RecordedInput::Wheel:
                Note(i, "a wheel turn left out");
                return;
        }
    }

    void LeftUp(std::size_t up) {
        if (!leftDown_) {
            Note(up, "a left release without its press (held when the recording began) left out");
            return;
        }
        const std::size_t down = *leftDown_;
        // Without the reset, Take would ignore the next left press, and its release would be
        // paired with this old one.
        leftDown_.reset();
        // In whole milliseconds, the pack's unit.
        const std::int64_t held = std::llround(Milliseconds(up) - Milliseconds(down));
        // The hold is rounded before it is compared: 300.4 ms gives 300 and can still be a click,
        // 300.6 ms gives 301 and becomes a down and an up.
        if (held > kLongestClickMilliseconds || PointerMoved(down, up)) {
            reading_.actions.push_back({CommandCode::LeftDown, down, down});
            reading_.actions.push_back({CommandCode::LeftUp, up, up});
        } else {
            reading_.actions.push_back({CommandCode::Click, down, up});
        }
    }

    void RightUp(std::size_t up) {
        if (!rightDown_) {
            Note(up, "a right release without its press (held when the recording began) left out");
            return;
        }
        const std::size_t down = *rightDown_;
        rightDown_.reset();
        // Time plays no part for the right button: a long press that stays in place is still a
        // right click.
        if (PointerMoved(down, up)) {
            Note(down, "a right drag left out (its pointer path is kept)");
        } else {
            reading_.actions.push_back({CommandCode::RightClick, down, up});
        }
    }

    // Whether any event from `down` to `up` lies beyond the path's tolerance from the press.
    bool PointerMoved(std::size_t down, std::size_t up) const {
        const Point pressed = events_[down].point;
        // The range leaves out the press and includes the release. Distance is taken from the
        // press, not from event to event: after a press at (100, 100), a point at (102, 100) is
        // 2.0 away and within the tolerance, while (102, 101) is about 2.24 away and counts as
        // moved.
        return std::any_of(events_.begin() + static_cast<std::ptrdiff_t>(down) + 1,
                           events_.begin() + static_cast<std::ptrdiff_t>(up) + 1,
                           [pressed](const RecordedPointerEvent& event) {
                               return std::hypot(event.point.x - pressed.x,
                                                 event.point.y - pressed.y) > kPathTolerancePixels;
                           });
    }

    double Milliseconds(std::size_t i) const { return MillisecondsIntoRecording(events_, i); }

    void Note(std::size_t i, std::string_view what) {
        reading_.notes.push_back("at " + std::to_string(std::llround(Milliseconds(i))) +
                                 " ms: " + std::string(what));
    }

    std::span<const RecordedPointerEvent> events_;
    std::optional<std::size_t> leftDown_;
    std::optional<std::size_t> rightDown_;
    ButtonReading reading_;
};

}  // namespace

ButtonReading ReadButtons(std::span<const RecordedPointerEvent> events) {
    return ButtonReader(events).Read();
}

}  // namespace kursomat::check
