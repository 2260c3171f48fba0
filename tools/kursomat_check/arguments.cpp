#include "kursomat_check/arguments.h"

#include <charconv>
#include <optional>

namespace kursomat::check {
namespace {

std::optional<Subcommand> SubcommandNamed(std::string_view name) {
    if (name == "ini") return Subcommand::Ini;
    if (name == "pack") return Subcommand::Pack;
    if (name == "play") return Subcommand::Play;
    if (name == "watch") return Subcommand::Watch;
    if (name == "record") return Subcommand::Record;
    if (name == "send") return Subcommand::Send;
    return std::nullopt;
}

std::optional<OutputFormat> FormatNamed(std::string_view name) {
    if (name == "table") return OutputFormat::Table;
    if (name == "tsv") return OutputFormat::Tsv;
    return std::nullopt;
}

// from_chars skips no spaces and takes no plus sign. Empty text and numbers beyond 32 bits give an
// error, and "12a" fails because parsing stops before the end.
std::optional<std::int32_t> WholeInteger(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// "X,Y": two decimal integers, either may be negative.
std::optional<Point> PointNamed(std::string_view text) {
    // Splits at the first comma, so "10,-5" gives 10 and -5, while "1,2,3" fails on the "2,3" left
    // for y.
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<std::int32_t> x = WholeInteger(text.substr(0, comma));
    const std::optional<std::int32_t> y = WholeInteger(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Point{*x, *y};
}

// "WxH": a screen of W by H pixels whose top left corner is 0,0.
std::optional<ScreenArea> ScreenNamed(std::string_view text) {
    const std::size_t times = text.find('x');
    if (times == std::string_view::npos) return std::nullopt;
    const std::optional<std::int32_t> width = WholeInteger(text.substr(0, times));
    const std::optional<std::int32_t> height = WholeInteger(text.substr(times + 1));
    if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    return ScreenArea{0, 0, *width, *height};
}

std::optional<SendWait> WaitNamed(std::string_view name) {
    if (name == "taken") return SendWait::Taken;
    if (name == "played") return SendWait::Played;
    return std::nullopt;
}

// A number of seconds above 0 that a watch or a send can last, as a decimal with a point.
std::optional<double> SecondsNamed(std::string_view text) {
    double seconds = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seconds, std::chars_format::fixed);
    constexpr double kLongestSeconds = 1e9;
    // The negated comparison also turns away NaN, and the upper limit turns away infinity, both of
    // which from_chars can read. With the fixed format "1e3" stops at the e and is refused.
    if (error != std::errc{} || stop != end || !(seconds > 0) || seconds > kLongestSeconds) {
        return std::nullopt;
    }
    return seconds;
}

bool IsHelp(std::string_view arg) {
    return arg == "--help" || arg == "-h";
}

bool IsOption(std::string_view arg) {
    // A lone "-" is not an option, so it is taken as the file.
    return arg.size() > 1 && arg.front() == '-';
}

bool TakesValue(std::string_view name) {
    return name == "--format" || name == "--from" || name == "--for" || name == "--picture" ||
           name == "--screen" || name == "--folder" || name == "--wait" || name == "--timeout";
}

std::optional<std::string> ApplySendOption(std::string_view name, std::string_view value,
                                           Arguments& parsed) {
    if (name == "--folder") {
        if (value.empty()) return "--folder needs a folder";
        parsed.folder = value;
        return std::nullopt;
    }
    if (name == "--wait") {
        const std::optional<SendWait> wait = WaitNamed(value);
        if (!wait) return "--wait needs taken or played, not " + std::string(value);
        parsed.wait = *wait;
        return std::nullopt;
    }
    const std::optional<double> seconds = SecondsNamed(value);
    if (!seconds) return "--timeout needs a number of seconds above 0, not " + std::string(value);
    parsed.timeoutSeconds = *seconds;
    return std::nullopt;
}

// The reason when the value does not do.
std::optional<std::string> ApplyOption(std::string_view name, std::string_view value,
                                       Arguments& parsed) {
    if (parsed.subcommand == Subcommand::Record) return "record takes no " + std::string(name);
    if (name == "--format") {
        const std::optional<OutputFormat> format = FormatNamed(value);
        if (!format) return "unknown format " + std::string(value);
        parsed.format = *format;
        return std::nullopt;
    }
    if (name == "--for") {
        if (parsed.subcommand != Subcommand::Watch) return "--for applies to watch only";
        const std::optional<double> seconds = SecondsNamed(value);
        if (!seconds) return "--for needs a number of seconds above 0, not " + std::string(value);
        parsed.forSeconds = *seconds;
        return std::nullopt;
    }
    if (name == "--folder" || name == "--wait" || name == "--timeout") {
        if (parsed.subcommand != Subcommand::Send)
            return std::string(name) + " applies to send only";
        return ApplySendOption(name, value, parsed);
    }
    if (parsed.subcommand != Subcommand::Play) return std::string(name) + " applies to play only";
    if (name == "--picture") {
        if (value.empty()) return "--picture needs a file name";
        parsed.picture = value;
        return std::nullopt;
    }
    if (name == "--screen") {
        const std::optional<ScreenArea> screen = ScreenNamed(value);
        if (!screen) return "--screen needs WxH as two integers above 0, not " + std::string(value);
        parsed.screen = *screen;
        return std::nullopt;
    }
    const std::optional<Point> from = PointNamed(value);
    if (!from) return "--from needs X,Y as two integers, not " + std::string(value);
    parsed.from = *from;
    return std::nullopt;
}

}  // namespace

std::variant<Arguments, HelpRequest, ArgumentError> ParseArguments(
    std::span<const std::string> args) {
    if (args.empty()) return ArgumentError{"no subcommand"};
    if (IsHelp(args.front())) return HelpRequest{};
    const std::optional<Subcommand> subcommand = SubcommandNamed(args.front());
    if (!subcommand) return ArgumentError{"unknown subcommand " + args.front()};

    Arguments parsed;
    parsed.subcommand = *subcommand;
    bool haveFile = false;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (parsed.subcommand == Subcommand::Send && (optionsEnded || !IsOption(arg))) {
            parsed.packs.emplace_back(arg);
        } else if (optionsEnded || !IsOption(arg)) {
            if (haveFile) return ArgumentError{"more than one FILE or FOLDER"};
            parsed.file = arg;
            haveFile = true;
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (IsHelp(arg)) {
            return HelpRequest{};
        } else {
            // --name VALUE or --name=VALUE
            const std::size_t equals = arg.find('=');
            const std::string_view name = arg.substr(0, equals);
            if (!TakesValue(name)) return ArgumentError{"unknown option " + std::string(arg)};
            std::string_view value;
            if (equals != std::string_view::npos) {
                value = arg.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                return ArgumentError{std::string(name) + " needs a value"};
            }
            if (std::optional<std::string> reason = ApplyOption(name, value, parsed)) {
                return ArgumentError{*std::move(reason)};
            }
        }
    }
    if (parsed.subcommand == Subcommand::Send) {
        if (parsed.packs.empty()) return ArgumentError{"no PACK"};
    } else if (!haveFile) {
        if (parsed.subcommand == Subcommand::Watch) {
            parsed.file = ".";
        } else if (parsed.subcommand != Subcommand::Record) {
            return ArgumentError{"no FILE"};
        }
    }
    if (parsed.screen && parsed.subcommand != Subcommand::Play)
        return ArgumentError{"--screen applies to play only"};
    return parsed;
}

}  // namespace kursomat::check
