#include "playback/finer_system_timer.h"

namespace kursomat {

FinerSystemTimer::FinerSystemTimer(MessagePump& pump) : pump_(pump) {
    if (pump_.SleepsNeedFinerSystemTimer()) held_ = pump_.RequestFinerSystemTimer();
}

FinerSystemTimer::~FinerSystemTimer() {
    if (held_) pump_.ReleaseFinerSystemTimer();
}

}  // namespace kursomat
