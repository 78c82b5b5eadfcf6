#!/usr/bin/env python3
"""Times `zelcfg check` of the largest target station file against what a user would likely
write instead: a Python script that reads the same file with the csv module and splits its
lines. Both are timed as whole processes (start-up included), several runs each, and the
medians and their ratio are printed.

    bench/compare_python.py [--zelcfg PATH] [--bench PATH] [--file FILE] [--runs N]

Without --file the benchmark program writes its files into a temporary folder first
(zelcfg_bench --write_files=DIR) and the largest target station file of them is used.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

# The alternative: every line read and split at its commas, as the csv module does it.
CSV_SCRIPT = r"""
import csv, sys
fields = 0
with open(sys.argv[1], newline="") as f:
    for row in csv.reader(f):
        fields += len(row)
print(fields)
"""


def first_existing(paths):
    for path in paths:
        if os.path.isfile(path) and os.access(path, os.X_OK):
            return path
    return None


def find_zelcfg():
    return first_existing([
        os.path.join(ROOT, "build-bench", "tools", "zelcfg", "zelcfg"),
        os.path.join(ROOT, "build", "native", "tools", "zelcfg", "zelcfg"),
    ])


def find_bench():
    return first_existing([
        os.path.join(ROOT, "build-bench", "bench", "zelcfg_bench"),
        os.path.join(ROOT, "build", "native", "bench", "zelcfg_bench"),
    ])


def add_tool_arguments(parser, runs):
    """The options every timing script takes: the tool, the file generator, the runs."""
    parser.add_argument("--zelcfg", help="the zelcfg tool (default: build-bench, build/native)")
    parser.add_argument("--bench", help="zelcfg_bench, to write the files (default: build-bench)")
    parser.add_argument("--runs", type=int, default=runs,
                        help="runs of each process (default %d)" % runs)


def tools_or_exit(args):
    """(zelcfg, zelcfg_bench) as given or found; ends the script when either is missing."""
    zelcfg = args.zelcfg or find_zelcfg()
    bench = args.bench or find_bench()
    if zelcfg is None or bench is None:
        sys.exit("zelcfg or zelcfg_bench not found; build them or pass --zelcfg and --bench")
    return zelcfg, bench


def time_process(argv, runs, clean_status):
    """Median wall-clock seconds of `runs` runs of `argv`; every run must end with
    `clean_status`."""
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        done = subprocess.run(argv, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        times.append(time.perf_counter() - start)
        if done.returncode != clean_status:
            sys.exit("%s ended with status %d: %s" % (" ".join(argv), done.returncode,
                                                       done.stderr.decode(errors="replace")))
    return statistics.median(times), min(times), max(times)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--zelcfg", help="the zelcfg tool (default: build-bench, build/native)")
    parser.add_argument("--bench", help="zelcfg_bench, to write the files (default: build-bench)")
    parser.add_argument("--file", help="the target station file to read")
    parser.add_argument("--runs", type=int, default=7, help="runs of each process (default 7)")
    args = parser.parse_args()

    zelcfg = args.zelcfg or find_zelcfg()
    if zelcfg is None:
        sys.exit("zelcfg not found; build the tool (target zelcfg_tool) or pass --zelcfg")

    with tempfile.TemporaryDirectory(prefix="zelcfg-python-") as folder:
        path = args.file
        if path is None:
            bench = args.bench or find_bench()
            if bench is None:
                sys.exit("zelcfg_bench not found; build it (target zelcfg_bench) or pass --file")
            subprocess.run([bench, "--write_files=" + folder], check=True,
                           stdout=subprocess.DEVNULL)
            path = os.path.join(folder, "target_4095.txt")

        size = os.path.getsize(path)
        with open(path, "rb") as f:
            lines = sum(1 for _ in f)
        print("file: %s (%d lines, %.1f MB), %d runs each" % (path, lines, size / 1e6, args.runs))

        # A warm-up run of each, so that both read the file from the page cache.
        python = [sys.executable, "-c", CSV_SCRIPT, path]
        check = [zelcfg, "check", "--kind", "target", path]
        time_process(python, 1, 0)
        time_process(check, 1, 0)

        py_median, py_min, py_max = time_process(python, args.runs, 0)
        zc_median, zc_min, zc_max = time_process(check, args.runs, 0)

    print("python csv module split:  median %7.1f ms  (min %.1f, max %.1f)"
          % (py_median * 1e3, py_min * 1e3, py_max * 1e3))
    print("zelcfg check:             median %7.1f ms  (min %.1f, max %.1f)"
          % (zc_median * 1e3, zc_min * 1e3, zc_max * 1e3))
    print("ratio zelcfg check / python csv: %.2f" % (zc_median / py_median))


if __name__ == "__main__":
    main()
