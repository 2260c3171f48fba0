#pragma once
// Key strokes typed into whichever window has the focus, as the keyboard would.

namespace kursomat::e2e {

// Alt down, X down, X up, Alt up.
void TypeAltX();

}  // namespace kursomat::e2e
