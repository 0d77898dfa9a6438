// The x87 control and status words, read and set directly: for the tests
// that read on the hardware under a control word of their own choosing.
// Only where conversion/arithmetic.h finds the x87 arithmetic.
#pragma once

#include "conversion/arithmetic.h"

#include <cstdint>

#if RADIXO_HAS_X87

namespace radixo::test {

// 64-bit precision, rounding to nearest, every exception masked: the
// word the 80-bit rules need, and what a freshly initialised unit holds.
inline constexpr std::uint16_t kExtendedNearest = 0x037F;

inline std::uint16_t X87ControlWord()
{
    std::uint16_t word = 0;
    __asm__ __volatile__("fnstcw %0" : "=m"(word) : : "memory");
    return word;
}

inline void SetX87ControlWord(std::uint16_t word)
{
    __asm__ __volatile__("fnclex\n\tfldcw %0" : : "m"(word) : "memory");
}

inline std::uint16_t X87StatusWord()
{
    std::uint16_t word = 0;
    __asm__ __volatile__("fnstsw %0" : "=m"(word) : : "memory");
    return word;
}

// The control word for as long as it lives, the one before after it.
class ScopedX87ControlWord {
public:
    explicit ScopedX87ControlWord(std::uint16_t word) : saved_(X87ControlWord()) { SetX87ControlWord(word); }
    ~ScopedX87ControlWord() { SetX87ControlWord(saved_); }
    ScopedX87ControlWord(const ScopedX87ControlWord &) = delete;
    ScopedX87ControlWord &operator=(const ScopedX87ControlWord &) = delete;

private:
    std::uint16_t saved_;
};

} // namespace radixo::test

#endif
