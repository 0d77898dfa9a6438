// The window's texts are Unicode; the conversion routines work on 8-bit
// texts in Windows-1252. These two cross between them. Private to
// main_window/.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace radixo {

// The 8-bit text of text, or nothing when one of its characters has no
// code in Windows-1252 (an emoji, "Ω").
std::optional<std::string> ToEightBit(const QString &text);

// The characters of an 8-bit text.
QString FromEightBit(std::string_view text);

} // namespace radixo
