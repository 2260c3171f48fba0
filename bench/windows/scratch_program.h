#pragma once
// A real kursomat.exe in a scratch folder of its own, for the benchmarks that drive it from
// outside: started with its files, stopped, its tray icon shown; closed at the end. Under Wine,
// the prefix keeps the program's windows from the window manager first, as the end-to-end tests'
// prefix does.

#include <windows.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

#include "program_folder.h"
#include "program_process.h"

namespace kursomat::bench {

struct ScratchFile {
    const char* name;
    std::string bytes;
};

class ScratchProgram {
public:
    // Writes `files` into the folder, starts the program and waits for its tray icon.
    ScratchProgram(const std::filesystem::path& program, std::initializer_list<ScratchFile> files);
    ~ScratchProgram();
    ScratchProgram(const ScratchProgram&) = delete;
    ScratchProgram& operator=(const ScratchProgram&) = delete;

    void DoubleClickTrayIcon() const;
    // A double-click on the tray icon, then the countdown waited out.
    void StartRunPastCountdown() const;

    const e2e::ProgramFolder& Folder() const { return folder_; }

private:
    e2e::ProgramFolder folder_;
    std::optional<e2e::ProgramProcess> process_;
    HWND mainWindow_ = nullptr;
};

}  // namespace kursomat::bench
