/*
 * Binds the port's factory to the low-level mouse recorder; the caller owns it.
 */
#include "ports/pointer_recorder.h"

#include "windows/low_level_mouse_recorder.h"

namespace kursomat {

std::unique_ptr<PointerRecorder> MakePointerRecorder() {
    return std::make_unique<windows::LowLevelMouseRecorder>();
}

}  // namespace kursomat
