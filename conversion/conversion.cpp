#include "conversion/conversion.h"

#include "conversion/arithmetic.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <array>
#include <cstring>
#include <limits>
#include <type_traits>

namespace radixo {

namespace {

constexpr int kMaxBase = 36;

// The characters of the digit values 0..35.
constexpr char kAlphabet[kMaxBase + 1] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// DigitChar and DigitValue, here where the routines below can inline them
// (a library built position-independent calls its exported functions
// through the symbol table: one call per digit).
char Digit(std::uint8_t d)
{
    return d < kMaxBase ? kAlphabet[d] : ' ';
}

// The digit value of every byte, looked up once per digit read.
constexpr std::array<std::uint8_t, 256> kDigitValues = [] {
    std::array<std::uint8_t, 256> values{};
    for (std::size_t c = 0; c < values.size(); ++c) {
        if (c >= '0' && c <= '9')
            values[c] = static_cast<std::uint8_t>(c - '0');
        else if (c >= 'A' && c <= 'Z')
            values[c] = static_cast<std::uint8_t>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'z')
            values[c] = static_cast<std::uint8_t>(c - 'a' + 10);
        else
            values[c] = 255;
    }
    return values;
}();

std::uint8_t ValueOfDigit(char c)
{
    return kDigitValues[static_cast<unsigned char>(c)];
}

int ClampBase(int base)
{
    if (base > kMaxBase)
        throw ConversionError();
    return base < 2 ? 2 : base;
}

const std::array<const char *, 32> kControlNames = {
    "NUL, null",
    "SOH, start of heading",
    "STX, start of text",
    "ETX, end of text",
    "EOT, end of transmission",
    "ENQ, enquiry",
    "ACK, acknowledge",
    "BEL, bell (signal)",
    "BS, back space",
    "HT, horizontal tabulation",
    "LF, line feed",
    "VT, vertical tabulator",
    "FF, form feed",
    "CR, carriage return",
    "SO, shift out",
    "SI, shift in",
    "DLE (SLE), data link escape",
    "DC1 (CS1), device control 1",
    "DC2, device control 2",
    "DC3, device control 3",
    "DC4, device control 4",
    "NAK, no acknowledge",
    "SYN, synchronisation",
    "ETB, end of transmission block",
    "CAN, cancel",
    "EM, end of medium",
    "SUB, substitude character",
    "ECS, escape",
    "FS, file separator",
    "GS, group separator",
    "RS, record separator",
    "US, unit separator",
};

// A whole, non-negative, finite Extended as significand * 2^shift: below
// 2^64 the value itself, shift 0; from 2^64 on, shift > 0 and bit 63 set.
struct WholeValue {
    std::uint64_t significand = 0;
    long shift = 0;
};

WholeValue Decompose(const Extended &x)
{
    using boost::multiprecision::isfinite;
    if (!isfinite(x) || x < 0)
        throw ConversionError();
    WholeValue w;
    if (x == 0)
        return w;

    int exponent = 0;
    const Extended fraction = frexp(x, &exponent); // x = fraction * 2^exponent, fraction in [0.5, 1)
    w.significand = ldexp(fraction, 64).convert_to<std::uint64_t>();
    w.shift = long{exponent} - 64;
    if (w.shift < 0) {
        if (w.shift <= -64)
            throw ConversionError(); // 0 < x < 1
        const auto dropped = static_cast<unsigned>(-w.shift);
        if ((w.significand & ((std::uint64_t{1} << dropped) - 1)) != 0)
            throw ConversionError(); // has a fractional part
        w.significand >>= dropped;
        w.shift = 0;
    }
    return w;
}

int BitLength(std::uint64_t v)
{
    int n = 0;
    for (int half = 32; half > 0; half /= 2) {
        if (v >> half != 0) {
            v >>= half;
            n += half;
        }
    }
    return n + (v != 0 ? 1 : 0);
}

// The digits of every group of bitsPerDigit * kDigitsPerGroup<bitsPerDigit>
// bits, a byte's worth or nearly so: a table to copy them from, a group at
// a time.
template <int bitsPerDigit>
constexpr int kDigitsPerGroup = bitsPerDigit == 5 ? 1 : 8 / bitsPerDigit;

template <int bitsPerDigit>
struct DigitGroups {
    static constexpr int kDigits = kDigitsPerGroup<bitsPerDigit>;
    static constexpr int kBits = bitsPerDigit * kDigits;
    static constexpr std::size_t kGroups = std::size_t{1} << kBits;
    std::array<std::array<char, static_cast<std::size_t>(kDigits)>, kGroups> digits{};

