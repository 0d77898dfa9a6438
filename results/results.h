// What the window shows after an input: the texts of the five result
// fields and of the status line, for a number in one of the four bases or
// for a text. Decided here once, without a toolkit, for both faces: the
// window writes the texts into its fields, the console program prints them.
//
// Texts in and out are UTF-8. The conversions work on the 8-bit codes of
// Windows-1252: an input character is read as its code, an 8-bit result
// character is given back as the Unicode character of its code.
#pragma once

#include "results/status_texts.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace radixo {

enum class InputKind { Decimal, Binary, Octal, Hexadecimal, Text };

// What the program knows of each kind of input, one row for each, in the
// order of InputKind.
struct InputKindFacts {
    InputKind kind;
    // The base of a number's digits; 0 for a text.
    int base;
    // The most characters an input of this kind takes. A number one
    // character longer overflows, whatever its digits (leading zeros too); a
    // longer text is not converted.
    std::size_t longest;
    // The status line after a conversion, and after the kind's mode button.
    std::string_view entered;
    std::string_view mode;
    // The command-line option of radixo and radixo-convert for values of
    // this kind; the search provider's result ids name the kind by it too.
    std::string_view option;
    // The status when memory runs out during a conversion. A number is never
    // called wrong input for it; a text shows what any failure of its
    // conversion shows.
    std::string_view no_memory;
};

inline constexpr InputKindFacts kInputKinds[] = {
    {InputKind::Decimal, 10, 4932, status::kDecimalEntered, status::kDecimalMode, "--decimal", status::kOutOfMemory},
    {InputKind::Binary, 2, 16383, status::kBinaryEntered, status::kBinaryMode, "--binary", status::kOutOfMemory},
    {InputKind::Octal, 8, 5461, status::kOctalEntered, status::kOctalMode, "--octal", status::kOutOfMemory},
    {InputKind::Hexadecimal, 16, 4095, status::kHexEntered, status::kHexMode, "--hex", status::kOutOfMemory},
    {InputKind::Text, 0, 10000, status::kTextEntered, status::kTextMode, "--text", status::kNoAscii},
};

constexpr const InputKindFacts &FactsOf(InputKind kind)
{
    return kInputKinds[static_cast<std::size_t>(kind)];
}

// The kind whose option `option` is ("--hex"), or nullptr.
constexpr const InputKindFacts *FactsOfOption(std::string_view option)
{
    for (const InputKindFacts &facts : kInputKinds) {
        if (facts.option == option)
            return &facts;
    }
    return nullptr;
}

constexpr std::size_t LongestInput(InputKind kind)
{
    return FactsOf(kind).longest;
}

// Every input longer than this many bytes, of any kind, is refused on its
// length alone, the same whatever its bytes are: a number is longer than
// its base reads, a text holds more than LongestInput(Text) characters
// even at three bytes each. A stream may therefore keep only the first
// kRefusedBeyond + 1 bytes of a line.
inline constexpr std::size_t kRefusedBeyond = 3 * LongestInput(InputKind::Text);

struct Shown {
    enum class Outcome {
        Unchanged, // the input is empty: the window changes nothing
        Converted, // the five results and the status below
        Refused,   // only `status` is set: kWrongInput for a number, kNoAscii for a
                   // text with a character without a code, kTextTooLong for a
                   // text over the limit; the kind's no_memory when memory ran
                   // out
    };
    Outcome outcome = Outcome::Unchanged;
    // UTF-8, exactly as the result fields show them.
    // A number: its decimal, binary (zero-filled to a multiple of 4 digits),
    //   octal and hexadecimal digits; the input's own field holds the input as
    //   its input field holds it (leading zeros kept, hexadecimal in capitals,
    //   binary zero-filled). ascii: the character of the value, the name of a
    //   control character, or kNoAscii from 256 on.
    // A text: the four listings of its codes, each code followed by "."
    //   ("65.66.", "01000001.01000010.", "101.102.", "41.42."), and ascii the
    //   text itself.
    std::string decimal, binary, octal, hexadecimal, ascii;
    // The status line's text after the input (one of status_texts.h): the
    // kind's success text, or kRounding for a number whose decimal result has
    // 20 or more characters; the failure text when Refused; empty when
    // Unchanged.
    std::string_view status;
};

// What the window shows after `input` (UTF-8, exactly as it stands in the
// input field; a hexadecimal input may be in lower case) is in the input of
// `kind`. Input that is not valid UTF-8, or holds a character without a
// Windows-1252 code, is refused as wrong input of its kind. An input over
// its kind's length is refused before anything is read.
//   (Decimal, "65")  -> "65", "01000001", "101", "41", "A", " Enter decimal (0..9) ..."
//   (Hexadecimal, "ff") -> hexadecimal "FF"
//   (Decimal, "12a") -> Refused, " Wrong input or this value is too big!"
//   (Text, "AB")     -> "65.66.", "01000001.01000010.", "101.102.", "41.42.", "AB"
Shown Show(InputKind kind, std::string_view input);

// The same into `shown`, whose strings keep their storage from one call to
// the next: for a stream of inputs. Fields that the outcome does not set are
// emptied.
void Show(InputKind kind, std::string_view input, Shown &shown);

} // namespace radixo
