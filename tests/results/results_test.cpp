// What the window shows for an input, from the rule alone: one table of
// inputs with every text exactly as the result fields and the status line
// show it, refusals and the length limits of each kind included.
#include "results/results.h"
#include "results/status_texts.h"
#include "tests/cp1252_reference.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Outcomes print by name when a check fails.
namespace radixo {
// GoogleTest finds PrintTo through the namespace of the argument's type. Outcome is nested in
// Shown and so belongs to radixo, which is why this overload stands there and not in the unnamed
// namespace below.
void PrintTo(const Shown::Outcome &outcome, std::ostream *out);
void PrintTo(const Shown::Outcome &outcome, std::ostream *out)
{
    // The outcome's numeric value is the index, so the names must keep the order of the
    // enumerators, and a new outcome needs its name here or the index runs past the end.
    const char *const names[] = {"Unchanged", "Converted", "Refused"};
    *out << names[static_cast<int>(outcome)];
}
} // namespace radixo

namespace {

using radixo::InputKind;
using radixo::Shown;
using Outcome = radixo::Shown::Outcome;
namespace status = radixo::status;

// The count n is of parts, not of bytes: a euro sign repeated 10 times gives 30 bytes. An empty
// part or n = 0 gives an empty text.
std::string Repeat(std::string_view part, std::size_t n)
{
    // One byte is filled in at a stroke, which matters for the inputs of several megabytes; longer
    // parts are appended one by one below.
    if (part.size() == 1)
        return std::string(n, part[0]);
    std::string text;
    // The final size is known, so the loop appends without growing the string again and again.
    text.reserve(part.size() * n);
    for (std::size_t i = 0; i < n; ++i)
        text += part;
    return text;
}

// Serves both as the long runs of zeros in the table and as the padding in PowerOfTwo, where n may
// be 0 and the result empty.
std::string Zeros(std::size_t n)
{
    return std::string(n, '0');
}

// The decimal digits of 2^n, by doubling in base 10^9: a reference for the
// largest values that does not come from the conversion routines.
std::string PowerOfTwo(unsigned n)
{
    // Starts from 2^0 = 1, so n = 0 skips the loop and gives "1".
    std::vector<std::uint32_t> limbs{1}; // least significant first
    while (n > 0) {
        // A step is at most 29 because 2^29 = 536870912 is still below 10^9, so what a step
        // carries out of the top limb fits in one new limb. With 30 it might not, as 2^30 =
        // 1073741824 is above 10^9.
        const unsigned step = n < 29 ? n : 29;
        n -= step;
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : limbs) {
            // No overflow: a limb is below 10^9 and so below 2^30, which shifted by 29 stays below
            // 2^59, and the carry is below 2^29.
            const std::uint64_t v = (std::uint64_t{limb} << step) + carry;
            limb = static_cast<std::uint32_t>(v % 1000000000u);
            carry = v / 1000000000u;
        }
        // The number grows by at most one limb in a step. For n = 30 the first step leaves
        // 536870912; the second doubles it to 1073741824, which splits into the limb 73741824 and
        // a carry of 1, the new top limb.
        if (carry != 0)
            limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    // The top limb is written without padding, since the number has no leading zeros.
    std::string digits = std::to_string(limbs.back());
    // Goes from the limb below the top down to the lowest. The test comes before the decrement, so
    // the unsigned index ends cleanly at 0, and a single limb skips the loop.
    for (std::size_t i = limbs.size() - 1; i-- > 0;) {
        const std::string limb = std::to_string(limbs[i]);
        // Each lower limb stands for exactly nine digits, so its lost leading zeros are put back:
        // for 2^30, "1" is followed by "0" and "73741824". Without them the digits would read
        // 173741824.
        digits += Zeros(9 - limb.size()) + limb;
    }
    return digits;
}

// An input: part, times over. The megabytes of the longest are made only
// where a test runs, not for every test where the table is built.
struct Input {
    // The constructors are not explicit, so that a row of the table can give a plain text where an
    // Input is wanted.
    Input(std::string text) : part(std::move(text)) {}
    // Needed beside the constructor from std::string: a literal would otherwise take two
    // conversions of class types in a row, which the language does not do implicitly. It reads up
    // to the first NUL byte, so rows with a NUL in their input pass a std::string with its length
    // instead.
    Input(const char *text) : part(text) {}
    // The form for the megabyte inputs: Input("9", kMegabyte) keeps one byte and a count until
    // Text() is called, while a row given Repeat("9", 4932) holds all its digits from the start.
    Input(std::string text, std::size_t n) : part(std::move(text)), times(n) {}
    std::string Text() const { return Repeat(part, times); }

