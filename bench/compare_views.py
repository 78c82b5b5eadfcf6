#!/usr/bin/env python3
"""Times the comparison views of `zelcfg compare` (--brief, --json, --html) against the
library's own comparison report (`zelcfg compare --report FILE`) for two pairs of the largest
target station files (4095 stations): one whose stations all differ and two identical files.
Each is timed as a whole process (start-up, both loads and the output included), the runs of
all commands interleaved; the medians, their ratio to the report and whether each view stays
within 2 times the report are printed. Exit status 1 when a view does not.

    bench/compare_views.py [--zelcfg PATH] [--bench PATH] [--runs N]

The benchmark program writes the files into a temporary folder first
(zelcfg_bench --write_files=DIR).
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compare_python import find_bench, find_zelcfg, time_process  # noqa: E402

LIMIT = 2.0
DIFFERENT, IDENTICAL = 1, 0  # exit statuses of zelcfg compare


def commands(zelcfg, folder, local, remote):
    pair = [os.path.join(folder, local), os.path.join(folder, remote)]
    return [
        ("report", [zelcfg, "compare", "--report", os.path.join(folder, "report.txt")] + pair),
        ("--brief", [zelcfg, "compare", "--brief"] + pair),
        ("--json", [zelcfg, "compare", "--json"] + pair),
        ("--html", [zelcfg, "compare", "--html", os.path.join(folder, "page.html")] + pair),
    ]


def measure(named, runs, status):
    """Median seconds of each command, the runs of all commands interleaved."""
    times = {name: [] for name, _ in named}
    for _ in range(runs):
        for name, argv in named:
            times[name].append(time_process(argv, 1, status)[0])
    return {name: statistics.median(t) for name, t in times.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--zelcfg", help="the zelcfg tool (default: build-bench, build/native)")
    parser.add_argument("--bench", help="zelcfg_bench, to write the files (default: build-bench)")
    parser.add_argument("--runs", type=int, default=9, help="runs of each process (default 9)")
    args = parser.parse_args()

    zelcfg = args.zelcfg or find_zelcfg()
    bench = args.bench or find_bench()
    if zelcfg is None or bench is None:
        sys.exit("zelcfg or zelcfg_bench not found; build them or pass --zelcfg and --bench")

    met = True
    with tempfile.TemporaryDirectory(prefix="zelcfg-views-") as folder:
        subprocess.run([bench, "--write_files=" + folder], check=True, stdout=subprocess.DEVNULL)
        for title, remote, status in (("all stations differ", "target_different.txt", DIFFERENT),
                                      ("identical files", "target_copy.txt", IDENTICAL)):
            named = commands(zelcfg, folder, "target_4095.txt", remote)
            measure(named, 1, status)  # warm-up: the files in the page cache
            medians = measure(named, args.runs, status)
            report = medians["report"]
            print("4095 stations, %s, %d runs each (whole process, median):" % (title, args.runs))
            print("  library's comparison report: %7.1f ms" % (report * 1e3))
            for name, _ in named[1:]:
                ratio = medians[name] / report
                ok = ratio <= LIMIT
                met = met and ok
                print("  compare %-8s            %7.1f ms  %.2f x the report  (<= %.1f: %s)"
                      % (name + ":", medians[name] * 1e3, ratio, LIMIT, "met" if ok else "NOT MET"))
    sys.exit(0 if met else 1)


if __name__ == "__main__":
    main()
