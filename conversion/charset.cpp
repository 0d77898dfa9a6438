#include "conversion/conversion.h"

#include <array>

namespace radixo {

namespace {

// The characters of the codes 0x80..0x9F, where Windows-1252 differs from
// Latin-1: 27 printable characters, and for the five codes it leaves
// unassigned the C1 controls of the same number, so that every code has a
// character and the mapping is one-to-one.
constexpr std::array<char32_t, 32> kCharactersOf80To9F = {
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178',
};

} // namespace

char32_t CodeToUnicode(std::uint8_t code)
{
    if (code >= 0x80 && code <= 0x9F)
        return kCharactersOf80To9F[code - 0x80u];
    return code;
}

std::optional<std::uint8_t> UnicodeToCode(char32_t ch)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return static_cast<std::uint8_t>(ch);
    for (std::size_t i = 0; i < kCharactersOf80To9F.size(); ++i) {
        if (kCharactersOf80To9F[i] == ch)
            return static_cast<std::uint8_t>(0x80 + i);
    }
    return std::nullopt;
}

} // namespace radixo
