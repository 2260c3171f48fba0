#pragma once

namespace kursomat::check {

// The output is the same bytes on every build: no LF becomes CR LF on Windows.
void UseBinaryStandardStreams();

}  // namespace kursomat::check
