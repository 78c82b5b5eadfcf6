#!/usr/bin/env python3
"""Times the zelcfg tool's check, show, fmt and compare against the library call each makes
(zelcfg_tool_floor), whole process against whole process, to a file, a pipe and the null
device, on both builds: the native Release tool and the Release zelcfg.exe under Wine. The
runs of tool and floor alternate; the medians, their ratio and the ratio of the peak
resident memory are printed side by side for both builds with the goals (1.5 for time and
memory). A console is not measured: a terminal's speed is the terminal's.

    bench/tool_ratios.py --bench ZELCFG_BENCH --native TOOL FLOOR
                         [--win32 TOOL.EXE FLOOR.EXE --wine-run WINE_RUN] [--runs N]

The files are those of the library's benchmarks (zelcfg_bench --write_files=DIR): the largest
target station file (4095 stations), a copy whose stations differ, and one with every line
faulty.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

GOAL = 1.5
TIME = "/usr/bin/time"  # GNU time, for the peak resident memory
PEAK_RUNS = 3
DESTINATIONS = ("file", "pipe", "null")


def commands(folder):
    """(command, the tool's arguments, the floor's arguments, file destination of each):
    a None destination writes standard output."""
    big = os.path.join(folder, "target_4095.txt")
    different = os.path.join(folder, "target_different.txt")
    faulty = os.path.join(folder, "all_faults.txt")
    report = os.path.join(folder, "report.txt")
    return [
        ("check (all faulty)", ["check", "-q", faulty], ["check", faulty], None),
        ("show", ["show", big], ["show", big], None),
        ("fmt", ["fmt", big], ["fmt", big], None),
        ("fmt --allow-loss", ["fmt", "--allow-loss", big], ["fmt-allow-loss", big], None),
        ("compare (different)", ["compare", big, different],
         ["compare", big, different, report], report),
    ]


def open_destination(destination, out_path):
    if destination == "file":
        return open(out_path, "wb")
    if destination == "null":
        return open(os.devnull, "wb")
    return subprocess.PIPE


def peak_kib(argv, destination, out_path):
    """Peak resident KiB of one run, as GNU time reports it for the process it starts. The
    wait status of a process started from here would not do: a child forked from this
    Python process carries Python's own peak across its exec, larger than the tool's."""
    with tempfile.NamedTemporaryFile(prefix="zelcfg-peak-") as report:
        stdout = open_destination(destination, out_path)
        proc = subprocess.Popen([TIME, "-f", "%M", "-o", report.name] + argv, stdout=stdout,
                                stderr=subprocess.DEVNULL)
        if stdout is subprocess.PIPE:
            while proc.stdout.read(1 << 16):
                pass
            proc.stdout.close()
        else:
            stdout.close()
        proc.wait()
        return int(open(report.name).read().split()[-1])


def run_once(argv, destination, out_path):
    """Wall seconds of one run."""
    stdout = open_destination(destination, out_path)
    start = time.perf_counter()
    proc = subprocess.Popen(argv, stdout=stdout, stderr=subprocess.DEVNULL)
    if stdout is subprocess.PIPE:
        while proc.stdout.read(1 << 16):
            pass
    _, status = os.waitpid(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    elapsed = time.perf_counter() - start
    if stdout is not subprocess.PIPE:
        stdout.close()
    else:
        proc.stdout.close()
    if proc.returncode not in (0, 1):
        sys.exit("%s ended with status %d" % (" ".join(argv), proc.returncode))
    return elapsed


def measure(build, folder, runs, only):
    """{(command, destination): (tool ms, floor ms, time ratio, memory ratio)} of one build."""
    prefix, tool, floor = build
    results = {}
    for name, tool_args, floor_args, report in commands(folder):
        if only and name.split()[0] not in only:
            continue
        for destination in DESTINATIONS:
            out = os.path.join(folder, "out.txt")
            tool_argv = prefix + [tool] + tool_args
            if report is not None and destination == "file":
                # The tool writes the library's report to a file itself, as the floor does.
                tool_argv = prefix + [tool, "compare", "--report", report] + tool_args[1:]
            floor_argv = prefix + [floor] + floor_args
            tool_times, floor_times = [], []
            for _ in range(runs):
                tool_times.append(run_once(tool_argv, destination, out))
                floor_times.append(run_once(floor_argv, destination, out))
            tool_peaks, floor_peaks = [], []
            for _ in range(PEAK_RUNS):
                tool_peaks.append(peak_kib(tool_argv, destination, out))
                floor_peaks.append(peak_kib(floor_argv, destination, out))
            tool_ms = statistics.median(tool_times) * 1000
            floor_ms = statistics.median(floor_times) * 1000
            results[(name, destination)] = (tool_ms, floor_ms, tool_ms / floor_ms,
                                            max(tool_peaks) / max(floor_peaks))
    return results


def cell(result):
    if result is None:
        return "%-36s" % "-"
    tool_ms, floor_ms, ratio, memory = result
    verdict = "met" if ratio <= GOAL and memory <= GOAL else "NOT MET"
    return "%7.1f %7.1f %5.2f %5.2f %-7s" % (tool_ms, floor_ms, ratio, memory, verdict)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bench", required=True, help="zelcfg_bench, to write the files")
    parser.add_argument("--native", nargs=2, required=True, metavar=("TOOL", "FLOOR"))
    parser.add_argument("--win32", nargs=2, metavar=("TOOL", "FLOOR"))
    parser.add_argument("--wine-run", help="wine-run.sh of the Windows build")
    parser.add_argument("--runs", type=int, default=11, help="runs of each (default 11)")
    parser.add_argument("--only", nargs="*", default=[], metavar="COMMAND",
                        help="measure these commands alone (check, show, fmt, compare)")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="zelcfg-tool-ratios-") as folder:
        subprocess.run([args.bench, "--write_files=" + folder], check=True,
                       stdout=subprocess.DEVNULL)
        tables = [measure(([], args.native[0], args.native[1]), folder, args.runs, args.only)]
        if args.win32 and args.wine_run:
            tables.append(measure(([args.wine_run], args.win32[0], args.win32[1]), folder,
                                  args.runs, args.only))
        else:
            tables.append({})
    print("The tool against the library call it makes (whole processes, medians of %d; "
          "goal: time and peak memory <= %.1f x)" % (args.runs, GOAL))
    head = "%-20s %-5s" % ("command", "to")
    print("%s | %-36s | %-36s" % (head, "Linux (native)", "Windows (zelcfg.exe, Wine)"))
    columns = "tool ms floor ms  time   mem"
    print("%s | %-36s | %-36s" % (" " * len(head), columns, columns))
    failed = False
    for name, _, _, _ in commands(""):
        if args.only and name.split()[0] not in args.only:
            continue
        for destination in DESTINATIONS:
            row = [table.get((name, destination)) for table in tables]
            failed = failed or any(r is not None and (r[2] > GOAL or r[3] > GOAL) for r in row)
            print("%-20s %-5s | %s | %s" % (name, destination, cell(row[0]), cell(row[1])))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
