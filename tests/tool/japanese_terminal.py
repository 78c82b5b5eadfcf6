"""Every output format of zelcfg on a UTF-8 terminal with LANG=ja_JP.UTF-8, once where that
locale is not installed (setlocale refuses it, as on fresh machines and in containers) and
once with it built privately (localedef into a temporary LOCPATH): the Japanese names of a
Shift-JIS file must show as UTF-8 characters, never as raw Shift-JIS bytes.

    japanese_terminal.py FIXTURES TOOL [ARG...]

Under Wine (ZELCFG_WINE=1) the terminal is a Wine console (its output reaches the terminal
through WriteConsoleW), and only the run with the locale built is made: Wine takes its own
code page and language from an installed locale, and without one is an English system.
"""
import fcntl
import os
import pty
import re
import shutil
import sys
import struct
import tempfile
import termios

from private_locale import build_locale

FIXTURES = sys.argv[1]
TOOL = sys.argv[2:]
WINE = os.environ.get("ZELCFG_WINE") == "1"

NAME = "第1制御"  # a station name of both fixtures
SJIS_NAME = NAME.encode("cp932")
# What a run must show: the station name where the output names stations, else (the fault
# reports) the start of the library's Japanese message for a misspelt keyword.
MESSAGE = "キーワード"

# (name, arguments after the tool; FAULTY, NAMES and REMOTE stand for the fixtures, OUT for a
# file written instead of the terminal)
FORMATS = [
    ("check text", ["check", "FAULTY"], MESSAGE),
    ("check gnu", ["check", "--format", "gnu", "FAULTY"], MESSAGE),
    ("check msvc", ["check", "--format", "msvc", "FAULTY"], MESSAGE),
    ("check json", ["check", "--format", "json", "FAULTY"], MESSAGE),
    ("check sarif", ["check", "--format", "sarif", "FAULTY"], MESSAGE),
    ("show", ["show", "NAMES"], NAME),
    ("show json", ["show", "--json", "NAMES"], NAME),
    ("compare report", ["compare", "NAMES", "REMOTE"], NAME),
    ("compare brief", ["compare", "--brief", "NAMES", "REMOTE"], NAME),
    ("compare json", ["compare", "--json", "NAMES", "REMOTE"], NAME),
    ("compare html", ["compare", "--html", "OUT", "NAMES", "REMOTE"], NAME),
]


def on_terminal(args, env):
    """Standard output and error of the run, read from the terminal it ran on."""
    pid, fd = pty.fork()
    if pid == 0:
        # A terminal wide enough that no line of the outputs is wrapped.
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 50, 1000, 0, 0))
        os.execvpe(args[0], args, env)
    chunks = []
    while True:
        try:
            data = os.read(fd, 65536)
        except OSError:
            break
        if not data:
            break
        chunks.append(data)
    os.waitpid(pid, 0)
    os.close(fd)
    return b"".join(chunks)


def check_runs(work, env, label):
    failures = 0
    files = {
        "FAULTY": os.path.join(FIXTURES, "target_japanese_faults.cfg"),
        "NAMES": os.path.join(FIXTURES, "target_japanese_names.cfg"),
        "REMOTE": os.path.join(work, "remote.cfg"),
        "OUT": os.path.join(work, "out.html"),
    }
    for name, args, expected in FORMATS:
        out_file = "OUT" in args
        if out_file and os.path.exists(files["OUT"]):
            os.remove(files["OUT"])
        output = on_terminal(TOOL + [files.get(a, a) for a in args], env)
        if out_file:
            with open(files["OUT"], "rb") as f:
                output = f.read()
        problems = []
        try:
            text = output.decode("utf-8")
        except UnicodeDecodeError as e:
            problems.append(f"not UTF-8 ({e})")
            text = ""
        # A console (Wine's) puts its own escape sequences among the characters.
        text = re.sub(r"\x1b\[[0-9;?]*[A-Za-z]", "", text)
        if SJIS_NAME in output:
            problems.append("raw Shift-JIS bytes")
        if text and expected not in text:
            problems.append(f"no {expected}")
        if problems:
            failures += 1
            print(f"FAIL {label}: {name}: {'; '.join(problems)}\n{output[:600]!r}")
    return failures


def main():
    work = tempfile.mkdtemp(prefix="zelcfg-ja-terminal-")
    try:
        # The remote side differs in the type of every station, has the station name as its
        # project (which the library's report shows too) and a REMOTE text whose bytes are
        # no Shift-JIS.
        with open(os.path.join(FIXTURES, "target_japanese_names.cfg"), "rb") as f:
            local = f.read()
        remote = local.replace(b",TYPE1,", b",TYPE2,").replace(b"PROJECT,PLANT1", b"PROJECT," + SJIS_NAME)
        remote += b"REMOTE,\xed\xa0\x80\x80\r\n"
        with open(os.path.join(work, "remote.cfg"), "wb") as f:
            f.write(remote)

        base = {k: v for k, v in os.environ.items() if not k.startswith("LC_")}
        base.update({"LANG": "ja_JP.UTF-8", "TERM": "xterm", "NO_COLOR": "1"})
        failures = 0
        if not WINE:
            missing = dict(base, LOCPATH=os.path.join(work, "no-locales"))
            failures += check_runs(work, missing, "locale not installed")
        locales = os.path.join(work, "locales")
        os.mkdir(locales)
        if build_locale(locales):
            failures += check_runs(work, dict(base, LOCPATH=locales), "locale built")
        else:
            print("locale built: skipped (localedef cannot build ja_JP.UTF-8 here)")
        return 1 if failures else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


def have_terminal():
    """Whether this system can open a pty (a root without /dev/pts cannot)."""
    try:
        master, slave = pty.openpty()
    except OSError:
        return False
    os.close(master)
    os.close(slave)
    return True


if __name__ == "__main__":
    if not have_terminal():
        print("skipped: no pseudo-terminal can be opened here")
        sys.exit(77)
    sys.exit(main())
