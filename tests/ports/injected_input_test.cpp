// Whether a button's down would be dropped by Windows, from the program's own integrity and what
// reading the window's gave.

#include "ports/injected_input.h"

#include <gtest/gtest.h>

#include "case_name.h"

namespace kursomat::test {
namespace {

constexpr IntegrityLevel kLow = 0x1000;
constexpr IntegrityLevel kMedium = 0x2000;
constexpr IntegrityLevel kHigh = 0x3000;
constexpr IntegrityLevel kSystem = 0x4000;

using Reading = WindowIntegrity::Reading;

struct DecisionCase {
    const char* name;
    ProgramIntegrity program;
    WindowIntegrity window;
    bool keepsOut;
    bool windowRead;
};

class InjectedInputTest : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(InjectedInputTest, Decides) {
    const DecisionCase& c = GetParam();
    bool read = false;

    const bool keepsOut = KeepsInjectedInputOut(c.program, [&] {
        read = true;
        return c.window;
    });

    EXPECT_EQ(keepsOut, c.keepsOut);
    EXPECT_EQ(read, c.windowRead);
}

const DecisionCase kDecisionCases[] = {
    {"HigherLevel", {false, kMedium}, {Reading::Read, kHigh}, true, true},
    {"SystemLevel", {false, kMedium}, {Reading::Read, kSystem}, true, true},
    {"SameLevel", {false, kMedium}, {Reading::Read, kMedium}, false, true},
    {"LowerLevel", {false, kMedium}, {Reading::Read, kLow}, false, true},
    {"HigherThanALowProgram", {false, kLow}, {Reading::Read, kMedium}, true, true},
    // Only a process above the program refuses it a limited query.
    {"AccessDenied", {false, kMedium}, {Reading::AccessDenied, 0}, true, true},
    // The window or its process went away: the event goes nowhere that matters.
    {"WindowGone", {false, kMedium}, {Reading::Failed, 0}, false, true},
    // An elevated program reaches every window: nothing is read.
    {"ElevatedProgram", {true, kHigh}, {Reading::Read, kSystem}, false, false},
    {"ElevatedProgramDeniedAccess", {true, kHigh}, {Reading::AccessDenied, 0}, false, false},
};

INSTANTIATE_TEST_SUITE_P(Decisions, InjectedInputTest, ::testing::ValuesIn(kDecisionCases),
                         CaseName());

}  // namespace
}  // namespace kursomat::test
