#pragma once
// Files held in memory by path: missing, present, or present but unreadable (nullopt).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journal.h"
#include "ports/file_system.h"

namespace kursomat::test {

class FakeFiles final : public FileSystem {
public:
    FakeFiles() = default;
    // Journals "exists NAME", "create NAME" and "read NAME" as well.
    explicit FakeFiles(Journal& journal) : journal_(&journal) {}

    std::filesystem::path ProgramFolder() override { return folder; }
    bool FileExists(const std::filesystem::path& path) override;
    bool CreateEmptyIfMissing(const std::filesystem::path& path) override;
    // Throws std::bad_alloc while `allocationFails`, as a file too large for memory does; so does
    // ReadFileAsTold.
    std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) override;
    // Hands the file out in blocks of kBlockBytes, the rest in one piece when asked; journalled
    // "read NAME", or "read NAME start" when the read stopped before the file's end.
    std::optional<std::string> ReadFileAsTold(
        const std::filesystem::path& path,
        const std::function<ReadMore(std::string_view bytesSoFar)>& more) override;
    // Journals "replace NAME" (with " refused" while `refuseReplacing`, " error E" while
    // `replacementError`) for a file that stands; a missing one, which is left missing, is not
    // journalled. A failure leaves the files as the system does after that error: the old file
    // as it was, or NAME gone and the new bytes in NAME.new.
    Replacement ReplaceWholeFile(const std::filesystem::path& path,
                                 std::string_view bytes) override;
    // Journals "restore NAME" (with " refused" while `refuseRestoring`) when NAME.new is kept and
    // nothing stands at NAME.
    Restoration RestoreReplacement(const std::filesystem::path& path) override;

    static constexpr std::size_t kBlockBytes = 16;

    // The file `name` of the program folder.
    void Put(std::u16string_view name, std::optional<std::string> bytes) {
        files[folder / std::filesystem::path(name)] = std::move(bytes);
    }
    void Remove(std::u16string_view name) { files.erase(folder / std::filesystem::path(name)); }
    bool Has(std::u16string_view name) const {
        return files.contains(folder / std::filesystem::path(name));
    }

    std::filesystem::path folder{"program"};
    std::map<std::filesystem::path, std::optional<std::string>> files;
    bool allocationFails = false;
    // What happens while a file is read, once its first block was handed out: on the desktop (a
    // long read holds the run up), or a writer's rename of another file over it, which the rest
    // of the read does not see.
    std::function<void()> afterFirstBlock;
    std::vector<std::filesystem::path> reads;
    // As a reader holding the file without delete sharing, or a read-only folder.
    bool refuseReplacing = false;
    // The system's error for every replacement while set (1177: the old file moved away).
    std::optional<std::uint32_t> replacementError;
    // As a folder that refuses the move of NAME.new, or a reader holding it.
    bool refuseRestoring = false;
    // Runs once a replacement has landed, with the file's name and its new bytes.
    std::function<void(const std::filesystem::path& name, std::string_view bytes)> onReplaced;
    // How many bytes the last ReadFileAsTold handed out.
    std::size_t bytesHandedOut = 0;

private:
    Journal* journal_ = nullptr;
};

}  // namespace kursomat::test
