// The two arithmetics BaseToValue can read with: the portable Extended
// everywhere, and where the processor has the 80-bit format itself (the
// x87 unit of x86 and x86-64, with GCC or Clang, whose long double it is)
// that hardware, which gives the same roundings many times faster.
// BaseToValue takes the hardware where there is one. For conversion.cpp
// and the tests that hold the two together; nothing else needs this.
#pragma once

#include "conversion/conversion.h"

#include <string_view>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__) && __LDBL_MANT_DIG__ == 64
#define RADIXO_HAS_X87 1
#else
#define RADIXO_HAS_X87 0
#endif

namespace radixo::detail {

enum class Arithmetic {
    Portable, // Extended, in software
    X87,      // the x87 unit, its precision and rounding set for the call
};

// Whether this build has the x87 arithmetic; without it, X87 reads on the
// portable type.
inline constexpr bool kHasX87 = RADIXO_HAS_X87 != 0;

// BaseToValue, on the given arithmetic.
Extended BaseToValueWith(Arithmetic arithmetic, std::string_view text, int base);

} // namespace radixo::detail
