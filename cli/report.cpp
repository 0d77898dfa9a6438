#include "cli/report.h"

#include "results/status_texts.h"
#include "results/utf8.h"

#include <array>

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

// At most `characters` characters of text, a backslash as \\, a control or
// invisible character as \uXXXX, bytes that are no UTF-8 as U+FFFD. Returns
// whether text went on beyond them.
bool AppendVisible(std::string &out, std::string_view text, std::size_t characters)
{
    if (text.empty())
        return false;
    const char *run = text.data(); // the start of what goes out as it stands
    const char *end = text.data() + text.size();
    for (const utf8::Character &c : utf8::Characters(text)) {
        if (characters == 0) {
            end = c.bytes.data();
            break;
        }
        --characters;
        if (c.valid && c.ch != '\\' && !IsControl(c.ch) && !IsInvisible(c.ch))
            continue;
        out.append(run, c.bytes.data());
        run = c.bytes.data() + c.bytes.size();
        if (!c.valid)
            out += kReplacement;
        else if (c.ch == '\\')
            out += "\\\\";
        else
            AppendEscapedCode(out, c.ch);
    }
    out.append(run, end);
    return end != text.data() + text.size();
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
};

constexpr std::array<Field, 5> kFields = {{
    {"decimal", &Shown::decimal},
    {"binary", &Shown::binary},
    {"octal", &Shown::octal},
    {"hexadecimal", &Shown::hexadecimal},
    {"ascii", &Shown::ascii},
}};

// The column the results start in: the longest name and two blanks.
constexpr std::size_t kResultColumn = 13;

// The status of an empty value: a freshly opened window's, whose fields
// are all empty.
std::string_view StatusOf(const Shown &shown)
{
    return shown.outcome == Shown::Outcome::Unchanged ? status::kWelcome : shown.status;
}

} // namespace

void AppendPlain(std::string &out, InputKind kind, const Shown &shown)
{
    for (const Field &field : kFields) {
        std::string_view text = shown.*field.text;
        out += field.name;
        if (!text.empty()) {
            out.append(kResultColumn - field.name.size(), ' ');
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
