#pragma once
// The recorder's system side: hands out the events a test chose, or the problem it chose, and
// tells the stop key when the recording begins, as the real one does; `whileRecording` runs while
// the recording lasts, where a person could press Ctrl+C.

#include <string>
#include <vector>

#include "ports/pointer_recorder.h"

namespace kursomat::test {

class FakePointerRecorder final : public PointerRecorder {
public:
    PointerRecording RecordUntilStopKey(
        const std::function<void(std::string_view stopKey)>& recording) override {
        ++recordings;
        if (!problem.empty()) return {{}, problem, {}};
        recording("Ctrl+Alt+S");
        if (whileRecording) whileRecording();
        return {events, {}, notes};
    }

    std::vector<RecordedPointerEvent> events;
    std::string problem;
    std::vector<std::string> notes;
    std::function<void()> whileRecording;
    int recordings = 0;
};

}  // namespace kursomat::test
