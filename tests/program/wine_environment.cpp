// Settings of the Wine prefix that the whole suite needs, made before the first test.

#include <gtest/gtest.h>

#include "wine_window_settings.h"

namespace kursomat::e2e {
namespace {

class WineEnvironment : public ::testing::Environment {
public:
    void SetUp() override { KeepWindowsFromTheWindowManagerUnderWine(); }
};

[[maybe_unused]] const ::testing::Environment* const kWineEnvironment =
    ::testing::AddGlobalTestEnvironment(new WineEnvironment);

}  // namespace
}  // namespace kursomat::e2e
