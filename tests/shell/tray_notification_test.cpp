#include "shell/tray_notification.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <tuple>

namespace kursomat {
namespace {

struct MessageCode {
    int message;
    std::int16_t code;
};

void PrintTo(const MessageCode& messageCode, std::ostream* out) {
    *out << "message " << messageCode.message;
}

const MessageCode kMouseMessages[] = {
    {0x200, 0}, {0x201, 1}, {0x202, 2}, {0x203, 3}, {0x204, 4},
    {0x205, 5}, {0x206, 6}, {0x207, 7}, {0x208, 8}, {0x209, 9},
};

class MouseCodeAtScaleTest : public ::testing::TestWithParam<std::tuple<double, MessageCode>> {};

TEST_P(MouseCodeAtScaleTest, GivesTheLowByteOfTheMessageNumber) {
    const auto& [twipsPerPixel, messageCode] = GetParam();
    const auto x = static_cast<float>(messageCode.message * twipsPerPixel);
    EXPECT_EQ(MouseCodeFromTwips(x, twipsPerPixel), messageCode.code);
}

INSTANTIATE_TEST_SUITE_P(Scales, MouseCodeAtScaleTest,
                         ::testing::Combine(::testing::Values(15.0, 12.0, 10.0),
                                            ::testing::ValuesIn(kMouseMessages)));

struct TwipsCase {
    const char* name;
    float x;
    double twipsPerPixel;
    std::int16_t code;
};

const TwipsCase kTwipsCases[] = {
    {"QuotientJustBelow", 7725.0f, 7725.0 / 514.99998, 3},
    {"QuotientJustAbove", 7725.0f, 7725.0 / 515.00002, 3},
    {"TwipsJustBelow", 7724.9997f, 15.0, 3},
    {"NearestNotCutOff", 7724.0f, 15.0, 3},
    {"HalfGoesToEvenBelow", 7717.5f, 15.0, 2},  // 514.5
    {"HalfGoesToEvenAbove", 7732.5f, 15.0, 4},  // 515.5
    {"NegativeKeepsTwosComplementLowByte", -15.0f, 15.0, 255},
    {"BeyondThirtyTwoBits", 1e20f, 15.0, 0},
    {"NoScale", 7725.0f, 0.0, 0},
    {"NotANumber", std::numeric_limits<float>::quiet_NaN(), 15.0, 0},
};

class MouseCodeTest : public ::testing::TestWithParam<TwipsCase> {};

TEST_P(MouseCodeTest, RoundsToTheNearestPixelHalfToEven) {
    EXPECT_EQ(MouseCodeFromTwips(GetParam().x, GetParam().twipsPerPixel), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Cases, MouseCodeTest, ::testing::ValuesIn(kTwipsCases),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

struct ActionCase {
    std::int16_t code;
    TrayAction action;
};

void PrintTo(const ActionCase& actionCase, std::ostream* out) {
    *out << "code " << actionCase.code;
}

class TrayActionTest : public ::testing::TestWithParam<ActionCase> {};

TEST_P(TrayActionTest, ActsOnDoubleClickAndRightButtonUpOnly) {
    EXPECT_EQ(TrayActionFor(GetParam().code), GetParam().action);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, TrayActionTest,
    ::testing::Values(ActionCase{0, TrayAction::None}, ActionCase{1, TrayAction::None},
                      ActionCase{2, TrayAction::None}, ActionCase{3, TrayAction::Toggle},
                      ActionCase{4, TrayAction::None}, ActionCase{5, TrayAction::OpenMenu},
                      ActionCase{6, TrayAction::None}, ActionCase{7, TrayAction::None},
                      ActionCase{8, TrayAction::None}, ActionCase{9, TrayAction::None},
                      ActionCase{255, TrayAction::None}, ActionCase{-1, TrayAction::None},
                      ActionCase{0x203, TrayAction::None}, ActionCase{0x205, TrayAction::None}));

}  // namespace
}  // namespace kursomat
