// What the window shows when memory runs out while an input is converted:
// each allocation that the rule makes for an input fails in turn, and the
// status line names the failure of the machine, never wrong input. A test
// program of its own, since it replaces the allocator of the whole program.
#include "results/results.h"
#include "results/status_texts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <ostream>
#include <string>
#include <string_view>

namespace {

// The allocations that may still succeed before one fails; negative: all do.
long g_allocationsLeft = -1;

} // namespace

void *operator new(std::size_t size)
{
    if (g_allocationsLeft == 0)
        throw std::bad_alloc();
    if (g_allocationsLeft > 0)
        --g_allocationsLeft;
    if (void *block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

// GCC sees free() take what new gave, not that this is the new.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void operator delete(void *block) noexcept
{
    std::free(block);
}

void operator delete(void *block, std::size_t) noexcept
{
    std::free(block);
}

namespace {

using radixo::InputKind;
using radixo::Shown;

struct Case {
    const char *name;
    InputKind kind;
    std::string input;
};

// A case prints by name when a check fails.
void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

std::string CaseName(const testing::TestParamInfo<Case> &info)
{
    return info.param.name;
}

class OutOfMemoryTest : public testing::TestWithParam<Case> {};

TEST_P(OutOfMemoryTest, NamesTheMachinesFailure)
{
    const Case &c = GetParam();
    // A first run, with memory: the allocations it makes, and the tables
    // the rule fills once.
    constexpr long kPlenty = 1000000;
    g_allocationsLeft = kPlenty;
    const Shown converted = radixo::Show(c.kind, c.input);
    const long allocations = kPlenty - g_allocationsLeft;
    g_allocationsLeft = -1;
    ASSERT_EQ(converted.outcome, Shown::Outcome::Converted);
    ASSERT_GT(allocations, 0);

    for (long failing = 0; failing < allocations; ++failing) {
        SCOPED_TRACE("allocation " + std::to_string(failing) + " of " + std::to_string(allocations) + " fails");
        g_allocationsLeft = failing;
        const Shown shown = radixo::Show(c.kind, c.input);
        g_allocationsLeft = -1;
        EXPECT_EQ(shown.outcome, Shown::Outcome::Refused);
        EXPECT_EQ(shown.status, radixo::FactsOf(c.kind).no_memory);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, OutOfMemoryTest,
    testing::Values(
        // The longest decimal input, 4932 ones: its binary digits are the
        // largest result a number gives.
        Case{"LongestDecimal", InputKind::Decimal, std::string(4932, '1')},
        // Short results fit in the strings themselves: these are long
        // enough to need memory.
        Case{"HexadecimalInLowerCase", InputKind::Hexadecimal, "ffffffffffffffff"},
        Case{"BinaryBeyondAscii", InputKind::Binary, "100000000"},
        // The longest text: the listings of its codes are the largest
        // results of all.
        Case{"LongestText", InputKind::Text, std::string(10000, 'A')},
        Case{"TextOutsideAscii", InputKind::Text, "\xC3\xA9\xE2\x82\xAC"}),
    CaseName);

} // namespace
