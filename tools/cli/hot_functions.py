#!/usr/bin/env python3
"""Writes hot_functions.txt beside this script: the functions of the zelcfg program that its
commands run, in the order in which the linker is to place them at the front of the
program's code (tools/cli/CMakeLists.txt).

The system maps a program's code in pieces of up to 64 KiB around each page that is touched,
so a run whose functions lie scattered over the program keeps most of it resident. Placed
together, the functions of a run fill a few such pieces: first those that every command
runs (the start, the command line), then those of check, show, fmt and compare in turn.

    tools/cli/hot_functions.py --zelcfg RELEASE_TOOL --bench ZELCFG_BENCH

RELEASE_TOOL is the program of a Release build (build/bench/tools/zelcfg/zelcfg), ZELCFG_BENCH
that build's zelcfg_bench, which writes the files the commands are run on. Each command runs
once under valgrind's callgrind, which names every function that ran. A name that the code
no longer has is passed over by the linker, so the list only ages: run this again when the
commands' code has changed much.
"""

import argparse
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "hot_functions.txt")


# A Japanese text (Shift-JIS) for the remote station's line of a copy of a target file, so
# that the conversions to the user's charset are among the functions run.
REMOTE_LINE = b"REMOTE,remote engineering station"
JAPANESE_REMOTE_LINE = b"REMOTE,\x83\x8a\x83\x82\x81\x5b\x83\x67 station"


def write_japanese_copy(source, copy):
    with open(source, "rb") as f:
        content = f.read()
    if REMOTE_LINE not in content:
        sys.exit("hot_functions.py: no line %r in %s" % (REMOTE_LINE.decode(), source))
    with open(copy, "wb") as f:
        f.write(content.replace(REMOTE_LINE, JAPANESE_REMOTE_LINE, 1))


def runs(folder):
    """(command, arguments): the commands in the order their functions are placed."""
    target = os.path.join(folder, "target_1024.txt")
    japanese = os.path.join(folder, "target_japanese.txt")
    write_japanese_copy(target, japanese)
    stations = os.path.join(folder, "stations_1024.txt")
    faulty = os.path.join(folder, "all_faults.txt")
    different = os.path.join(folder, "target_different.txt")
    return [
        ("check", ["check", "-q", faulty]),
        ("check", ["check", target]),
        ("check", ["check", stations]),
        ("check", ["check", japanese]),
        ("show", ["show", target]),
        ("show", ["show", stations]),
        ("show", ["show", japanese]),
        ("fmt", ["fmt", "--allow-loss", target]),
        ("compare", ["compare", target, different]),
    ]


def functions_run(tool, args, folder):
    """The mangled names of the program's own functions that one run of it ran."""
    out = os.path.join(folder, "callgrind.out")
    subprocess.run(["valgrind", "--tool=callgrind", "--demangle=no", "--compress-strings=no",
                    "--callgrind-out-file=" + out, tool] + args,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    program = os.path.realpath(tool)
    names = []
    own = False
    with open(out) as profile:
        for line in profile:
            if line.startswith("ob="):
                own = os.path.realpath(line[3:].strip()) == program
            elif own and line.startswith("fn="):
                name = line[3:].strip().split("'")[0]  # 'N marks a recursion depth
                # Left out: code without a symbol (0x...) and valgrind's "(below main)".
                if not name.startswith(("0x", "(")):
                    names.append(name)
    return names


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--zelcfg", required=True, help="the zelcfg program of a Release build")
    parser.add_argument("--bench", required=True, help="zelcfg_bench, to write the files")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="zelcfg-hot-") as folder:
        subprocess.run([args.bench, "--write_files=" + folder], check=True,
                       stdout=subprocess.DEVNULL)
        by_command = {}
        for command, arguments in runs(folder):
            by_command.setdefault(command, set()).update(
                functions_run(args.zelcfg, arguments, folder))
    if not by_command["check"]:
        sys.exit("hot_functions.py: callgrind named no function of " + args.zelcfg)
    common = set.intersection(*by_command.values())
    placed = set()
    with open(OUT, "w") as out:
        for group in [common] + list(by_command.values()):
            for name in sorted(group - placed):
                out.write(name + "\n")
            placed |= group
    print("%s: %d functions" % (OUT, len(placed)))


if __name__ == "__main__":
    main()
