#include "conversion/conversion.h"
#include "tests/cp1252_reference.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace {

using radixo::CodeToUnicode;
using radixo::UnicodeToCode;

std::string Hex(unsigned long value, int width)
{
    std::ostringstream text;
    text << std::uppercase << std::hex << std::setfill('0') << std::setw(width) << value;
    return text.str();
}
// A code as 0x8D and a character as U+201C, so that a failure reads like a
// code chart.
std::string Code(int code) { return "0x" + Hex(static_cast<unsigned long>(code), 2); }
std::string Char(char32_t ch) { return "U+" + Hex(ch, 4); }

// The five codes the set leaves unassigned; they stand for the C1 controls
// of the same number.
bool Unassigned(int code)
{
    return code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D;
}

TEST(Charset, MapsCodesToCharacters)
{
    struct Case { int code; char32_t ch; const char *why; };
    const std::vector<Case> cases = {
        {0x00, U'\0', "NUL"},
        {0x41, U'A', "ASCII"},
        {0x7F, U'\x7F', "DEL"},
        {0x80, U'\u20AC', "euro sign"},
        {0x81, U'\u0081', "unassigned, C1 control"},
        {0x8D, U'\u008D', "unassigned, C1 control"},
        {0x8F, U'\u008F', "unassigned, C1 control"},
        {0x90, U'\u0090', "unassigned, C1 control"},
        {0x9D, U'\u009D', "unassigned, C1 control"},
        {0x8A, U'\u0160', "S caron"},
        {0x99, U'\u2122', "trade mark"},
        {0x9F, U'\u0178', "Y diaeresis, last of the block"},
        {0xA0, U'\u00A0', "no-break space, Latin-1 again"},
        {0xC8, U'\u00C8', "E grave"},
        {0xFF, U'\u00FF', "y diaeresis"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CodeToUnicode(static_cast<std::uint8_t>(c.code)), c.ch) << c.why;
        EXPECT_EQ(UnicodeToCode(c.ch), c.code) << c.why;
    }
}

TEST(Charset, EveryCodeRoundTrips)
{
    for (int code = 0; code < 256; ++code) {
        const auto back = UnicodeToCode(CodeToUnicode(static_cast<std::uint8_t>(code)));
        ASSERT_TRUE(back.has_value()) << code;
        EXPECT_EQ(*back, code);
    }
}

TEST(Charset, CharactersWithoutACode)
{
    const std::vector<char32_t> none = {
        U'\u0080',     // a C1 control whose code the euro sign took
        U'\u009F',     // likewise, Y diaeresis took it
        U'\u0100',     // just past Latin-1
        U'\u03A9',     // Greek omega
        U'\u20AD',     // next to the euro sign
        U'\uFFFD',     // replacement character
        U'\U0001F600', // an emoji
    };
    for (char32_t ch : none)
        EXPECT_FALSE(UnicodeToCode(ch).has_value()) << static_cast<unsigned long>(ch);
}

// Every code, both ways, against the system's own converter: a swapped or
// mistyped entry of our table shows here, which no round trip through the
// table itself can see.
TEST(Charset, EveryCodeAsTheSystemConvertsIt)
{
    radixo::test::Cp1252Reference reference;
    if (!reference.available())
        GTEST_SKIP() << reference.missing();
    for (int code = 0; code < 256; ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        std::optional<char32_t> ch = reference.Decode(byte);
        if (Unassigned(code)) {
            // Unassigned (glibc), or the C1 control of the same number (Windows).
            if (ch.has_value()) {
                EXPECT_EQ(Char(*ch), Char(static_cast<char32_t>(code))) << "the system assigns " << Code(code);
            }
            ch = static_cast<char32_t>(code);
        } else {
            ASSERT_TRUE(ch.has_value()) << "the system leaves " << Code(code) << " unassigned";
        }
        EXPECT_EQ(Char(CodeToUnicode(byte)), Char(*ch)) << "code " << Code(code);
        const std::optional<std::uint8_t> back = UnicodeToCode(*ch);
        EXPECT_EQ(back ? Code(*back) : "none", Code(code)) << "character " << Char(*ch);
    }
}

// Every character the other way: our table gives a code exactly where
// the system does, apart from the five C1 controls that stand in for the
// unassigned codes where the system leaves them unassigned. The set lies
// within the Basic Multilingual Plane; the planes above are sampled at
// their ends.
TEST(Charset, EveryCharacterAsTheSystemEncodesIt)
{
    radixo::test::Cp1252Reference reference;
    if (!reference.available())
        GTEST_SKIP() << reference.missing();
    std::vector<char32_t> characters;
    for (char32_t ch = 0; ch <= 0xFFFF; ++ch)
        characters.push_back(ch);
    for (char32_t plane = 0x10000; plane <= 0x100000; plane += 0x10000)
        characters.insert(characters.end(), {plane, plane + 0xFFFF});
    int encoded = 0;
    for (const char32_t ch : characters) {
        if (ch >= 0xD800 && ch <= 0xDFFF)
            continue; // surrogates are no characters
        std::optional<std::uint8_t> expected = reference.Encode(ch);
        if (ch < 0x100 && Unassigned(static_cast<int>(ch))) {
            if (expected.has_value()) {
                ASSERT_EQ(Code(*expected), Code(static_cast<int>(ch))) << Char(ch);
            }
            expected = static_cast<std::uint8_t>(ch);
        }
        const std::optional<std::uint8_t> ours = UnicodeToCode(ch);
        EXPECT_EQ(ours ? Code(*ours) : "none", expected ? Code(*expected) : "none") << "character " << Char(ch);
        encoded += expected.has_value();
    }
    EXPECT_EQ(encoded, 256);
}

} // namespace
