#pragma once
// The decimal form of a leading number: an optional sign, digits with an optional point, an
// optional exponent, blanks passed over anywhere inside.

#include "text/number_cursor.h"

namespace kursomat {

// The value of the form at `cursor`; 0 without a digit, +-infinity beyond a double.
double DecimalFormValue(NumberCursor& cursor);

}  // namespace kursomat
