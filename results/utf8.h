// UTF-8 read one character at a time, the one reader of the results rule
// and of the console program that lays its texts out.
#pragma once

#include <cstddef>
#include <string_view>

namespace radixo::utf8 {

// The character at the start of a text that is not empty: its code point
// and its length in bytes. For a sequence that is not well-formed (a stray
// or missing continuation byte, an overlong form, a surrogate, beyond
// U+10FFFF) valid is false and length is that of its maximal part that
// could begin a character, at least one byte: the part that one U+FFFD
// stands for, as Unicode recommends.
//   "A..." -> 'A', 1    "\xE2\x82\xAC" -> U+20AC, 3    "\xE2\x82A" -> invalid, 2
struct Decoded {
    char32_t ch = 0;
    std::size_t length = 1;
    bool valid = false;
};
Decoded DecodeFirst(std::string_view text);

} // namespace radixo::utf8
