#include "conversion/conversion.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using radixo::CodeToUnicode;
using radixo::UnicodeToCode;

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

} // namespace
