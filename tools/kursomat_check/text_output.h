#pragma once
// Shared pieces of the tool's output: tab-separated records ended by LF alone, padded table
// columns, and settings in their shortest exact form.

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

namespace kursomat::check {

// Fields joined by one TAB, then LF.
void WriteTsvRecord(std::ostream& out, std::initializer_list<std::string_view> fields);

// The shortest text that reads back as the same single-precision value.
std::string FormatSingle(float value);

// `text` widened with spaces to `width` bytes (its texts are ASCII); never cut.
std::string AlignRight(std::string_view text, std::size_t width);
std::string AlignLeft(std::string_view text, std::size_t width);

}  // namespace kursomat::check