    constexpr DigitGroups()
    {
        for (std::size_t group = 0; group < digits.size(); ++group) {
            for (int i = 0; i < kDigits; ++i) {
                const std::size_t d = (group >> (bitsPerDigit * (kDigits - 1 - i))) & ((1u << bitsPerDigit) - 1);
                digits[group][static_cast<std::size_t>(i)] = kAlphabet[d];
            }
        }
    }
};

template <int bitsPerDigit>
constexpr DigitGroups<bitsPerDigit> kDigitGroups{};

// Base 2^bitsPerDigit: each digit is a slice of the value's bits, most of
// which, far above 2^64, are the zeros below the significand. Only the
// digits that overlap the significand can be other than "0": the lowest of
// them takes the significand's low bits shifted up into it, the others are
// the significand's remaining bits, a group of digits at a time while
// higher bits follow, then a digit at a time up to the highest set bit.
template <int bitsPerDigit>
void SliceBits(const WholeValue &w, std::string &text)
{
    const long bitLength = BitLength(w.significand) + w.shift;
    const long digits = (bitLength + bitsPerDigit - 1) / bitsPerDigit;
    const std::uint64_t mask = (std::uint64_t{1} << bitsPerDigit) - 1;

    text.assign(static_cast<std::size_t>(digits), '0');
    const long zeros = w.shift / bitsPerDigit;
    char *digit = text.data() + (digits - zeros); // one past the next digit to write
    const auto into = static_cast<int>(w.shift - zeros * bitsPerDigit);
    // A slice of at most 5 bits is a digit value of every base: no range check.
    static_assert(bitsPerDigit <= 5);
    std::uint64_t rest = w.significand;
    if (into != 0) {
        *--digit = kAlphabet[(rest << into) & mask];
        rest >>= bitsPerDigit - into;
    }
    using Groups = DigitGroups<bitsPerDigit>;
    for (; rest >> Groups::kBits != 0; rest >>= Groups::kBits) {
        digit -= Groups::kDigits;
        std::memcpy(digit, kDigitGroups<bitsPerDigit>.digits[rest & (Groups::kGroups - 1)].data(),
                    static_cast<std::size_t>(Groups::kDigits));
    }
    for (; rest != 0; rest >>= bitsPerDigit)
        *--digit = kAlphabet[rest & mask];
}

// Below 2^64 other bases divide in machine integers. Radix is unsigned, or
// a std::integral_constant, whose divisor the compiler knows.
template <typename Radix>
void MachineDigitsBy(std::uint64_t v, Radix radix, std::string &text)
{
    char digits[64];
    char *const end = digits + sizeof digits;
    char *first = end;
    do {
        *--first = Digit(static_cast<std::uint8_t>(v % radix));
        v /= radix;
    } while (v != 0);
    text.assign(first, end);
}

void MachineDigits(std::uint64_t v, unsigned radix, std::string &text)
{
    if (radix == 10)
        return MachineDigitsBy(v, std::integral_constant<unsigned, 10>{}, text);
    MachineDigitsBy(v, radix, text);
}

// Above it they divide, exactly, on Boost's big integers: by the largest power
// of the base that fits one limb of those integers, a chunk of digits at a
// time, each chunk split into its digits by machine division. (Splitting
// the value in halves by square powers first gains nothing here: Boost's
// division by a long divisor is no faster per digit than by one limb.)
void DivideOut(const WholeValue &w, int base, std::string &text)
{
    using boost::multiprecision::cpp_int;
    using boost::multiprecision::limb_type;
    const auto radix = static_cast<limb_type>(base);
    limb_type chunk = radix;
    int chunkDigits = 1;
    while (chunk <= std::numeric_limits<limb_type>::max() / radix) {
        chunk *= radix;
        ++chunkDigits;
    }

    cpp_int x = w.significand;
    x <<= w.shift;
    const cpp_int divisor = chunk;
    cpp_int quotient;
    cpp_int remainder;
    std::string reversed;
    // The digits of one remainder, least significant first: an inner chunk
    // keeps its leading zeros, the leading chunk ends at its highest digit.
    const auto putDigits = [&](limb_type r, bool inner) {
        for (int i = 0; inner ? i < chunkDigits : r != 0; ++i) {
            reversed.push_back(Digit(static_cast<std::uint8_t>(r % radix)));
            r /= radix;
        }
    };
    while (x >= divisor) {
        divide_qr(x, divisor, quotient, remainder);
        putDigits(remainder.convert_to<limb_type>(), true);
        x.swap(quotient);
    }
    putDigits(x.convert_to<limb_type>(), false);
    text.assign(reversed.rbegin(), reversed.rend());
}

// The digits of BaseToValue still to read once the machine integers would
// overflow: the text's front part, read from its end, on top of the sum
// reached so far (below 2^64) and a weight below 2^64: the next digit's
// own, or, where timesRadix, the last digit's, which the reading
// multiplies by the radix first, rounded as every later weight is.
struct Rest {
    std::string_view digits;
    unsigned radix = 10;
    std::uint64_t sum = 0;
    std::uint64_t weight = 1;
    bool timesRadix = false;
};

Extended ReadPortably(const Rest &rest)
{
    using boost::multiprecision::isinf;
    Extended weight = rest.weight;
    if (rest.timesRadix)
        weight = weight * rest.radix;
    Extended sum = rest.sum;
    for (auto it = rest.digits.rbegin(); it != rest.digits.rend(); ++it) {
        const unsigned d = ValueOfDigit(*it);
        if (d >= rest.radix)
            throw ConversionError();
        // A zero digit adds an exact zero: skipping the product changes nothing.
        if (d != 0) {
            sum = weight * d + sum;
            if (isinf(sum))
                throw ConversionError();
        }
        weight = weight * rest.radix;
        if (isinf(weight))
            throw ConversionError();
    }
    return sum;
}

#if RADIXO_HAS_X87

// The x87 control word for the reading: precision control at 64 bits (the
// Extended significand), rounding to nearest, every exception masked (an
// overflow gives infinity, which the reading checks). Other systems and
// other code may leave 53-bit precision (Windows does) or another rounding
// behind, so the reading sets the word itself and puts the caller's back.
// A caller that has unmasked an exception gets its whole x87 environment
// back, the exception flags included: a flag the reading raised would
// otherwise trap at the caller's next x87 instruction.
class X87Extended {
public:
    X87Extended()
    {
        __asm__ __volatile__("fnstcw %0" : "=m"(saved_) : : "memory");
        const auto wanted = static_cast<std::uint16_t>((saved_ & ~kFields) | kExtendedNearest);
        if (wanted == saved_)
            return;
        restore_ = (saved_ & kExceptionMasks) == kExceptionMasks ? Restore::ControlWord : Restore::Environment;
        if (restore_ == Restore::Environment)
            __asm__ __volatile__("fnstenv %0" : "=m"(environment_) : : "memory");
        __asm__ __volatile__("fldcw %0" : : "m"(wanted) : "memory");
    }
    ~X87Extended()
    {
        if (restore_ == Restore::ControlWord)
            __asm__ __volatile__("fldcw %0" : : "m"(saved_) : "memory");
        else if (restore_ == Restore::Environment)
            __asm__ __volatile__("fldenv %0" : : "m"(environment_) : "memory");
    }
    X87Extended(const X87Extended &) = delete;
    X87Extended &operator=(const X87Extended &) = delete;

private:
    // The six exception masks (bits 0-5), precision control (8-9) and
    // rounding control (10-11); bits 6-7 and 12-15 stay as they are.
    static constexpr std::uint16_t kExceptionMasks = 0x003F;
    static constexpr std::uint16_t kFields = 0x0F3F;
    static constexpr std::uint16_t kExtendedNearest = 0x033F; // all masked, 64 bits, nearest
    enum class Restore { Nothing, ControlWord, Environment };
    std::uint16_t saved_ = 0;
    Restore restore_ = Restore::Nothing;
    unsigned char environment_[28]; // fnstenv's 32-bit protected-mode layout, the largest
};

// The reading on long double. Kept out of line, and called only while an
// X87Extended lives, so that none of its arithmetic can be moved to where
// the caller's control word holds: the conversions of the machine
// integers too, since a value of 2^63 or more reaches long double through
// a rounded addition. Overflow needs no test on every digit: a sum or a
// weight that overflowed stays infinite (a zero digit times an infinite
// weight gives NaN, but the weight is then infinite), and nothing
// overflows at an earlier digit than the weight does.
[[gnu::noinline]] long double ReadOnX87(const Rest &rest)
{
    const long double radix = rest.radix;
    long double weight = static_cast<long double>(rest.weight);
    if (rest.timesRadix)
        weight = weight * radix;
    long double sum = static_cast<long double>(rest.sum);
    for (auto it = rest.digits.rbegin(); it != rest.digits.rend(); ++it) {
        const unsigned d = ValueOfDigit(*it);
        if (d >= rest.radix)
            throw ConversionError();
        sum = weight * static_cast<long double>(d) + sum;
        weight = weight * radix;
    }
    if (!(weight <= std::numeric_limits<long double>::max()) || !(sum <= std::numeric_limits<long double>::max()))
        throw ConversionError();
    return sum;
}

// A finite, whole, non-negative long double as Extended, from its bits:
// the 64-bit significand with its integer bit, then the biased exponent.
// No x87 arithmetic: the bits are copied from memory.
Extended FromX87(long double v)
{
    std::uint64_t significand = 0;
    std::uint16_t exponent = 0;
    unsigned char bytes[sizeof v];
    std::memcpy(bytes, &v, sizeof v);
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&exponent, bytes + sizeof significand, sizeof exponent);
    if (significand == 0)
        return Extended(0);
    return ldexp(Extended(significand), int{exponent} - 16383 - 63);
}

