#include "results/results.h"

#include "conversion/conversion.h"
#include "results/status_texts.h"
#include "results/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <iterator>
#include <new>
#include <optional>

namespace radixo {

namespace {

constexpr bool InOrderOfKinds()
{
    for (std::size_t i = 0; i < std::size(kInputKinds); ++i) {
        if (static_cast<std::size_t>(kInputKinds[i].kind) != i)
            return false;
    }
    return std::size(kInputKinds) == static_cast<std::size_t>(InputKind::Text) + 1;
}
static_assert(InOrderOfKinds(), "kInputKinds holds one row for each kind, in the order of InputKind");

// "0" fill on the left to a multiple of `group` digits: "101" -> "0101".
void ZeroFill(std::string &digits, std::size_t group)
{
    const std::size_t fill = (group - digits.size() % group) % group;
    digits.insert(0, fill, '0');
}

// The characters of an 8-bit text, in UTF-8.
void AppendEightBit(std::string &out, std::string_view eightBit)
{
    for (const char c : eightBit)
        utf8::Append(out, CodeToUnicode(static_cast<std::uint8_t>(c)));
}

// The 8-bit codes of a UTF-8 text, or nothing where it is not well-formed
// or holds a character without a code.
std::optional<std::string> EightBitCodes(std::string_view text)
{
    std::string codes;
    codes.reserve(text.size());
    for (const utf8::Character &character : utf8::Characters(text)) {
        const std::optional<std::uint8_t> code =
            character.valid ? UnicodeToCode(character.ch) : std::optional<std::uint8_t>();
        if (!code)
            return std::nullopt;
        codes.push_back(static_cast<char>(*code));
    }
    return codes;
}

// The listing of one code in one notation: its digits and ".", in a slot
// as wide as the widest code's, so that a text's listing copies a whole
// slot for each character and moves on by the code's own size.
struct CodeText {
    static constexpr std::size_t kSlot = 9; // "11111111."
    std::array<char, kSlot> text{};
    std::size_t size = 0;
};

// The four listings of every 8-bit code, made once, and the sizes of the
// longest of each.
struct CodeTexts {
    CodeText decimal, binary, octal, hexadecimal;
};

struct CodeTable {
    std::array<CodeTexts, 256> codes;
    CodeTexts longest;
};

const CodeTable &Codes()
{
    static const CodeTable table = [] {
        CodeTable t;
        const auto set = [](CodeText &slot, CodeText &longest, std::string digits) {
            digits += '.';
            std::copy(digits.begin(), digits.end(), slot.text.begin());
            slot.size = digits.size();
            longest.size = std::max(longest.size, slot.size);
        };
        for (std::size_t c = 0; c < t.codes.size(); ++c) {
            const Extended value(static_cast<unsigned>(c));
            std::string binary = ValueToBase(2, value);
            ZeroFill(binary, 8);
            CodeTexts &texts = t.codes[c];
            set(texts.decimal, t.longest.decimal, ValueToBase(10, value));
            set(texts.binary, t.longest.binary, binary);
            set(texts.octal, t.longest.octal, ValueToBase(8, value));
            set(texts.hexadecimal, t.longest.hexadecimal, ValueToBase(16, value));
        }
        return t;
    }();
    return table;
}

// The listing of every code of codes in one notation, into listing: a
// slot copied and a pointer moved for each code.
void List(std::string &listing, std::string_view codes, CodeText CodeTexts::*notation)
{
    const CodeTable &table = Codes();
    // Room for a whole slot after the last code's listing.
    listing.resize((table.longest.*notation).size * codes.size() + CodeText::kSlot);
    char *at = listing.data();
    for (const char c : codes) {
        const CodeText &text = table.codes[static_cast<std::uint8_t>(c)].*notation;
        std::memcpy(at, text.text.data(), CodeText::kSlot);
        at += text.size;
    }
    listing.resize(static_cast<std::size_t>(at - listing.data()));
}

void Refuse(Shown &shown, std::string_view status)
{
    for (std::string *field : {&shown.decimal, &shown.binary, &shown.octal, &shown.hexadecimal, &shown.ascii})
        field->clear();
    shown.outcome = Shown::Outcome::Refused;
    shown.status = status;
}

// A digit of a base is an ASCII letter or digit, so a byte of any other
// character, or of malformed UTF-8, is no digit for BaseToValue: the digits
// are read as they stand, without decoding.
void ShowNumber(InputKind kind, std::string_view input, Shown &shown)
{
    // Longer than the base reads, an input overflows whatever it holds:
    // failing on the length alone spares reading a long text to fail.
    if (input.size() > LongestInput(kind))
        return Refuse(shown, status::kWrongInput);
    const int base = FactsOf(kind).base;
    try {
        const Extended value = BaseToValue(input, base);

        // Every notation is written from the one value read, in exact digits;
        // the input's own notation shows the input itself.
        const auto write = [&](std::string &field, InputKind fieldKind) {
            if (fieldKind == kind)
                field.assign(input);
            else
                ValueToBase(FactsOf(fieldKind).base, value, field);
        };
        write(shown.decimal, InputKind::Decimal);
        write(shown.binary, InputKind::Binary);
        ZeroFill(shown.binary, 4);
        write(shown.octal, InputKind::Octal);
        write(shown.hexadecimal, InputKind::Hexadecimal);
        if (kind == InputKind::Hexadecimal) {
            for (char &c : shown.hexadecimal) {
                if (c >= 'a' && c <= 'f')
                    c = static_cast<char>(c - 'a' + 'A');
            }
        }

        // The character comes from the value itself; its exact decimal digits
        // would read back as the same value.
        shown.ascii.clear();
        if (value < 256)
            AppendEightBit(shown.ascii, AsciiName(value));
        else
            shown.ascii.assign(status::kNoAscii);

        shown.outcome = Shown::Outcome::Converted;
        shown.status = shown.decimal.size() > 19 ? status::kRounding : FactsOf(kind).entered;
    } catch (const std::bad_alloc &) {
        Refuse(shown, FactsOf(kind).no_memory);
    } catch (const std::exception &) {
        // A digit that is not one of the base, an overflow, and whatever else
        // fails alike.
        Refuse(shown, status::kWrongInput);
    }
}

void ShowText(std::string_view input, Shown &shown)
{
    const std::size_t longest = LongestInput(InputKind::Text);
    // No character takes more than 3 bytes per UTF-16 code unit: only a text
    // of up to three times the limit needs counting.
    // The window's text input counts UTF-16 code units; bytes that are no
    // UTF-8 (refused anyway) count as utf8::Utf16Length counts them.
    if (input.size() > longest && (input.size() > kRefusedBeyond || utf8::Utf16Length(input) > longest))
        return Refuse(shown, status::kTextTooLong);
    try {
        const std::optional<std::string> codes = EightBitCodes(input);
        if (!codes)
            return Refuse(shown, status::kNoAscii);

        List(shown.decimal, *codes, &CodeTexts::decimal);
        List(shown.binary, *codes, &CodeTexts::binary);
        List(shown.octal, *codes, &CodeTexts::octal);
        List(shown.hexadecimal, *codes, &CodeTexts::hexadecimal);
        shown.ascii.assign(input);
        shown.outcome = Shown::Outcome::Converted;
        shown.status = FactsOf(InputKind::Text).entered;
    } catch (const std::exception &) {
        // Memory running out included.
        Refuse(shown, status::kNoAscii);
    }
}

} // namespace

void Show(InputKind kind, std::string_view input, Shown &shown)
{
    if (input.empty()) {
        Refuse(shown, {});
        shown.outcome = Shown::Outcome::Unchanged;
        return;
    }
    if (kind == InputKind::Text)
        ShowText(input, shown);
    else
        ShowNumber(kind, input, shown);
}

Shown Show(InputKind kind, std::string_view input)
{
    Shown shown;
    Show(kind, input, shown);
    return shown;
}

} // namespace radixo
