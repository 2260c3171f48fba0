/*
 * Checks that a SessionMutex reports another copy while an earlier object of the same name is
 * alive, and no longer once that object is destroyed.
 */
#include "windows/session_mutex.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

namespace kursomat::windows {
namespace {

// The process id keeps test processes running side by side from meeting on one name.
std::wstring TestMutexName() {
    return L"Local\\Kursomat.Test." + std::to_wstring(GetCurrentProcessId());
}

TEST(SessionMutex, SecondCopySeesTheFirstUntilItEnds) {
    auto first = std::make_unique<SessionMutex>(TestMutexName());
    EXPECT_FALSE(first->AnotherCopyRunning());

    EXPECT_TRUE(SessionMutex(TestMutexName()).AnotherCopyRunning());

    first.reset();
    EXPECT_FALSE(SessionMutex(TestMutexName()).AnotherCopyRunning());
}

}  // namespace
}  // namespace kursomat::windows
