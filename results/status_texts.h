// Every text the status line shows, named for what it says, exactly as the
// window shows it (the leading blank included). Both faces read them here:
// the window's handlers and the console program.
#pragma once

#include <string_view>

namespace radixo::status {

// At start-up.
inline constexpr std::string_view kWelcome = " Please enter values in input fields.";

// A number input that holds no number of its base, or one too big to hold.
inline constexpr std::string_view kWrongInput = " Wrong input or this value is too big!";
// A text with a character that has no 8-bit code; also the ASCII result of
// a number of 256 or more.
inline constexpr std::string_view kNoAscii = " Unable to show this as ASCII!";
// A number whose decimal result has 20 or more characters.
inline constexpr std::string_view kRounding =
    " Some kind of rounding takes place if more than 18 digits entered!";

// The text input: after a conversion, and its mode button.
inline constexpr std::string_view kTextEntered = " Enter one or more ASCII-character ...";
inline constexpr std::string_view kTextMode = " ASCII-character to ...";

// The number inputs: each one's mode button, and after a conversion.
inline constexpr std::string_view kDecimalMode = " Conversion decimal to ...";
inline constexpr std::string_view kDecimalEntered = " Enter decimal (0..9) ...";
inline constexpr std::string_view kBinaryMode = " Conversion binary to ...";
inline constexpr std::string_view kBinaryEntered = " Enter binary (0..1) ...";
inline constexpr std::string_view kOctalMode = " Conversion octal to ...";
inline constexpr std::string_view kOctalEntered = " Enter octal (0..7) ...";
inline constexpr std::string_view kHexMode = " Conversion hexadecimal to ...";
inline constexpr std::string_view kHexEntered = " Enter hexadecimal (0..F) ...";

// A text longer than the text input takes (LongestInput(InputKind::Text)
// in results.h; a test holds the two together).
inline constexpr std::string_view kTextTooLong =
    " This text is too long: at most 10000 characters can be converted.";

// An input that the machine had not the memory to convert: its failure,
// never the user's wrong input.
inline constexpr std::string_view kOutOfMemory = " Not enough memory to convert this value!";

} // namespace radixo::status
