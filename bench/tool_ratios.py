#!/usr/bin/env python3
"""Times the zelcfg tool's check, show, fmt and compare against the library call each makes
(zelcfg_tool_floor), whole process against whole process, to a file, a pipe, a console and
the null device, on both builds: the native Release tool and the Release zelcfg.exe under
Wine. The runs of tool and floor alternate; the medians, their ratio and the ratio of the
peak resident memory are printed side by side for both builds with the goals (1.5 for time
and memory).

The console is a pseudo-terminal whose other end this bench reads as fast as it can, for the
tool and its floor alike, so that the ratio is the writer's and not a terminal's; under Wine
the program on it is given a console (Wine's console host, drawing on the pseudo-terminal).
There the floor makes the library call with its own output set aside and then writes the
bytes the tool shows on a console (its colours, its listing), as a plain program writes its
standard output; the notes say which way zelcfg.exe wrote the console (the system's console
calls, counted in one traced run of small files).

    bench/tool_ratios.py --bench ZELCFG_BENCH --native TOOL FLOOR
                         [--win32 TOOL.EXE FLOOR.EXE --wine-run WINE_RUN] [--runs N]
                         [--only COMMAND...] [--to DESTINATION...]

The files are those of the library's benchmarks (zelcfg_bench --write_files=DIR): the largest
target station file (4095 stations), a copy whose stations differ, and one with every line
faulty.
"""

import argparse
import errno
import fcntl
import os
import re
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import threading
import time

GOAL = 1.5
TIME = "/usr/bin/time"  # GNU time, for the peak resident memory
PEAK_RUNS = 3
DESTINATIONS = ("file", "pipe", "console", "null")
CONSOLE_ROWS, CONSOLE_COLUMNS = 24, 80
# Stations and faulty lines of the small files of the traced run (a trace line per line
# drawn makes the large files take minutes).
PROBE_STATIONS = 8
PROBE_LINES = 40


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


def selected(name, only):
    return not only or name.split()[0] in only


def open_console(cooked=True):
    """(master, slave) of a new pseudo-terminal of CONSOLE_ROWS x CONSOLE_COLUMNS. Not
    cooked, it passes the bytes written on as they are (no CR put before each LF)."""
    master, slave = os.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", CONSOLE_ROWS, CONSOLE_COLUMNS,
                                                       0, 0))
    if not cooked:
        attributes = termios.tcgetattr(slave)
        attributes[1] &= ~termios.OPOST
        termios.tcsetattr(slave, termios.TCSANOW, attributes)
    return master, slave


def drain_console(master, keep):
    """Reads the master end until every writer of the terminal has closed it; the bytes when
    `keep`."""
    pieces = []
    while True:
        try:
            piece = os.read(master, 1 << 16)
        except OSError as e:
            if e.errno == errno.EIO:  # no writer left
                break
            raise
        if not piece:
            break
        if keep:
            pieces.append(piece)
    return b"".join(pieces)


class Output:
    """Where one run's standard output goes: `stdout` for the process, and `collect` once it
    is started, which reads a pipe or console to its end and closes the bench's own ends."""

    def __init__(self, destination, out_path, cooked=True):
        self.master = None
        if destination == "file":
            self.stdout = open(out_path, "wb")
        elif destination == "null":
            self.stdout = open(os.devnull, "wb")
        elif destination == "pipe":
            self.stdout = subprocess.PIPE
        else:
            self.master, self.stdout = open_console(cooked)

    def collect(self, proc, keep=False):
        """What the run wrote, when `keep` (a pipe or console)."""
        if self.stdout is subprocess.PIPE:
            pieces = []
            while True:
                piece = proc.stdout.read(1 << 16)
                if not piece:
                    break
                if keep:
                    pieces.append(piece)
            proc.stdout.close()
            return b"".join(pieces)
        if self.master is not None:
            os.close(self.stdout)  # the run holds its own
            shown = drain_console(self.master, keep)
            os.close(self.master)
            return shown
        self.stdout.close()
        return b""


