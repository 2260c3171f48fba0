#pragma once
// Ctrl+C ends watch at its next look, after its output is flushed, rather than mid-record.

namespace kursomat::check {

void CatchInterruption();
bool Interrupted();

}  // namespace kursomat::check
