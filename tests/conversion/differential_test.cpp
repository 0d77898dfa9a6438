// BaseToValue against the same digit loop on the hardware's 80-bit format,
// and ValueToBase against an exact integer read-back, on seeded random
// digit strings. A failure prints the base and the text that disagree, and
// the seed and count that replay it.
//
// The environment can set both, to replay a failure or to run longer:
//   RADIXO_TEST_SEED   the seed (default 20261222); the three tests draw
//                      from it, from it + 1 and from it + 2
//   RADIXO_TEST_COUNT  the number of cases of every test (by default
//                      100000, 400 and 20000; the second test's cases are
//                      texts of up to 16383 digits and cost the most)
#include "conversion/conversion.h"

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

namespace {

using radixo::BaseToValue;
using radixo::ConversionError;
using radixo::Extended;
using radixo::ValueToBase;
using boost::multiprecision::cpp_int;

constexpr bool kNativeIsExtended = std::numeric_limits<long double>::digits == 64
    && std::numeric_limits<long double>::max_exponent == 16384;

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
class Differential : public testing::Test {
protected:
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

// The longest text whose weights stay finite in this base.
std::size_t LengthLimit(int base)
{
    long double weight = 1;
    std::size_t n = 0;
    while (!std::isinf(weight = static_cast<long double>(base) * weight))
        ++n;
    return n;
}

class DigitStrings {
public:
    explicit DigitStrings(std::uint64_t seed) : random_(seed) {}

    int Base() { return Uniform(2, 36); }
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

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

void ExpectSameRead(const std::string &text, int base)
{
    const std::optional<long double> native = NativeRead(text, base);
    const std::optional<Extended> ours = OurRead(text, base);
    ASSERT_EQ(native.has_value(), ours.has_value())
        << "base " << base << ", " << text.size() << " characters: \"" << text << '"';
    if (native) {
        ASSERT_EQ(Extended(*native), *ours)
            << "base " << base << ": \"" << text << "\"\nnative " << Extended(*native)
            << "\nours   " << *ours;
    }
}

TEST_F(Differential, ReadsLikeTheHardwareOnShortTexts)
{
    if (!kNativeIsExtended)
        GTEST_SKIP() << "long double is not the 80-bit extended format here";
    Start(0, 100000);
    if (HasFatalFailure())
        return;
    DigitStrings strings(seed_);
    for (int i = 0; i < count_; ++i) {
        const int base = strings.Base();
        ExpectSameRead(strings.Make(base, static_cast<std::size_t>(strings.Uniform(1, 80))), base);
        if (HasFatalFailure())
            return;
    }
}

TEST_F(Differential, ReadsLikeTheHardwareUpToTheOverflowLimits)
{
    if (!kNativeIsExtended)
        GTEST_SKIP() << "long double is not the 80-bit extended format here";
    Start(1, 400);
    if (HasFatalFailure())
        return;
    DigitStrings strings(seed_);
    for (int i = 0; i < count_; ++i) {
        const int base = i % 4 == 0 ? 2 : i % 4 == 1 ? 10 : strings.Base();
        const std::size_t limit = LengthLimit(base);
        // Half of them on the limit's neighbours, half anywhere below it.
        const std::size_t length = i % 2 == 0
            ? limit - 2 + static_cast<std::size_t>(strings.Uniform(0, 3))
            : static_cast<std::size_t>(strings.Uniform(81, static_cast<int>(limit)));
        ExpectSameRead(strings.Make(base, length), base);
        if (HasFatalFailure())
            return;
    }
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
