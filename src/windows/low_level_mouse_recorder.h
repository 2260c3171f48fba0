#pragma once

#include "ports/pointer_recorder.h"

namespace kursomat::windows {

// WH_MOUSE_LL on the calling thread, which does nothing but pump its queue until the stop key,
// Ctrl+Alt+S, a system hot key for the length of the recording. Each event is stamped with the
// performance counter as its callback runs: the hook's own time steps by the system tick, some
// 16 ms. The events go to blocks prepared ahead by the thread's loop, never grown inside the
// callback, up to 4 million events, where the recording stops with a note. One recording at a time
// in the process: a low-level hook's callback gets no context pointer and finds its recording in
// the one module-level variable.
class LowLevelMouseRecorder final : public PointerRecorder {
public:
    PointerRecording RecordUntilStopKey(
        const std::function<void(std::string_view stopKey)>& recording) override;
};

}  // namespace kursomat::windows
