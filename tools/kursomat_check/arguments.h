#pragma once
// The command line: a subcommand, one FILE (watch: an optional FOLDER; record: an optional OUT;
// send: one PACK or more), and options anywhere after the subcommand.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ports/monitors.h"
#include "ports/pointer.h"

namespace kursomat::check {

enum class Subcommand { Ini, Pack, Play, Watch, Record, Send };
enum class OutputFormat { Table, Tsv };
// What send waits for once a pack is written.
enum class SendWait { Taken, Played };

struct Arguments {
    Subcommand subcommand = Subcommand::Ini;
    // UTF-8, as given; watch: the folder, "." when none is given; record: empty when none is given
    std::string file;
    OutputFormat format = OutputFormat::Table;
    Point from;                          // where the dry run's pointer starts
    std::optional<double> forSeconds;    // how long watch follows the folder at most
    std::optional<std::string> picture;  // play: the SVG file to draw the dry run in, UTF-8
    std::optional<ScreenArea> screen;    // play: the screen given instead of the system's
    // send: the packs, each a file or "-" for the standard input, in UTF-8 as given, in order
    std::vector<std::string> packs;
    std::string folder = ".";              // send: the folder Kursomat reads
    SendWait wait = SendWait::Taken;       // send
    std::optional<double> timeoutSeconds;  // send
};

struct HelpRequest {};

struct ArgumentError {
    std::string reason;
};

inline constexpr std::string_view kUsage =
    "kursomat-check ini|pack|play FILE [--format table|tsv] [--from X,Y]; "
    "kursomat-check play FILE [--picture OUT.svg] [--from X,Y] [--screen WxH]; "
    "kursomat-check watch [FOLDER] [--for SECONDS] [--format table|tsv]; "
    "kursomat-check record [OUT]; "
    "kursomat-check send PACK... [--folder FOLDER] [--wait taken|played] [--timeout SECONDS] "
    "[--format table|tsv]";

// `args` excludes the program's own name; each is UTF-8.
std::variant<Arguments, HelpRequest, ArgumentError> ParseArguments(
    std::span<const std::string> args);

}  // namespace kursomat::check
