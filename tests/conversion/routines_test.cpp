/*
 * Checks the conversion routines through tables of cases: single digits first, then text read into
 * an Extended, an Extended written as digits, and last the names of character codes. Expected
 * values come from literals, from exact powers of two or from Boost's big integers, so the
 * routines are seldom judged by their own output. Where one routine does feed another, as when
 * BaseToValue supplies the value that ValueToBase writes, a failure may lie in either. The tests
 * share no state, and the loops use EXPECT, so one bad row does not hide the rows after it.
 */
#include "conversion/conversion.h"

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>

#include <limits>
#include <string>
#include <vector>

namespace {

using radixo::AsciiName;
using radixo::BaseToValue;
using radixo::ConversionError;
using radixo::DigitChar;
using radixo::DigitValue;
using radixo::Extended;
using radixo::ValueToBase;
using boost::multiprecision::cpp_int;

// Scaling 1 by a power of two only changes the exponent, so the result is exact while e stays
// within the range of Extended, and expected values built on it bring in no rounding of their own.
Extended Pow2(int e) { return ldexp(Extended(1), e); }

// The exact decimal digits of a whole Extended, by Boost's own integer
// conversion, independent of the routine under test.
std::string ExactDecimal(const Extended &x) { return cpp_int(x).str(); }

TEST(DigitValue, MapsTheAlphabetAndNothingElse)
{
    // The codes above 127 are negative where char is signed, so these rows also hold DigitValue to
    // treating such a char as a non-digit and not as a small or negative value.
    struct Case { char c; int value; const char *why; };
    const std::vector<Case> cases = {
        {'0', 0, "first digit"},       {'9', 9, "last decimal digit"},
        {'A', 10, "first letter"},     {'Z', 35, "last letter"},
        {'a', 10, "lower case read as capital"}, {'z', 35, "last lower case"},
        {'/', 255, "just below 0"},    {':', 255, "just above 9"},
        {'@', 255, "just below A"},    {'[', 255, "just above Z"},
        {'`', 255, "just below a"},    {'{', 255, "just above z"},
        {' ', 255, "blank"},           {'-', 255, "sign"},
        {'.', 255, "radix point"},     {'\0', 255, "NUL"},
        {'\xC4', 255, "A umlaut stays a non-digit"}, {'\xE4', 255, "a umlaut is not folded"},
        {'\xFF', 255, "code 255"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DigitValue(c.c), c.value) << c.why;
}

TEST(DigitChar, GivesDigitsLettersOrBlank)
{
    // Digits are held as int so that a failure prints a number and not a character; every value
    // must fit 0 to 255 for the cast below. 255, the non-digit mark of DigitValue, comes out as a
    // blank.
    struct Case { int d; char c; };
    const std::vector<Case> cases = {
        {0, '0'}, {9, '9'}, {10, 'A'}, {35, 'Z'}, {36, ' '}, {100, ' '}, {255, ' '},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DigitChar(static_cast<std::uint8_t>(c.d)), c.c) << "digit " << c.d;
}

TEST(DigitChar, InvertsDigitValue)
{
    // The round trip holds only in this direction: 'a' gives 10, and 10 gives back 'A'.
    for (int d = 0; d < 36; ++d)
        EXPECT_EQ(DigitValue(DigitChar(static_cast<std::uint8_t>(d))), d);
}

TEST(BaseToValue, ReadsWholeNumbers)
{
    // The significand has 64 bits, so from 2^64 on neighbouring values are 2 apart. 2^64 + 1 lies
    // midway between 2^64 and 2^64 + 2 and goes down to the even one; 2^64 + 3 lies midway between
    // + 2 and + 4 and goes up. Values such as 1e28 are built from text because a double literal
    // would already be rounded to 53 bits.
    struct Case { const char *text; int base; Extended expected; const char *why; };
    const std::vector<Case> cases = {
        {"", 10, 0, "empty text is zero"},
        {"", 36, 0, "empty text in the largest base"},
        {"0", 10, 0, "zero"},
        {"007", 10, 7, "leading zeros change nothing"},
        {"ff", 16, 255, "lower case hex"},
        {"FF", 16, 255, "upper case hex"},
        {"fF", 16, 255, "mixed case"},
        {"11111111", 2, 255, "binary"},
        {"777", 8, 511, "octal"},
        {"Z", 36, 35, "largest digit of base 36"},
        {"10", 36, 36, "base 36 weight"},
        {"11", 1, 3, "base below 2 counts as 2"},
        {"11", -7, 3, "negative base counts as 2"},
        {"FFFFFFFFFFFFFFFF", 16, Pow2(64) - 1, "largest exact value, 2^64 - 1"},
        {"18446744073709551615", 10, Pow2(64) - 1, "2^64 - 1 in decimal"},
        {"18446744073709551616", 10, Pow2(64), "2^64"},
        {"18446744073709551617", 10, Pow2(64), "2^64 + 1 is a tie, rounded to even"},
        {"18446744073709551618", 10, Pow2(64) + 2, "2^64 + 2 is exact, the unit being 2"},
        {"18446744073709551619", 10, Pow2(64) + 4, "2^64 + 3 is a tie, rounded to even"},
        {"99999999999999999999", 10, Extended("1e20"), "twenty nines read as 10^20"},
        {"10000000000000000000000000000", 10, Extended("1e28"), "10^28 reads as nearest"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BaseToValue(c.text, c.base), c.expected) << c.why << ": \"" << c.text << '"';
}

TEST(BaseToValue, RejectsNonDigitsAndLargeBases)
{
    // The text is a std::string so that a NUL can sit inside it: the explicit length 3 keeps the
    // character after it, and the split literal stops "\01" from being read as one octal escape.
    struct Case { std::string text; int base; const char *why; };
    const std::vector<Case> cases = {
        {"12a", 10, "letter in decimal"},
        {"-5", 10, "sign"},
        {"+5", 10, "plus sign"},
        {" 5", 10, "leading blank"},
        {"5 ", 10, "trailing blank"},
        {" ", 10, "a lone blank"},
        {"-", 10, "a lone sign"},
        {"0x", 16, "hex prefix"},
        {"0x1F", 16, "hex prefix with digits"},
        {"1.5", 10, "radix point"},
        {"1,000", 10, "separator"},
        {"102", 2, "digit 2 in binary"},
        {"2", 1, "base 1 counts as 2"},
        {"8", 8, "digit 8 in octal"},
        {"G", 16, "digit G in hex"},
        {"Z", 35, "digit Z in base 35"},
        {"\xE4", 36, "non-ASCII byte"},
        {std::string("1\0" "1", 3), 10, "embedded NUL"},
        {"1X" + std::string(200, '0'), 10, "a bad digit far to the left"},
        {"", 37, "base above 36, even for empty text"},
        {"1", 37, "base above 36"},
        {"1", std::numeric_limits<int>::max(), "largest int base"},
    };
    // A length overflow raises the same ConversionError, so a row proves its reason only while its
    // text is short enough. The 202 characters of the "1X" row stay far below the 4932 digits base
    // 10 allows.
    for (const Case &c : cases)
        EXPECT_THROW(BaseToValue(c.text, c.base), ConversionError) << c.why;
}

// Every length up to the limit succeeds and one more overflows, whatever the
// digits: the weight after the leftmost digit is what overflows.
TEST(BaseToValue, LengthLimits)
{
    // The limit is the largest n for which base^n is still finite, that is, below 2^16384. In base
    // 8, 8^5461 is 2^16383 and fits, while 8^5462 is 2^16386 and does not; in base 16, 16^4095 is
    // 2^16380 and 16^4096 is already 2^16384.
    struct Case { int base; std::size_t limit; char top; };
    const std::vector<Case> cases = {
        {10, 4932, '9'}, {2, 16383, '1'}, {8, 5461, '7'}, {16, 4095, 'F'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("base " + std::to_string(c.base));
        // Zeros alone give 0 at the limit, yet one more zero throws below: leading zeros count
        // towards the length even though they add nothing to the value.
        EXPECT_EQ(BaseToValue(std::string(c.limit, '0'), c.base), 0);
        EXPECT_NO_THROW(BaseToValue(std::string(c.limit, c.top), c.base));
        EXPECT_NO_THROW(BaseToValue("1" + std::string(c.limit - 1, '0'), c.base));
        EXPECT_THROW(BaseToValue(std::string(c.limit + 1, '0'), c.base), ConversionError);
        EXPECT_THROW(BaseToValue(std::string(c.limit + 1, c.top), c.base), ConversionError);
        EXPECT_THROW(BaseToValue("1" + std::string(c.limit, '0'), c.base), ConversionError);
    }
}

TEST(BaseToValue, ValuesAtTheLimits)
{
    // 16383 binary ones round up to 2^16383; 4095 "F" to 2^16380.
    EXPECT_EQ(BaseToValue(std::string(16383, '1'), 2), Pow2(16383));
    // 4095 F are 16380 one bits, far more than 64, so the value rounds up to the next power of
    // two.
    EXPECT_EQ(BaseToValue(std::string(4095, 'F'), 16), Pow2(16380));
    // This one needs no rounding: the 1 stands for 8^5460, which is 2^16380 exactly.
    EXPECT_EQ(BaseToValue("1" + std::string(5460, '0'), 8), Pow2(16380));
    // 4932 nines: within a few units of the last place of 10^4932.
    const Extended nines = BaseToValue(std::string(4932, '9'), 10);
    // Parsed from text because 1e4932 is far outside the range of a double literal.
    const Extended nearest("1e4932");
    int exponent = 0;
    // frexp gives an exponent with the value in [2^(exponent-1), 2^exponent), so the last of the
    // 64 significant bits is worth 2^(exponent-64). For 10^4932 the exponent is 16384 and the unit
    // 2^16320.
    frexp(nearest, &exponent);
    const Extended unit = ldexp(Extended(1), exponent - 64);
    // Roundings may add up over thousands of digits, so the result is held to a tolerance and not
    // to equality.
    EXPECT_LE(abs(nines - nearest), 4 * unit);
}

TEST(ValueToBase, WritesDigitsMostSignificantFirst)
{
    // Octal and base 32 digits take 3 and 5 bits, which do not divide 64, so digits straddle word
    // edges. 2^64 - 1 in octal is a lone 1 for the top bit and 21 sevens for the other 63; 2^64 in
    // base 32 is 16 times 32^12, a G and twelve zeros.
    struct Case { int base; Extended value; const char *expected; };
    const std::vector<Case> cases = {
        {2, 255, "11111111"},
        {16, 255, "FF"},
        {8, 8, "10"},
        {10, 12, "12"},
        {2, 5, "101"},
        {4, 255, "3333"},
        {32, 1023, "VV"},
        {36, 35, "Z"},
        {36, 36, "10"},
        {3, 8, "22"},
        {1, 6, "110"},
        {-3, 6, "110"},
        {16, Pow2(64) - 1, "FFFFFFFFFFFFFFFF"},
        {10, Pow2(64) - 1, "18446744073709551615"},
        {8, Pow2(64) - 1, "1777777777777777777777"},
        {2, Pow2(64), "1" "0000000000000000000000000000000000000000000000000000000000000000"},
        {16, Pow2(67), "80000000000000000"},
        {8, Pow2(64), "2000000000000000000000"},
        {32, Pow2(64), "G000000000000"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ValueToBase(c.base, c.value), c.expected) << "base " << c.base;
}

TEST(ValueToBase, ZeroIsZeroInEveryBase)
{
    // Zero has no leading digit to find, yet must give one "0" and not an empty text. The range
    // starts at -2 to take in bases that count as 2.
    for (int base = -2; base <= 36; ++base)
        EXPECT_EQ(ValueToBase(base, 0), "0") << "base " << base;
}

// Above 2^65 the digits stay exact: these are the values where dividing in
// floating point used to write wrong digits, blanks and letters.
TEST(ValueToBase, ExactDecimalDigitsAboveTwoToThe64)
{
    // Each value is read from hex first, so it is rounded to 64 bits before it is written:
    // seventeen F are 2^68 - 1, which needs 68 bits and becomes 2^68. The decimal text is that of
    // the rounded value.
    struct Case { const char *hex; const char *decimal; const char *why; };
    const std::vector<Case> cases = {
        {"20000000000000014", "36893488147419103252", "2^65 + 20"},
        {"2800000000000001C", "46116860184273879068", "no trailing blank"},
        {"FFFFFFFFFFFFFFFFF", "295147905179352825856", "seventeen F read as 2^68"},
        {"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", "340282366920938463463374607431768211456",
         "32 F read as 2^128"},
        {"FFFFFFFFFFFFFFFF", "18446744073709551615", "2^64 - 1 unchanged"},
        {"10000000000000000000000000", "1267650600228229401496703205376", "2^100"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ValueToBase(10, BaseToValue(c.hex, 16)), c.decimal) << c.why;
    // Built without BaseToValue, so a failure here points to the writing alone.
    EXPECT_EQ(ValueToBase(10, Pow2(80)), "1208925819614629174706176");
}

TEST(ValueToBase, ExactAtEveryMagnitude)
{
    // The largest finite value is 2^16384 - 2^16320: 64 one bits followed by 16320 zeros.
    const Extended largest = std::numeric_limits<Extended>::max();
    // 2^15937 is the last place of a value that starts at 2^16000, 63 bits lower, so that sum uses
    // the significand from end to end.
    const std::vector<Extended> values = {
        Pow2(64) + 2048, Pow2(65) + 20, Extended("24758800785707605504424935424"),
        Pow2(1000) * 3, Pow2(16000) + Pow2(15937), largest,
    };
    for (const Extended &v : values) {
        const std::string expected = ExactDecimal(v);
        EXPECT_EQ(ValueToBase(10, v), expected);
        // Without the showbase flag Boost writes no "0x", and uppercase matches the capitals of
        // DigitChar.
        EXPECT_EQ(ValueToBase(16, v), cpp_int(v).str(0, std::ios_base::hex | std::ios_base::uppercase));
        EXPECT_EQ(ValueToBase(8, v), cpp_int(v).str(0, std::ios_base::oct));
    }
    EXPECT_EQ(ValueToBase(10, largest).size(), 4933u);
    EXPECT_EQ(ValueToBase(2, largest), std::string(64, '1') + std::string(16383 - 63, '0'));
}

// Digits come a machine word at a time: the zeros inside a word must stay
// and nothing may be lost at a word's edge. These powers of the base are such
// edges for 32-bit and 64-bit words (10^9, 10^19, 3^20, 3^40, 36^6, 36^12)
// or lie beyond them with whole words of zeros (10^27, 36^20); each is exact
// in Extended, and so are its neighbours below 2^64.
TEST(ValueToBase, ExactAroundPowersOfTheBase)
{
    struct Case { int base; int power; };
    const std::vector<Case> cases = {
        {10, 9}, {10, 18}, {10, 19}, {10, 27}, {3, 20}, {3, 40}, {36, 6}, {36, 12}, {36, 20},
    };
    for (const Case &c : cases) {
        // Every product on the way stays exact because its odd part fits 64 bits: 10^27 leaves
        // 5^27, and 36^20 leaves 3^40, about 1.2 * 10^19 and still below 2^64.
        Extended power = 1;
        for (int i = 0; i < c.power; ++i)
            power *= c.base;
        const auto zeros = static_cast<std::size_t>(c.power);
        EXPECT_EQ(ValueToBase(c.base, power), "1" + std::string(zeros, '0'))
            << c.base << "^" << c.power;
        // For the larger powers, adding or taking 1 would be lost in rounding, and the expected
        // digits would be wrong.
        if (power < Pow2(64)) {
            const char top = DigitChar(static_cast<std::uint8_t>(c.base - 1));
            // One below base^n is n times the top digit: 10^9 - 1 is nine nines, 36^6 - 1 is six
            // Z.
            EXPECT_EQ(ValueToBase(c.base, power - 1), std::string(zeros, top))
                << c.base << "^" << c.power << " - 1";
            EXPECT_EQ(ValueToBase(c.base, power + 1), "1" + std::string(zeros - 1, '0') + "1")
                << c.base << "^" << c.power << " + 1";
        }
    }
}

TEST(ValueToBase, RejectsLargeBasesAndValuesThatAreNotWhole)
{
    using Limits = std::numeric_limits<Extended>;
    EXPECT_THROW(ValueToBase(37, 1), ConversionError);
    // Zero is no exception to the limit on the base.
    EXPECT_THROW(ValueToBase(37, 0), ConversionError);
    // 2^62 + 0.5 needs exactly 64 bits, so its fraction survives and must be noticed.
    // Limits::min() is the smallest positive normal value, not the most negative one: a fraction
    // very close to zero.
    const std::vector<Extended> bad = {
        Extended("0.5"), Extended("1.5"), Pow2(62) + Extended("0.5"), Extended(-1),
        -Pow2(100), Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN(),
        Limits::min(),
    };
    for (const Extended &v : bad)
        EXPECT_THROW(ValueToBase(10, v), ConversionError) << v;
    // Negative zero compares equal to zero, so it counts as neither negative nor fractional and is
    // written without a sign.
    EXPECT_EQ(ValueToBase(10, Extended(-0.0)), "0");
}

// Written into a text that held a longer or a shorter value before, in each
// way of writing (bit slices, machine division, big-number division): the
// text holds the new digits alone. A failure leaves it as it was.
TEST(ValueToBase, IntoAnEarlierTextGivesTheSameDigits)
{
    struct Case { int base; Extended value; };
    const std::vector<Case> cases = {
        {2, 5}, {16, Pow2(100)}, {10, 7}, {10, Pow2(64) - 1}, {10, Pow2(200) * 3}, {36, Pow2(70)}, {7, 0},
    };
    // Longer than any result in the table, so a leftover 'x' would show. The text is kept from row
    // to row, and the order of the rows makes it both grow and shrink.
    std::string digits = std::string(300, 'x');
    for (const Case &c : cases) {
        ValueToBase(c.base, c.value, digits);
        EXPECT_EQ(digits, ValueToBase(c.base, c.value)) << "base " << c.base << ", " << c.value;
    }
    EXPECT_THROW(ValueToBase(10, Extended("1.5"), digits), ConversionError);
    EXPECT_THROW(ValueToBase(37, 1, digits), ConversionError);
    // The "0" is what the last row, zero in base 7, left behind; another last row would need
    // another text here.
    EXPECT_EQ(digits, "0");
}

TEST(AsciiName, NamesControlCharactersAndGivesTheRest)
{
    // The code is an Extended, so fractions can be tested: 64.6 gives "A", code 65, and not "@",
    // code 64. Codes outside 0 to 255 give an empty text, and 127 gives the raw byte, not a name.
    struct Case { Extended code; std::string expected; };
    const std::vector<Case> cases = {
        {0, "NUL, null"},
        {7, "BEL, bell (signal)"},
        {10, "LF, line feed"},
        {16, "DLE (SLE), data link escape"},
        {26, "SUB, substitude character"},
        {27, "ECS, escape"},
        {31, "US, unit separator"},
        {32, " "},
        {65, "A"},
        {124, "|"},
        {127, "\x7F"},
        {128, "\x80"},
        {200, "\xC8"},
        {255, "\xFF"},
        {Extended("64.6"), "A"},
        {256, ""},
        {-1, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AsciiName(c.code), c.expected) << "code " << c.code;
}

// Every control character's name, word for word, as users have always read
// them: "SUB, substitude character" and "ECS, escape" are kept as they were.
TEST(AsciiName, NamesEveryControlCharacterWordForWord)
{
    // The position in the list is the character code, so an entry added or dropped shifts all that
    // follow.
    const std::vector<std::string> names = {
        "NUL, null",                      // 0
        "SOH, start of heading",          // 1
        "STX, start of text",             // 2
        "ETX, end of text",               // 3
        "EOT, end of transmission",       // 4
        "ENQ, enquiry",                   // 5
        "ACK, acknowledge",               // 6
        "BEL, bell (signal)",             // 7
        "BS, back space",                 // 8
        "HT, horizontal tabulation",      // 9
        "LF, line feed",                  // 10
        "VT, vertical tabulator",         // 11
        "FF, form feed",                  // 12
        "CR, carriage return",            // 13
        "SO, shift out",                  // 14
        "SI, shift in",                   // 15
        "DLE (SLE), data link escape",    // 16
        "DC1 (CS1), device control 1",    // 17
        "DC2, device control 2",          // 18
        "DC3, device control 3",          // 19
        "DC4, device control 4",          // 20
        "NAK, no acknowledge",            // 21
        "SYN, synchronisation",           // 22
        "ETB, end of transmission block", // 23
        "CAN, cancel",                    // 24
        "EM, end of medium",              // 25
        "SUB, substitude character",      // 26
        "ECS, escape",                    // 27
        "FS, file separator",             // 28
        "GS, group separator",            // 29
        "RS, record separator",           // 30
        "US, unit separator",             // 31
    };
    // ASSERT ends the test at once, so a list of the wrong length is reported as such and not as a
    // run of mismatched names.
    ASSERT_EQ(names.size(), 32u);
    for (std::size_t code = 0; code < names.size(); ++code)
        EXPECT_EQ(AsciiName(static_cast<int>(code)), names[code]) << "code " << code;
}

} // namespace
