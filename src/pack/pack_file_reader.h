#pragma once
// Reading data.xml for a tick, in one read from one open of the file: no further than its id when
// that id is the one already played, else the whole file, so that the id and the commands come
// from the same bytes. The reading hands on what it found, so that nothing searches the id again.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "pack/pack_parser.h"
#include "ports/file_system.h"
#include "text/code_page.h"

namespace kursomat {

inline constexpr std::u16string_view kPackFileName = u"data.xml";

struct PackFileReading {
    enum class Outcome {
        Read,        // `bytes` holds the whole file
        KnownId,     // the file's id is the known one; the rest was not read and `bytes` is empty
        WasMissing,  // the file was missing and has been created empty; `bytes` is empty
        Unreadable,  // held by its writer, access denied, or too large to hold in memory
    };
    Outcome outcome = Outcome::Read;
    std::string bytes;
    // The pack id found: for Read, the id of `bytes` as ReadPackId reads it (0 without a whole
    // id, nullopt when it does not fit in 32 bits); for KnownId, the known id; 0 for an empty file.
    std::optional<std::int32_t> id = 0;
    // For Read: where what follows the id begins in `bytes` (PackIdSearch::End), which is where
    // the pack's closing marker is looked for.
    std::size_t idEnd = 0;
};

// Reads data.xml from `folder`, creating it empty when missing. A file whose pack id is `knownId`
// (read through `codePage`) is read only as far as the end of its id.
PackFileReading ReadPackFile(FileSystem& files, const std::filesystem::path& folder,
                             const SingleByteCodePage& codePage,
                             std::optional<std::int32_t> knownId = std::nullopt);

// The reading of a file read whole into `bytes`, whose id `id` finds: a fresh search, or one that
// has already searched a start of the bytes as they came in.
PackFileReading WholeFileReading(std::string bytes, PackIdSearch& id);

}  // namespace kursomat
