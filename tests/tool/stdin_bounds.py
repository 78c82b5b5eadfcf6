"""Input read within bounds: a huge or endless stream on `-` fails clearly (exit 2, a message
naming <stdin>) with little memory, as a file of the same bytes does; and a huge file without
a line end is read in pieces, never held whole (a 32-bit tool would run out of memory).

    stdin_bounds.py TOOL [ARG...]     (TOOL ARG... runs zelcfg, e.g. through Wine)
ZELCFG_WINE=1 leaves out the memory figure (it would be Wine's).
"""
import os
import resource
import subprocess
import sys
import tempfile

TOOL = sys.argv[1:]
WINE = os.environ.get("ZELCFG_WINE") == "1"
MIB = 1024 * 1024
# The stream is 1 GiB or endless; a sanitized build names a larger bound of its own.
PEAK_LIMIT_MIB = int(os.environ.get("ZELCFG_PEAK_LIMIT_MIB", "100"))

# A sparse file beyond the most a load takes (256 MiB), without a line end.
BIG_FILE = "no-line-end.cfg"
BIG_FILE_BYTES = 300 * MIB

# (name, arguments, where standard input comes from, what standard error must say, the name it
# must give)
CASES = [
    ("endless NUL bytes, kind to be told", ["check", "-"], "/dev/zero", "not a configuration file of a known kind", "<stdin>"),
    ("endless NUL bytes, kind named", ["check", "--kind", "target", "-"], "/dev/zero", "MiB on standard input", "<stdin>"),
    ("1 GiB of text", ["check", "-"], "text", "MiB on standard input", "<stdin>"),
    ("endless NUL bytes to show", ["show", "--kind", "target", "-"], "/dev/zero", "MiB on standard input", "<stdin>"),
    ("endless NUL bytes to fmt", ["fmt", "--kind", "target", "-"], "/dev/zero", "MiB on standard input", "<stdin>"),
    ("300 MiB file without a line end", ["check", "--kind", "target", BIG_FILE], "/dev/null", "Insufficient buffer", BIG_FILE),
]


def run(args, source, work):
    """The finished run and the largest peak of any child so far, in MiB (the cases run
    one at a time, so a case over the limit is the first to show it)."""
    if source != "text":
        with open(source, "rb") as stdin:
            proc = subprocess.run(TOOL + args, stdin=stdin, capture_output=True, timeout=120,
                                  cwd=work)
    else:
        feeder = subprocess.Popen(["sh", "-c", "head -c 1073741824 /dev/zero | tr '\\0' A"],
                                  stdout=subprocess.PIPE)
        proc = subprocess.run(TOOL + args, stdin=feeder.stdout, capture_output=True, timeout=120,
                              cwd=work)
        feeder.stdout.close()
        feeder.kill()
        feeder.wait()
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    return proc, peak / 1024


def main():
    failures = 0
    with tempfile.TemporaryDirectory(prefix="zelcfg-bounds-") as work:
        with open(os.path.join(work, BIG_FILE), "wb") as f:
            f.truncate(BIG_FILE_BYTES)
        for case in CASES:
            failures += run_case(case, work)
    return 1 if failures else 0


def run_case(case, work):
    """1 when the case fails (what failed is printed), else 0."""
    name, args, source, message, named = case
    proc, peak_mib = run(args, source, work)
    err = proc.stderr.decode("utf-8", "replace")
    problems = []
    if proc.returncode != 2:
        problems.append(f"exit status {proc.returncode}")
    if message not in err or named not in err:
        problems.append(f"message {err!r}")
    if not WINE and peak_mib > PEAK_LIMIT_MIB:
        problems.append(f"peak {peak_mib:.0f} MiB")
    if not problems:
        return 0
    print(f"FAIL {name}: {'; '.join(problems)}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
