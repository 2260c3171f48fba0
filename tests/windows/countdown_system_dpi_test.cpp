// The countdown as Windows 7 and 8 show it, without the functions later systems add: sized by the
// system DPI. Wine reads its DPI (LogPixels) as a program starts, so each DPI is shown by
// countdown_size_report, started while the setting holds it.

#include <gtest/gtest.h>
#include <windows.h>

#include <sstream>
#include <string>
#include <vector>

#include "windows/scoped_handles.h"

namespace kursomat::windows {
namespace {

// The system DPI of the programs started while the object lives; the setting before comes back.
class SystemDpiSetting {
public:
    explicit SystemDpiSetting(DWORD dpi) {
        RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_, nullptr);
        DWORD size = 0;
        if (RegQueryValueExW(key_, kValue, nullptr, &type_, nullptr, &size) == ERROR_SUCCESS) {
            before_.resize(size);
            RegQueryValueExW(key_, kValue, nullptr, &type_, before_.data(), &size);
        }
        RegSetValueExW(key_, kValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi),
                       sizeof(dpi));
    }
    ~SystemDpiSetting() {
        if (before_.empty()) {
            RegDeleteValueW(key_, kValue);
        } else {
            RegSetValueExW(key_, kValue, 0, type_, before_.data(),
                           static_cast<DWORD>(before_.size()));
        }
        RegCloseKey(key_);
    }
    SystemDpiSetting(const SystemDpiSetting&) = delete;
    SystemDpiSetting& operator=(const SystemDpiSetting&) = delete;

private:
    static constexpr wchar_t kValue[] = L"LogPixels";
    HKEY key_ = nullptr;
    DWORD type_ = REG_NONE;
    std::vector<BYTE> before_;
};

// What countdown_size_report, beside this program, prints.
std::string ReportedSize() {
    std::wstring program(MAX_PATH, L'\0');
    program.resize(GetModuleFileNameW(nullptr, program.data(), MAX_PATH));
    program.replace(program.find_last_of(L'\\') + 1, std::wstring::npos,
                    L"countdown_size_report.exe");

    SECURITY_ATTRIBUTES inherited{sizeof(inherited), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherited, 0)) return {};
    const UniqueKernelHandle reading(readEnd);
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::wstring commandLine = L"\"" + program + L"\"";
    PROCESS_INFORMATION started{};
    const BOOL ran = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                                    nullptr, nullptr, &startup, &started);
    CloseHandle(writeEnd);  // the report's end of the pipe alone stays open, until it ends
    if (!ran) return {};
    const UniqueKernelHandle process(started.hProcess);
    CloseHandle(started.hThread);

    std::string output;
    char buffer[256];
    DWORD got = 0;
    while (ReadFile(readEnd, buffer, sizeof(buffer), &got, nullptr) && got > 0) {
        output.append(buffer, got);
    }
    WaitForSingleObject(process.get(), INFINITE);
    return output;
}

TEST(CountdownAtTheSystemDpi, ClientAreaScalesWithItInsideTheSystemsFrame) {
    struct Case {
        const char* name;
        DWORD dpi;
        long width;  // of 4095 x 1320 twips
        long height;
    };
    const Case cases[] = {
        {"standard, 15 twips to the pixel", 96, 273, 88},
        {"one and a half times", 144, 410, 132},  // 409.5 rounds up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string output;
        {
            const SystemDpiSetting setting(c.dpi);
            output = ReportedSize();
        }
        std::istringstream report(output);
        unsigned systemDpi = 0, dpiWithLaterFunctions = 0, dpiWithout = 0;
        long clientWidth = 0, clientHeight = 0, width = 0, height = 0;
        long systemFrameWidth = 0, systemFrameHeight = 0;
        ASSERT_TRUE(report >> systemDpi >> dpiWithLaterFunctions >> dpiWithout >> clientWidth >>
                    clientHeight >> width >> height >> systemFrameWidth >> systemFrameHeight)
            << '"' << output << '"';
        EXPECT_EQ(systemDpi, c.dpi);
        EXPECT_EQ(dpiWithLaterFunctions, c.dpi);
        EXPECT_EQ(dpiWithout, c.dpi);
        EXPECT_EQ(clientWidth, c.width);
        EXPECT_EQ(clientHeight, c.height);
        EXPECT_EQ(width, systemFrameWidth);
        EXPECT_EQ(height, systemFrameHeight);
    }
}

}  // namespace
}  // namespace kursomat::windows