// The value is made Extended, and so leaves the x87 registers, while the
// reading's control word still holds: the caller's environment, where it
// is put back whole, marks every register empty.
Extended ReadWithX87(const Rest &rest)
{
    const X87Extended rules;
    return FromX87(ReadOnX87(rest));
}

#endif

} // namespace

namespace detail {

Extended BaseToValueWith(Arithmetic arithmetic, std::string_view text, int base)
{
    base = ClampBase(base);
    const auto radix = static_cast<unsigned>(base);

    // The lowest digits, as long as their products and sums stay below
    // 2^64, are summed in machine integers: every product, sum and weight is
    // then a whole number below 2^64, which Extended holds exactly, so the
    // reading goes on from the very values it would have reached itself.
    // The sum of the digits below a weight is less than that weight, so only
    // the last digit whose weight fits, where the weight times the radix
    // would not, can overflow; a text that ends with that digit is read
    // without going on (its last weight, the one never used, overflows no
    // 80-bit value).
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    Rest rest;
    rest.radix = radix;
    std::size_t end = text.size();
    for (; end > 0; --end) {
        const unsigned d = ValueOfDigit(text[end - 1]);
        if (d >= radix)
            throw ConversionError();
        if (rest.weight > kMax / radix) {
            if (d <= (kMax - rest.sum) / rest.weight) {
                rest.sum += d * rest.weight;
                rest.timesRadix = true;
                --end;
            }
            break;
        }
        rest.sum += d * rest.weight;
        rest.weight *= radix;
    }
    if (end == 0)
        return Extended(rest.sum);
    rest.digits = text.substr(0, end);
#if RADIXO_HAS_X87
    if (arithmetic == Arithmetic::X87)
        return ReadWithX87(rest);
#else
    static_cast<void>(arithmetic);
#endif
    return ReadPortably(rest);
}

} // namespace detail

