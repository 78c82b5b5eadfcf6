#!/usr/bin/env python3
"""Real consumers of the output formats of `zelcfg check`, pointed at the tool's output:

    consumers.py vim   --tool ZELCFG [--emulator WINE] --work DIR FILE...
        Vim's quickfix (vim -es, :cfile) reads the gnu format; every fault and warning of
        the json format must be an entry at its line and column, and nothing else but the
        notes at those places and at related lines.
    consumers.py sarif --tool ZELCFG [--emulator WINE] --work DIR --schema SCHEMA FILE...
        The sarif format must validate against the SARIF 2.1.0 schema and hold one result
        per record of the json format, at the same line.

    consumers.py terminal --tool ZELCFG --work DIR FILE...
        On a terminal (a pseudo-terminal) the gnu format is coloured, unless NO_COLOR is set
        or TERM is dumb; on a pipe it never is.

Run in the source tree (the files are named relative to it); exit status 1 on a mismatch.
"""

import argparse
import json
import os
import subprocess
import sys


def run_tool(args, fmt, files):
    command = ([args.emulator] if args.emulator else []) + [args.tool, "check", "--format", fmt]
    env = dict(os.environ, LC_ALL="C", LANG="C", NO_COLOR="1")
    done = subprocess.run(command + files, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          env=env)
    if done.returncode not in (0, 1):
        sys.exit("zelcfg %s ended with %d: %s" % (fmt, done.returncode, done.stderr.decode()))
    return done.stdout.replace(b"\r\n", b"\n")


def records(args, files):
    """(file, line, column, severity) of every record with a line, from the json format."""
    doc = json.loads(run_tool(args, "json", files))
    found = []
    for f in doc["files"]:
        for d in f["diagnostics"]:
            found.append((f["path"], d["line"], d["column"], d["severity"], d["related"]))
    return found


def check_vim(args, files):
    out_path = os.path.join(args.work, "gnu.txt")
    qf_path = os.path.join(args.work, "quickfix.json")
    with open(out_path, "wb") as out:
        out.write(run_tool(args, "gnu", files))
    subprocess.run(["vim", "-es", "-N", "-u", "NONE", "-i", "NONE",
                    "-c", "cfile " + out_path,
                    "-c", "call writefile([json_encode(map(getqflist(), "
                          "{_, e -> [bufname(e.bufnr), e.lnum, e.col, e.type, e.valid]}))], '"
                          + qf_path + "')",
                    "-c", "qa!"], check=False, stdin=subprocess.DEVNULL)
    with open(qf_path) as f:
        entries = [tuple(e) for e in json.load(f)]
    valid = [(name, lnum, col) for name, lnum, col, _, ok in entries if ok]
    failures = []
    expected = set()
    for path, line, column, severity, related in records(args, files):
        expected.add((path, line, column))
        if related:
            expected.add((path, related["line"], 1))
        if (path, line, column) not in valid:
            failures.append("no quickfix entry at %s:%d:%d (%s)" % (path, line, column, severity))
    for entry in valid:
        if entry not in expected:
            failures.append("quickfix entry at %s:%d:%d is no fault" % entry)
    if not expected:
        failures.append("the files have no fault to jump to")
    return failures


def check_sarif(args, files):
    import jsonschema
    with open(args.schema) as f:
        schema = json.load(f)
    log = json.loads(run_tool(args, "sarif", files))
    failures = ["schema: %s at %s" % (e.message, "/".join(str(p) for p in e.absolute_path))
                for e in jsonschema.Draft4Validator(schema).iter_errors(log)]
    run = log["runs"][0]
    lines = []
    for result in run["results"]:
        physical = result["locations"][0]["physicalLocation"]
        region = physical.get("region", {})
        lines.append((physical["artifactLocation"]["uri"], region.get("startLine", 0)))
    expected = [(path, line) for path, line, _, _, _ in records(args, files)]
    if sorted(lines) != sorted(expected):
        failures.append("results at %s, records at %s" % (sorted(lines), sorted(expected)))
    return failures


def terminal_output(args, files, **env_changes):
    """What the tool writes to a pseudo-terminal as its standard output."""
    import pty
    env = dict(os.environ, LC_ALL="C", LANG="C", TERM="xterm")
    env.pop("NO_COLOR", None)
    env.update(env_changes)
    main_fd, child_fd = pty.openpty()
    child = subprocess.Popen([args.tool, "check", "--format", "gnu"] + files, stdout=child_fd,
                             stderr=subprocess.DEVNULL, env=env)
    os.close(child_fd)
    out = b""
    while True:
        try:
            chunk = os.read(main_fd, 65536)
        except OSError:  # the terminal is gone with the child
            break
        if not chunk:
            break
        out += chunk
    child.wait()
    os.close(main_fd)
    return out


# The exit status that tells CTest a test was skipped (SKIP_RETURN_CODE).
SKIPPED = 77


def check_terminal(args, files):
    import pty
    try:  # a container or chroot without /dev/pts has no terminals to lend
        os.close(os.open("/dev/ptmx", os.O_RDWR | os.O_NOCTTY))
        for fd in pty.openpty():
            os.close(fd)
    except OSError as e:
        print("skipped: no pseudo-terminal can be opened here (%s)" % e)
        sys.exit(SKIPPED)
    escape = b"\x1b["
    failures = []
    if escape not in terminal_output(args, files):
        failures.append("no colour on a terminal")
    if escape in terminal_output(args, files, NO_COLOR="1"):
        failures.append("colour on a terminal with NO_COLOR set")
    if escape in terminal_output(args, files, TERM="dumb"):
        failures.append("colour on a dumb terminal")
    if escape in terminal_output(args, files, NO_COLOR=""):
        pass  # an empty NO_COLOR asks for nothing
    else:
        failures.append("no colour with NO_COLOR set but empty")
    if escape in run_tool(args, "gnu", files):
        failures.append("colour on a pipe")
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("consumer", choices=["vim", "sarif", "terminal"])
    parser.add_argument("--tool", required=True)
    parser.add_argument("--emulator", default="")
    parser.add_argument("--work", required=True)
    parser.add_argument("--schema")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    check = {"vim": check_vim, "sarif": check_sarif, "terminal": check_terminal}[args.consumer]
    failures = check(args, args.files)
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
