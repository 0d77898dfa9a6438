// BaseToValue on the x87 unit reads what the portable arithmetic reads
// whatever control word the caller left: 53-bit precision (as Windows
// sets it), 24-bit, another rounding, exceptions unmasked. Afterwards the
// caller's word is back, and no exception is left pending that would trap
// at the caller's next x87 instruction.
#include "conversion/arithmetic.h"
#include "conversion/conversion.h"
#include "tests/conversion/x87_control.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

#if RADIXO_HAS_X87

using radixo::ConversionError;
using radixo::Extended;
using radixo::detail::Arithmetic;
using radixo::detail::BaseToValueWith;

struct Text {
    std::string digits;
    int base;
};

// Texts whose reading rounds above 2^53 and 2^64, at the length limits, and
// two that fail past the machine-integer start (an overflow, a non-digit).
std::vector<Text> Texts()
{
    std::vector<Text> texts = {
        {"18446744073709551617", 10},        // 2^64 + 1: a tie, to even
        {"18446744073709551619", 10},        // 2^64 + 3: a tie, up
        {"36893488147419103252", 10},        {"99999999999999999999", 10},
        {"10000000000000000000000000000", 10}, {"FFFFFFFFFFFFFFFFF", 16},
        {std::string(70, '1'), 2},           {std::string(4932, '9'), 10},
        {std::string(4095, 'F'), 16},        {std::string(16383, '1'), 2},
        {"1" + std::string(4932, '0'), 10},  // the weight overflows
        {"x" + std::string(25, '7'), 10},    // no digit, read past 2^64
        {"ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", 36},
    };
    std::mt19937_64 random(87);
    for (int i = 0; i < 300; ++i) {
        const int base = 2 + static_cast<int>(random() % 35);
        std::string digits(20 + random() % 200, '0');
        for (char &c : digits)
            c = radixo::DigitChar(static_cast<std::uint8_t>(random() % static_cast<unsigned>(base)));
        texts.push_back({digits, base});
    }
    return texts;
}

std::optional<Extended> Read(Arithmetic arithmetic, const Text &text)
{
    try {
        return BaseToValueWith(arithmetic, text.digits, text.base);
    } catch (const ConversionError &) {
        return std::nullopt;
    }
}

TEST(X87Control, ReadsAsThePortableTypeWhateverTheCallerLeft)
{
    using radixo::test::X87ControlWord;
    using radixo::test::X87StatusWord;
    struct Caller { std::uint16_t word; const char *what; };
    const std::vector<Caller> callers = {
        {0x037F, "the 80-bit rules already"},
        {0x027F, "53-bit precision, as Windows leaves it"},
        {0x007F, "24-bit precision"},
        {0x0F7F, "rounding toward zero"},
        {0x077F, "rounding down"},
        {0x0B7F, "rounding up"},
        {0x0377, "overflow unmasked"},
        {0x0272, "53-bit, invalid operation, division by zero and overflow unmasked"},
    };
    const std::vector<Text> texts = Texts();
    std::vector<std::optional<Extended>> portable;
    for (const Text &text : texts)
        portable.push_back(Read(Arithmetic::Portable, text));
    ASSERT_FALSE(portable[10].has_value());
    ASSERT_FALSE(portable[11].has_value());

    for (const Caller &caller : callers) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            std::optional<Extended> hardware;
            std::uint16_t control = 0;
            std::uint16_t status = 0;
            {
                const radixo::test::ScopedX87ControlWord left(caller.word);
                hardware = Read(Arithmetic::X87, texts[i]);
                control = X87ControlWord();
                status = X87StatusWord();
            }
            const Text &text = texts[i];
            const std::string shown = text.digits.size() > 40 ? text.digits.substr(0, 40) + "..." : text.digits;
            ASSERT_EQ(control, caller.word) << caller.what << ": the caller's word is not back after \"" << shown
                                            << "\" in base " << text.base;
            ASSERT_EQ(status & ~caller.word & 0x3F, 0)
                << caller.what << ": an unmasked exception is pending after \"" << shown << '"';
            ASSERT_EQ(hardware.has_value(), portable[i].has_value())
                << caller.what << ": base " << text.base << ", \"" << shown << '"';
            if (hardware) {
                ASSERT_EQ(*hardware, *portable[i]) << caller.what << ": base " << text.base << ", \"" << shown
                                                   << "\"\nx87      " << *hardware << "\nportable " << *portable[i];
            }
        }
    }
}

#else

TEST(X87Control, ReadsAsThePortableTypeWhateverTheCallerLeft)
{
    GTEST_SKIP() << "no x87 arithmetic in this build: BaseToValue reads on the portable type alone";
}

#endif

} // namespace
