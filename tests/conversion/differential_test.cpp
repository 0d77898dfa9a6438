// BaseToValue against the same digit loop on the hardware's 80-bit format,
// on both its arithmetics (the portable type and, where there is one, the
// x87 unit), and ValueToBase against an exact integer read-back, on seeded
// random digit strings. A failure prints the base and the text that
// disagree, and the seed and count that replay it. Where long double is
// some other format, the hardware's reads are checked through a digest of
// them recorded on x86.
//
// The environment can set both, to replay a failure or to run longer:
//   RADIXO_TEST_SEED   the seed (default 20261222); the three seeded tests
//                      draw from it, from it + 1 and from it + 2
//   RADIXO_TEST_COUNT  the number of cases of every seeded test (by default
//                      100000, 400 and 20000; the second test's cases are
//                      texts of up to 16383 digits and cost the most)
// The digest test always reads the default texts.
#include "conversion/arithmetic.h"
#include "conversion/conversion.h"
#include "tests/conversion/x87_control.h"

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using radixo::BaseToValue;
using radixo::ConversionError;
using radixo::Extended;
using radixo::ValueToBase;
using radixo::detail::Arithmetic;
using boost::multiprecision::cpp_int;

constexpr bool kNativeIsExtended = std::numeric_limits<long double>::digits == 64
    && std::numeric_limits<long double>::max_exponent == 16384;

// Why a test that reads against the hardware cannot run here: what long
// double is instead of the 80-bit format.
std::string NativeIsNotExtended()
{
    using Native = std::numeric_limits<long double>;
    std::ostringstream why;
    why << "long double here is ";
    if (Native::digits == 53 && Native::max_exponent == 1024)
        why << "IEEE binary64, the same as double";
    else if (Native::digits == 113 && Native::max_exponent == 16384)
        why << "IEEE binary128 (113-bit significand)";
    else
        why << "a " << Native::digits << "-bit significand with exponents up to " << Native::max_exponent;
    why << ", not the 80-bit extended format (64-bit significand), so there is no hardware to read against";
    return why.str();
}

constexpr std::uint64_t kSeed = 20261222;

// A whole number from min to max from the environment, or nothing when the
// variable is unset or empty. Any other value sets error: a test would
// rather fail than pass on its default.
std::optional<std::uint64_t> FromEnvironment(const char *name, std::uint64_t min, std::uint64_t max,
                                             std::string &error)
{
    const char *text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return std::nullopt;
    char *end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (errno != 0 || *end != '\0' || *text < '0' || *text > '9' || value < min || value > max) {
        std::ostringstream message;
        message << name << "=\"" << text << "\" is no whole number from " << min << " to " << max;
        error = message.str();
        return std::nullopt;
    }
    return value;
}

// Each test takes its seed and number of cases here; every failure after
// that prints them.
// The test's own loop on long double runs under the 80-bit rules set here,
// not under whatever the process started with.
class Differential : public testing::Test {
protected:
#if RADIXO_HAS_X87
    void SetUp() override { rules_.emplace(radixo::test::kExtendedNearest); }
    void TearDown() override { rules_.reset(); }
#endif

    void Start(std::uint64_t offset, int defaultCount)
    {
        std::string error;
        const std::uint64_t seed =
            FromEnvironment("RADIXO_TEST_SEED", 0, std::numeric_limits<std::uint64_t>::max(), error)
                .value_or(kSeed);
        const auto count = FromEnvironment("RADIXO_TEST_COUNT", 1, std::numeric_limits<int>::max(), error);
        if (!error.empty())
            FAIL() << error;
        seed_ = seed + offset;
        count_ = count ? static_cast<int>(*count) : defaultCount;
        std::ostringstream replay;
        replay << "replay with RADIXO_TEST_SEED=" << seed << " RADIXO_TEST_COUNT=" << count_
               << " (this test draws from seed " << seed_ << ')';
        trace_.emplace(__FILE__, __LINE__, replay.str());
    }

    std::uint64_t seed_ = 0;
    int count_ = 0;

private:
    std::optional<testing::ScopedTrace> trace_;
#if RADIXO_HAS_X87
    std::optional<radixo::test::ScopedX87ControlWord> rules_;
#endif
};

// The reading loop written out on long double, checking every product, sum
// and weight for overflow; nothing for a text that does not convert.
std::optional<long double> NativeRead(const std::string &text, int base)
{
    long double weight = 1;
    long double sum = 0;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        const int d = radixo::DigitValue(*it);
        if (d > base - 1)
            return std::nullopt;
        const long double product = static_cast<long double>(d) * weight;
        sum = product + sum;
        weight = static_cast<long double>(base) * weight;
        if (std::isinf(product) || std::isinf(sum) || std::isinf(weight))
            return std::nullopt;
    }
    return sum;
}

