#pragma once
// One run of kursomat-check.exe, with its standard output and error in files that the driver
// reads once it has ended.

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "windows/scoped_handles.h"

namespace kursomat::e2e {

class CheckToolProcess {
public:
    // Starts `TOOL ARGUMENTS...` in `workingFolder`; its output goes to files of the temporary
    // folder.
    CheckToolProcess(const std::filesystem::path& tool, const std::vector<std::wstring>& arguments,
                     const std::filesystem::path& workingFolder);
    // Ends the process if it still runs.
    ~CheckToolProcess();
    CheckToolProcess(const CheckToolProcess&) = delete;
    CheckToolProcess& operator=(const CheckToolProcess&) = delete;

    bool Started() const { return process_ != nullptr; }
    // The exit code once it has ended, or nothing after `timeout`.
    std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout) const;
    std::string Output() const;
    std::string Errors() const;

private:
    windows::UniqueKernelHandle process_;
    std::filesystem::path output_;
    std::filesystem::path errors_;
};

}  // namespace kursomat::e2e
