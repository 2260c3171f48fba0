/*
 * Samples the pointer on its own thread and keeps the path for the test thread, with one mutex
 * guarding both sides. The path starts with a position, so back() is valid from the first call.
 */
#include "pointer_tracker.h"

#include <windows.h>

#include <algorithm>

#include "wait_until.h"

namespace kursomat::e2e {
namespace {

ScreenPoint CurrentPosition() {
    POINT position{};
    GetCursorPos(&position);
    return FromPoint(position);
}

}  // namespace

// The thread is declared last and so starts last, when the mutex, path and stop flag that Follow()
// uses already exist.
PointerTracker::PointerTracker() : path_{CurrentPosition()}, thread_([this] { Follow(); }) {}

PointerTracker::~PointerTracker() {
    stop_ = true;
    thread_.join();
}

std::vector<ScreenPoint> PointerTracker::Path() const {
    const std::lock_guard lock(mutex_);
    return path_;
}

ScreenPoint PointerTracker::Latest() const {
    const std::lock_guard lock(mutex_);
    return path_.back();
}

bool PointerTracker::WaitForVisit(ScreenPoint point, std::chrono::milliseconds timeout) const {
    return WaitUntil(
        [&] {
            const std::lock_guard lock(mutex_);
            return std::find(path_.begin(), path_.end(), point) != path_.end();
        },
        timeout);
}

void PointerTracker::Follow() {
    while (!stop_) {
        const ScreenPoint position = CurrentPosition();
        {
            const std::lock_guard lock(mutex_);
            if (position != path_.back()) path_.push_back(position);
        }
        Sleep(1);
    }
}

}  // namespace kursomat::e2e
