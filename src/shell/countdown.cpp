#include "shell/countdown.h"

#include <cstdint>
#include <string>

#include "text/user_texts.h"

namespace kursomat {
namespace {

constexpr std::uint32_t kTickMilliseconds = 1000;

// What the window shows of the count: its decimal digits alone, "4".
std::u16string DigitsOf(int count) {
    const std::string digits = std::to_string(count);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace

bool Countdown::Open() {
    if (state_ != State::Closed) return true;
    count_ = kCountdownSeconds;
    if (!window_.Create({texts::kCountdownTitle, texts::kCountdownLead, texts::kCountdownUnit},
                        DigitsOf(count_))) {
        return false;
    }
    state_ = State::Opened;
    window_.MakeTopmost();
    return true;
}

bool Countdown::Run() {
    if (state_ != State::Opened) return true;
    if (!timer_.SetInterval(kTickMilliseconds)) {
        Close();
        return false;
    }
    state_ = State::Shown;
    window_.RunModal();
    return true;
}

void Countdown::OnTimer() {
    // A tick already queued when the window closed must not count on.
    if (state_ != State::Shown) return;
    --count_;
    window_.SetCount(DigitsOf(count_));
    if (count_ == 0) Close();
}

void Countdown::Close() {
    if (state_ == State::Closed) return;
    state_ = State::Closed;
    timer_.SetInterval(0);
    window_.Destroy();
}

}  // namespace kursomat
