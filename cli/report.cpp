#include "cli/report.h"

#include "results/status_texts.h"

#include <array>

namespace radixo::cli {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// One character of UTF-8 at the start of text (not empty): its code point
// and length, or, for an ill-formed sequence, valid = false and the length
// of its maximal part that could begin a character (at least one byte).
struct Decoded {
    char32_t ch = 0;
    std::size_t length = 1;
    bool valid = false;
};

Decoded DecodeOne(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return {lead, 1, true};
    std::size_t following = 0;
    char32_t ch = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        following = 1;
        ch = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        following = 2;
        ch = lead & 0x0Fu;
        if (lead == 0xE0)
            low = 0xA0; // no overlong form
        if (lead == 0xED)
            high = 0x9F; // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        following = 3;
        ch = lead & 0x07u;
        if (lead == 0xF0)
            low = 0x90; // no overlong form
        if (lead == 0xF4)
            high = 0x8F; // nothing above U+10FFFF
    } else {
        return {};
    }
    std::size_t length = 1;
    for (std::size_t k = 0; k < following; ++k, ++length) {
        if (length >= text.size())
            return {0, length, false};
        const auto byte = static_cast<unsigned char>(text[length]);
        if (byte < low || byte > high)
            return {0, length, false};
        ch = (ch << 6) | (byte & 0x3Fu);
        low = 0x80;
        high = 0xBF;
    }
    return {ch, length, true};
}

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
        const Decoded decoded = DecodeOne(text);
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
        const Decoded decoded = DecodeOne(text);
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
            out += text; // the rule's texts are UTF-8 already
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
        const Decoded decoded = DecodeOne(value);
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
