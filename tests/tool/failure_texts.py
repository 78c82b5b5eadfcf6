"""The library's message for a file that cannot be loaded, in Japanese, through every format
of `zelcfg check`: standard error shows it in its own character set, and the JSON and SARIF
documents hold the same message as valid UTF-8, whatever --encoding says.

    failure_texts.py TOOL [ARG...]

The file is a sparse one beyond the most a load takes (256 MiB), in lines of 1 MiB, which
the library refuses with "no more room in the buffer" after reading it. Japanese messages come from a Japanese
system (ja_JP.UTF-8, built privately: under Wine the code page is then 932) and, natively,
from LC_MESSAGES alone on an English system and in the C locale.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

from private_locale import build_locale

TOOL = sys.argv[1:]
WINE = os.environ.get("ZELCFG_WINE") == "1"

FILE = "big.cfg"
MESSAGE = "これ以上バッファに入らない。"  # the library's text of result code -12

# Systems: (name, environment, needs the private ja_JP.UTF-8, character set of standard error
# when no --encoding is given)
JAPANESE = ("Japanese system", {"LC_ALL": "ja_JP.UTF-8", "LANG": "ja_JP.UTF-8"}, True,
            "cp932" if WINE else "utf-8")
MESSAGES_ONLY = ("Japanese messages on an English system",
                 {"LC_CTYPE": "C.UTF-8", "LC_MESSAGES": "ja_JP.UTF-8"}, False, "utf-8")
# The C locale passes the library's bytes on as they are.
C_LOCALE = ("Japanese messages in the C locale", {"LC_CTYPE": "C", "LC_MESSAGES": "ja_JP"},
            False, "cp932")
SYSTEMS = [JAPANESE] if WINE else [JAPANESE, MESSAGES_ONLY, C_LOCALE]

# (the --encoding option, its character set; None: the system's own)
ENCODINGS = [([], None), (["--encoding", "sjis"], "cp932"), (["--encoding", "utf-8"], "utf-8")]
FORMATS = ["text", "json", "sarif"]


def make_big_file(path):
    """A sparse file of 257 MiB: NUL bytes and a line end at the end of every MiB."""
    mib = 1024 * 1024
    with open(path, "wb") as f:
        for i in range(1, 258):
            f.seek(i * mib - 1)
            f.write(b"\n")


def document_message(fmt, stdout):
    """The failure's message in a JSON or SARIF document; a problem text if it has none."""
    try:
        doc = json.loads(stdout.decode("utf-8", "strict"))
    except (UnicodeDecodeError, ValueError) as e:
        return f"not a valid UTF-8 JSON document: {e}: {stdout[:300]!r}"
    if fmt == "json":
        return doc["files"][0]["error"]
    notes = doc["runs"][0]["invocations"][0]["toolExecutionNotifications"]
    return notes[0]["message"]["text"]


def check_case(work, env, charset, encoding, fmt):
    proc = subprocess.run(TOOL + encoding + ["check", "--kind", "target", "--format", fmt, FILE],
                          cwd=work, env=env, capture_output=True, timeout=240)
    problems = [f"exit status {proc.returncode}, not 2"] if proc.returncode != 2 else []
    try:
        stderr = proc.stderr.decode(charset, "strict").replace("\r\n", "\n")
    except UnicodeDecodeError:
        return problems + [f"standard error is not {charset}: {proc.stderr!r}"]
    prefix = f"zelcfg: {FILE}: "
    if stderr != prefix + MESSAGE + "\n":
        problems.append(f"standard error {stderr!r}")
    if fmt != "text":
        shown = stderr[len(prefix):].rstrip("\n")
        found = document_message(fmt, proc.stdout)
        if found != shown:
            problems.append(f"the document says {found!r}, standard error {shown!r}")
    return problems


def main():
    work = tempfile.mkdtemp(prefix="zelcfg-failure-texts-")
    try:
        make_big_file(os.path.join(work, FILE))
        locales = os.path.join(work, "locales")
        os.mkdir(locales)
        have_locale = build_locale(locales)
        base = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANG"}
        base["NO_COLOR"] = "1"
        failures = ran = 0
        for system, settings, needs_locale, own_charset in SYSTEMS:
            if needs_locale and not have_locale:
                print(f"{system}: skipped (localedef cannot build ja_JP.UTF-8 here)")
                continue
            env = dict(base, LOCPATH=locales, **settings)
            for encoding, charset in ENCODINGS:
                for fmt in FORMATS:
                    ran += 1
                    problems = check_case(work, env, charset or own_charset, encoding, fmt)
                    if problems:
                        failures += 1
                        print(f"FAIL {system}: {' '.join(encoding) or 'own encoding'}, {fmt}: "
                              + "; ".join(problems))
        if ran == 0:
            return 77
        return 1 if failures else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
