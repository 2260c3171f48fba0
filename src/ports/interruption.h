#pragma once
// The console's requests to end a tool: Ctrl+C, and where the system has them, Ctrl+Break and the
// console window closed. The tool looks at the flag and ends in its own time, its output flushed
// and its files cleared, rather than mid-record.

namespace kursomat {

void CatchInterruption();
bool Interrupted();

}  // namespace kursomat
