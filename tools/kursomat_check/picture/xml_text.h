#pragma once
// Text put into an XML document: markup characters escaped, and whatever XML cannot hold (bytes
// that are no UTF-8, control characters, U+FFFE and U+FFFF) replaced by U+FFFD, so that a file
// name of any bytes still leaves the document well formed.

#include <string>
#include <string_view>

namespace kursomat::check {

// For element text and for attribute values in double or single quotes alike.
std::string XmlText(std::string_view utf8);

}  // namespace kursomat::check
