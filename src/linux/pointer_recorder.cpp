#include "ports/pointer_recorder.h"

namespace kursomat {

// Recording takes a desktop-wide mouse hook, which only the Windows build has.
std::unique_ptr<PointerRecorder> MakePointerRecorder() {
    return nullptr;
}

}  // namespace kursomat
