#include "check_tool_process.h"

#include <fstream>
#include <iterator>

namespace kursomat::e2e {
namespace {

windows::UniqueKernelHandle InheritedFile(const std::filesystem::path& path) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return windows::OwnFileHandle(CreateFileW(path.c_str(), GENERIC_WRITE,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

std::string TextOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

CheckToolProcess::CheckToolProcess(const std::filesystem::path& tool,
                                   const std::vector<std::wstring>& arguments,
                                   const std::filesystem::path& workingFolder) {
    static int runs = 0;
    const std::wstring name = L"kursomat-check-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                              std::to_wstring(++runs);
    output_ = std::filesystem::temp_directory_path() / (name + L".out");
    errors_ = std::filesystem::temp_directory_path() / (name + L".err");
    const windows::UniqueKernelHandle output = InheritedFile(output_);
    const windows::UniqueKernelHandle errors = InheritedFile(errors_);
    std::wstring commandLine = L"\"" + tool.wstring() + L"\"";
    for (const std::wstring& argument : arguments) commandLine += L" \"" + argument + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = output.get();
    startup.hStdError = errors.get();
    PROCESS_INFORMATION started{};
    if (!output || !errors ||
        !CreateProcessW(tool.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        workingFolder.c_str(), &startup, &started)) {
        return;
    }
    CloseHandle(started.hThread);
    process_.reset(started.hProcess);
}

CheckToolProcess::~CheckToolProcess() {
    if (process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.get(), 1);
        WaitForSingleObject(process_.get(), 10000);
    }
    std::error_code ignored;
    std::filesystem::remove(output_, ignored);
    std::filesystem::remove(errors_, ignored);
}

std::optional<DWORD> CheckToolProcess::WaitForExit(std::chrono::milliseconds timeout) const {
    if (!process_ ||
        WaitForSingleObject(process_.get(), static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) {
        return std::nullopt;
    }
    DWORD code = 0;
    GetExitCodeProcess(process_.get(), &code);
    return code;
}

std::string CheckToolProcess::Output() const {
    return TextOf(output_);
}

std::string CheckToolProcess::Errors() const {
    return TextOf(errors_);
}

}  // namespace kursomat::e2e