    std::string part;
    std::size_t times = 1;
};

// A result left unset is not checked (for the few values too long to write
// out that no reference here gives).
struct Case {
    // The functions below fill a Case by position, and the five results share one type, so a
    // change in the order of the fields would still compile and must be carried over to all three.
    // The name must also stay unique once TestName has replaced its blanks and signs, since
    // GoogleTest takes no two tests of one name.
    std::string name;
    InputKind kind;
    Input input;
    Outcome outcome;
    std::optional<std::string> decimal, binary, octal, hexadecimal, ascii;
    // A view, so the row does not own this text: what it refers to must outlive the table.
    std::string_view status;
};

// A row prints as its name, not as its megabytes.
void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

// Lets a row write its five results as one braced list, in the order of the window's fields in
// Case. A value left out at the end of the braces is unset, and ExpectShown then passes over it.
struct Results {
    std::optional<std::string> decimal, binary, octal, hexadecimal, ascii;
};

// Takes its arguments by value and moves them on, so the long expected texts, such as a listing of
// the longest text, are not copied again on their way into the row.
Case Converted(std::string name, InputKind kind, Input input, Results results, std::string_view status)
{
    return {std::move(name), kind, std::move(input), Outcome::Converted, std::move(results.decimal),
            std::move(results.binary), std::move(results.octal), std::move(results.hexadecimal),
            std::move(results.ascii), status};
}

// Refused and Unchanged set no result: each is checked empty.
Case Refused(std::string name, InputKind kind, Input input, std::string_view status)
{
    return {std::move(name), kind, std::move(input), Outcome::Refused, "", "", "", "", "", status};
}

// The status expected is the empty view. In the test that shows into earlier results, these rows
// also demand that an empty input clears the five results left there.
Case Unchanged(std::string name, InputKind kind)
{
    return {std::move(name), kind, "", Outcome::Unchanged, "", "", "", "", "", {}};
}

constexpr InputKind kDec = InputKind::Decimal;
constexpr InputKind kBin = InputKind::Binary;
constexpr InputKind kOct = InputKind::Octal;
constexpr InputKind kHex = InputKind::Hexadecimal;
constexpr InputKind kText = InputKind::Text;
// A std::string and not the view itself, because a view does not convert to the optional strings
// of Results implicitly. The same text has two uses in the table: the character field of a number
// above 255, and the status line of a text with a character that has no code.
const std::string kNoAscii(status::kNoAscii);
// 2^20 bytes, so the 10 MB inputs hold 10485760 characters.
constexpr std::size_t kMegabyte = std::size_t{1} << 20;

// Binary results are expected in groups of four digits: 27 is 11011 and shows as 00011011, and 256
// has nine digits and shows with twelve. The input's own field keeps the text as typed, apart from
// that filling and the capitals of hexadecimal. Values with more than 64 significant bits are
// expected rounded: 64 ones stay exact, 32 F become 2^128. The rounding message goes with a
// decimal result of 20 characters or more, so 2^63 with 19 does not get it and 2^64 - 1 does.
std::vector<Case> Cases()
{
    // An unset optional, unlike "", which is compared and demands an empty field.
    const std::optional<std::string> none; // not checked
    // The expected decimal result of two rows: 16383 binary ones and 5461 octal sevens are the
    // same number, as 5461 * 3 = 16383 bits. It is 2^16383 - 1, which rounds up to this power. The
    // own field of each row still shows the digits typed.
    const std::string two16383 = PowerOfTwo(16383);
    // The same for hexadecimal: 4095 digits of four bits are 16380 bits, all set, and round up to
    // 2^16380.
    const std::string two16380 = PowerOfTwo(16380);
    // Asked of the rule, so the text rows move with its limit, while the limits of the number
    // kinds are written out in their rows. The emoji row takes half the limit plus one: each
    // counts twice, so the text is over for an even and an odd limit alike. With a limit of 9 it
    // would be 5 emojis, counted as 10.
    const std::size_t longestText = radixo::LongestInput(kText);
    return {
        // Empty inputs change nothing, not even the status line.
        Unchanged("dec empty", kDec),
        Unchanged("bin empty", kBin),
        Unchanged("oct empty", kOct),
        Unchanged("hex empty", kHex),
        Unchanged("text empty", kText),

        // The decimal input: its own text as the decimal result, the other
        // notations and the character from its value.
        Converted("dec 0 fills to four binary digits", kDec, "0", {"0", "0000", "0", "0", "NUL, null"},
                  status::kDecimalEntered),
        Converted("dec 7", kDec, "7", {"7", "0111", "7", "7", "BEL, bell (signal)"}, status::kDecimalEntered),
        Converted("dec 007 keeps its zeros", kDec, "007", {"007", "0111", "7", "7", "BEL, bell (signal)"},
                  status::kDecimalEntered),
        Converted("dec 8 is back space", kDec, "8", {"8", "1000", "10", "8", "BS, back space"},
                  status::kDecimalEntered),
        Converted("dec 12 is form feed", kDec, "12", {"12", "1100", "14", "C", "FF, form feed"},
                  status::kDecimalEntered),
        Converted("dec 27 is named with its old spelling", kDec, "27", {"27", "00011011", "33", "1B", "ECS, escape"},
                  status::kDecimalEntered),
        Converted("dec 32 is a blank", kDec, "32", {"32", "00100000", "40", "20", " "}, status::kDecimalEntered),
        Converted("dec 65", kDec, "65", {"65", "01000001", "101", "41", "A"}, status::kDecimalEntered),
        Converted("dec 124 is a bar", kDec, "124", {"124", "01111100", "174", "7C", "|"}, status::kDecimalEntered),
        Converted("dec 127 is the character DEL", kDec, "127", {"127", "01111111", "177", "7F", "\x7F"},
                  status::kDecimalEntered),
        Converted("dec 128 is the euro sign", kDec, "128", {"128", "10000000", "200", "80", "\u20AC"},
                  status::kDecimalEntered),
        Converted("dec 129 is a C1 control, unassigned in the code page", kDec, "129",
                  {"129", "10000001", "201", "81", "\u0081"}, status::kDecimalEntered),
        Converted("dec 171 is a guillemet", kDec, "171", {"171", "10101011", "253", "AB", "\u00AB"},
                  status::kDecimalEntered),
        Converted("dec 255", kDec, "255", {"255", "11111111", "377", "FF", "\u00FF"}, status::kDecimalEntered),
        Converted("dec 256 has no character", kDec, "256", {"256", "000100000000", "400", "100", kNoAscii},
                  status::kDecimalEntered),
        Converted("dec 2^32", kDec, "4294967296",
                  {"4294967296", "0001" + Zeros(32), "40000000000", "100000000", kNoAscii}, status::kDecimalEntered),
        // The warning counts the decimal result's characters, leading zeros too.
        Converted("dec 19 characters, no warning", kDec, "0000000000000000007",
                  {"0000000000000000007", "0111", "7", "7", "BEL, bell (signal)"}, status::kDecimalEntered),
        Converted("dec 20 characters, warning", kDec, "00000000000000000007",
                  {"00000000000000000007", "0111", "7", "7", "BEL, bell (signal)"}, status::kRounding),
        Converted("dec 2^64 - 1", kDec, "18446744073709551615",
                  {"18446744073709551615", Repeat("1", 64), "1777777777777777777777", "FFFFFFFFFFFFFFFF", kNoAscii},
                  status::kRounding),
        Converted("dec twenty nines read as 10^20", kDec, "99999999999999999999",
                  {"99999999999999999999", "01010110101111000111010111100010110101100011000100000000000000000000",
                   "12657072742654304000000", "56BC75E2D63100000", kNoAscii},
                  status::kRounding),
        Converted("dec at its limit of 4932 digits", kDec, Repeat("9", 4932),
                  {Repeat("9", 4932), none, none, none, kNoAscii}, status::kRounding),
        Converted("dec at its limit, all zeros", kDec, Zeros(4932),
                  {Zeros(4932), "0000", "0", "0", "NUL, null"}, status::kRounding),

        // The binary input: its own text zero-filled, the rest converted.
        Converted("bin 1", kBin, "1", {"1", "0001", "1", "1", "SOH, start of heading"}, status::kBinaryEntered),
        Converted("bin 11", kBin, "11", {"3", "0011", "3", "3", "ETX, end of text"}, status::kBinaryEntered),
        Converted("bin 101", kBin, "101", {"5", "0101", "5", "5", "ENQ, enquiry"}, status::kBinaryEntered),
        Converted("bin own text kept with its zeros", kBin, "00000001",
                  {"1", "00000001", "1", "1", "SOH, start of heading"}, status::kBinaryEntered),
        Converted("bin 256", kBin, "100000000", {"256", "000100000000", "400", "100", kNoAscii},
                  status::kBinaryEntered),
        Converted("bin 64 ones have 20 decimal digits, warning", kBin, Repeat("1", 64),
                  {"18446744073709551615", Repeat("1", 64), "1777777777777777777777", "FFFFFFFFFFFFFFFF", kNoAscii},
                  status::kRounding),
        // 16383 ones round up to 2^16383.
        Converted("bin at its limit of 16383 digits", kBin, Repeat("1", 16383),
                  {two16383, "0" + Repeat("1", 16383), "1" + Zeros(5461), "8" + Zeros(4095), kNoAscii},
                  status::kRounding),
        Converted("bin at its limit, all zeros", kBin, Zeros(16383),
                  {"0", Zeros(16384), "0", "0", "NUL, null"}, status::kBinaryEntered),

        Converted("oct 10", kOct, "10", {"8", "1000", "10", "8", "BS, back space"}, status::kOctalEntered),
        Converted("oct 101", kOct, "101", {"65", "01000001", "101", "41", "A"}, status::kOctalEntered),
        Converted("oct 777", kOct, "777", {"511", "000111111111", "777", "1FF", kNoAscii}, status::kOctalEntered),
        Converted("oct 2^65 + 20", kOct, "4000000000000000000024",
                  {"36893488147419103252", "001" + Zeros(60) + "10100", "4000000000000000000024",
                   "20000000000000014", kNoAscii},
                  status::kRounding),
        // 5461 sevens round up to 2^16383.
        Converted("oct at its limit of 5461 digits", kOct, Repeat("7", 5461),
                  {two16383, "1" + Zeros(16383), Repeat("7", 5461), "8" + Zeros(4095), kNoAscii}, status::kRounding),
        Converted("oct at its limit, all zeros", kOct, Zeros(5461),
                  {"0", "0000", Zeros(5461), "0", "NUL, null"}, status::kOctalEntered),

        // The hexadecimal input: shown in capitals, however it was typed.
        Converted("hex ff shows capitals", kHex, "ff", {"255", "11111111", "377", "FF", "\u00FF"},
                  status::kHexEntered),
        Converted("hex ab shows capitals", kHex, "ab", {"171", "10101011", "253", "AB", "\u00AB"},
                  status::kHexEntered),
        Converted("hex mixed case aBcDeF", kHex, "aBcDeF",
                  {"11259375", "101010111100110111101111", "52746757", "ABCDEF", kNoAscii}, status::kHexEntered),
        Converted("hex 41", kHex, "41", {"65", "01000001", "101", "41", "A"}, status::kHexEntered),
        Converted("hex 7F is the character 127", kHex, "7F", {"127", "01111111", "177", "7F", "\x7F"},
                  status::kHexEntered),
        Converted("hex 81 is a C1 control, unassigned in the code page", kHex, "81",
                  {"129", "10000001", "201", "81", "\u0081"}, status::kHexEntered),
        Converted("hex 2^63 has 19 decimal digits, no warning", kHex, "8000000000000000",
                  {"9223372036854775808", "1" + Zeros(63), "1" + Zeros(21), "8000000000000000", kNoAscii},
                  status::kHexEntered),
        Converted("hex 2^64 - 1", kHex, "FFFFFFFFFFFFFFFF",
                  {"18446744073709551615", Repeat("1", 64), "1777777777777777777777", "FFFFFFFFFFFFFFFF", kNoAscii},
                  status::kRounding),
        Converted("hex 2^65 + 20 has its true decimal digits", kHex, "20000000000000014",
                  {"36893488147419103252", "001" + Zeros(60) + "10100", "4000000000000000000024",
                   "20000000000000014", kNoAscii},
                  status::kRounding),
        Converted("hex 2800000000000001C converts", kHex, "2800000000000001C",
                  {"46116860184273879068", "00101000" + Zeros(52) + "00011100",
                   "5000000000000000000034", "2800000000000001C", kNoAscii},
                  status::kRounding),
        Converted("hex 32 F read as 2^128", kHex, Repeat("F", 32),
                  {"340282366920938463463374607431768211456", "0001" + Zeros(128), "4" + Zeros(42), Repeat("F", 32),
                   kNoAscii},
                  status::kRounding),
        // 4095 F round up to 2^16380.
        Converted("hex at its limit of 4095 digits", kHex, Repeat("F", 4095),
                  {two16380, "0001" + Zeros(16380), "1" + Zeros(5460), Repeat("F", 4095), kNoAscii},
                  status::kRounding),
        Converted("hex at its limit in small letters", kHex, Repeat("f", 4095),
                  {two16380, "0001" + Zeros(16380), "1" + Zeros(5460), Repeat("F", 4095), kNoAscii},
                  status::kRounding),
        Converted("hex at its limit, all zeros", kHex, Zeros(4095),
                  {"0", "0000", "0", Zeros(4095), "NUL, null"}, status::kHexEntered),

        // Wrong number input: one message, whatever the cause.
        Refused("dec letter", kDec, "12a", status::kWrongInput),
        Refused("dec sign", kDec, "-5", status::kWrongInput),
        Refused("dec leading blank", kDec, " 5", status::kWrongInput),
        Refused("dec trailing blank", kDec, "5 ", status::kWrongInput),
        Refused("dec point", kDec, "1.5", status::kWrongInput),
        Refused("dec hexadecimal letter", kDec, "F", status::kWrongInput),
        Refused("dec NUL byte", kDec, std::string("1\0", 2), status::kWrongInput),
        Refused("dec a digit of another script", kDec, "\u0661", status::kWrongInput), // Arabic-Indic one
        Refused("dec one past its limit, all zeros", kDec, Zeros(4933), status::kWrongInput),
        Refused("dec one past its limit, ones", kDec, Repeat("1", 4933), status::kWrongInput),
        Refused("dec 1 MB of nines", kDec, Input("9", kMegabyte), status::kWrongInput),
        Refused("dec 10 MB of zeros", kDec, Input("0", 10 * kMegabyte), status::kWrongInput),
        Refused("bin digit 2", kBin, "102", status::kWrongInput),
        Refused("bin one past its limit", kBin, Repeat("1", 16384), status::kWrongInput),
        Refused("bin one past its limit, all zeros", kBin, Zeros(16384), status::kWrongInput),
        Refused("bin 10 MB of ones", kBin, Input("1", 10 * kMegabyte), status::kWrongInput),
        Refused("oct digit 8", kOct, "8", status::kWrongInput),
        Refused("oct one past its limit, all zeros", kOct, Zeros(5462), status::kWrongInput),
        Refused("oct 10 MB of sevens", kOct, Input("7", 10 * kMegabyte), status::kWrongInput),
        Refused("hex prefix", kHex, "0x1F", status::kWrongInput),
        Refused("hex letter G", kHex, "G", status::kWrongInput),
        Refused("hex one past its limit", kHex, Repeat("F", 4096), status::kWrongInput),
        Refused("hex one past its limit, all zeros", kHex, Zeros(4096), status::kWrongInput),
        Refused("hex 10 MB of small f", kHex, Input("f", 10 * kMegabyte), status::kWrongInput),
        Refused("hex a letter outside the code page", kHex, "\u03A9", status::kWrongInput),
        Refused("hex a letter inside the code page", kHex, "\u00C4", status::kWrongInput),
        Refused("hex not UTF-8", kHex, "1\xFF", status::kWrongInput),

        // The text input lists every code, each followed by ".".
        Converted("text A", kText, "A", {"65.", "01000001.", "101.", "41.", "A"}, status::kTextEntered),
        Converted("text B", kText, "B", {"66.", "01000010.", "102.", "42.", "B"}, status::kTextEntered),
        Converted("text AB", kText, "AB", {"65.66.", "01000001.01000010.", "101.102.", "41.42.", "AB"},
                  status::kTextEntered),
        Converted("text a b", kText, "a b",
                  {"97.32.98.", "01100001.00100000.01100010.", "141.40.142.", "61.20.62.", "a b"},
                  status::kTextEntered),
        Converted("text a bar b", kText, "a|b",
                  {"97.124.98.", "01100001.01111100.01100010.", "141.174.142.", "61.7C.62.", "a|b"},
                  status::kTextEntered),
        Converted("text code 200", kText, "\u00C8", {"200.", "11001000.", "310.", "C8.", "\u00C8"},
                  status::kTextEntered),
        Converted("text euro sign is 128", kText, "\u20AC", {"128.", "10000000.", "200.", "80.", "\u20AC"},
                  status::kTextEntered),
        Converted("text with control characters", kText, "\x01\x1B",
                  {"1.27.", "00000001.00011011.", "1.33.", "1.1B.", "\x01\x1B"}, status::kTextEntered),
        Converted("text NUL is code 0", kText, std::string("\0", 1), {"0.", "00000000.", "0.", "0.", std::string("\0", 1)},
                  status::kTextEntered),
        Converted("text longer than its designed 255 characters", kText, Repeat("z", 300),
                  {Repeat("122.", 300), Repeat("01111010.", 300), Repeat("172.", 300), Repeat("7A.", 300),
                   Repeat("z", 300)},
                  status::kTextEntered),
        Converted("text at its limit", kText, Repeat("z", longestText),
                  {Repeat("122.", longestText), Repeat("01111010.", longestText), Repeat("172.", longestText),
                   Repeat("7A.", longestText), Repeat("z", longestText)},
                  status::kTextEntered),
        // The limit counts characters, not bytes: each euro sign takes three.
        Converted("text at its limit in euro signs", kText, Repeat("\u20AC", longestText),
                  {Repeat("128.", longestText), Repeat("10000000.", longestText), Repeat("200.", longestText),
                   Repeat("80.", longestText), Repeat("\u20AC", longestText)},
                  status::kTextEntered),
        Refused("text one past its limit", kText, Repeat("z", longestText + 1), status::kTextTooLong),
        Refused("text one past its limit in euro signs", kText, Repeat("\u20AC", longestText + 1),
                status::kTextTooLong),
        // The text input refuses a text too long as it arrives, before it
        // looks at its characters.
        Refused("text one past its limit with a character without a code", kText,
                Repeat("z", longestText) + "\u03A9", status::kTextTooLong),
        // A character beyond U+FFFF counts twice, as the text input counts it.
        Refused("text of emojis twice the half of the limit", kText, Repeat("\U0001F600", longestText / 2 + 1),
                status::kTextTooLong),
        Refused("text of 10 MB", kText, Input("z", 10 * kMegabyte), status::kTextTooLong),
        Refused("text omega has no code", kText, "a\u03A9", status::kNoAscii),
        Refused("text omega alone", kText, "\u03A9", status::kNoAscii),
        Refused("text an emoji has no code", kText, "\U0001F600", status::kNoAscii),
        // Bytes that are no UTF-8 stand for no character.
        Refused("text a byte FF", kText, "A\xFF", status::kNoAscii),
        Refused("text a lone continuation byte", kText, "\x80", status::kNoAscii),
        Refused("text a sequence cut short", kText, "A\xC3", status::kNoAscii),
        Refused("text a sequence cut short before a letter", kText, "\xE2\x82" "A", status::kNoAscii),
        Refused("text an overlong NUL", kText, "\xC0\x80", status::kNoAscii),
        Refused("text an overlong A", kText, "\xC1\x81", status::kNoAscii),
        Refused("text an overlong euro sign", kText, "\xF0\x82\x82\xAC", status::kNoAscii),
        Refused("text a surrogate", kText, "\xED\xA0\x80", status::kNoAscii),
        Refused("text beyond U+10FFFF", kText, "\xF4\x90\x80\x80", status::kNoAscii),
    };
}

// A name GoogleTest takes: letters, digits and "_".
std::string TestName(const std::string &name)
{
    // The replacement goes byte by byte and keeps the length: "dec 2^64 - 1" becomes
    // "dec_2_64___1". Two row names that differ only in blanks or signs would therefore become
    // one.
    std::string out;
    for (const char c : name) {
        // Compared with the ASCII ranges directly, so the result does not depend on the locale,
        // and a byte outside ASCII becomes "_" whether char is signed or not.
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        out += alnum ? c : '_';
    }
    return out;
}

// A long text shown by its length and its ends.
std::string Brief(const std::string &text)
{
    // Up to 80 bytes the text is quoted whole. Beyond that the two ends of 30 bytes cannot
    // overlap.
    if (text.size() <= 80)
        return '"' + text + '"';
    // For 300 times "122." this gives the first and last 30 bytes and "(1200 bytes)". The length
    // is in bytes, so a text of euro signs shows three times its count of characters.
    return '"' + text.substr(0, 30) + "..." + text.substr(text.size() - 30) + "\" (" + std::to_string(text.size()) +
           " bytes)";
}

// Both tests of this suite run for every row of Cases(): one into a fresh Shown, one into a used
// one.
class ShowTest : public testing::TestWithParam<Case> {};

// Shared by both tests. The checks are EXPECT and not ASSERT, so one run reports every field that
// differs.
void ExpectShown(const Case &c, const Shown &shown)
{
    EXPECT_EQ(shown.outcome, c.outcome);
    EXPECT_EQ(shown.status, c.status);
    // Holds references into c and shown, so no long result is copied; both outlive the array.
    struct Field {
        const char *what;
        const std::optional<std::string> &expected;
        const std::string &actual;
    };
    // Pairs each expected result with the actual one of the same name; the label is what tells the
    // fields apart in a failure message.
    const Field fields[] = {
        {"decimal", c.decimal, shown.decimal}, {"binary", c.binary, shown.binary},
        {"octal", c.octal, shown.octal},       {"hexadecimal", c.hexadecimal, shown.hexadecimal},
        {"ascii", c.ascii, shown.ascii},
    };
    for (const Field &field : fields) {
        // Passes over the results a row leaves unset. For a refused input the optional holds "",
        // so the comparison is made.
        if (field.expected) {
            // The comparison is made inside EXPECT_TRUE because EXPECT_EQ would print both strings
            // in full on a failure, and some hold many thousands of characters. Brief gives their
            // ends and lengths instead.
            EXPECT_TRUE(field.actual == *field.expected)
                << field.what << ": " << Brief(field.actual) << ", expected " << Brief(*field.expected);
        }
    }
}

TEST_P(ShowTest, ShowsWhatTheWindowShows)
{
    const Case &c = GetParam();
    // The input is made here and lives until the end of this statement, so a text of 10 MB is in
    // memory for the length of one test and not for the whole run.
    ExpectShown(c, radixo::Show(c.kind, c.input.Text()));
}

// Shown again into results that still hold a long text's listings and a
// number's digits, the same: nothing of the earlier results is left.
TEST_P(ShowTest, ShowsTheSameIntoEarlierResults)
{
    const Case &c = GetParam();
    Shown shown;
    // Leaves listings much longer than most rows expect: the decimal one alone is 300 * 4 = 1200
    // bytes. A result that was appended to, or overwritten only in part, would show in the
    // comparison.
    radixo::Show(kText, Repeat("z", 300), shown);
    // A number after the text, so the row under test follows both sorts of result. 100 ones have
    // 31 decimal digits, which also leaves the rounding message as the earlier status.
    radixo::Show(kBin, Repeat("1", 100), shown);
    radixo::Show(c.kind, c.input.Text(), shown);
    ExpectShown(c, shown);
}

// The generator names each test after its row, so a failure names the input, as in "dec_7", and
// not an index that shifts when a row is added.
INSTANTIATE_TEST_SUITE_P(Inputs, ShowTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case> &row) { return TestName(row.param.name); });

