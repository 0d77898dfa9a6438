/*
 * Converts between UTF-8 bytes and code points and counts a text's UTF-16 length without decoding
 * it. DecodeFirst checks every byte and, even on failure, reports a length of at least one, so a
 * walk over a text always moves on. Append and Utf16Length check nothing and go by value ranges
 * and bit patterns alone.
 */
#include "results/utf8.h"

namespace radixo::utf8 {

Decoded DecodeFirst(std::string_view text)
{
    // The text must hold at least one byte: this read comes before any look at the size.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return {lead, 1, true};
    std::size_t following = 0;
    char32_t ch = 0;
    // The range allowed for the next byte only. Some lead bytes narrow it for the first
    // continuation byte, and the loop widens it again after that one.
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
        // The offending byte stays out of length, since it may begin a character itself: after E2
        // 82 41 the length is 2 and reading resumes at 41.
        if (byte < low || byte > high)
            return {0, length, false};
        // Six bits join per byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
        ch = (ch << 6) | (byte & 0x3Fu);
        low = 0x80;
        high = 0xBF;
    }
    return {ch, length, true};
}

void Append(std::string &out, char32_t ch)
{
    if (ch < 0x80) {
        out.push_back(static_cast<char>(ch));
    } else if (ch < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else if (ch < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    }
}

std::size_t Utf16Length(std::string_view text)
{
    std::size_t units = 0;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if ((b & 0xC0) != 0x80)
            ++units; // a character's first byte
        if (b >= 0xF0)
            ++units; // four bytes: a surrogate pair
    }
    return units;
}

} // namespace radixo::utf8
