#include "cli/report.h"

#include "results/status_texts.h"
#include "results/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace radixo::cli {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// C0, DEL and C1: characters that a terminal may take as a command.
bool IsControl(char32_t ch)
{
    return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F);
}

// Characters that show as nothing, or as a blank that is not the space: a
// reader could not tell them from their absence or from a space.
bool IsInvisible(char32_t ch)
{
    struct Range {
        char32_t first, last;
    };
    static constexpr Range kInvisible[] = {
        {0x00A0, 0x00A0},   // no-break space
        {0x00AD, 0x00AD},   // soft hyphen
        {0x034F, 0x034F},   // combining grapheme joiner
        {0x061C, 0x061C},   // Arabic letter mark
        {0x115F, 0x1160},   // Hangul fillers
        {0x1680, 0x1680},   // Ogham space mark
        {0x17B4, 0x17B5},   // Khmer inherent vowels
        {0x180B, 0x180F},   // Mongolian variation selectors, vowel separator
        {0x2000, 0x200F},   // spaces of set widths, zero-width characters, direction marks
        {0x2028, 0x202F},   // line and paragraph separators, direction embeddings, narrow no-break space
        {0x205F, 0x206F},   // medium mathematical space, word joiner, invisible operators, isolates
        {0x3000, 0x3000},   // ideographic space
        {0x3164, 0x3164},   // Hangul filler
        {0xFE00, 0xFE0F},   // variation selectors
        {0xFEFF, 0xFEFF},   // byte order mark
        {0xFFA0, 0xFFA0},   // halfwidth Hangul filler
        {0xFFF0, 0xFFFB},   // unassigned specials, interlinear annotation
        {0x1BCA0, 0x1BCA3}, // shorthand format controls
        {0x1D173, 0x1D17A}, // musical format controls
        {0xE0000, 0xE0FFF}, // tags, variation selectors supplement
    };
    if (ch < 0xA0)
        return false;
    for (const Range &range : kInvisible) {
        if (ch >= range.first && ch <= range.last)
            return true;
    }
    return false;
}

void AppendEscapedUnit(std::string &out, unsigned unit)
{
    constexpr std::string_view kHex = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kHex[(unit >> shift) & 0xFu];
}

// \uXXXX, beyond U+FFFF as its two UTF-16 halves, as JSON writes it.
void AppendEscapedCode(std::string &out, char32_t ch)
{
    if (ch < 0x10000) {
        AppendEscapedUnit(out, static_cast<unsigned>(ch));
        return;
    }
    const auto beyond = static_cast<unsigned>(ch - 0x10000);
    AppendEscapedUnit(out, 0xD800u + (beyond >> 10));
    AppendEscapedUnit(out, 0xDC00u + (beyond & 0x3FFu));
}

// A byte that stands for itself in every text given out: printable ASCII
// but the backslash.
bool ShowsItself(char c)
{
    return c >= 0x20 && c < 0x7F && c != '\\';
}

// How many bytes from the start of text stand for themselves. A result can
// be 16,384 digits long: eight bytes are tested at once, as one machine
// word, while none of them is below 0x20, above 0x7E or a backslash (each
// test flags every such byte, and may flag others only next to one).
std::size_t ShowingItself(std::string_view text)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    std::size_t n = 0;
    for (std::uint64_t word = 0; n + sizeof word <= text.size(); n += sizeof word) {
        std::memcpy(&word, text.data() + n, sizeof word);
        const std::uint64_t below = (word - kOnes * 0x20) & ~word & kHighBits;
        const std::uint64_t above = ((word + kOnes) | word) & kHighBits; // above 0x7E
        const std::uint64_t backslashes = word ^ (kOnes * '\\');
        const std::uint64_t backslash = (backslashes - kOnes) & ~backslashes & kHighBits;
        if ((below | above | backslash) != 0)
            break;
    }
    while (n < text.size() && ShowsItself(text[n]))
        ++n;
    return n;
}

// At most `characters` characters of text, a backslash as \\, a control or
// invisible character as \uXXXX, bytes that are no UTF-8 as U+FFFD. Returns
// whether text went on beyond them.
bool AppendVisible(std::string &out, std::string_view text, std::size_t characters)
{
    const char *const end = text.data() + text.size();
    const char *run = text.data(); // the start of what goes out as it stands
    const char *at = run;
    while (at != end && characters > 0) {
        // What stands for itself, as digits and names do, without decoding.
        const std::size_t most = std::min(static_cast<std::size_t>(end - at), characters);
        const char *const plain = at + ShowingItself(std::string_view(at, most));
        characters -= static_cast<std::size_t>(plain - at);
        at = plain;
        if (at == end || characters == 0)
            break;
        --characters;
        const utf8::Decoded c = utf8::DecodeFirst(std::string_view(at, static_cast<std::size_t>(end - at)));
        if (c.valid && c.ch != '\\' && !IsControl(c.ch) && !IsInvisible(c.ch)) {
            at += c.length;
            continue;
        }
        out.append(run, at);
        if (!c.valid)
            out += kReplacement;
        else if (c.ch == '\\')
            out += "\\\\";
        else
            AppendEscapedCode(out, c.ch);
        at += c.length;
        run = at;
    }
    out.append(run, at);
    return at != end;
}

