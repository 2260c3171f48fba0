#include "windows/countdown_dialog.h"

#include "windows/dpi_scale.h"
#include "windows/resource_ids.h"
#include "windows/wide_text.h"
#include "windows/window_proc_thunk.h"

namespace kursomat::windows {
namespace {

constexpr wchar_t kClassName[] = L"KursomatCountdown";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION;  // no WS_SYSMENU: no title-bar buttons
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A twip is 1/1440 inch, so at 96 DPI 15 twips make a pixel and the client area is 273 by 88
// pixels.
constexpr int kClientWidthTwips = 4095;
constexpr int kClientHeightTwips = 1320;

enum class LabelFont { Tahoma, TimesNewRoman };

struct LabelDesign {
    int left;
    int top;
    int width;
    int height;
    LabelFont font;
    bool framedAndCentred;
};

// The lead text, the count and the unit, in twips within the client area.
constexpr std::array<LabelDesign, 3> kLabels = {{
    {450, 450, 2835, 270, LabelFont::Tahoma, false},
    {2955, 420, 420, 360, LabelFont::TimesNewRoman, true},
    {3435, 450, 960, 285, LabelFont::Tahoma, false},
}};
// Index of the count in kLabels, in labels_ and in the texts of CreateLabels; the three share one
// order.
constexpr std::size_t kCountLabel = 1;

constexpr double kTahomaPoints = 11.25;
constexpr double kTimesNewRomanPoints = 12.0;

void RegisterCountdownClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &WindowProcThunk<CountdownDialog>;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(KURSOMAT_ICON_PROGRAM));
    // LR_SHARED leaves the small icon to the system, so nothing here has to destroy it.
    windowClass.hIconSm = static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(KURSOMAT_ICON_PROGRAM), IMAGE_ICON,
                   GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);  // fails harmlessly when already registered
}

// The Russian character set makes the font mapper look for a face with Cyrillic letters.
UniqueFont BoldCyrillicFont(const wchar_t* face, double points, unsigned dpi) {
    return UniqueFont(CreateFontW(FontHeightForPoints(points, dpi), 0, 0, 0, FW_BOLD, FALSE, FALSE,
                                  FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                  DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face));
}

// SS_NOPREFIX shows an ampersand as it is instead of underlining the letter after it.
DWORD LabelStyle(const LabelDesign& design) {
    const DWORD style = WS_CHILD | WS_VISIBLE | SS_NOPREFIX;
    return design.framedAndCentred ? style | WS_BORDER | SS_CENTER : style | SS_LEFT;
}

}  // namespace

CountdownDialog::CountdownDialog(HINSTANCE instance, HWND owner,
                                 const LaterSystemFunctions& laterFunctions)
    : instance_(instance), owner_(owner), laterFunctions_(laterFunctions) {
    RegisterCountdownClass(instance);
}

// Destroyed while the members still exist, since WndProc writes window_ and labels_ as the window
// goes.
CountdownDialog::~CountdownDialog() {
    Destroy();
}

bool CountdownDialog::Create(const CountdownLabels& labels, std::u16string_view count) {
    Destroy();
    window_ = CreateWindowExW(kExStyle, kClassName, WideText(labels.title).c_str(), kStyle, 0, 0, 0,
                              0, owner_, nullptr, instance_, this);
    if (window_ == nullptr) return false;
    // A window without its count warns nobody.
    if (!CreateLabels(labels, count)) {
        Destroy();
        return false;
    }
    const unsigned dpi = laterFunctions_.WindowDpi(window_);
    PlaceCentred(dpi);
    LayOutLabels(dpi);
    return true;
}

bool CountdownDialog::CreateLabels(const CountdownLabels& labels, std::u16string_view count) {
    const std::array<std::u16string_view, 3> texts = {labels.lead, count, labels.unit};
    for (std::size_t index = 0; index < labels_.size(); ++index) {
        labels_[index] = CreateWindowExW(0, L"STATIC", WideText(texts[index]).c_str(),
                                         LabelStyle(kLabels[index]), 0, 0, 0, 0, window_, nullptr,
                                         instance_, nullptr);
        // Labels made so far are children of window_ and go with it when Create calls Destroy.
        if (labels_[index] == nullptr) return false;
    }
    return true;
}

