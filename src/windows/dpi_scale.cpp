#include "windows/dpi_scale.h"

#include <cmath>

namespace kursomat::windows {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kPointsPerInch = 72.0;

}  // namespace

int TwipsToPixels(int twips, unsigned dpi) {
    return static_cast<int>(std::lround(twips * static_cast<double>(dpi) / kTwipsPerInch));
}

int FontHeightForPoints(double points, unsigned dpi) {
    // 12 points at 96 dpi: 12 * 96 / 72 = 16, returned as -16.
    return -static_cast<int>(std::lround(points * dpi / kPointsPerInch));
}

}  // namespace kursomat::windows
