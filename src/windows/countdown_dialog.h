#pragma once

#include <windows.h>

#include <array>

#include "ports/countdown_window.h"
#include "windows/later_system_functions.h"
#include "windows/scoped_handles.h"

namespace kursomat::windows {

// Countdown on the screen: a white, fixed dialog frame without title-bar buttons, owned by the
// hidden main window (so it has no taskbar button), its three labels placed in twips at the real
// DPI.
class CountdownDialog final : public CountdownWindow {
public:
    CountdownDialog(HINSTANCE instance, HWND owner, const LaterSystemFunctions& laterFunctions);
    ~CountdownDialog() override;
    CountdownDialog(const CountdownDialog&) = delete;
    CountdownDialog& operator=(const CountdownDialog&) = delete;

    bool Create(const CountdownLabels& labels, std::u16string_view count) override;
    void MakeTopmost() override;
    void SetCount(std::u16string_view count) override;
    void RunModal() override;
    void Destroy() override;

    HWND Hwnd() const { return window_; }
    // The lead text ("До начала осталось:"), the count and the unit ("с"), in that order.
    const std::array<HWND, 3>& Labels() const { return labels_; }

    LRESULT WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    // False when any label could not be made.
    bool CreateLabels(const CountdownLabels& labels, std::u16string_view count);
    void PlaceCentred(unsigned dpi);
    void LayOutLabels(unsigned dpi);

    HINSTANCE instance_;
    HWND owner_;
    const LaterSystemFunctions& laterFunctions_;
    HWND window_ = nullptr;
    std::array<HWND, 3> labels_{};
    UniqueFont tahoma_;
    UniqueFont timesNewRoman_;
};

}  // namespace kursomat::windows
