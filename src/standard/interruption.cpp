#include "ports/interruption.h"

#include <atomic>
#include <csignal>

namespace kursomat {
namespace {

std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void OnInterrupt(int) {
    interrupted.store(true);
}

}  // namespace

void CatchInterruption() {
    std::signal(SIGINT, OnInterrupt);
}

bool Interrupted() {
    return interrupted.load();
}

}  // namespace kursomat
