#!/bin/sh
# radixo-convert against a Python 3 one-liner that prints the same four
# notations (int, format), side by side in one run: 1,000,000 random
# 20-digit decimal values streamed through standard input, the output
# thrown away, three rounds each, alternating, and the best round counted.
# Then the time per value at the longest decimal input, 4932 digits.
# Run by hand, after `cmake --preset bench && cmake --build --preset bench`:
#     bench/cli_bench.sh [<radixo-convert>]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../build/bench/cli/radixo-convert}
[ -x "$program" ] || { echo "no $program: build the bench preset first" >&2; exit 1; }
command -v python3 >/dev/null 2>&1 || { echo "python3 is missing (Debian: python3)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same values on every run: a seeded generator.
python3 -c '
import random, sys
r = random.Random(20261226)
sys.stdout.write("".join("%d\n" % r.randrange(10**19, 10**20) for _ in range(1000000)))' >"$work/short"
python3 -c '
import random, sys
r = random.Random(4932)
digits = "0123456789"
sys.stdout.write("".join(r.choice("123456789") + "".join(r.choice(digits) for _ in range(4931)) + "\n" for _ in range(2000)))' >"$work/long"

# Python refuses to read more than 4300 digits unless told otherwise. The
# one-liner as one would type it, with print, and one that writes through
# sys.stdout.write, which Python runs some three times as fast.
python='import sys; sys.set_int_max_str_digits(0); [print(n, format(n, "b"), format(n, "o"), format(n, "X")) for n in map(int, sys.stdin)]'
python_write='import sys; sys.set_int_max_str_digits(0); w = sys.stdout.write; [w(f"{n} {n:b} {n:o} {n:X}\n") for n in map(int, sys.stdin)]'

seconds() { # <input> <command ...>: the wall-clock milliseconds of one run
    input=$1
    shift
    start=$(date +%s%N)
    "$@" <"$input" >/dev/null 2>&1 || [ $? -eq 1 ] # 1: a value refused; none is here
    end=$(date +%s%N)
    echo $(( (end - start) / 1000000 ))
}
lower() { # <best so far or ""> <time>
    if [ -z "$1" ] || [ "$2" -lt "$1" ]; then echo "$2"; else echo "$1"; fi
}

# Three rounds, each running every command once in turn, so that all of
# them see the machine in the same states; each command's best round counts.
convert_short="" python_short="" write_short="" convert_long="" python_long="" write_long=""
for round in 1 2 3; do
    convert_short=$(lower "$convert_short" "$(seconds "$work/short" "$program")")
    python_short=$(lower "$python_short" "$(seconds "$work/short" python3 -c "$python")")
    write_short=$(lower "$write_short" "$(seconds "$work/short" python3 -c "$python_write")")
    convert_long=$(lower "$convert_long" "$(seconds "$work/long" "$program")")
    python_long=$(lower "$python_long" "$(seconds "$work/long" python3 -c "$python")")
    write_long=$(lower "$write_long" "$(seconds "$work/long" python3 -c "$python_write")")
done

awk -v c="$convert_short" -v p="$python_short" -v w="$write_short" \
    -v cl="$convert_long" -v pl="$python_long" -v wl="$write_long" 'BEGIN {
    printf "%-30s %16s %16s %16s\n", "", "radixo-convert", "python3 print", "python3 write"
    printf "%-30s %13d ms %13d ms %13d ms\n", "1,000,000 values, 20 digits", c, p, w
    printf "%-30s %16s %16.2f %16.2f   (goal: at most 0.50)\n", "  radixo-convert / python3", "", c / p, c / w
    printf "%-30s %13d ms %13d ms %13d ms\n", "2,000 values, 4932 digits", cl, pl, wl
    printf "%-30s %13.1f us %13.1f us %13.1f us\n", "  per value", cl * 1000 / 2000, pl * 1000 / 2000, wl * 1000 / 2000
    printf "%-30s %16s %16.2f %16.2f\n", "  radixo-convert / python3", "", cl / pl, cl / wl
}'
