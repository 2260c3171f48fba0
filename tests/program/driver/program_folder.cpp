/*
 * Builds a uniquely named folder under the temporary folder, copies the program into it and
 * resolves file names against it. The constructor creates the folder before copying, and the
 * destructor deletes it with everything inside.
 */
#include "program_folder.h"

#include <windows.h>

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <string>

namespace kursomat::e2e {
namespace {

std::filesystem::path NewFolderName() {
    // Process id and tick count tell apart runs, and the serial tells apart folders made by one
    // process within the same tick.
    static std::atomic<unsigned> serial{0};
    const std::wstring name = L"kursomat-e2e-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                              std::to_wstring(GetTickCount64()) + L"-" + std::to_wstring(++serial);
    return std::filesystem::temp_directory_path() / name;
}

}  // namespace

ProgramFolder::ProgramFolder(const std::filesystem::path& program) : folder_(NewFolderName()) {
    std::filesystem::create_directories(folder_);
    program_ = folder_ / program.filename();
    try {
        std::filesystem::copy_file(program, program_);
    } catch (const std::filesystem::filesystem_error&) {
        // No destructor runs for an object whose constructor threw.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        throw;
    }
}

ProgramFolder::~ProgramFolder() {
    // With an error code remove_all does not throw for a file that cannot be deleted, which in a
    // destructor would end the test process.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::filesystem::path ProgramFolder::PathOf(std::string_view name) const {
    return folder_ / std::filesystem::path(name);
}

void ProgramFolder::Write(std::string_view name, std::string_view bytes) const {
    // Binary mode keeps line ends as given; text mode would turn "\n" into "\r\n".
    std::ofstream file(PathOf(name), std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out write errors that the stream's destructor would swallow; a failed
    // open also ends up here.
    if (!file.flush()) throw std::runtime_error("cannot write " + std::string(name));
}

void ProgramFolder::MakeSubfolder(std::string_view name) const {
    std::filesystem::create_directory(PathOf(name));
}

bool ProgramFolder::Exists(std::string_view name) const {
    return std::filesystem::exists(PathOf(name));
}

std::uintmax_t ProgramFolder::SizeOf(std::string_view name) const {
    return std::filesystem::file_size(PathOf(name));
}

std::filesystem::path OwnFolder() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        // A path that does not fit is cut and the buffer size returned, so only a smaller length
        // means a whole path. The buffer grows from 260 to 520 characters and so on.
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name).parent_path();
        }
        name.resize(name.size() * 2);
    }
}

}  // namespace kursomat::e2e
