#pragma once
// INI.txt: the repeat period on line 1 and the wait for a new pack on line 2, in seconds, comma
// or point as the decimal separator, lines ended by CR LF.

#include <string_view>

namespace kursomat {

inline constexpr std::u16string_view kSettingsFileName = u"INI.txt";

struct Settings {
    float repeatSeconds = 0.0f;
    float waitSeconds = 0.0f;

    // Start-up goes on only with two non-zero values; negative ones pass.
    bool Accepted() const { return repeatSeconds != 0.0f && waitSeconds != 0.0f; }
};

// Both values stay 0 when the text has fewer than two lines.
Settings ParseSettings(std::u16string_view text);

}  // namespace kursomat