// A text that holds every code once, in a scrambled order so that each code
// is read from its own character, not from its place. Its characters come
// from the C library's converter, not from the rule's table; the listings
// are written here with the C library's number formatting.
TEST(Show, ListsEveryCodeOfAText)
{
    // The reference depends on the converter of the system the test runs on; where that is not
    // available the test is skipped, not failed, and says what is missing.
    radixo::test::Cp1252Reference reference;
    if (!reference.available()) {
        GTEST_SKIP() << reference.missing();
    }

    // Writes UTF-8 of one to three bytes. That is enough here: the characters of code page 1252 go
    // no higher than U+2122, well below U+10000, where four bytes begin.
    const auto utf8 = [](char32_t ch) {
        std::string out;
        if (ch < 0x80) {
            out += static_cast<char>(ch);
        } else if (ch < 0x800) {
            // The upper bits go into the lead byte, the lower six into the next: U+00C8 gives C3
            // 88.
            out += static_cast<char>(0xC0 | (ch >> 6));
            out += static_cast<char>(0x80 | (ch & 0x3F));
        } else {
            // Four, six and six bits: U+20AC gives E2, 82 and AC.
            out += static_cast<char>(0xE0 | (ch >> 12));
            out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (ch & 0x3F));
        }
        return out;
    };
    // The text and its four expected listings grow together, one code in each turn of the loop, so
    // they stay in the same order.
    std::string text, decimal, binary, octal, hexadecimal;
    for (int place = 0; place < 256; ++place) {
        // The codes run 128, 205, 26 and so on. Code 0 comes at place 128, in the middle of the
        // text, so a reader that stopped at a NUL would lose the second half.
        const int code = (place * 77 + 128) % 256; // 77 is odd: every code once
        // Empty for a code the set leaves unassigned; the code itself is then taken as the
        // character. Code 129 becomes U+0081, in UTF-8 C2 81.
        const std::optional<char32_t> ch = reference.Decode(static_cast<std::uint8_t>(code));
        // The five codes the set leaves unassigned stand for the C1 controls.
        text += utf8(ch ? *ch : static_cast<char32_t>(code));
        // The longest entries, such as "255." and "377.", take five bytes with the closing NUL, so
        // the buffer has room to spare.
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%d.", code);
        decimal += buffer;
        // Written from the highest bit down and with all eight digits, as the text listing shows
        // them: 26 gives 00011010. The other three listings have no leading zeros.
        for (int bit = 7; bit >= 0; --bit)
            binary += static_cast<char>('0' + ((code >> bit) & 1));
        binary += '.';
        // The octal and hexadecimal formats of printf take an unsigned int, hence the casts; the
        // code itself is 0 to 255.
        std::snprintf(buffer, sizeof buffer, "%o.", static_cast<unsigned>(code));
        octal += buffer;
        std::snprintf(buffer, sizeof buffer, "%X.", static_cast<unsigned>(code));
        hexadecimal += buffer;
    }

    // The 256 characters include the control characters and NUL, and the text must still convert
    // as a whole.
    const Shown shown = radixo::Show(kText, text);
    EXPECT_EQ(shown.outcome, Outcome::Converted);
    EXPECT_EQ(shown.decimal, decimal);
    EXPECT_EQ(shown.binary, binary);
    EXPECT_EQ(shown.octal, octal);
    EXPECT_EQ(shown.hexadecimal, hexadecimal);
    // The character field gives the text back byte for byte, the NUL and the C1 controls included.
    EXPECT_EQ(shown.ascii, text);
    EXPECT_EQ(shown.status, status::kTextEntered);
}

// The message of a text over the limit names the limit the rule holds.
TEST(Show, TooLongTextNamesTheLimit)
{
    // The words and blanks around the number make the match exact: a bare 1000 would also be found
    // inside 10000.
    const std::string limit = " at most " + std::to_string(radixo::LongestInput(kText)) + " characters ";
    EXPECT_NE(status::kTextTooLong.find(limit), std::string_view::npos) << status::kTextTooLong;
}

} // namespace
