#pragma once
// The marks of a pack's picture, each a shape of its own so that they tell apart without colour:
// a ring for a move's target, a disc for a click, a square for a right click, a triangle pointing
// down for a button pressed and up for one released, a crossed ring for a target beyond every
// monitor, a diamond for a command that does nothing.

#include <ostream>
#include <string_view>

#include "kursomat_check/picture/picture_view.h"

namespace kursomat::check {

enum class MarkShape { Target, Beyond, Click, RightClick, Down, Up, Other, Start };

// The shape's class in the picture's style sheet, which also names the command's kind.
std::string_view MarkClass(MarkShape shape);

// One SVG element centred on `at`.
void WriteMarkShape(std::ostream& out, MarkShape shape, DrawnPoint at);

// The style sheet's rules for the marks.
std::string_view MarkStyles();

}  // namespace kursomat::check
