#pragma once
// The characters the leading-number rule gives a meaning to. Templated on the character type:
// the rule reads the text's characters, and data.xml's reader the bytes themselves, whose code
// page keeps ASCII apart, so that a byte is one of these exactly when its character is.

namespace kursomat {

// Passed over anywhere inside a number.
template <class Char>
constexpr bool IsNumberBlank(Char c) {
    return c == Char(' ') || c == Char('\t') || c == Char('\n');
}

template <class Char>
constexpr bool IsDecimalDigit(Char c) {
    return c >= Char('0') && c <= Char('9');
}

template <class Char>
constexpr bool IsSign(Char c) {
    return c == Char('+') || c == Char('-');
}

template <class Char>
constexpr bool IsDecimalPoint(Char c) {
    return c == Char('.');
}

template <class Char>
constexpr bool IsExponentMark(Char c) {
    return c == Char('E') || c == Char('e');
}

// Whether the number may go on after its whole digits at `c`: more digits past a blank, a
// fraction, or an exponent.
template <class Char>
constexpr bool MayContinueDigits(Char c) {
    return IsNumberBlank(c) || IsDecimalPoint(c) || IsExponentMark(c);
}

}  // namespace kursomat
