#pragma once
// Form2: the five-second countdown before every start. Label3's text is its only state.

#include <string>
#include <string_view>

#include "platform/countdown_window.h"
#include "platform/periodic_timer.h"

namespace kursomat {

inline constexpr std::u16string_view kCountdownTitle = u"Сейчас начнется симуляция мыши...";
inline constexpr std::u16string_view kCountdownLead = u"До начала осталось:";
inline constexpr std::u16string_view kCountdownStart = u"5";
inline constexpr std::u16string_view kCountdownUnit = u"с";

class Form2 {
public:
    Form2(CountdownWindow& window, PeriodicTimer& timer1) : window_(window), Timer1(timer1) {}

    // Loads the window from its design state and shows it modally; returns once it is unloaded.
    void Show();
    // Closes the window; nothing when it is not open.
    void Unload();
    void Timer1_Timer();

    bool IsLoaded() const { return loaded_; }
    const std::u16string& Label3() const { return label3_; }

private:
    void Load();

    CountdownWindow& window_;
    PeriodicTimer& Timer1;
    bool loaded_ = false;
    std::u16string label3_{kCountdownStart};
};

}  // namespace kursomat
