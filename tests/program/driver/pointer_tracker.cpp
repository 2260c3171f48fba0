#include "pointer_tracker.h"

#include <windows.h>

namespace kursomat::e2e {
namespace {

ScreenPoint CurrentPosition() {
    POINT position{};
    GetCursorPos(&position);
    return FromPoint(position);
}

}  // namespace

PointerTracker::PointerTracker() : path_{CurrentPosition()}, thread_([this] { Follow(); }) {}

PointerTracker::~PointerTracker() {
    stop_ = true;
    thread_.join();
}

void PointerTracker::Follow() {
    // This thread is the path's only writer, so the last position it recorded is the path's last.
    ScreenPoint last = path_.Latest();
    while (!stop_) {
        const ScreenPoint position = CurrentPosition();
        if (position != last) {
            path_.Record(position);
            last = position;
        }
        Sleep(1);
    }
}

}  // namespace kursomat::e2e
