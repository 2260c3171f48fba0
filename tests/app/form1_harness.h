#pragma once
// Form1 on fakes of its whole platform, with the doings of a user and of the writer of data.xml.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "app/form1.h"
#include "app/settings.h"
#include "app_fakes.h"
#include "fake_desktop.h"

namespace kursomat::testing {

// data.xml with this pack id text and these command lines, CR LF after each line.
std::string Pack(std::string_view id, std::initializer_list<std::string_view> lines = {});

class Form1Harness {
public:
    static constexpr IconHandle kImg0 = 0x100;
    static constexpr IconHandle kImg1 = 0x101;

    Form1Harness();

    // Start-up with INI.txt holding `settings` and data.xml present; the journal is then cleared.
    void LoadWith(std::string_view settings);
    void WritePack(std::string bytes) { files.Put(kPackFileName, std::move(bytes)); }
    // A left double-click on the tray icon.
    void DoubleClick();
    // A right click on the tray icon; the user picks `item` from the menu, or dismisses it.
    void RightClickAndChoose(std::optional<int> item);
    // "state running, caption Stop" and the like.
    std::string StateLine() const;

    Journal journal;
    FakeMainWindow window{journal};
    FakeSingleInstance singleInstance;
    FakeFiles files{journal};
    FakeMessageBoxes messageBoxes{journal};
    FakeClock clock;
    ScriptedPump pump{clock};
    RecordingPointer pointer;
    FakeTimer timerRepet{journal, "timer"};
    FakeMenuHost menuHost{journal};
    FakeTrayShell trayShell{journal};
    FakeCountdownWindow countdownWindow{journal};
    FakeTimer timer1{journal, ""};
    FakeKeyboardHook keyboardHook{journal};
    FakeTimer iconRetryTimer{journal, ""};
    Form1 form;
};

}  // namespace kursomat::testing
