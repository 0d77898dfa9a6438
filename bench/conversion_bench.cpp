// Reading and writing numbers at 20 digits and at each base's length limit,
// side by side with the same digit loop on the hardware's long double and
// with GMP's radix conversion where GMP is installed (an outside yardstick;
// the program does not use it). Prints Google Benchmark's table, then the
// ratios. Run by hand: build/bench/bench/conversion_bench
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

long double NativeRead(const std::string &text, int base)
{
    long double weight = 1;
    long double sum = 0;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        const int d = radixo::DigitValue(*it);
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
        benchmark::RegisterBenchmark(Name("BaseToValue", "native", c).c_str(), [=](benchmark::State &s) {
            for (auto _ : s)
                benchmark::DoNotOptimize(NativeRead(text, c.base));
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

// Keeps each benchmark's time per iteration for the ratio table.
class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> nanoseconds;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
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
    std::printf("\n%-28s %12s %12s %8s %12s %8s\n", "case", "ours ns", "native ns", "ratio",
                "gmp ns", "ratio");
    for (const Case &c : kCases) {
        const double ours = at(Name("BaseToValue", "ours", c));
        const double native = at(Name("BaseToValue", "native", c));
        const double gmp = at(Name("BaseToValue", "gmp", c));
        std::printf("%-28s %12.0f %12.0f %7.2fx %12.0f %7.2fx\n",
                    ("BaseToValue b" + std::to_string(c.base) + " n" + std::to_string(c.length)).c_str(),
                    ours, native, ours / native, gmp, ours / gmp);
    }
    for (const Case &c : kCases) {
        const double ours = at(Name("ValueToBase", "ours", c));
        const double gmp = at(Name("ValueToBase", "gmp", c));
        std::printf("%-28s %12.0f %12s %8s %12.0f %7.2fx\n",
                    ("ValueToBase b" + std::to_string(c.base) + " n" + std::to_string(c.length)).c_str(),
                    ours, "", "", gmp, ours / gmp);
    }
}

} // namespace

int main(int argc, char **argv)
{
    Register();
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    PrintRatios(collector);
    benchmark::Shutdown();
}
