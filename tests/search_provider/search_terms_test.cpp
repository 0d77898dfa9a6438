// What the desktop's search shows for a term: which terms are values of
// which kind, the window's five results for them (and none for every other
// term), and the ids that name the results back.
#include "search_provider/search_terms.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using radixo::InputKind;
using radixo::search::Find;
using radixo::search::Found;
using radixo::search::FoundById;
using radixo::search::ReadTerm;
using radixo::search::TermOfId;
using radixo::search::WindowArguments;

constexpr char kRounding[] = "Some kind of rounding takes place if more than 18 digits entered!";

struct TermCase {
    const char *name;
    std::string term;
    std::optional<InputKind> kind; // nothing: the term is no value
    std::string input;
};

// A case prints by name, in a failure and in ctest's list, not as bytes.
void PrintTo(const TermCase &c, std::ostream *out)
{
    *out << c.name;
}

class ReadTermTest : public testing::TestWithParam<TermCase> {};

TEST_P(ReadTermTest, ReadsTheKindAndTheValue)
{
    const TermCase &c = GetParam();
    const auto term = ReadTerm(c.term);
    ASSERT_EQ(term.has_value(), c.kind.has_value()) << "term \"" << c.term << '"';
    if (term) {
        EXPECT_EQ(term->kind, *c.kind);
        EXPECT_EQ(term->input, c.input);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Terms, ReadTermTest,
    testing::Values(
        TermCase{"digits", "65", InputKind::Decimal, "65"},
        TermCase{"leading_zeros_kept", "007", InputKind::Decimal, "007"},
        TermCase{"zero", "0", InputKind::Decimal, "0"},
        TermCase{"hex_small_x", "0x41", InputKind::Hexadecimal, "41"},
        TermCase{"hex_capital_x_lower_digits", "0Xff", InputKind::Hexadecimal, "ff"},
        TermCase{"binary", "0b101", InputKind::Binary, "101"},
        TermCase{"binary_capital", "0B1", InputKind::Binary, "1"},
        TermCase{"octal", "0o777", InputKind::Octal, "777"},
        TermCase{"octal_capital", "0O7", InputKind::Octal, "7"},
        // The digits after a prefix are the rule's to judge.
        TermCase{"hex_with_wrong_digits", "0xZZ", InputKind::Hexadecimal, "ZZ"},
        TermCase{"single_quotes", "'Hi'", InputKind::Text, "Hi"},
        TermCase{"double_quotes", "\"a b\"", InputKind::Text, "a b"},
        TermCase{"quote_inside", "'it's'", InputKind::Text, "it's"},
        TermCase{"other_quote_inside", "\"'\"", InputKind::Text, "'"},
        TermCase{"empty", "", std::nullopt, ""},
        TermCase{"prefix_alone", "0x", std::nullopt, ""},
        TermCase{"empty_quotes", "''", std::nullopt, ""},
        TermCase{"lone_quote", "'", std::nullopt, ""},
        TermCase{"mixed_quotes", "'Hi\"", std::nullopt, ""},
        TermCase{"unclosed_quote", "'Hi", std::nullopt, ""},
        TermCase{"word", "Hi", std::nullopt, ""},
        TermCase{"digits_then_letter", "12a", std::nullopt, ""},
        TermCase{"minus", "-5", std::nullopt, ""},
        TermCase{"plus", "+5", std::nullopt, ""},
        TermCase{"unknown_prefix", "0d12", std::nullopt, ""},
        TermCase{"prefix_not_at_start", "10x1", std::nullopt, ""},
        TermCase{"blank_inside", "6 5", std::nullopt, ""}),
    [](const testing::TestParamInfo<TermCase> &row) { return std::string(row.param.name); });

struct FindCase {
    const char *name;
    std::string term;
    // decimal, binary, octal, hexadecimal, ASCII; empty: no result at all
    std::vector<std::string> names;
    bool rounding = false;
};

void PrintTo(const FindCase &c, std::ostream *out)
{
    *out << c.name;
}

class FindTest : public testing::TestWithParam<FindCase> {};

// The lines, their ids read back, and the descriptions, which are the
// window's row captions.
TEST_P(FindTest, ShowsTheWindowsResults)
{
    const FindCase &c = GetParam();
    const std::vector<Found> found = Find(c.term);
    ASSERT_EQ(found.size(), c.names.size()) << "term \"" << c.term << '"';
    const char *const captions[] = {"Decimal", "Binary", "Octal", "Hex", "ASCII"};
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].name, c.names[i]) << captions[i];
        const std::string description = c.rounding ? std::string(captions[i]) + ": " + kRounding : captions[i];
        EXPECT_EQ(found[i].description, description);
        const std::optional<Found> again = FoundById(found[i].id);
        ASSERT_TRUE(again.has_value()) << found[i].id;
        EXPECT_EQ(again->id, found[i].id);
        EXPECT_EQ(again->name, found[i].name);
        EXPECT_EQ(again->description, found[i].description);
        EXPECT_EQ(TermOfId(found[i].id)->input, ReadTerm(c.term)->input);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Terms, FindTest,
    testing::Values(
        FindCase{"decimal", "65", {"65", "01000001", "101", "41", "A"}},
        FindCase{"control_character", "7", {"7", "0111", "7", "7", "BEL, bell (signal)"}},
        FindCase{"leading_zeros_as_typed", "007", {"007", "0111", "7", "7", "BEL, bell (signal)"}},
        FindCase{"hex_in_capitals", "0xff", {"255", "11111111", "377", "FF", "\u00FF"}},
        FindCase{"binary_zero_filled", "0b101", {"5", "0101", "5", "5", "ENQ, enquiry"}},
        FindCase{"octal_beyond_a_character", "0o777", {"511", "000111111111", "777", "1FF", "Unable to show this as ASCII!"}},
        FindCase{"two_to_the_64_minus_one",
                 "0xFFFFFFFFFFFFFFFF",
                 {"18446744073709551615", std::string(64, '1'), "1777777777777777777777", "FFFFFFFFFFFFFFFF",
                  "Unable to show this as ASCII!"},
                 true},
        FindCase{"text", "'AB'", {"65.66.", "01000001.01000010.", "101.102.", "41.42.", "AB"}},
        FindCase{"text_with_blank", "\"a b\"", {"97.32.98.", "01100001.00100000.01100010.", "141.40.142.", "61.20.62.", "a b"}},
        FindCase{"text_beyond_ascii", "'\u00C8'", {"200.", "11001000.", "310.", "C8.", "\u00C8"}},
        // The window refuses these: the search shows nothing.
        FindCase{"wrong_hex_digit", "0xG", {}},
        FindCase{"wrong_binary_digit", "0b12", {}},
        FindCase{"wrong_octal_digit", "0o8", {}},
        FindCase{"too_long_decimal", std::string(4933, '0'), {}},
        FindCase{"hex_longer_than_its_base_reads", "0x" + std::string(4096, 'F'), {}},
        FindCase{"character_without_code", "'\u2713'", {}},
        FindCase{"no_value", "hello", {}}),
    [](const testing::TestParamInfo<FindCase> &row) { return std::string(row.param.name); });

