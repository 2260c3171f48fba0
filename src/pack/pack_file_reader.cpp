#include "pack/pack_file_reader.h"

#include <new>
#include <stdexcept>
#include <string_view>

namespace kursomat {

PackFileReading ReadPackFile(FileSystem& files, const std::filesystem::path& folder,
                             const SingleByteCodePage& codePage,
                             std::optional<std::int32_t> knownId) {
    const std::filesystem::path path = folder / std::filesystem::path(kPackFileName);
    if (files.CreateEmptyIfMissing(path)) return {PackFileReading::Outcome::WasMissing, {}};
    // A file too large for memory is one more file that cannot be read: the program goes on.
    try {
        PackIdSearch id(codePage);
        bool known = false;
        // Block by block while the id may be the known one, then no further or on to the end of
        // the same file: a writer's rename meanwhile cannot give the id another text.
        std::optional<std::string> bytes = files.ReadFileAsTold(path, [&](std::string_view soFar) {
            if (!knownId) return ReadMore::TheRest;
            if (!id.FoundIn(soFar)) return ReadMore::NextBlock;
            known = id.Id(soFar) == knownId;
            return known ? ReadMore::None : ReadMore::TheRest;
        });
        if (!bytes) return {PackFileReading::Outcome::Unreadable, {}};
        if (known) return {PackFileReading::Outcome::KnownId, {}, knownId};
        return WholeFileReading(std::move(*bytes), id);
    } catch (const std::bad_alloc&) {
        return {PackFileReading::Outcome::Unreadable, {}};
    } catch (const std::length_error&) {
        return {PackFileReading::Outcome::Unreadable, {}};
    }
}

PackFileReading WholeFileReading(std::string bytes, PackIdSearch& id) {
    id.FoundIn(bytes);
    PackFileReading reading{PackFileReading::Outcome::Read, std::move(bytes)};
    reading.id = id.Id(reading.bytes);
    reading.idEnd = id.End();
    return reading;
}

}  // namespace kursomat
