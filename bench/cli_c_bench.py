#!/usr/bin/env python3
"""radixo-convert against plain_convert, the same job as a plain C program
(stdio's buffers, the hardware's long double), on five streams of values:
20-digit decimals, hexadecimals below 2^64, short texts, 4932-digit
decimals and 10,000-character texts.

Both programs run pinned to one core (taskset), in interleaved rounds
(every round runs each input once on each program, the order of the two
programs alternating from round to round); each figure is the median
round's CPU time (user + system, as the kernel counts it for the process)
and the peak resident memory. Before the rounds, one run of each checks
that both write the same bytes to standard output and standard error and
exit alike (cmp); the rounds write to /dev/null.

Run by hand, after `cmake --preset bench && cmake --build --preset bench`:
    bench/cli_c_bench.py [--rounds N] [--core C] [--build DIR]
"""
import argparse
import shutil
import filecmp
import os
import random
import statistics
import subprocess
import sys
import tempfile

ALPHABET = "Radixo converts text: \u00e4\u00f6\u00fc\u00df \u20ac 0123456789"


def write_inputs(folder):
    """The five inputs, the same bytes on every run: seeded generators."""
    inputs = []

    def save(name, option, lines):
        path = os.path.join(folder, name)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write("".join(line + "\n" for line in lines))
        inputs.append((name, option, path))

    r = random.Random(20261226)
    save("20-digit decimals", "--decimal",
         ["%d" % r.randrange(10**19, 10**20) for _ in range(1000000)])
    r = random.Random(16)
    save("hexadecimals", "--hex",
         [("%x" if r.random() < 0.5 else "%X") % r.randrange(16 ** r.randint(0, 15), 16 ** 16)
          for _ in range(1000000)])
    r = random.Random(20)
    save("short texts", "--text",
         ["".join(r.choices(ALPHABET, k=r.randint(1, 20))) for _ in range(500000)])
    r = random.Random(4932)
    save("4932-digit decimals", "--decimal",
         [r.choice("123456789") + "".join(r.choices("0123456789", k=4931)) for _ in range(8000)])
    r = random.Random(10000)
    save("10,000-character texts", "--text",
         ["".join(r.choices(ALPHABET, k=10000)) for _ in range(1000)])
    return inputs


def run(core, command, stdin_path, stdout_path, stderr_path, memory_path):
    """CPU seconds, peak memory in KiB and exit status of one run.

    The program runs under GNU time, which gives its peak memory: a child
    of this script would start its count at the script's own size. The CPU
    time is the kernel's count for time and the program together (time's
    own share is a fraction of a millisecond, the same for both programs).
    """
    with open(stdin_path, "rb") as i, open(stdout_path, "wb") as o, open(stderr_path, "wb") as e:
        process = subprocess.Popen(
            ["taskset", "-c", str(core), "/usr/bin/time", "-f", "%x %M", "-o", memory_path] + command,
            stdin=i, stdout=o, stderr=e)
        _, _, usage = os.wait4(process.pid, 0)
    with open(memory_path) as f:
        status, peak = f.read().split()[-2:]
    return usage.ru_utime + usage.ru_stime, int(peak), int(status)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--core", type=int, default=os.cpu_count() - 1, help="the core both run on")
    parser.add_argument("--build", default=os.path.join(here, "..", "build", "bench"))
    parser.add_argument("--also", action="append", default=[], metavar="NAME=PROGRAM",
                        help="another radixo-convert in the same rounds, such as an earlier build")
    args = parser.parse_args()
    programs = {
        "radixo-convert": os.path.join(args.build, "cli", "radixo-convert"),
        "plain C": os.path.join(args.build, "bench", "plain_convert"),
    }
    for also in args.also:
        name, _, path = also.partition("=")
        if not path or name in programs:
            sys.exit("--also takes NAME=PROGRAM, a name of its own")
        programs[name] = path
    if not shutil.which("taskset") or not os.access("/usr/bin/time", os.X_OK):
        sys.exit("taskset or GNU time is missing (Debian: util-linux, time)")
    for path in programs.values():
        if not os.access(path, os.X_OK):
            sys.exit("no %s: build the bench preset first" % path)

    with tempfile.TemporaryDirectory() as work:
        inputs = write_inputs(work)
        memory = os.path.join(work, "memory")
        same = True
        for name, option, path in inputs:
            outcomes = {}
            for program, binary in programs.items():
                out, err = os.path.join(work, program + ".out"), os.path.join(work, program + ".err")
                _, _, status = run(args.core, [binary, option], path, out, err, memory)
                outcomes[program] = (out, err, status)
            plain = outcomes["plain C"]
            for program, outcome in outcomes.items():
                for mine, theirs, stream in zip(outcome[:2], plain[:2], ("standard output", "standard error")):
                    if not filecmp.cmp(mine, theirs, shallow=False):
                        print("%s: %s writes another %s than plain C" % (name, program, stream))
                        subprocess.run(["cmp", mine, theirs])
                        same = False
                if outcome[2] != plain[2]:
                    print("%s: %s exits %d, plain C %d" % (name, program, outcome[2], plain[2]))
                    same = False
        if not same:
            sys.exit("the two programs do not do the same job: no figures")

        times = {(name, program): [] for name, _, _ in inputs for program in programs}
        peaks = dict((key, 0) for key in times)
        for round_ in range(args.rounds):
            order = list(programs.items())
            if round_ % 2:
                order.reverse()
            for name, option, path in inputs:
                for program, binary in order:
                    seconds, peak, _ = run(args.core, [binary, option], path, os.devnull, os.devnull, memory)
                    times[(name, program)].append(seconds)
                    peaks[(name, program)] = max(peaks[(name, program)], peak)

    print("core %d, %d rounds, medians of CPU time (user + system) in ms; peak RSS in MB" % (args.core, args.rounds))
    others = [p for p in programs if p != "plain C"]
    print("%-24s %9s" % ("", "plain C") + "".join(" %16s %6s" % (p[:16], "ratio") for p in others)
          + " %8s" % "RSS C" + "".join(" %8s" % ("RSS " + p[:4]) for p in others))
    for name, _, _ in inputs:
        plain = statistics.median(times[(name, "plain C")])
        line = "%-24s %9.1f" % (name, plain * 1000)
        for p in others:
            ours = statistics.median(times[(name, p)])
            line += " %16.1f %5.2fx" % (ours * 1000, ours / plain)
        line += " %8.1f" % (peaks[(name, "plain C")] / 1024)
        line += "".join(" %8.1f" % (peaks[(name, p)] / 1024) for p in others)
        print(line)
    print("(goal: every ratio at most 1.50)")


if __name__ == "__main__":
    main()
