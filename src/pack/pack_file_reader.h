#pragma once
// Reading data.xml for a tick: no further than its id when that id is the one already played,
// else the whole file in one read, so that the id and the commands come from the same bytes.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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
};

// Reads data.xml from `folder`, creating it empty when missing. A file whose pack id is `knownId`
// (read through `codePage`) is read only as far as the end of its id.
PackFileReading ReadPackFile(FileSystem& files, const std::filesystem::path& folder,
                             const SingleByteCodePage& codePage,
                             std::optional<std::int32_t> knownId = std::nullopt);

}  // namespace kursomat
