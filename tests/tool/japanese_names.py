"""Files and folders with Japanese names, as engineers name them (東制御/対象.cfg), and a name
with characters that code page 932 lacks (한국.cfg): every command opens them, a folder's
walk finds them, and the messages name them as they are.

    japanese_names.py FIXTURES TOOL [ARG...]     (the examples beside FIXTURES' tree are copied)

Each case runs on a Japanese system (ja_JP.UTF-8, built privately: under Wine the ANSI code
page is then 932) and on an English one (C.UTF-8: under Wine code page 1252, which holds
none of the names). The outputs are asked for as UTF-8 (--encoding utf-8), except in the
case that shows a name in the output's own character set: UTF-8 natively, code page 932 on
a Japanese Windows system's pipe.
"""
import os
import shutil
import subprocess
import sys
import tempfile

from private_locale import build_locale

EXAMPLES = os.path.join(sys.argv[1], os.pardir, os.pardir, os.pardir, "examples")
TOOL = sys.argv[2:]
WINE = os.environ.get("ZELCFG_WINE") == "1"

FOLDER = "東制御"
FAULTY = FOLDER + "/対象.cfg"  # a target station file with faults
CLEAN = FOLDER + "/良い.cfg"  # a clean target station file
OUTSIDE = FOLDER + "/한국.cfg"  # the same, named with characters code page 932 lacks
LIST = FOLDER + "/局一覧.cfg"  # a station list of the same station
WRITTEN = FOLDER + "/整形済み.cfg"  # written by fmt -o
REPORT = FOLDER + "/比較結果.txt"  # written by compare --report
MISSING = FOLDER + "/無い.cfg"

# (name, arguments, exit status, texts standard output and standard error must hold)
CASES = [
    ("check a file", ["check", FAULTY], 1, ['"%s"(6):' % FAULTY, FAULTY + ": target station file"]),
    ("check a file outside 932", ["check", OUTSIDE], 0, [OUTSIDE + ": target station file, no faults"]),
    ("check the folder", ["check", FOLDER], 1,
     [FAULTY + ": target station file", CLEAN + ": target station file, no faults",
      OUTSIDE + ": target station file, no faults"]),
    ("check json", ["check", "--format", "json", OUTSIDE], 0, ['"path": "%s"' % OUTSIDE]),
    ("show", ["show", OUTSIDE], 0, ["file: target station file"]),
    ("fmt --check", ["fmt", "--check", FOLDER], 1, [FAULTY]),
    ("fmt -o", ["fmt", "-o", WRITTEN, OUTSIDE], 0, []),
    ("compare", ["compare", "--brief", CLEAN, OUTSIDE], 0, []),
    ("compare --report", ["compare", "--report", REPORT, CLEAN, OUTSIDE], 0, []),
    ("audit", ["audit", "--target", OUTSIDE, "--list", LIST], 0, []),
    ("a missing file", ["check", MISSING], 2, [MISSING + ": no such file"]),
    ("fmt -i", ["fmt", "-i", OUTSIDE], 0, []),
]
# zelcfg.exe expands a wildcard itself (a POSIX shell does it before the tool starts).
if WINE:
    CASES.append(("check by wildcard", ["check", FOLDER + "/*.cfg"], 1,
                  [FAULTY + ": target station file", OUTSIDE + ": target station file"]))


def make_files(work):
    os.mkdir(os.path.join(work, FOLDER))
    copies = [("target_with_faults.cfg", FAULTY), ("target_one_station.cfg", CLEAN),
              ("target_one_station.cfg", OUTSIDE), ("station_list_one_station.cfg", LIST)]
    for source, name in copies:
        shutil.copyfile(os.path.join(EXAMPLES, source), os.path.join(work, name))


def run(work, env, args):
    return subprocess.run(TOOL + args, cwd=work, env=env, capture_output=True, timeout=120)


def check_cases(work, env, label):
    failures = 0
    for name, args, status, texts in CASES:
        proc = run(work, env, ["--encoding", "utf-8"] + args)
        output = (proc.stdout + proc.stderr).decode("utf-8", "replace").replace("\r\n", "\n")
        problems = [f"exit status {proc.returncode}, not {status}"] if proc.returncode != status else []
        problems += [f"no {text!r}" for text in texts if text not in output]
        for option in ("-o", "--report", "-i"):
            if option in args and not os.path.isfile(os.path.join(work, args[args.index(option) + 1])):
                problems.append(f"{args[args.index(option) + 1]} not written")
        if problems:
            failures += 1
            print(f"FAIL {label}: {name}: {'; '.join(problems)}\n{output[:800]}")
    return failures


def check_own_charset(work, env):
    """The name in the output's character set when none is asked for."""
    proc = run(work, env, ["check", FAULTY])
    charset = "cp932" if WINE else "utf-8"
    expected = ('"%s"(6):' % FAULTY).encode(charset)
    if proc.returncode == 1 and expected in proc.stdout:
        return 0
    print(f"FAIL Japanese system: the name in {charset}: status {proc.returncode}\n{proc.stdout[:400]!r}")
    return 1


def main():
    work = tempfile.mkdtemp(prefix="zelcfg-ja-names-")
    try:
        make_files(work)
        base = {k: v for k, v in os.environ.items() if not k.startswith("LC_")}
        base["NO_COLOR"] = "1"
        failures = check_cases(work, dict(base, LC_ALL="C.UTF-8", LANG="C.UTF-8"), "English system")
        locales = os.path.join(work, "locales")
        os.mkdir(locales)
        if not build_locale(locales):
            print("Japanese system: skipped (localedef cannot build ja_JP.UTF-8 here)")
            return 1 if failures else 0
        japanese = dict(base, LC_ALL="ja_JP.UTF-8", LANG="ja_JP.UTF-8", LOCPATH=locales)
        failures += check_cases(work, japanese, "Japanese system")
        failures += check_own_charset(work, japanese)
        return 1 if failures else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
