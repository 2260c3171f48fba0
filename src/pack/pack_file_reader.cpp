#include "pack/pack_file_reader.h"

#include <new>
#include <stdexcept>
#include <string_view>

#include "pack/pack_parser.h"

namespace kursomat {
namespace {

PackFileReading Read(std::optional<std::string> bytes) {
    if (!bytes) return {PackFileReading::Outcome::Unreadable, {}};
    return {PackFileReading::Outcome::Read, std::move(*bytes)};
}

}  // namespace

PackFileReading ReadPackFile(FileSystem& files, const std::filesystem::path& folder,
                             const SingleByteCodePage& codePage,
                             std::optional<std::int32_t> knownId) {
    const std::filesystem::path path = folder / std::filesystem::path(kPackFileName);
    if (files.CreateEmptyIfMissing(path)) return {PackFileReading::Outcome::WasMissing, {}};
    // A file too large for memory is one more file that cannot be read: the program goes on.
    try {
        if (knownId) {
            PackIdSearch id(codePage);
            std::optional<std::string> start = files.ReadFileStart(
                path, [&id](std::string_view bytes) { return id.FoundIn(bytes); });
            // Without a whole id the start is the whole file.
            if (!start || !id.Found()) return Read(std::move(start));
            if (id.Id(*start) == knownId) {
                return {PackFileReading::Outcome::KnownId, {}};
            }
        }
        return Read(files.ReadWholeFile(path));
    } catch (const std::bad_alloc&) {
        return {PackFileReading::Outcome::Unreadable, {}};
    } catch (const std::length_error&) {
        return {PackFileReading::Outcome::Unreadable, {}};
    }
}

}  // namespace kursomat
