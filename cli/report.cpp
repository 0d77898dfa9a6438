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

void AppendEscapedCode(std::string &out, unsigned code)
{
    constexpr std::string_view kHex = "0123456789abcdef";
    out += "\\u00";
    out += kHex[(code >> 4) & 0xFu];
    out += kHex[code & 0xFu];
}

void AppendJsonString(std::string &out, std::string_view text)
{
    out += '"';
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text[0]);
        if (byte >= 0x20 && byte < 0x7F) {
            if (byte == '"' || byte == '\\')
                out += '\\';
            out += static_cast<char>(byte);
            text.remove_prefix(1);
            continue;
        }
        if (byte < 0x80) {
            switch (byte) {
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: AppendEscapedCode(out, byte); break; // the other C0 controls and DEL
            }
            text.remove_prefix(1);
            continue;
        }
        const utf8::Decoded decoded = utf8::DecodeFirst(text);
        if (!decoded.valid)
            out += kReplacement;
        else if (decoded.ch <= 0x9F)
            AppendEscapedCode(out, static_cast<unsigned>(decoded.ch)); // C1 controls
        else
            out.append(text.substr(0, decoded.length));
        text.remove_prefix(decoded.length);
    }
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

// text (valid UTF-8, as the rule gives it) with its control characters as
// \u00XX: a line end in a text cannot break the five lines apart, nor an
// escape sequence reach the terminal.
void AppendShowable(std::string &out, std::string_view text)
{
    while (!text.empty()) {
        std::size_t plain = 0; // printable ASCII, as digits and names are
        while (plain < text.size() && text[plain] >= 0x20 && text[plain] < 0x7F)
            ++plain;
        out.append(text.substr(0, plain));
        text.remove_prefix(plain);
        if (text.empty())
            break;
        const utf8::Decoded decoded = utf8::DecodeFirst(text);
        if (decoded.valid && IsControl(decoded.ch))
            AppendEscapedCode(out, static_cast<unsigned>(decoded.ch));
        else
            out.append(text.substr(0, decoded.length));
        text.remove_prefix(decoded.length);
    }
}

} // namespace

void AppendValidUtf8(std::string &out, std::string_view text)
{
    while (!text.empty()) {
        std::size_t ascii = 0;
        while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80)
            ++ascii;
        out.append(text.substr(0, ascii));
        text.remove_prefix(ascii);
        if (text.empty())
            break;
        const utf8::Decoded decoded = utf8::DecodeFirst(text);
        out.append(decoded.valid ? text.substr(0, decoded.length) : kReplacement);
        text.remove_prefix(decoded.length);
    }
}

void AppendPlain(std::string &out, const Shown &shown)
{
    for (const Field &field : kFields) {
        const std::string &text = shown.*field.text;
        out += field.name;
        if (!text.empty()) {
            out.append(kResultColumn - field.name.size(), ' ');
            AppendShowable(out, text);
        }
        out += '\n';
    }
}

void AppendJson(std::string &out, std::string_view value, const Shown &shown)
{
    out += "{\"value\": ";
    AppendJsonString(out, value);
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
    std::size_t characters = 0;
    for (; !value.empty() && characters < kNamedCharacters; ++characters) {
        const utf8::Decoded decoded = utf8::DecodeFirst(value);
        if (!decoded.valid)
            out += kReplacement;
        else if (IsControl(decoded.ch))
            AppendEscapedCode(out, static_cast<unsigned>(decoded.ch));
        else
            out.append(value.substr(0, decoded.length));
        value.remove_prefix(decoded.length);
    }
    if (!value.empty())
        out += "...";
}

} // namespace radixo::cli