std::optional<Extended> OurRead(const std::string &text, int base)
{
    try {
        return BaseToValue(text, base);
    } catch (const ConversionError &) {
        return std::nullopt;
    }
}

std::optional<Extended> ReadWith(Arithmetic arithmetic, const std::string &text, int base)
{
    try {
        return radixo::detail::BaseToValueWith(arithmetic, text, base);
    } catch (const ConversionError &) {
        return std::nullopt;
    }
}

// The longest text whose weights stay finite in this base, in the 80-bit
// format whatever long double is, so that every machine draws the same texts.
std::size_t LengthLimit(int base)
{
    using boost::multiprecision::isinf;
    Extended weight = 1;
    std::size_t n = 0;
    while (!isinf(weight = weight * base))
        ++n;
    return n;
}

class DigitStrings {
public:
    explicit DigitStrings(std::uint64_t seed) : random_(seed) {}

    int Base() { return Uniform(2, 36); }
    // Not std::uniform_int_distribution, whose draws differ between
    // standard libraries: every machine is to read the same texts. (The
    // remainder's bias is below 2^-32 for these ranges.)
    int Uniform(int lo, int hi)
    {
        const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
        return lo + static_cast<int>(random_() % span);
    }

    // Random digits in one of several arrangements that stress rounding:
    // uniform digits, leading zeros, runs of the smallest and largest digit
    // (long runs of ones and zeros in the significand), sparse digits among
    // zeros (wide gaps between the exponents of sum and product), or the
    // largest digit throughout.
    std::string Make(int base, std::size_t length)
    {
        std::string text(length, '0');
        const char top = radixo::DigitChar(static_cast<std::uint8_t>(base - 1));
        switch (Uniform(0, 4)) {
        case 0:
            for (char &c : text)
                c = Digit(base);
            break;
        case 1: {
            const auto zeros = static_cast<std::size_t>(Uniform(0, static_cast<int>(length)));
            for (std::size_t i = zeros; i < length; ++i)
                text[i] = Digit(base);
            break;
        }
        case 2: {
            char run = top;
            for (std::size_t i = 0; i < length;) {
                auto n = static_cast<std::size_t>(Uniform(1, 70));
                for (; n > 0 && i < length; --n, ++i)
                    text[i] = run;
                run = run == top ? '0' : top;
            }
            break;
        }
        case 3:
            for (char &c : text)
                if (Uniform(0, 15) == 0)
                    c = Digit(base);
            break;
        default:
            text.assign(length, top);
            break;
        }
        if (Uniform(0, 7) == 0) // lower case where letters occur
            for (char &c : text)
                if (c >= 'A' && c <= 'Z')
                    c = static_cast<char>(c - 'A' + 'a');
        return text;
    }

private:
    char Digit(int base) { return radixo::DigitChar(static_cast<std::uint8_t>(Uniform(0, base - 1))); }

    std::mt19937_64 random_;
};

// BaseToValue as it stands, and on each of its arithmetics.
void ExpectSameRead(const std::string &text, int base)
{
    const std::optional<long double> native = NativeRead(text, base);
    struct Reading { const char *name; std::optional<Extended> value; };
    const Reading readings[] = {
        {"BaseToValue", OurRead(text, base)},
        {"portable", ReadWith(Arithmetic::Portable, text, base)},
        {"x87", ReadWith(Arithmetic::X87, text, base)},
    };
    for (const Reading &ours : readings) {
        ASSERT_EQ(native.has_value(), ours.value.has_value())
            << ours.name << ": base " << base << ", " << text.size() << " characters: \"" << text << '"';
        if (native) {
            ASSERT_EQ(Extended(*native), *ours.value)
                << ours.name << ": base " << base << ": \"" << text << "\"\nnative " << Extended(*native)
                << "\nours   " << *ours.value;
        }
    }
}

struct Text {
    std::string digits;
    int base = 10;
};

// The texts of the two tests that read against the hardware: short ones of
// 1 to 80 digits in any base, and long ones up to the overflow limits.
constexpr int kShortTexts = 100000;
constexpr int kLongTexts = 400;

Text ShortText(DigitStrings &strings)
{
    const int base = strings.Base();
    return {strings.Make(base, static_cast<std::size_t>(strings.Uniform(1, 80))), base};
}

