// status.txt read back, as a writer reads it: the lines StatusText writes, in any order.

#include <charconv>
#include <map>

#include "run/run_status.h"

namespace kursomat {
namespace {

template <typename Integer>
std::optional<Integer> WholeNumber(std::string_view text) {
    Integer value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || text.empty()) return std::nullopt;
    return value;
}

// `id` is set to the id, or left empty for `-`; false for anything else.
bool ReadId(std::string_view text, std::optional<std::int32_t>& id) {
    if (text == "-") return true;
    id = WholeNumber<std::int32_t>(text);
    return id.has_value();
}

bool ReadEnd(std::string_view text, std::optional<RunEnd>& ended) {
    if (text == "-") return true;
    for (const RunEnd end : {RunEnd::Stop, RunEnd::AltX, RunEnd::Timeout, RunEnd::Close,
                             RunEnd::Error, RunEnd::Refused}) {
        if (text == RunEndName(end)) {
            ended = end;
            return true;
        }
    }
    return false;
}

std::map<std::string_view, std::string_view> FieldsOf(std::string_view text) {
    std::map<std::string_view, std::string_view> fields;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        const std::string_view line = text.substr(0, end);
        if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
            fields.emplace(line.substr(0, equals), line.substr(equals + 1));
        }
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 2);
    }
    return fields;
}

}  // namespace

std::optional<RunStatus> ParseStatusText(std::string_view text) {
    const auto fields = FieldsOf(text);
    const auto field = [&fields](std::string_view name) -> std::optional<std::string_view> {
        const auto found = fields.find(name);
        if (found == fields.end()) return std::nullopt;
        return found->second;
    };
    const auto run = field("run");
    const auto start = field("start");
    const auto taken = field("taken");
    const auto played = field("played");
    const auto ended = field("ended");
    if (!run || !start || !taken || !played || !ended) return std::nullopt;
    if (*run != "on" && *run != "off") return std::nullopt;
    RunStatus status;
    status.runOn = *run == "on";
    const std::optional<std::uint64_t> starts = WholeNumber<std::uint64_t>(*start);
    if (!starts) return std::nullopt;
    status.starts = *starts;
    if (!ReadId(*taken, status.taken) || !ReadId(*played, status.played) ||
        !ReadEnd(*ended, status.ended)) {
        return std::nullopt;
    }
    return status;
}

}  // namespace kursomat
