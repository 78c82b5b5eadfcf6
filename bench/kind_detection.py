#!/usr/bin/env python3
"""Times what recognising a file's kind costs `zelcfg check`, as whole processes: `check FILE`
against `check --kind target FILE` on the largest target station file (the floor: at most
1.2 times), and measures the peak memory of `check` on a file of one long line (the floor:
bounded by the file's size, here three times it plus 64 MB of start-up).

    bench/kind_detection.py [--zelcfg PATH] [--bench PATH] [--runs N] [--line-mb N]

Exit status 1 when a floor is not met.
"""

import argparse
import os
import subprocess
import sys
import tempfile

from compare_python import add_tool_arguments, time_process, tools_or_exit

TIME_FLOOR = 1.2
MEMORY_SLACK_BYTES = 64 * 1024 * 1024


def peak_memory(argv):
    """Peak resident bytes of one run of `argv` (its exit status does not matter)."""
    with open(os.devnull, "wb") as null:
        child = subprocess.Popen(argv, stdout=null, stderr=null)
        _, _, usage = os.wait4(child.pid, 0)
    return usage.ru_maxrss * 1024  # kilobytes on Linux


def write_long_line(path, megabytes):
    """A target station file whose STN line is one field of `megabytes` MB."""
    with open(path, "wb") as f:
        f.write(b"INFO,5,2004,3,1,15,9,30,0,0\nPROJECT,PLANT1\nSTN,1,1,")
        chunk = b"X" * (1024 * 1024)
        for _ in range(megabytes):
            f.write(chunk)
        f.write(b",46,GROUP_B,SG_NNN,SG_BUS,SG_CPU,SG_NNN,FCS,DUAL_R\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    add_tool_arguments(parser, 11)
    parser.add_argument("--line-mb", type=int, default=100, help="length of the long line (MB)")
    args = parser.parse_args()

    zelcfg, bench = tools_or_exit(args)

    failed = False
    with tempfile.TemporaryDirectory(prefix="zelcfg-kind-") as folder:
        subprocess.run([bench, "--write_files=" + folder], check=True, stdout=subprocess.DEVNULL)
        path = os.path.join(folder, "target_4095.txt")
        told = [zelcfg, "check", "--kind", "target", path]
        guessed = [zelcfg, "check", path]
        time_process(told, 1, 0)
        time_process(guessed, 1, 0)
        told_median = time_process(told, args.runs, 0)[0]
        guessed_median = time_process(guessed, args.runs, 0)[0]
        ratio = guessed_median / told_median
        print("file: %s (%.1f MB), %d runs each" % (path, os.path.getsize(path) / 1e6, args.runs))
        print("check --kind target FILE: median %6.1f ms" % (told_median * 1e3))
        print("check FILE:               median %6.1f ms" % (guessed_median * 1e3))
        print("ratio: %.2f (floor %.1f)" % (ratio, TIME_FLOOR))
        failed = failed or ratio > TIME_FLOOR

        long_path = os.path.join(folder, "long_line.cfg")
        write_long_line(long_path, args.line_mb)
        size = os.path.getsize(long_path)
        peak = peak_memory([zelcfg, "check", long_path])
        bound = 3 * size + MEMORY_SLACK_BYTES
        print("one line of %d MB: peak memory of check %.0f MB (bound %.0f MB)"
              % (args.line_mb, peak / 1e6, bound / 1e6))
        failed = failed or peak > bound
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
