/*
 * Runs tables of sizes through the two conversions that make lengths and font heights follow the
 * monitor's DPI.
 */
#include "windows/dpi_scale.h"

#include <gtest/gtest.h>

namespace kursomat::windows {
namespace {

TEST(DpiScale, TwipsBecomeWholePixels) {
    struct Case {
        int twips;
        unsigned dpi;
        int pixels;
    };
    // An inch is 1440 twips, so 4095 twips at 96 DPI are 4095 * 96 / 1440 = 273 pixels.
    const Case cases[] = {
        {4095, 96, 273},  {1320, 96, 88}, {2835, 96, 189}, {0, 96, 0}, {4095, 120, 341},  // 341.25
        {4095, 144, 410},  // 409.5 rounds up
        {1320, 144, 132}, {450, 192, 60},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " twips at " << c.dpi;
    }
}

TEST(DpiScale, FontHeightsInPixelsAskForCharacterHeight) {
    struct Case {
        double points;
        unsigned dpi;
        int height;
    };
    // The negative sign makes GDI match the character height instead of the cell height. A point
    // is 1/72 inch: 11.25 * 144 / 72 = 22.5, which rounds away from zero to -23.
    const Case cases[] = {
        {11.25, 96, -15},
        {12.0, 96, -16},
        {11.25, 144, -23},
        {12.0, 120, -20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FontHeightForPoints(c.points, c.dpi), c.height) << c.points << " pt at " << c.dpi;
    }
}

}  // namespace
}  // namespace kursomat::windows
