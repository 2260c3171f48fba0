#pragma once
// Generated data.xml files of a chosen size for the reading benchmarks.

#include <cstddef>
#include <string>

namespace kursomat::bench {

// A pack with id `packId` whose command lines (a mix of every command type, CR LF line ends)
// fill about `approximateBytes`.
std::string MakePackFile(std::size_t approximateBytes, int packId);

}  // namespace kursomat::bench
