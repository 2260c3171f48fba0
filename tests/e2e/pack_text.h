#pragma once
// The files beside the program, and packs whose clicks tell which one played.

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

}  // namespace kursomat::e2e
