#pragma once
// A picture of a pack's dry run on the screen, as an SVG document that needs no other file: the
// monitors, each glide as the line of its points, a drag as a broad dashed line, one numbered
// mark per command with its pause beside it, and a legend of the marks.
//
// The document's structure is what tools and tests find in it: a group of class "mark KIND" and
// id "command-N" per command; a polyline of id "path-N" and class "glide", "jump" or "drag" per
// move, holding every point the pointer was set to, from where it stood.

#include <ostream>
#include <string_view>
#include <vector>

#include "kursomat_check/picture/command_trace.h"
#include "ports/monitors.h"

namespace kursomat::check {

// `monitors` must not be empty; `title` names the pack (UTF-8, any bytes).
void WritePackPicture(std::ostream& out, std::string_view title,
                      const std::vector<ScreenArea>& monitors,
                      const std::vector<CommandTrace>& traces);

}  // namespace kursomat::check
