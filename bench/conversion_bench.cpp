// Reading and writing numbers at 20 digits and at each base's length limit,
// side by side with the same digit loop on the hardware's long double and
// with GMP's radix conversion where GMP is installed (an outside yardstick;
// the program does not use it). Prints Google Benchmark's table, then the
// ratios.
//
// Every benchmark runs in rounds (repetitions), the rounds of all of them
// shuffled into one another, so that each sees the same machine; the table
// and the ratios give the median round. The native loop looks its digits
// up inline, as BaseToValue does; the same loop calling DigitValue out of
// line stands beside it for comparison with earlier figures.
// Run by hand: build/bench/bench/conversion_bench (Google Benchmark's flags
// override the rounds set here).
#include "conversion/arithmetic.h"
#include "conversion/conversion.h"

#include <benchmark/benchmark.h>
#if defined(RADIXO_BENCH_WITH_GMP)
#include <gmp.h>
#endif

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

struct Case {
    int base;
    std::size_t length;
};

// 20 digits stay below 2^64 in every base here; 25 decimal digits lie above
// it, where base 10 needs exact big-integer division.
const std::vector<Case> kCases = {
    {2, 20}, {8, 20}, {10, 20}, {16, 20}, {10, 25},
    {2, 16383}, {8, 5461}, {10, 4932}, {16, 4095},
};

std::string Digits(const Case &c)
{
    std::mt19937 random(static_cast<unsigned>(c.base * 100000 + static_cast<int>(c.length)));
    std::string text(c.length, '0');
    for (char &ch : text)
        ch = radixo::DigitChar(static_cast<std::uint8_t>(random() % static_cast<unsigned>(c.base)));
    text[0] = '1'; // the largest weight overflows anyway; keep the value below it
    return text;
}

// The digit lookup of radixo::DigitValue, here where the compiler can
// inline it into the loop, as it does in BaseToValue. main() checks that
// the two agree on every byte.
inline std::uint8_t InlineDigitValue(char c)
{
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    if (c >= '0' && c <= '9')
        return static_cast<std::uint8_t>(c - '0');
    if (c >= 'A' && c <= 'Z')
        return static_cast<std::uint8_t>(c - 'A' + 10);
    return 255;
}

// BaseToValue's loop on long double, with the lookup given.
template <std::uint8_t (*Lookup)(char)>
long double NativeRead(const std::string &text, int base)
{
    long double weight = 1;
    long double sum = 0;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        const int d = Lookup(*it);
        if (d > base - 1)
            throw radixo::ConversionError();
        sum = static_cast<long double>(d) * weight + sum;
        weight = static_cast<long double>(base) * weight;
        if (std::isinf(sum) || std::isinf(weight))
            throw radixo::ConversionError();
    }
    return sum;
}

#if defined(RADIXO_BENCH_WITH_GMP)
class Mpz {
public:
    Mpz() { mpz_init(value_); }
    ~Mpz() { mpz_clear(value_); }
    Mpz(const Mpz &) = delete;
    Mpz &operator=(const Mpz &) = delete;
    mpz_ptr get() { return value_; }

private:
    mpz_t value_;
};
#endif

std::string Name(const char *routine, const char *who, const Case &c)
{
    return std::string(routine) + "/" + who + "/base" + std::to_string(c.base) + "/"
        + std::to_string(c.length);
}

