#include "shell/tray_notification.h"

#include <optional>

#include "script/text_rules.h"

namespace kursomat {

std::int16_t MouseCodeFromTwips(float x, double twipsPerPixel) {
    const std::optional<std::int32_t> pixels = RoundToInt32(static_cast<double>(x) / twipsPerPixel);
    if (!pixels) return 0;
    return static_cast<std::int16_t>(static_cast<std::uint32_t>(*pixels) & 0xFFu);
}

TrayAction TrayActionFor(std::int16_t mouseCode) {
    if (mouseCode == kCodeLeftDoubleClick) return TrayAction::Toggle;
    if (mouseCode == kCodeRightButtonUp) return TrayAction::OpenMenu;
    return TrayAction::None;
}

}  // namespace kursomat
