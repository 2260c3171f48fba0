#include "script/text_rules.h"

#include <gtest/gtest.h>

namespace kursomat {
namespace {

TEST(NumericValueTest, Smoke) { EXPECT_EQ(NumericValue(u" 2 45 7"), 2457.0); }

}  // namespace
}  // namespace kursomat
