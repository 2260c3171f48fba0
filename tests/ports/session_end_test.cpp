#include "ports/session_end.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "case_name.h"

namespace kursomat::test {
namespace {

// ENDSESSION_CRITICAL: a shut-down that the system forces.
constexpr std::uint32_t kCritical = 0x40000000;

struct SessionEndCase {
    const char* name;
    bool ending;
    std::uint32_t flags;
    SessionEndAction action;
};

class SessionEndActionTest : public ::testing::TestWithParam<SessionEndCase> {};

TEST_P(SessionEndActionTest, ClosesWhenOnlyTheProgramIsAskedToGo) {
    EXPECT_EQ(SessionEndActionFor(GetParam().ending, GetParam().flags), GetParam().action);
}

const SessionEndCase kSessionEndCases[] = {
    {"Cancelled", false, 0, SessionEndAction::None},
    {"CancelledCloseApp", false, kEndSessionCloseApp, SessionEndAction::None},
    {"ShutDown", true, 0, SessionEndAction::EndSession},
    {"ForcedShutDown", true, kCritical, SessionEndAction::EndSession},
    {"LogOff", true, kEndSessionLogOff, SessionEndAction::EndSession},
    {"LogOffThatClosesTheProgram", true, kEndSessionLogOff | kEndSessionCloseApp,
     SessionEndAction::EndSession},
    {"RestartManager", true, kEndSessionCloseApp, SessionEndAction::Close},
    {"RestartManagerForced", true, kEndSessionCloseApp | kCritical, SessionEndAction::Close},
};

INSTANTIATE_TEST_SUITE_P(Flags, SessionEndActionTest, ::testing::ValuesIn(kSessionEndCases),
                         CaseName());

}  // namespace
}  // namespace kursomat::test
