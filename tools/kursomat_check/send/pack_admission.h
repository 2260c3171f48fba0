#pragma once
// Whether Kursomat would take a pack as it is written, by the program's own reader: send writes
// only a pack with an id, a </pack> after it, CR LF line ends, one command on every line meant as
// one, and no byte-order mark or UTF-8 text. Anything `pack` notes keeps it from being sent.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

namespace kursomat::check {

struct AdmittedPack {
    std::int32_t id = 0;
    // The play's length, as the dry run counts it.
    std::int64_t playMilliseconds = 0;
};

// nullopt when the pack is not to be sent; `err` then has pack's notes on it, and the reason.
std::optional<AdmittedPack> AdmitPack(std::string_view label, std::string_view bytes,
                                      std::ostream& err);

}  // namespace kursomat::check
