// The UTF-8 module: decoding against the well-formed byte sequences and
// the example of maximal subparts in the Unicode Standard (chapter 3,
// tables 3-7 and 3-8), encoding of every scalar value, and the walk.
#include "results/utf8.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace utf8 = radixo::utf8;

constexpr char32_t kIllFormed = 0xFFFFFFFF; // a piece that U+FFFD stands for

struct Piece {
    char32_t ch;
    std::size_t length;
};

struct DecodeCase {
    const char *name;
    std::string_view bytes;
    std::vector<Piece> pieces;
};

std::vector<Piece> Walk(std::string_view text)
{
    std::vector<Piece> pieces;
    std::string joined;
    for (const utf8::Character &c : utf8::Characters(text)) {
        // Each piece's bytes follow the last one's, and DecodeFirst agrees.
        EXPECT_EQ(c.bytes.data(), text.data() + joined.size());
        const utf8::Decoded first = utf8::DecodeFirst(text.substr(joined.size()));
        EXPECT_EQ(first.valid, c.valid);
        EXPECT_EQ(first.length, c.bytes.size());
        joined += c.bytes;
        pieces.push_back({c.valid ? c.ch : kIllFormed, c.bytes.size()});
    }
    EXPECT_EQ(joined, text);
    return pieces;
}

const DecodeCase kDecodeCases[] = {
    // Table 3-7: the first and last character of each form of sequence.
    {"last of one byte", "\x7F", {{0x7F, 1}}},
    {"first of two bytes", "\xC2\x80", {{0x80, 2}}},
    {"last of two bytes", "\xDF\xBF", {{0x7FF, 2}}},
    {"first of three bytes", "\xE0\xA0\x80", {{0x800, 3}}},
    {"last before the surrogates", "\xED\x9F\xBF", {{0xD7FF, 3}}},
    {"first after the surrogates", "\xEE\x80\x80", {{0xE000, 3}}},
    {"last of three bytes", "\xEF\xBF\xBF", {{0xFFFF, 3}}},
    {"first of four bytes", "\xF0\x90\x80\x80", {{0x10000, 4}}},
    {"last of all", "\xF4\x8F\xBF\xBF", {{0x10FFFF, 4}}},
    {"nul", std::string_view("\0", 1), {{0, 1}}},
    // Table 3-8: each maximal subpart is one piece.
    {"the example of maximal subparts",
     "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
     {{'a', 1}, {kIllFormed, 3}, {kIllFormed, 2}, {kIllFormed, 1}, {'b', 1}, {kIllFormed, 1}, {'c', 1},
      {kIllFormed, 1}, {kIllFormed, 1}, {'d', 1}}},
    // Bytes that begin no well-formed sequence stand alone.
    {"overlong two bytes", "\xC0\xAF", {{kIllFormed, 1}, {kIllFormed, 1}}},
    {"overlong three bytes", "\xE0\x80\xAF", {{kIllFormed, 1}, {kIllFormed, 1}, {kIllFormed, 1}}},
    {"a surrogate", "\xED\xA0\x80", {{kIllFormed, 1}, {kIllFormed, 1}, {kIllFormed, 1}}},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", {{kIllFormed, 1}, {kIllFormed, 1}, {kIllFormed, 1}, {kIllFormed, 1}}},
    {"no lead byte at all", "\xF5\xFF", {{kIllFormed, 1}, {kIllFormed, 1}}},
    // A sequence that the text ends inside is one piece.
    {"cut at the end", "A\xE2\x82", {{'A', 1}, {kIllFormed, 2}}},
    {"cut by a letter", "\xE2\x82" "A", {{kIllFormed, 2}, {'A', 1}}},
};

// A case prints by name when a check fails.
void PrintTo(const DecodeCase &c, std::ostream *out)
{
    *out << c.name;
}

class DecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, WalksThePiecesOfTheStandard)
{
    const DecodeCase &c = GetParam();
    const std::vector<Piece> pieces = Walk(c.bytes);
    ASSERT_EQ(pieces.size(), c.pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        EXPECT_EQ(pieces[i].ch, c.pieces[i].ch);
        EXPECT_EQ(pieces[i].length, c.pieces[i].length);
    }
}

std::string CaseName(const testing::TestParamInfo<DecodeCase> &info)
{
    std::string name;
    for (const char *p = info.param.name; *p != '\0'; ++p)
        name += *p == ' ' || *p == '+' ? '_' : *p;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Sequences, DecodeTest, testing::ValuesIn(kDecodeCases), CaseName);

// The well-formed sequences of the table come out of Append as they stand.
TEST(Utf8, EncodesTheCharactersOfTheStandard)
{
    for (const DecodeCase &c : kDecodeCases) {
        if (c.pieces.size() != 1 || c.pieces[0].ch == kIllFormed)
            continue;
        std::string encoded;
        utf8::Append(encoded, c.pieces[0].ch);
        EXPECT_EQ(encoded, c.bytes) << c.name;
    }
}

// Every scalar value: encoded in the length its range gives, and decoded
// back to itself.
TEST(Utf8, EveryScalarValueRoundTrips)
{
    std::string encoded;
    for (char32_t ch = 0; ch <= 0x10FFFF; ++ch) {
        if (ch == 0xD800)
            ch = 0xE000; // no surrogates
        encoded.clear();
        utf8::Append(encoded, ch);
        const std::size_t length = ch < 0x80 ? 1 : ch < 0x800 ? 2 : ch < 0x10000 ? 3 : 4;
        const utf8::Decoded decoded = utf8::DecodeFirst(encoded);
        if (encoded.size() != length || !decoded.valid || decoded.ch != ch || decoded.length != length) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned long>(ch);
            return;
        }
    }
}

TEST(Utf8, Utf16LengthCountsSurrogatePairsTwice)
{
    EXPECT_EQ(utf8::Utf16Length(""), 0u);
    EXPECT_EQ(utf8::Utf16Length("A\xC3\xA9\xE2\x82\xAC"), 3u);       // A, é, €
    EXPECT_EQ(utf8::Utf16Length("\xF0\x9F\x98\x80" "A"), 3u);        // an emoji, then A
    EXPECT_EQ(utf8::Utf16Length("\x80\x80" "A"), 1u);                // stray continuation bytes: none
}

} // namespace
