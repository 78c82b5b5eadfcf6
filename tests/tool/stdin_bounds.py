"""Standard input read within bounds: a huge or endless stream on `-` fails clearly (exit 2,
a message naming <stdin>) with little memory, as a file of the same bytes does.

    stdin_bounds.py TOOL [ARG...]     (TOOL ARG... runs zelcfg, e.g. through Wine)
ZELCFG_WINE=1 leaves out the memory figure (it would be Wine's).
"""
import os
import resource
import subprocess
import sys

TOOL = sys.argv[1:]
WINE = os.environ.get("ZELCFG_WINE") == "1"
MIB = 1024 * 1024
PEAK_LIMIT_MIB = 100  # the stream is 1 GiB or endless

# (name, arguments, where standard input comes from, what standard error must say)
CASES = [
    ("endless NUL bytes, kind to be told", ["check", "-"], "/dev/zero", "not a configuration file of a known kind"),
    ("endless NUL bytes, kind named", ["check", "--kind", "target", "-"], "/dev/zero", "MiB on standard input"),
    ("1 GiB of text", ["check", "-"], "text", "MiB on standard input"),
    ("endless NUL bytes to show", ["show", "--kind", "target", "-"], "/dev/zero", "MiB on standard input"),
    ("endless NUL bytes to fmt", ["fmt", "--kind", "target", "-"], "/dev/zero", "MiB on standard input"),
]


def run(args, source):
    """The finished run and the largest peak of any child so far, in MiB (the cases run
    one at a time, so a case over the limit is the first to show it)."""
    if source == "/dev/zero":
        with open(source, "rb") as stdin:
            proc = subprocess.run(TOOL + args, stdin=stdin, capture_output=True, timeout=120)
    else:
        feeder = subprocess.Popen(["sh", "-c", "head -c 1073741824 /dev/zero | tr '\\0' A"],
                                  stdout=subprocess.PIPE)
        proc = subprocess.run(TOOL + args, stdin=feeder.stdout, capture_output=True, timeout=120)
        feeder.stdout.close()
        feeder.kill()
        feeder.wait()
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    return proc, peak / 1024


def main():
    failures = 0
    for name, args, source, message in CASES:
        proc, peak_mib = run(args, source)
        err = proc.stderr.decode("utf-8", "replace")
        problems = []
        if proc.returncode != 2:
            problems.append(f"exit status {proc.returncode}")
        if message not in err or "<stdin>" not in err:
            problems.append(f"message {err!r}")
        if not WINE and peak_mib > PEAK_LIMIT_MIB:
            problems.append(f"peak {peak_mib:.0f} MiB")
        if problems:
            failures += 1
            print(f"FAIL {name}: {'; '.join(problems)}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
