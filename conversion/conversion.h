// Conversion routines: the digit alphabet, reading text in a base from 2 to
// 36 into an extended value, writing a whole extended value in a base, naming
// character codes, and the 8-bit character set (Windows-1252) the texts use.
//
// Texts are strings of 8-bit characters, one byte per character, in
// Windows-1252. The routines are free functions without state; where one sets
// the processor's floating-point control for its own arithmetic, it puts the
// caller's back before it returns or throws, so every call starts afresh.
#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace radixo {

// The 80-bit extended format of the x87 unit, in software: 64-bit significand
// with explicit integer bit, 15-bit exponent (largest finite value about
// 1.18973e4932), every operation rounded to nearest, ties to even; a result
// beyond the largest finite value becomes infinity. Native long double cannot
// be the type: it is 64 bits wide on some compilers and 128 on some
// processors. Where it is the x87 format itself, BaseToValue reads on it, to
// the same roundings (conversion/arithmetic.h).
using Extended = boost::multiprecision::cpp_bin_float_double_extended;

// The one failure signal of the routines below. It carries no text: the
// caller decides what the user reads.
class ConversionError : public std::exception {
public:
    const char *what() const noexcept override { return "conversion error"; }
};

// Digit value of c: "0".."9" give 0..9, "A".."Z" and "a".."z" give 10..35;
// every other byte gives 255. Never fails.
std::uint8_t DigitValue(char c);

// Digit character of d: 0..9 give "0".."9", 10..35 give "A".."Z", 36..255
// give a blank. Never fails.
char DigitChar(std::uint8_t d);

// Reads text as a whole number in base (a base below 2 counts as 2), digit by
// digit from the right: sum := d * weight + sum, then weight := base * weight,
// each product and sum rounded to Extended, the weight multiplied after the
// leftmost digit too. Exact below 2^64, rounded digit by digit above.
//   ("", 10) -> 0          ("ff", 16) -> 255       ("007", 10) -> 7
//   ("18446744073709551617", 10) -> 2^64 (a tie, rounded to even)
// Throws ConversionError for a base above 36, for any byte that is no digit
// of the base ("-", " 5", "0x", "1.5", "102" in base 2), and when a product,
// sum or weight overflows. The last makes the length limits, whatever the
// digits, leading zeros included: 4932 characters in base 10, 16383 in
// base 2, 5461 in base 8, 4095 in base 16; one more fails.
Extended BaseToValue(std::string_view text, int base);

// The exact digits of the whole value x in base (a base below 2 counts as 2),
// most significant first, capitals for 10..35, "0" for zero; at every
// magnitude up to the largest finite Extended.
//   (2, 255) -> "11111111"   (16, 255) -> "FF"   (8, 8) -> "10"
//   (10, 2^68) -> "295147905179352825856"
// Throws ConversionError for a base above 36, and for an x that is not a
// whole, non-negative, finite number (callers never pass one).
std::string ValueToBase(int base, const Extended &x);

// The same into digits, which keeps its storage: for a caller that writes
// many values. On a failure digits is left as it was.
void ValueToBase(int base, const Extended &x, std::string &digits);

// The name of the control character with code v (0..31), such as
// "LF, line feed" for 10 (the table's wording is kept as it always read,
// "ECS, escape" for 27 included), or for 32..255 the one-character text
// with that code. v is rounded to the nearest whole number first; a value
// outside 0..255 (callers pass none) gives the empty text. Never fails.
std::string AsciiName(const Extended &v);

// Windows-1252, both ways. CodeToUnicode gives the character of an 8-bit
// code; the five codes that Windows-1252 leaves unassigned (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) give the C1 control character of the same number.
// UnicodeToCode gives the code of a character, or nothing where the set has
// none (an emoji, "Ω").
char32_t CodeToUnicode(std::uint8_t code);
std::optional<std::uint8_t> UnicodeToCode(char32_t ch);

} // namespace radixo