// A text's ASCII row is the text itself, blanks and all, even one that reads
// as the message that a number of 256 or more shows there without its blank.
TEST(Find, ShowsATextAsItIs)
{
    const std::vector<Found> found = Find("' Unable to show this as ASCII!'");
    ASSERT_EQ(found.size(), 5u);
    EXPECT_EQ(found[4].name, " Unable to show this as ASCII!");
    EXPECT_EQ(FoundById(found[4].id)->name, " Unable to show this as ASCII!");
}

// The longest decimal input the window takes is a result too.
TEST(Find, TakesTheLongestDecimal)
{
    EXPECT_EQ(Find(std::string(4932, '0')).size(), 5u);
}

// An id that no search gave, or one for a value the window refuses, names
// nothing.
TEST(FoundById, NamesNothingForAStrangeId)
{
    for (const char *id : {"", "decimal", "decimal:hex", "colour:hex:41", "decimal:roman:XI", "decimal:hex:ZZ",
                           "ascii:text:"}) {
        EXPECT_FALSE(FoundById(id).has_value()) << id;
    }
    // The value comes last and may hold the separator.
    const std::optional<Found> found = FoundById("decimal:text:a:b");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->name, "97.58.98.");
}

// The option before the value, whatever the value begins with.
TEST(WindowArguments, NameTheKindAsTheCommandLineDoes)
{
    using Arguments = std::vector<std::string>;
    EXPECT_EQ(WindowArguments(*ReadTerm("65")), (Arguments{"--decimal", "65"}));
    EXPECT_EQ(WindowArguments(*ReadTerm("0b1")), (Arguments{"--binary", "1"}));
    EXPECT_EQ(WindowArguments(*ReadTerm("0o7")), (Arguments{"--octal", "7"}));
    EXPECT_EQ(WindowArguments(*ReadTerm("0x4f")), (Arguments{"--hex", "4f"}));
    EXPECT_EQ(WindowArguments(*ReadTerm("'-platform'")), (Arguments{"--text", "-platform"}));
}

} // namespace
