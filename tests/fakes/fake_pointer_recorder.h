#pragma once
// The recorder's system side: hands out the events a test chose, or the problem it chose, and
// tells the stop key when the recording begins, as the real one does once its hook is in.

#include <string>
#include <vector>

#include "ports/pointer_recorder.h"

namespace kursomat::test {

class FakePointerRecorder final : public PointerRecorder {
public:
    PointerRecording RecordUntilStopKey(
        const std::function<void(std::string_view stopKey)>& recording) override {
        ++recordings;
        if (!problem.empty()) return {{}, problem};
        recording("Ctrl+Alt+S");
        return {events, {}};
    }

    std::vector<RecordedPointerEvent> events;
    std::string problem;
    int recordings = 0;
};

}  // namespace kursomat::test