std::uint8_t DigitValue(char c)
{
    return ValueOfDigit(c);
}

char DigitChar(std::uint8_t d)
{
    return Digit(d);
}

Extended BaseToValue(std::string_view text, int base)
{
    return detail::BaseToValueWith(detail::kHasX87 ? detail::Arithmetic::X87 : detail::Arithmetic::Portable, text,
                                   base);
}

void ValueToBase(int base, const Extended &x, std::string &digits)
{
    base = ClampBase(base);
    const WholeValue w = Decompose(x);
    if (w.significand == 0) {
        digits.assign(1, '0');
        return;
    }
    switch (base) {
    case 2: return SliceBits<1>(w, digits);
    case 4: return SliceBits<2>(w, digits);
    case 8: return SliceBits<3>(w, digits);
    case 16: return SliceBits<4>(w, digits);
    case 32: return SliceBits<5>(w, digits);
    default: break;
    }
    if (w.shift == 0)
        MachineDigits(w.significand, static_cast<unsigned>(base), digits);
    else
        DivideOut(w, base, digits);
}

std::string ValueToBase(int base, const Extended &x)
{
    std::string digits;
    ValueToBase(base, x, digits);
    return digits;
}

std::string AsciiName(const Extended &v)
{
    const Extended rounded = round(v);
    if (!(rounded >= 0 && rounded <= 255))
        return {};
    const int code = rounded.convert_to<int>();
    if (code < 32)
        return kControlNames[static_cast<std::size_t>(code)];
    return std::string(1, static_cast<char>(code));
}

} // namespace radixo
