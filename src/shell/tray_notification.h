#pragma once
// What a notification from the tray icon asks of the program.

#include <cstdint>

namespace kursomat {

// The system's numbers; the program holds these copies to the system's own at compile time.
inline constexpr std::uint32_t kLeftButtonDoubleClick = 0x203;  // WM_LBUTTONDBLCLK
inline constexpr std::uint32_t kRightButtonUp = 0x205;          // WM_RBUTTONUP

enum class TrayAction { None, StartOrStop, OpenMenu };

// `mouseMessage`: the mouse message the shell reports for the icon.
TrayAction TrayActionFor(std::uint32_t mouseMessage);

}  // namespace kursomat
