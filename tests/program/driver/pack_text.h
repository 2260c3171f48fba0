#pragma once
// The files beside the program, and packs whose clicks tell which one played.

#include <cstddef>
#include <string>
#include <string_view>

#include "fakes/written_files.h"
#include "screen_point.h"

namespace kursomat::e2e {

using test::ButtonCommand;
using test::Click;
using test::Down;
using test::kPackEnd;
using test::Move;
using test::Pack;
using test::RightClick;
using test::Settings;
using test::UnfinishedPack;
using test::Up;

// A pack that clicks at its own place, so that the recorded clicks tell which pack played;
// `padding` makes it as long as needed.
inline std::string ClickPack(long long id, ScreenPoint at, std::string_view padding = {}) {
    return Pack(id, {Move(at.x, at.y, 0), Click(), padding});
}

// A pack of `clicks` clicks at `at` without a pause between them: a play that keeps the program
// busy for as long as its clicks take.
inline std::string ClicksWithoutPausesPack(long long id, ScreenPoint at, std::size_t clicks) {
    const std::string click = Click() + "\r\n";
    std::string text = UnfinishedPack(id, {Move(at.x, at.y, 0)});
    text.reserve(text.size() + clicks * click.size() + kPackEnd.size());
    for (std::size_t count = 0; count < clicks; ++count) text += click;
    return text.append(kPackEnd);
}

// A pack of about `bytes` whose first command moves the pointer to `at`, so that its play shows
// when it begins (a click there could take the focus from the window in front). The rest are
// commands of a type the program does not know, shaped like moves: read and parsed as any
// command is, played as nothing, so that reading and parsing the pack is all the work it makes.
inline std::string LargePack(long long id, ScreenPoint at, std::size_t bytes) {
    const std::string filler = "<command type=\"unknown\" x=\"400\" y=\"500\" time=\"0\"/>\r\n";
    std::string text = UnfinishedPack(id, {Move(at.x, at.y, 0)});
    text.reserve(bytes + filler.size() + kPackEnd.size());
    while (text.size() + filler.size() + kPackEnd.size() <= bytes) text += filler;
    return text.append(kPackEnd);
}

}  // namespace kursomat::e2e