// The i-th long text: a quarter of them in base 2, a quarter in base 10;
// half of them on the limit's neighbours, half anywhere below it.
Text LongText(DigitStrings &strings, int i)
{
    const int base = i % 4 == 0 ? 2 : i % 4 == 1 ? 10 : strings.Base();
    const std::size_t limit = LengthLimit(base);
    const std::size_t length = i % 2 == 0
        ? limit - 2 + static_cast<std::size_t>(strings.Uniform(0, 3))
        : static_cast<std::size_t>(strings.Uniform(81, static_cast<int>(limit)));
    return {strings.Make(base, length), base};
}

TEST_F(Differential, ReadsLikeTheHardwareOnShortTexts)
{
    if (!kNativeIsExtended)
        GTEST_SKIP() << NativeIsNotExtended();
    Start(0, kShortTexts);
    if (HasFatalFailure())
        return;
    DigitStrings strings(seed_);
    for (int i = 0; i < count_; ++i) {
        const Text text = ShortText(strings);
        ExpectSameRead(text.digits, text.base);
        if (HasFatalFailure())
            return;
    }
}

TEST_F(Differential, ReadsLikeTheHardwareUpToTheOverflowLimits)
{
    if (!kNativeIsExtended)
        GTEST_SKIP() << NativeIsNotExtended();
    Start(1, kLongTexts);
    if (HasFatalFailure())
        return;
    DigitStrings strings(seed_);
    for (int i = 0; i < count_; ++i) {
        const Text text = LongText(strings, i);
        ExpectSameRead(text.digits, text.base);
        if (HasFatalFailure())
            return;
    }
}

// FNV-1a over 64-bit words, a byte at a time from the low end, so that the
// digest does not depend on the machine's byte order.
class Digest {
public:
    void Add(std::uint64_t word)
    {
        for (int i = 0; i < 8; ++i, word >>= 8)
            hash_ = (hash_ ^ (word & 0xFF)) * 0x100000001B3;
    }
    // The value's exponent and 64-bit significand, or a mark for a text
    // that does not convert.
    void Add(const std::optional<Extended> &value)
    {
        Add(std::uint64_t{value.has_value()});
        if (!value)
            return;
        int exponent = 0;
        const Extended fraction = frexp(*value, &exponent);
        Add(static_cast<std::uint64_t>(exponent));
        Add(ldexp(fraction, 64).convert_to<std::uint64_t>());
    }
    std::string Hex() const
    {
        std::ostringstream text;
        text << "0x" << std::hex << std::uppercase << hash_;
        return text.str();
    }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325;
};

// What the 80-bit hardware reads from the texts of the two tests above,
// with their default seeds and counts (whatever the environment says), as
// one digest of every value. Where long double is the 80-bit format, the
// hardware reads them here, which keeps the recorded digest the
// hardware's, and the tests above compare BaseToValue with each of those
// reads. Every other machine must come to the same digest with
// BaseToValue alone; where it does not, the tests above, run on an x86
// machine, name the first text read differently.
TEST_F(Differential, ReadsWhatTheHardwareReadsOnEveryMachine)
{
    const std::string hardware = "0x86727DED1C410D9A";
    Digest digest;
    const auto read = [&digest](const Text &text) {
        if (kNativeIsExtended) {
            const std::optional<long double> value = NativeRead(text.digits, text.base);
            digest.Add(value ? std::optional<Extended>(*value) : std::nullopt);
        } else {
            digest.Add(OurRead(text.digits, text.base));
        }
    };
    DigitStrings shortTexts(kSeed);
    for (int i = 0; i < kShortTexts; ++i)
        read(ShortText(shortTexts));
    DigitStrings longTexts(kSeed + 1);
    for (int i = 0; i < kLongTexts; ++i)
        read(LongText(longTexts, i));

    EXPECT_EQ(digest.Hex(), hardware)
        << (kNativeIsExtended ? "the hardware reads these texts to another digest: were the texts changed?"
                              : "BaseToValue reads these texts to other values than the 80-bit hardware does");
}

// Reads digits in base with exact integers, independent of the routines.
cpp_int ReadExact(const std::string &digits, int base)
{
    cpp_int v = 0;
    for (char c : digits)
        v = v * base + radixo::DigitValue(c);
    return v;
}

