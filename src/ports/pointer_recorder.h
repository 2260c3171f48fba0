#pragma once
// The desktop's pointer and buttons as someone moves them, recorded until a stop key, for
// kursomat-check's record. Each system's folder implements it; the build picks the one of the
// system it builds for.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ports/pointer.h"

namespace kursomat {

enum class RecordedInput {
    Move,
    LeftDown,
    LeftUp,
    RightDown,
    RightUp,
    MiddleDown,
    MiddleUp,
    SideDown,  // the extra buttons on a mouse's side
    SideUp,
    Wheel,  // either wheel, one event per turn the system reports
};

struct RecordedPointerEvent {
    RecordedInput input = RecordedInput::Move;
    Point point;         // physical screen pixels
    double seconds = 0;  // a monotonic clock; only differences count
};

struct PointerRecording {
    std::vector<RecordedPointerEvent> events;
    std::string problem;  // why nothing was recorded; empty when it was
    // What the user should know of a recording that stands (one that stopped at its bound).
    std::vector<std::string> notes;
};

class PointerRecorder {
public:
    virtual ~PointerRecorder() = default;
    // Records every pointer and button event on the desktop, injected ones included, until the
    // stop key, which is not recorded. `recording` is told the stop key's name just before the
    // recording starts, once the stop key is the recorder's.
    virtual PointerRecording RecordUntilStopKey(
        const std::function<void(std::string_view stopKey)>& recording) = 0;
};

// Nothing where the system gives no way to record.
std::unique_ptr<PointerRecorder> MakePointerRecorder();

}  // namespace kursomat
