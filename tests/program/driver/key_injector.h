#pragma once
// Key strokes typed into whichever window has the focus, as the keyboard would.

#include <windows.h>

#include <chrono>
#include <initializer_list>

namespace kursomat::e2e {

// Alt down, X down, X up, Alt up. Returns the moment the X went down: a stop by Alt+X counts
// from there.
std::chrono::steady_clock::time_point TypeAltX();

// One stroke of `virtualKey`: down, then up.
void TypeKey(WORD virtualKey);

// The keys pressed in the order given and released in the reverse order, as a hand types a
// chord such as Ctrl+Alt+S.
void TypeChord(std::initializer_list<WORD> virtualKeys);

}  // namespace kursomat::e2e
