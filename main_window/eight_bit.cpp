/*
 * Carries text between QString and 8-bit strings one character at a time; a single character
 * without a code fails the whole text.
 */
#include "main_window/eight_bit_p.h"

#include "conversion/conversion.h"

#include <QList>

namespace radixo {

std::optional<std::string> ToEightBit(const QString &text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    // UCS-4 joins a surrogate pair into one character, so it is looked up whole.
    for (const char32_t ch : text.toUcs4()) {
        const std::optional<std::uint8_t> code = UnicodeToCode(ch);
        if (!code)
            return std::nullopt;
        out.push_back(static_cast<char>(*code));
    }
    return out;
}

QString FromEightBit(std::string_view text)
{
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (const char c : text) {
        // Where char is signed, byte 0x80 would otherwise go in as -128, not 128.
        const char32_t ch = CodeToUnicode(static_cast<std::uint8_t>(c));
        out.append(QChar(static_cast<char16_t>(ch))); // every code maps into the BMP
    }
    return out;
}

} // namespace radixo
