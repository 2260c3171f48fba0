#pragma once

namespace kursomat::check {

// The output is the same bytes on every build: no LF becomes CR LF on Windows; and send's pack
// from the standard input keeps its CR LF.
void UseBinaryStandardStreams();

}  // namespace kursomat::check