void CountdownDialog::PlaceCentred(unsigned dpi) {
    RECT frame{0, 0, TwipsToPixels(kClientWidthTwips, dpi), TwipsToPixels(kClientHeightTwips, dpi)};
    laterFunctions_.GrowToWindow(frame, kStyle, kExStyle, dpi);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;

    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& screen = monitor.rcMonitor;
    const int left = screen.left + (screen.right - screen.left - width) / 2;
    const int top = screen.top + (screen.bottom - screen.top - height) / 2;
    SetWindowPos(window_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Runs from Create and again on each WM_DPICHANGED, recomputing from the twips in kLabels, so
// rounding does not build up over DPI changes.
void CountdownDialog::LayOutLabels(unsigned dpi) {
    // The labels take the new fonts before the old ones are deleted.
    UniqueFont tahoma = BoldCyrillicFont(L"Tahoma", kTahomaPoints, dpi);
    UniqueFont timesNewRoman = BoldCyrillicFont(L"Times New Roman", kTimesNewRomanPoints, dpi);
    for (std::size_t index = 0; index < labels_.size(); ++index) {
        const LabelDesign& design = kLabels[index];
        MoveWindow(labels_[index], TwipsToPixels(design.left, dpi), TwipsToPixels(design.top, dpi),
                   TwipsToPixels(design.width, dpi), TwipsToPixels(design.height, dpi), TRUE);
        HFONT font = design.font == LabelFont::Tahoma ? tahoma.get() : timesNewRoman.get();
        SendMessageW(labels_[index], WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    tahoma_ = std::move(tahoma);
    timesNewRoman_ = std::move(timesNewRoman);
}

// The zeros are ignored because of the two flags; only the stacking order changes.
void CountdownDialog::MakeTopmost() {
    SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void CountdownDialog::SetCount(std::u16string_view count) {
    SetWindowTextW(labels_[kCountLabel], WideText(count).c_str());
}

// Disabling the owner makes the window modal. The loop takes messages for every window of the
// thread, so the thread's other windows and timers keep working during the countdown.
void CountdownDialog::RunModal() {
    if (window_ == nullptr) return;
    EnableWindow(owner_, FALSE);
    ShowWindow(window_, SW_SHOW);
    UpdateWindow(window_);
    MSG message{};
    // A dispatched message may lead to Destroy; DestroyWindow sends WM_NCDESTROY before it
    // returns, so window_ is already null at this test.
    while (window_ != nullptr) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            // The program is ending: leave the quit for the loop that owns the program.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        // GetMessageW gives -1 on an error, with no message to dispatch.
        if (got < 0) break;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // Needed when the loop was left by a break; after Destroy the owner is enabled already and
    // this changes nothing.
    EnableWindow(owner_, TRUE);
}

void CountdownDialog::Destroy() {
    if (window_ == nullptr) return;
    // Enabled again before the window goes, so that activation does not jump to another program.
    EnableWindow(owner_, TRUE);
    // The window goes before the fonts, since the labels use them without owning them.
    DestroyWindow(window_);
    tahoma_.reset();
    timesNewRoman_.reset();
}

LRESULT CountdownDialog::WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // Gives the labels the white of the window behind them; by default they would be painted
        // in the dialog colour. The brush is a stock object and needs no deleting.
        case WM_CTLCOLORSTATIC: {
            const auto context = reinterpret_cast<HDC>(wParam);
            SetBkColor(context, kWhite);
            SetTextColor(context, GetSysColor(COLOR_WINDOWTEXT));
            return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
        }
        case WM_DPICHANGED: {
            // Windows proposes a rectangle already scaled for the new DPI; the labels and fonts
            // are not scaled with it and follow below.
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(window, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            LayOutLabels(HIWORD(wParam));
            return 0;
        }
        // Swallowed because Alt+F4 can still send it although the frame has no close button.
        case WM_CLOSE:
            return 0;  // only the countdown or a Stop closes it
        // The last message a window gets, after its children are gone, whoever destroyed it: the
        // one place where the handles are forgotten. It goes on to DefWindowProcW for the system's
        // own clean-up.
        case WM_NCDESTROY:
            window_ = nullptr;
            labels_ = {};
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace kursomat::windows