// The whole characters within the first kRefusedBeyond bytes of a value
// that is longer, and the value itself otherwise.
std::string_view NamedStart(std::string_view value)
{
    if (value.size() <= kRefusedBeyond)
        return value;
    std::size_t end = 0;
    for (const utf8::Character &c : utf8::Characters(value)) {
        if (end + c.bytes.size() > kRefusedBeyond)
            break;
        end += c.bytes.size();
    }
    return value.substr(0, end);
}

void AppendJsonString(std::string &out, std::string_view text)
{
    out += '"';
    const char *run = text.data(); // the start of what goes out as it stands
    for (const utf8::Character &c : utf8::Characters(text)) {
        if (c.valid && c.ch != '"' && c.ch != '\\' && !IsControl(c.ch))
            continue;
        out.append(run, c.bytes.data());
        run = c.bytes.data() + c.bytes.size();
        if (!c.valid) {
            out += kReplacement;
            continue;
        }
        switch (c.ch) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: AppendEscapedCode(out, c.ch); break; // the other controls: C0, DEL, C1
        }
    }
    if (!text.empty())
        out.append(run, text.data() + text.size());
    out += '"';
}

struct Field {
    std::string_view name;
    std::string Shown::*text;
    // The name and the blanks up to the column the results start in (the
    // longest name and two blanks).
    std::string_view label;
};

constexpr std::array<Field, 5> kFields = {{
    {"decimal", &Shown::decimal, "decimal      "},
    {"binary", &Shown::binary, "binary       "},
    {"octal", &Shown::octal, "octal        "},
    {"hexadecimal", &Shown::hexadecimal, "hexadecimal  "},
    {"ascii", &Shown::ascii, "ascii        "},
}};

constexpr bool LabelsLineUp()
{
    std::size_t longest = 0;
    for (const Field &field : kFields)
        longest = std::max(longest, field.name.size());
    for (const Field &field : kFields) {
        if (field.label.size() != longest + 2 || field.label.substr(0, field.name.size()) != field.name
            || field.label.find_first_not_of(' ', field.name.size()) != std::string_view::npos)
            return false;
    }
    return true;
}
static_assert(LabelsLineUp(), "each label is its field's name and blanks up to the column of the results");

// The status of an empty value: a freshly opened window's, whose fields
// are all empty.
std::string_view StatusOf(const Shown &shown)
{
    return shown.outcome == Shown::Outcome::Unchanged ? status::kWelcome : shown.status;
}

} // namespace

void AppendPlain(std::string &out, InputKind kind, const Shown &shown)
{
    // Room for the lines as they stand, at once.
    std::size_t size = out.size();
    for (const Field &field : kFields)
        size += field.label.size() + (shown.*field.text).size() + 1;
    out.reserve(size);
    for (const Field &field : kFields) {
        std::string_view text = shown.*field.text;
        if (text.empty()) {
            out += field.name;
        } else {
            out += field.label;
            if (kind != InputKind::Text && text == status::kNoAscii)
                text.remove_prefix(1);
            AppendVisible(out, text, text.size());
        }
        out += '\n';
    }
}

void AppendJson(std::string &out, std::string_view value, const Shown &shown)
{
    const std::string_view named = NamedStart(value);
    out += "{\"value\": ";
    AppendJsonString(out, named);
    if (named.size() < value.size())
        out += ", \"value_cut\": true";
    if (shown.outcome == Shown::Outcome::Refused) {
        out += ", \"error\": ";
        AppendJsonString(out, shown.status);
    } else {
        for (const Field &field : kFields) {
            out += ", \"";
            out += field.name;
            out += "\": ";
            AppendJsonString(out, shown.*field.text);
        }
        out += ", \"status\": ";
        AppendJsonString(out, StatusOf(shown));
    }
    out += "}\n";
}

void AppendNamed(std::string &out, std::string_view value)
{
    if (AppendVisible(out, value, kNamedCharacters))
        out += "...";
}

} // namespace radixo::cli
