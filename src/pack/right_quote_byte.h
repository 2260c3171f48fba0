#pragma once
// The byte of the right double quotation mark: in data.xml, every byte whose character is this
// byte's character reads as a straight quote.

namespace kursomat {

inline constexpr unsigned char kRightQuoteByte = 148;

}  // namespace kursomat
