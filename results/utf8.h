// UTF-8, the encoding of every text that the results rule takes and gives
// and that radixo-convert reads and writes: one character decoded, one
// encoded, and a text walked character by character. Ill-formed bytes are
// read as Unicode recommends, each maximal part that could begin a
// character standing for one U+FFFD.
#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

namespace radixo::utf8 {

// The character at the start of a text that is not empty: its code point
// and its length in bytes. For a sequence that is not well-formed (a stray
// or missing continuation byte, an overlong form, a surrogate, beyond
// U+10FFFF) valid is false and length is that of its maximal part that
// could begin a character, at least one byte.
//   "A..." -> 'A', 1    "\xE2\x82\xAC" -> U+20AC, 3    "\xE2\x82A" -> invalid, 2
struct Decoded {
    char32_t ch = 0;
    std::size_t length = 1;
    bool valid = false;
};
Decoded DecodeFirst(std::string_view text);

// Appends the UTF-8 of ch, a Unicode scalar value (no surrogate, at most
// U+10FFFF): one byte below U+0080, up to four beyond U+FFFF.
void Append(std::string &out, char32_t ch);

// One piece of a text: a character, or an ill-formed part (valid false, ch
// 0) that one U+FFFD stands for; bytes are its bytes in the text.
struct Character {
    char32_t ch = 0;
    std::string_view bytes;
    bool valid = false;
};

// The pieces of a text, first to last, each one's bytes following the
// last one's: for (const utf8::Character c : utf8::Characters(text)) ...
class Characters {
public:
    explicit Characters(std::string_view text) : text_(text) {}

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Character;
        using difference_type = std::ptrdiff_t;
        using pointer = const Character *;
        using reference = const Character &;

        explicit Iterator(std::string_view rest) : rest_(rest) { Decode(); }
        const Character &operator*() const { return current_; }
        const Character *operator->() const { return &current_; }
        Iterator &operator++()
        {
            rest_.remove_prefix(current_.bytes.size());
            Decode();
            return *this;
        }
        bool operator==(const Iterator &other) const { return rest_.size() == other.rest_.size(); }
        bool operator!=(const Iterator &other) const { return !(*this == other); }

    private:
        void Decode()
        {
            if (rest_.empty()) {
                current_ = {};
                return;
            }
            const auto lead = static_cast<unsigned char>(rest_[0]);
            if (lead < 0x80) { // ASCII, without a call
                current_ = {lead, rest_.substr(0, 1), true};
                return;
            }
            const Decoded decoded = DecodeFirst(rest_);
            current_ = {decoded.ch, rest_.substr(0, decoded.length), decoded.valid};
        }

        std::string_view rest_;
        Character current_;
    };

    Iterator begin() const { return Iterator(text_); }
    Iterator end() const { return Iterator(text_.substr(text_.size())); }

private:
    std::string_view text_;
};

// The length of a text in UTF-16 code units, as a text field counts it:
// one for each character, two for one beyond U+FFFF. Bytes that are not
// well-formed count as what they look like: a byte that is no continuation
// byte one, a continuation byte none.
std::size_t Utf16Length(std::string_view text);

} // namespace radixo::utf8
