#include "shell/countdown.h"

#include <array>
#include <charconv>

#include "text/text_rules.h"
#include "text/user_texts.h"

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

bool Countdown::Show() {
    if (open_) return true;
    count_ = std::u16string(texts::kCountdownFirst);
    window_.Create({texts::kCountdownTitle, texts::kCountdownLead, texts::kCountdownUnit}, count_);
    open_ = true;
    window_.MakeTopmost();
    if (!timer_.SetInterval(kTickMilliseconds)) {
        Close();
        return false;
    }
    window_.RunModal();
    return true;
}

void Countdown::OnTimer() {
    // A tick already queued when the window closed must not count on.
    if (!open_) return;
    count_ = DigitsOf(LeadingNumber(count_) - 1.0);
    window_.SetCount(count_);
    if (LeadingNumber(count_) == 0.0) Close();
}

void Countdown::Close() {
    if (!open_) return;
    open_ = false;
    timer_.SetInterval(0);
    window_.Destroy();
}

}  // namespace kursomat
