#!/usr/bin/env python3
"""Holds the examples of the documentation against what the tool prints, so that they cannot
drift from it.

In docs/*.md an example of output is the code block (indented by four blanks, or fenced)
after a marker line:

    <!-- output of: zelcfg ARGS -->           the block is the whole output
    <!-- part of the output of: zelcfg ARGS -->  the block is a run of whole lines of it
    <!-- part of the output of: git ... -->     checked by the test that runs git
    <!-- input -->                            a command, a recipe or a file, not an output

The tool runs in the source tree (so paths read "examples/..."), in the C locale with
NO_COLOR set; standard output and standard error are taken together, in that order. In the
pages of OUTPUT_PAGES every code block must have a marker.

    doc_examples.py --tool PATH [--emulator RUNNER]
"""
import argparse
import os
import re
import shlex
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
DOCS = os.path.join(SOURCE, "docs")
# Pages whose every code block is an output or marked as input.
OUTPUT_PAGES = ["check-output.md", "compare-json.md", "git-diff.md"]

MARKER = re.compile(r"^<!-- (output of|part of the output of|input):? ?(.*?) ?-->$")


def code_blocks(lines):
    """(index of the line before the block's blank lines, block lines) of every code block."""
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.startswith("```"):
            start = i
            i += 1
            body = []
            while i < len(lines) and not lines[i].startswith("```"):
                body.append(lines[i])
                i += 1
            yield start, body
            i += 1
        elif line.startswith("    ") and (i == 0 or lines[i - 1].strip() == ""):
            start = i
            body = []
            while i < len(lines) and (lines[i].startswith("    ") or lines[i].strip() == ""):
                body.append(lines[i][4:])
                i += 1
            while body and body[-1].strip() == "":
                body.pop()
            yield start, body
        else:
            i += 1


def marker_before(lines, start):
    """The marker that stands before line `start` (blank lines between), or None."""
    j = start - 1
    while j >= 0 and lines[j].strip() == "":
        j -= 1
    match = MARKER.match(lines[j].strip()) if j >= 0 else None
    return (match.group(1), match.group(2)) if match else None


def run_tool(tool, emulator, args):
    env = dict(os.environ, LC_ALL="C", LANG="C", NO_COLOR="1")
    command = ([emulator] if emulator else []) + [tool] + args
    done = subprocess.run(command, cwd=SOURCE, env=env, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE)
    text = (done.stdout + done.stderr).decode("utf-8", errors="replace")
    return text.replace("\r\n", "\n").splitlines()


def is_part(block, output):
    n = len(block)
    return any(output[i:i + n] == block for i in range(len(output) - n + 1))


def check_page(name, tool, emulator):
    with open(os.path.join(DOCS, name), encoding="utf-8") as f:
        lines = f.read().splitlines()
    failures = []
    for start, block in code_blocks(lines):
        marker = marker_before(lines, start)
        where = "%s:%d" % (name, start + 1)
        if marker is None:
            if name in OUTPUT_PAGES:
                failures.append("%s: a code block without a marker" % where)
            continue
        kind, command = marker
        if kind == "input" or not command.startswith("zelcfg "):
            continue
        output = run_tool(tool, emulator, shlex.split(command)[1:])
        if kind == "output of" and block != output:
            failures.append("%s: the output of `%s` differs:\n%s" %
                            (where, command, "\n".join(output)))
        elif kind != "output of" and not is_part(block, output):
            failures.append("%s: the block is no part of the output of `%s`:\n%s" %
                            (where, command, "\n".join(output)))
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", required=True)
    parser.add_argument("--emulator", default="")
    options = parser.parse_args()
    failures = []
    for name in sorted(os.listdir(DOCS)):
        if name.endswith(".md"):
            failures += check_page(name, options.tool, options.emulator)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
