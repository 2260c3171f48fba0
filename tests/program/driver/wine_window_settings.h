#pragma once
// Wine on a display without a window manager: when a window with a title bar is hidden, Wine
// waits two seconds for a window manager to confirm it, and the hiding program hangs meanwhile
// (closing a countdown or a message box then takes two seconds). Letting Wine keep such windows
// to itself avoids the wait; programs started afterwards in the same Wine prefix take it up.

namespace kursomat::e2e {

// Does nothing on Windows.
void KeepWindowsFromTheWindowManagerUnderWine();

}  // namespace kursomat::e2e
