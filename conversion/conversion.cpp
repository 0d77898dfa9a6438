#include "conversion/conversion.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <array>
#include <limits>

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

std::uint8_t ValueOfDigit(char c)
{
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    if (c >= '0' && c <= '9')
        return static_cast<std::uint8_t>(c - '0');
    if (c >= 'A' && c <= 'Z')
        return static_cast<std::uint8_t>(c - 'A' + 10);
    return 255;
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

// Base 2^bitsPerDigit: each digit is a slice of the value's bits, most of
// which, far above 2^64, are the zeros below the significand.
std::string SliceBits(const WholeValue &w, int bitsPerDigit)
{
    const long bitLength = BitLength(w.significand) + w.shift;
    const long digits = (bitLength + bitsPerDigit - 1) / bitsPerDigit;
    const std::uint64_t mask = (std::uint64_t{1} << bitsPerDigit) - 1;

    std::string text(static_cast<std::size_t>(digits), '0');
    char *const lastDigit = &text.back();
    // Only the digits that overlap the significand can be other than "0".
    const long first = w.shift / bitsPerDigit;
    for (long j = first; j < digits; ++j) {
        const long q = j * bitsPerDigit - w.shift; // digit's lowest bit, in the significand
        std::uint64_t d = 0;
        if (q >= 0)
            d = q < 64 ? (w.significand >> q) & mask : 0;
        else
            d = (w.significand << -q) & mask;
        *(lastDigit - j) = Digit(static_cast<std::uint8_t>(d));
    }
    return text;
}

// Other bases divide, exactly, on Boost's big integers: by the largest power
// of the base that fits one limb of those integers, a chunk of digits at a
// time, each chunk split into its digits by machine division. (Splitting
// the value in halves by square powers first gains nothing here: Boost's
// division by a long divisor is no faster per digit than by one limb.)
std::string DivideOut(const WholeValue &w, int base)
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
    return std::string(reversed.rbegin(), reversed.rend());
}

} // namespace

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
    base = ClampBase(base);
    const auto radix = static_cast<unsigned>(base);
    using boost::multiprecision::isinf;

    // The lowest digits, as long as the next weight stays below 2^64, are
    // summed in machine integers: there every product, sum and weight is a
    // whole number below 2^64, which Extended holds exactly, so the loop
    // below goes on from the very values it would have reached itself.
    std::uint64_t lowSum = 0;
    std::uint64_t lowWeight = 1;
    auto it = text.rbegin();
    for (; it != text.rend() && lowWeight <= std::numeric_limits<std::uint64_t>::max() / radix; ++it) {
        const unsigned d = ValueOfDigit(*it);
        if (d >= radix)
            throw ConversionError();
        lowSum += d * lowWeight;
        lowWeight *= radix;
    }

    Extended weight = lowWeight;
    Extended sum = lowSum;
    for (; it != text.rend(); ++it) {
        const unsigned d = ValueOfDigit(*it);
        if (d >= radix)
            throw ConversionError();
        // A zero digit adds an exact zero: skipping the product changes nothing.
        if (d != 0) {
            sum = weight * d + sum;
            if (isinf(sum))
                throw ConversionError();
        }
        weight = weight * radix;
        if (isinf(weight))
            throw ConversionError();
    }
    return sum;
}

std::string ValueToBase(int base, const Extended &x)
{
    base = ClampBase(base);
    const WholeValue w = Decompose(x);
    if (w.significand == 0)
        return "0";
    switch (base) {
    case 2: return SliceBits(w, 1);
    case 4: return SliceBits(w, 2);
    case 8: return SliceBits(w, 3);
    case 16: return SliceBits(w, 4);
    case 32: return SliceBits(w, 5);
    default: return DivideOut(w, base);
    }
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
