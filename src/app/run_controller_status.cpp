#include "app/run_controller.h"

namespace kursomat {
namespace {

// Long enough for a reader to close the file it holds, short enough not to hold up the exit.
constexpr double kStatusTriesAtCloseSeconds = 0.2;
constexpr double kStatusTryStepSeconds = 0.01;

}  // namespace

void RunController::RetryStatus() {
    if (!shutDown_) status_.WriteOwed();
}

void RunController::WriteStatusBeforeExit() {
    const double end = platform_.secondsClock.Seconds() + kStatusTriesAtCloseSeconds;
    while (status_.RetryDue() && platform_.secondsClock.Seconds() < end) {
        // The window is gone and the queue holds the program's end: a wait on the queue would
        // return at once, and the tries would spin.
        platform_.pump.SleepUntil(platform_.secondsClock.Seconds() + kStatusTryStepSeconds);
        status_.WriteOwed();
    }
}

}  // namespace kursomat
