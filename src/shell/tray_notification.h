#pragma once
// Turns a tray callback, reported as a mouse move at x twips, back into its mouse message code.

#include <cstdint>

namespace kursomat {

inline constexpr std::int16_t kCodeLeftDoubleClick = 3;  // WM_LBUTTONDBLCLK & 255
inline constexpr std::int16_t kCodeRightButtonUp = 5;    // WM_RBUTTONUP & 255

// x / twipsPerPixel, rounded half to even to 32 bits, low 8 bits. 0 when the quotient does not
// fit in 32 bits.
std::int16_t MouseCodeFromTwips(float x, double twipsPerPixel);

enum class TrayAction { None, Toggle, OpenMenu };

TrayAction TrayActionFor(std::int16_t mouseCode);

}  // namespace kursomat