void Register()
{
    for (const Case &c : kCases) {
        const std::string text = Digits(c);
        benchmark::RegisterBenchmark(Name("BaseToValue", "ours", c).c_str(), [=](benchmark::State &s) {
            for (auto _ : s)
                benchmark::DoNotOptimize(radixo::BaseToValue(text, c.base));
        });
        benchmark::RegisterBenchmark(Name("BaseToValue", "portable", c).c_str(), [=](benchmark::State &s) {
            for (auto _ : s) {
                benchmark::DoNotOptimize(
                    radixo::detail::BaseToValueWith(radixo::detail::Arithmetic::Portable, text, c.base));
            }
        });
        benchmark::RegisterBenchmark(Name("BaseToValue", "native", c).c_str(), [=](benchmark::State &s) {
            for (auto _ : s)
                benchmark::DoNotOptimize(NativeRead<InlineDigitValue>(text, c.base));
        });
        benchmark::RegisterBenchmark(Name("BaseToValue", "native-call", c).c_str(), [=](benchmark::State &s) {
            for (auto _ : s)
                benchmark::DoNotOptimize(NativeRead<radixo::DigitValue>(text, c.base));
        });
#if defined(RADIXO_BENCH_WITH_GMP)
        benchmark::RegisterBenchmark(Name("BaseToValue", "gmp", c).c_str(), [=](benchmark::State &s) {
            Mpz z;
            for (auto _ : s) {
                mpz_set_str(z.get(), text.c_str(), c.base);
                benchmark::DoNotOptimize(z.get());
            }
        });
#endif

        const radixo::Extended value = radixo::BaseToValue(text, c.base);
        benchmark::RegisterBenchmark(Name("ValueToBase", "ours", c).c_str(), [=](benchmark::State &s) {
            for (auto _ : s)
                benchmark::DoNotOptimize(radixo::ValueToBase(c.base, value));
        });
        benchmark::RegisterBenchmark(Name("ValueToBase", "into", c).c_str(), [=](benchmark::State &s) {
            std::string digits;
            for (auto _ : s) {
                radixo::ValueToBase(c.base, value, digits);
                benchmark::DoNotOptimize(digits.data());
            }
        });
#if defined(RADIXO_BENCH_WITH_GMP)
        benchmark::RegisterBenchmark(Name("ValueToBase", "gmp", c).c_str(), [=](benchmark::State &s) {
            // The same whole value, as GMP holds it.
            Mpz z;
            mpz_set_str(z.get(), radixo::ValueToBase(16, value).c_str(), 16);
            std::string out(mpz_sizeinbase(z.get(), c.base) + 2, '\0');
            for (auto _ : s) {
                mpz_get_str(out.data(), -c.base, z.get());
                benchmark::DoNotOptimize(out.data());
            }
        });
#endif
    }
}

// Keeps each benchmark's median time per iteration for the ratio table.
class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> nanoseconds;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                nanoseconds[run.run_name.str()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

void PrintRatios(const Collector &collector)
{
    const auto at = [&](const std::string &name) {
        const auto it = collector.nanoseconds.find(name);
        return it == collector.nanoseconds.end() ? std::nan("") : it->second;
    };
#if !defined(RADIXO_BENCH_WITH_GMP)
    std::printf("\nGMP was not found when this was built: its columns read nan.");
#endif
    std::printf("\nMedian rounds; ours: BaseToValue as it reads (on the x87 unit where there is one),"
                "\nportable: on the portable type; native: the loop with the lookup inline,"
                "\nnative-call: with DigitValue called out of line (the former anchor).\n");
    std::printf("%-24s %10s %11s %10s %7s %12s %7s %10s %7s\n", "case", "ours ns", "portable ns", "native ns",
                "ratio", "native-call", "ratio", "gmp ns", "ratio");
    for (const Case &c : kCases) {
        const double ours = at(Name("BaseToValue", "ours", c));
        const double portable = at(Name("BaseToValue", "portable", c));
        const double native = at(Name("BaseToValue", "native", c));
        const double call = at(Name("BaseToValue", "native-call", c));
        const double gmp = at(Name("BaseToValue", "gmp", c));
        std::printf("%-24s %10.0f %11.0f %10.0f %6.2fx %12.0f %6.2fx %10.0f %6.2fx\n",
                    ("BaseToValue b" + std::to_string(c.base) + " n" + std::to_string(c.length)).c_str(),
                    ours, portable, native, ours / native, call, ours / call, gmp, ours / gmp);
    }
    std::printf("\nValueToBase: ours returns a new text, into writes into one kept from round to round.\n");
    std::printf("%-24s %10s %11s %10s %7s\n", "case", "ours ns", "into ns", "gmp ns", "ratio");
    for (const Case &c : kCases) {
        const double ours = at(Name("ValueToBase", "ours", c));
        const double into = at(Name("ValueToBase", "into", c));
        const double gmp = at(Name("ValueToBase", "gmp", c));
        std::printf("%-24s %10.0f %11.0f %10.0f %6.2fx\n",
                    ("ValueToBase b" + std::to_string(c.base) + " n" + std::to_string(c.length)).c_str(),
                    ours, into, gmp, ours / gmp);
    }
}

} // namespace

int main(int argc, char **argv)
{
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        if (InlineDigitValue(ch) != radixo::DigitValue(ch)) {
            std::fprintf(stderr, "the benchmark's digit lookup differs from DigitValue at %d\n", c);
            return 1;
        }
    }
    Register();
    // Rounds shuffled into one another, medians only; flags given on the
    // command line come after these and win.
    std::string defaults[] = {"--benchmark_repetitions=15", "--benchmark_enable_random_interleaving=true",
                              "--benchmark_report_aggregates_only=true", "--benchmark_min_time=0.05"};
    std::vector<char *> args{argv[0]};
    for (std::string &flag : defaults)
        args.push_back(flag.data());
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    PrintRatios(collector);
    benchmark::Shutdown();
}
