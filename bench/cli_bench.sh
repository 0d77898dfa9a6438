#!/bin/sh
# radixo-convert against a Python 3 one-liner that prints the same four
# notations (int, format), side by side in one run: 1,000,000 random
# 20-digit decimal values streamed through standard input, the output
# thrown away, three rounds each, alternating, and the best round counted.
# Then the time per value at the longest decimal input, 4932 digits.
# Several programs (one before a change and one after) run in the same
# rounds, side by side.
# Run by hand, after `cmake --preset bench && cmake --build --preset bench`:
#     bench/cli_bench.sh [<radixo-convert> ...]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
[ $# -gt 0 ] || set -- "$here/../build/bench/cli/radixo-convert"
for program in "$@"; do
    [ -x "$program" ] || { echo "no $program: build the bench preset first" >&2; exit 1; }
done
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
# best_<n>_short and best_<n>_long for the programs 1, 2, ...; python and
# write for the one-liners.
best_python_short="" best_write_short="" best_python_long="" best_write_long=""
count=$#
n=1
while [ $n -le $count ]; do
    eval "best_${n}_short='' best_${n}_long=''"
    n=$((n + 1))
done
for round in 1 2 3; do
    for input in short long; do
        n=1
        for program in "$@"; do
            eval "best_${n}_$input=\$(lower \"\$best_${n}_$input\" \"\$(seconds \"\$work/$input\" \"\$program\")\")"
            n=$((n + 1))
        done
        eval "best_python_$input=\$(lower \"\$best_python_$input\" \"\$(seconds \"\$work/$input\" python3 -c \"\$python\")\")"
        eval "best_write_$input=\$(lower \"\$best_write_$input\" \"\$(seconds \"\$work/$input\" python3 -c \"\$python_write\")\")"
    done
done

printf "%-30s %16s %16s\n" "" "python3 print" "python3 write"
printf "%-30s %13d ms %13d ms\n" "1,000,000 values, 20 digits" "$best_python_short" "$best_write_short"
printf "%-30s %13d ms %13d ms\n" "2,000 values, 4932 digits" "$best_python_long" "$best_write_long"
n=1
for program in "$@"; do
    eval "c=\$best_${n}_short cl=\$best_${n}_long"
    echo
    echo "$program:"
    awk -v c="$c" -v p="$best_python_short" -v w="$best_write_short" \
        -v cl="$cl" -v pl="$best_python_long" -v wl="$best_write_long" 'BEGIN {
        printf "%-30s %13d ms   / python3: print %.2f, write %.2f   (goal: write at most 0.50)\n", "1,000,000 values, 20 digits", c, c / p, c / w
        printf "%-30s %13d ms   / python3: print %.2f, write %.2f   (%.1f us a value)\n", "2,000 values, 4932 digits", cl, cl / pl, cl / wl, cl * 1000 / 2000
    }'
    n=$((n + 1))
done
