#pragma once
// The "&H" (hexadecimal) and "&O" (octal) forms of a leading number.

#include "text/number_cursor.h"

namespace kursomat {

// The value of the form at `cursor`, which stands at its '&': 16-bit two's complement when the
// digits fit in 16 bits, else 32-bit, else the plain magnitude. 0 for an unknown radix letter or
// no digit.
double RadixFormValue(NumberCursor& cursor);

}  // namespace kursomat