def start(argv, output, stderr=subprocess.DEVNULL):
    return subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=output.stdout,
                            stderr=stderr)


def peak_kib(argv, destination, out_path):
    """Peak resident KiB of one run, as GNU time reports it for the process it starts. The
    wait status of a process started from here would not do: a child forked from this
    Python process carries Python's own peak across its exec, larger than the tool's."""
    with tempfile.NamedTemporaryFile(prefix="zelcfg-peak-") as report:
        output = Output(destination, out_path)
        proc = start([TIME, "-f", "%M", "-o", report.name] + argv, output)
        output.collect(proc)
        proc.wait()
        return int(open(report.name).read().split()[-1])


def run_once(argv, destination, out_path):
    """Wall seconds of one run."""
    output = Output(destination, out_path)
    begin = time.perf_counter()
    proc = start(argv, output)
    output.collect(proc)
    _, status = os.waitpid(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    elapsed = time.perf_counter() - begin
    if proc.returncode not in (0, 1):
        sys.exit("%s ended with status %d" % (" ".join(argv), proc.returncode))
    return elapsed


def capture_shown(argv, path):
    """Writes to `path` the bytes that a run of `argv` writes to a console; returns `path`."""
    output = Output("console", None, cooked=False)
    proc = start(argv, output)
    with open(path, "wb") as f:
        f.write(output.collect(proc, keep=True))
    proc.wait()
    return path


def write_shown(tool, folder, only):
    """{command: file of the bytes the native tool writes to a console}: what the floor
    writes to a console after its library call."""
    return {name: capture_shown([tool] + tool_args, os.path.join(folder, "shown-%d.txt" % i))
            for i, (name, tool_args, _, _) in enumerate(commands(folder))
            if selected(name, only)}


def measure(build, folder, runs, only, destinations, shown):
    """{(command, destination): (tool ms, floor ms, time ratio, memory ratio)} of one build."""
    prefix, tool, floor = build
    results = {}
    for name, tool_args, floor_args, report in commands(folder):
        if not selected(name, only):
            continue
        for destination in destinations:
            out = os.path.join(folder, "out.txt")
            tool_argv = prefix + [tool] + tool_args
            if report is not None and destination == "file":
                # The tool writes the library's report to a file itself, as the floor does.
                tool_argv = prefix + [tool, "compare", "--report", report] + tool_args[1:]
            floor_argv = prefix + [floor] + floor_args
            if destination == "console":
                floor_argv = prefix + [floor, "--shown", shown[name]] + floor_args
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


def first_lines(lines, faulty):
    """The lines of a small file of the same kind: PROBE_LINES of a faulty file, the header
    and PROBE_STATIONS stations of a target station file."""
    if faulty:
        return lines[:PROBE_LINES]
    starts = [i for i, line in enumerate(lines) if line.startswith(b"STN,")]
    return lines[:starts[PROBE_STATIONS]] if len(starts) > PROBE_STATIONS else lines


def probe_files(folder):
    """{big, different and faulty file: a small file of the same kind} for the traced run."""
    small = {}
    for name in ("target_4095.txt", "target_different.txt", "all_faults.txt"):
        path = os.path.join(folder, name)
        small[path] = os.path.join(folder, "probe-" + name)
        with open(path, "rb") as f:
            lines = first_lines(f.readlines(), name.startswith("all_faults"))
        with open(small[path], "wb") as f:
            f.writelines(lines)
    return small


def traced_wine_run(wine_run):
    """The command line of wine-run.sh with Wine's console calls traced, or None when its
    debug channels cannot be opened."""
    script = open(wine_run).read()
    traced = re.sub(r"^WINEDEBUG=.*$", "WINEDEBUG=trace+console", script, count=1,
                    flags=re.M)
    if traced == script:
        return None
    return ["sh", "-c", traced, wine_run]


def console_calls(argv):
    """WriteConsoleW calls of one run to a console, counted in Wine's trace."""
    output = Output("console", None)
    proc = start(argv, output, stderr=subprocess.PIPE)
    trace = []
    # The trace is read beside the console: either could fill while the other waits.
    reader = threading.Thread(target=lambda: trace.append(proc.stderr.read()))
    reader.start()
    output.collect(proc)
    reader.join()
    proc.wait()
    return trace[0].count(b":trace:console:WriteConsoleW")


def console_notes(native_tool, build, folder, only):
    """Which way zelcfg.exe and its floor wrote the console, a line per command, from a
    traced run of each on small files."""
    prefix, tool, floor = build
    traced = traced_wine_run(prefix[0])
    if traced is None:
        return ["console calls not counted: %s sets no WINEDEBUG to open" % prefix[0]]
    small = probe_files(folder)
    notes = []
    for i, (name, tool_args, floor_args, _) in enumerate(commands(folder)):
        if not selected(name, only):
            continue
        tool_args = [small.get(a, a) for a in tool_args]
        shown = capture_shown([native_tool] + tool_args,
                              os.path.join(folder, "probe-shown-%d.txt" % i))
        tool_calls = console_calls(traced + [tool] + tool_args)
        floor_calls = console_calls(traced + [floor, "--shown", shown] +
                                    [small.get(a, a) for a in floor_args])
        way = ("took its console path (GetConsoleMode succeeded), %d WriteConsoleW calls"
               % tool_calls if tool_calls else
               "made no console call (its bytes went through WriteFile)")
        size = ("%d faulty lines" % PROBE_LINES if name.startswith("check")
                else "%d stations" % PROBE_STATIONS)
        notes.append("%s of %s to a Wine console: zelcfg.exe %s; the floor's C runtime "
                     "made %d WriteConsoleW calls" % (name, size, way, floor_calls))
    return notes


def load_average():
    return open("/proc/loadavg").read().split(" ")[:3]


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
    parser.add_argument("--to", nargs="*", default=list(DESTINATIONS), choices=DESTINATIONS,
                        metavar="DESTINATION",
                        help="measure to these alone (%s)" % ", ".join(DESTINATIONS))
    args = parser.parse_args()
    destinations = [d for d in DESTINATIONS if d in args.to]
    notes = []
    with tempfile.TemporaryDirectory(prefix="zelcfg-tool-ratios-") as folder:
        subprocess.run([args.bench, "--write_files=" + folder], check=True,
                       stdout=subprocess.DEVNULL)
        shown = write_shown(args.native[0], folder, args.only) if "console" in destinations \
            else {}
        builds = [("native", ([], args.native[0], args.native[1]))]
        if args.win32 and args.wine_run:
            builds.append(("Wine", ([args.wine_run], args.win32[0], args.win32[1])))
        tables = []
        for title, build in builds:
            before = load_average()
            tables.append(measure(build, folder, args.runs, args.only, destinations, shown))
            notes.append("load average, %s runs: %s before, %s after"
                         % (title, " ".join(before), " ".join(load_average())))
        if len(builds) > 1 and "console" in destinations:
            notes += console_notes(args.native[0], builds[1][1], folder, args.only)
        while len(tables) < 2:
            tables.append({})
    print("The tool against the library call it makes (whole processes, medians of %d; "
          "goal: time and peak memory <= %.1f x)" % (args.runs, GOAL))
    head = "%-20s %-7s" % ("command", "to")
    print("%s | %-36s | %-36s" % (head, "Linux (native)", "Windows (zelcfg.exe, Wine)"))
    columns = "tool ms floor ms  time   mem"
    print("%s | %-36s | %-36s" % (" " * len(head), columns, columns))
    failed = False
    for name, _, _, _ in commands(""):
        if not selected(name, args.only):
            continue
        for destination in destinations:
            row = [table.get((name, destination)) for table in tables]
            failed = failed or any(r is not None and (r[2] > GOAL or r[3] > GOAL) for r in row)
            print("%-20s %-7s | %s | %s" % (name, destination, cell(row[0]), cell(row[1])))
    for note in notes:
        print("  " + note)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
