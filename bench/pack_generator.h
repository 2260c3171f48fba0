#pragma once
// Generated data.xml files of a chosen size for the reading benchmarks.

#include <cstddef>
#include <string>

namespace kursomat::bench {

// Where the pack id stands: at the top, as writers put it, or after the commands.
enum class IdPlace { Top, End };

// A pack with id `packId` whose command lines (a mix of every command type, CR LF line ends)
// fill about `approximateBytes`.
std::string MakePackFile(std::size_t approximateBytes, int packId, IdPlace idPlace = IdPlace::Top);

}  // namespace kursomat::bench
