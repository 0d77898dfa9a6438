#include "results/results.h"

#include "conversion/conversion.h"
#include "results/status_texts.h"
#include "results/utf8.h"

#include <array>
#include <cstdint>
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

// The four listings of every 8-bit code, made once: a text's listing then
// costs one append per character and notation.
struct CodeTexts {
    std::string decimal, binary, octal, hexadecimal;
};

const CodeTexts &CodeTextsOf(std::uint8_t code)
{
    static const std::array<CodeTexts, 256> table = [] {
        std::array<CodeTexts, 256> texts;
        for (std::size_t c = 0; c < texts.size(); ++c) {
            const Extended value(static_cast<unsigned>(c));
            CodeTexts &t = texts[c];
            t.decimal = ValueToBase(10, value) + '.';
            t.binary = ValueToBase(2, value);
            ZeroFill(t.binary, 8);
            t.binary += '.';
            t.octal = ValueToBase(8, value) + '.';
            t.hexadecimal = ValueToBase(16, value) + '.';
        }
        return texts;
    }();
    return table[code];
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
                field = ValueToBase(FactsOf(fieldKind).base, value);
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

        shown.decimal.clear();
        shown.binary.clear();
        shown.octal.clear();
        shown.hexadecimal.clear();
        shown.decimal.reserve(4 * codes->size());
        shown.binary.reserve(9 * codes->size());
        shown.octal.reserve(4 * codes->size());
        shown.hexadecimal.reserve(3 * codes->size());
        for (const char c : *codes) {
            const CodeTexts &texts = CodeTextsOf(static_cast<std::uint8_t>(c));
            shown.decimal += texts.decimal;
            shown.binary += texts.binary;
            shown.octal += texts.octal;
            shown.hexadecimal += texts.hexadecimal;
        }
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