void ExpectExactDigits(const Extended &x, int base)
{
    const std::string digits = ValueToBase(base, x);
    const std::string shown = digits.size() > 100 ? digits.substr(0, 100) + "..." : digits;
    ASSERT_FALSE(digits.empty());
    ASSERT_TRUE(digits == "0" || digits.front() != '0') << "leading zero in base " << base;
    for (char c : digits)
        ASSERT_LT(radixo::DigitValue(c), base) << "base " << base << ": \"" << shown << '"';
    ASSERT_EQ(digits.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
    ASSERT_EQ(ReadExact(digits, base), cpp_int(x)) << "base " << base << ": \"" << shown << '"';

    // Power-of-two bases read back exactly at every magnitude: the partial
    // sums never hold more bits than the value itself. Other bases do so
    // below 2^64, where every partial sum is exact.
    const bool exactRead = (base & (base - 1)) == 0 || x < ldexp(Extended(1), 64);
    if (exactRead) {
        ASSERT_EQ(BaseToValue(digits, base), x) << "base " << base << ": \"" << shown << '"';
    }
}

TEST_F(Differential, WritesExactDigitsInEveryBase)
{
    Start(2, 20000);
    if (HasFatalFailure())
        return;
    DigitStrings strings(seed_);
    int written = 0;
    for (int i = 0; i < count_; ++i) {
        const int base = strings.Base();
        const std::size_t length = i % 100 == 0
            ? static_cast<std::size_t>(strings.Uniform(81, static_cast<int>(LengthLimit(base))))
            : static_cast<std::size_t>(strings.Uniform(1, 80));
        const std::optional<Extended> x = OurRead(strings.Make(base, length), base);
        if (!x)
            continue;
        ExpectExactDigits(*x, strings.Base());
        ExpectExactDigits(*x, 1 << strings.Uniform(1, 5));
        ExpectExactDigits(*x, 10);
        if (HasFatalFailure())
            return;
        ++written;
    }
    EXPECT_GT(written, count_ / 20 * 19); // nearly every text converts
}

} // namespace

// The reading loop of BaseToValue's contract, step by step on Extended,
// with no shortcut: the reference for the machine-integer start of
// BaseToValue, on every machine.
std::optional<Extended> PlainRead(const std::string &text, int base)
{
    using boost::multiprecision::isinf;
    Extended weight = 1;
    Extended sum = 0;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        const int d = radixo::DigitValue(*it);
        if (d > base - 1)
            return std::nullopt;
        sum = weight * d + sum;
        weight = weight * base;
        if (isinf(sum) || isinf(weight))
            return std::nullopt;
    }
    return sum;
}

std::string DigitsOf(cpp_int v, int base)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), radixo::DigitChar(static_cast<std::uint8_t>(v % base)));
        v /= base;
    } while (v != 0);
    return digits;
}

// BaseToValue reads with machine integers while the sum and the weight stay
// below 2^64 and hands over to Extended at the first step that would reach
// it. Around that step, in every base: values and weights next to 2^64
// and to the base's powers there, with leading zeros, a larger leading
// digit and random digits in front, read as the plain loop reads them.
TEST(DifferentialHandOver, ReadsLikeThePlainLoopAround2To64)
{
    const cpp_int two64 = cpp_int(1) << 64;
    DigitStrings strings(kSeed + 3);
    int texts = 0;
    for (int base = 2; base <= 36; ++base) {
        cpp_int power = 1;
        while (power * base < two64)
            power *= base;
        std::vector<cpp_int> values = {two64 - 1, two64, two64 + 1, two64 - base, two64 / 2 - 1, two64 * base - 1,
                                       power - 1, power, power + 1, power * base - 1, power * base, power * 2 - 1};
        for (int i = 0; i < 20; ++i)
            values.push_back(two64 - 1 - cpp_int(strings.Uniform(0, 1 << 30)) * strings.Uniform(1, 1 << 30));
        for (const cpp_int &value : values) {
            const std::string digits = DigitsOf(value, base);
            const std::string top(1, radixo::DigitChar(static_cast<std::uint8_t>(base - 1)));
            for (const std::string &text :
                 {digits, "0" + digits, "00" + digits, top + digits, digits.substr(1), strings.Make(base, 3) + digits,
                  digits + strings.Make(base, 2)}) {
                const std::optional<Extended> plain = PlainRead(text, base);
                const std::optional<Extended> ours = OurRead(text, base);
                ++texts;
                ASSERT_EQ(plain.has_value(), ours.has_value()) << "base " << base << ": \"" << text << '"';
                if (plain) {
                    ASSERT_EQ(*plain, *ours) << "base " << base << ": \"" << text << "\"\nplain " << *plain
                                             << "\nours  " << *ours;
                }
            }
        }
    }
    EXPECT_GT(texts, 35 * 30);
}
