#include "shell/countdown.h"

#include <array>
#include <charconv>

#include "script/text_rules.h"

namespace kursomat {
namespace {

constexpr std::uint32_t kTickMilliseconds = 1000;

// The number's shortest decimal digits: "4", not "4.0" or " 4".
std::u16string DigitsOf(double value) {
    std::array<char, 32> buffer{};
    const std::to_chars_result result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::u16string(buffer.data(), result.ptr);
}

}  // namespace

void Form2::Show() {
    if (loaded_) return;
    label3_ = std::u16string(kCountdownStart);
    window_.Create(label3_);
    loaded_ = true;
    Load();
    window_.RunModal();
}

void Form2::Load() {
    window_.MakeTopmost();
    Timer1.SetInterval(kTickMilliseconds);
}

void Form2::Timer1_Timer() {
    // A tick already queued when the window closed must not count on.
    if (!loaded_) return;
    label3_ = DigitsOf(NumericValue(label3_) - 1.0);
    window_.SetCount(label3_);
    if (NumericValue(label3_) == 0.0) Unload();
}

void Form2::Unload() {
    if (!loaded_) return;
    loaded_ = false;
    Timer1.SetInterval(0);
    window_.Destroy();
}

}  // namespace kursomat
