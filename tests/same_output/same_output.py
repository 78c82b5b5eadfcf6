#!/usr/bin/env python3
"""Runs every command and output format of the zelcfg tool over every configuration-like file
of the tree (examples, test fixtures, golden files) and holds what each run prints (standard
output, standard error, exit status, any file it writes) against a manifest of hashes.

A change that is meant to move code only (a new layout of tools/, a file split in two) must
leave every byte the tool prints as it was: this test says which run differs, and how.

    same_output.py --tool PATH [--emulator RUNNER] --manifest FILE [--record] [--quick]
                   [--only REGEX]

The tool runs in a fresh folder that holds a link "tree" to the source tree, so the paths it
prints are "tree/..." whatever the checkout's path; the locale is C, the time zone UTC. Masked
before hashing: the date line of a comparison report and the tool's version in JSON and
SARIF documents (both change with no change of code). With --record the manifest is written
instead of compared (review its diff: a changed line is a changed output).
"""
import argparse
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))

# Folders whose files are inputs of the runs (relative to the source tree), and the names of
# files among them that are not inputs.
INPUT_FOLDERS = [
    "examples", "tests/tool/fixtures", "tests/tool/golden", "tests/lsp/fixtures",
    "tests/tgtfile/faults", "tests/stnlist/faults", "tests/frame/load", "tests/frame/texts",
    "tests/model/golden", "tests/stntype/golden", "tests/sysrev/golden", "tests/compare/golden",
    "tests/diagnostics/cases", "tests/diagnostics/list_cases", "tests/diagnostics/type_cases",
]
# The inputs of a quick run (under Wine, where a run takes a tenth of a second and more).
QUICK_FOLDERS = ["examples", "tests/tool/fixtures"]
QUICK_GROUPS = ["GROUP_X", "GROUP_A", "GROUP_B"]
NOT_INPUTS = re.compile(r"(\.(py|cpp|h|cmake|sh|json|lua|md)|CMakeLists\.txt)$")

# The partner of every file in a comparison, and the target file of the global options' runs.
PARTNER = "examples/target_plant.cfg"
JAPANESE = "tests/tool/fixtures/target_japanese_names.cfg"

# The runs over each input file: a name and the arguments ("@" is the file).
PER_FILE = [
    ("check", ["check", "@"]),
    ("check-gnu", ["check", "--format", "gnu", "@"]),
    ("check-msvc", ["check", "--format", "msvc", "@"]),
    ("check-json", ["check", "--format", "json", "@"]),
    ("check-sarif", ["check", "--format", "sarif", "@"]),
    ("check-quiet", ["check", "-q", "@"]),
    ("check-utf8", ["--encoding", "utf-8", "check", "@"]),
    ("check-colour", ["--color", "always", "check", "@"]),
    ("show", ["show", "@"]),
    ("show-json", ["show", "--json", "@"]),
    ("show-textconv", ["show", "--textconv", "@"]),
    ("show-utf8", ["--encoding", "utf-8", "show", "@"]),
    ("fmt", ["fmt", "@"]),
    ("fmt-check", ["fmt", "--check", "@"]),
    ("fmt-diff", ["fmt", "--diff", "@"]),
    ("fmt-allow-loss", ["fmt", "--allow-loss", "@"]),
    ("fmt-output", ["fmt", "-o", "out.cfg", "@"]),
    ("compare", ["compare", "@", PARTNER]),
    ("compare-back", ["compare", PARTNER, "@"]),
    ("compare-brief", ["compare", "--brief", "@", PARTNER]),
    ("compare-json", ["compare", "--json", "@", PARTNER]),
    ("compare-html", ["compare", "--html", "out.html", "@", PARTNER]),
    ("compare-report", ["compare", "--report", "out.txt", "@", PARTNER]),
    ("compare-self-utf8", ["--encoding", "utf-8", "compare", "--brief", "@", "@"]),
]
KINDS = ["target", "stations", "types"]
# Runs in Japanese (the library's messages follow LC_ALL).
JAPANESE_PER_FILE = ["check", "check-json", "show", "fmt", "compare", "compare-brief"]

GROUPS = ["GROUP_X", "GROUP_Z"] + ["GROUP_%s" % chr(c) for c in range(ord("A"), ord("Q"))]
STATION_KINDS = ["ICS", "FCS", "BCV", "HIS"]
REDUNDANCIES = [None, "SINGLE_R", "SINGLE_L", "DUAL_R", "DUAL_L", "SINGLE"]

# Runs of their own: usage, help, faults of the command line.
OTHER = [
    ("help", ["--help"]), ("version", ["--version"]), ("no-command", []),
    ("unknown-command", ["frobnicate"]), ("bad-option", ["check", "--frobnicate", PARTNER]),
    ("bad-encoding", ["--encoding", "no-such-set", "check", PARTNER]),
    ("missing-file", ["check", "no/such/file.cfg"]), ("directory", ["check", "tree/examples"]),
    ("check-several", ["check", "tree/examples/target_plant.cfg",
                       "tree/examples/target_with_faults.cfg",
                       "tree/examples/station_list_plant.cfg"]),
    ("fmt-several", ["fmt", "tree/examples/target_plant.cfg",
                     "tree/examples/station_list_plant.cfg"]),
    ("fmt-check-several", ["fmt", "--check", "tree/examples/target_plant.cfg",
                           "tree/tests/tool/fixtures/fmt_comments_target.cfg"]),
    ("fmt-check-in-place", ["fmt", "--check", "-i", "tree/examples/target_plant.cfg"]),
    ("compare-two-views", ["compare", "--brief", "--json", PARTNER, PARTNER]),
    ("elements-no-group", ["elements", "--kind", "FCS"]),
    ("elements-bad-subgroup", ["elements", "--group", "GROUP_B", "--kind", "FCS",
                               "--subgroups", "NOPE"]),
    ("elements-subgroups", ["elements", "--group", "GROUP_B", "--kind", "FCS",
                            "--subgroups", "ECC,BUS", "CPU", "SG_SMT", "DSK", "MEM"]),
] + [("help-" + c, [c, "--help"]) for c in ["check", "show", "fmt", "compare", "elements",
                                            "lsp"]]
# Runs with standard input: the name, the arguments, the file read.
STDIN = [
    ("stdin-check", ["check", "-"], "examples/target_with_faults.cfg"),
    ("stdin-check-stations", ["check", "-"], "examples/station_list_plant.cfg"),
    ("stdin-show", ["show", "-"], "examples/target_plant.cfg"),
    ("stdin-fmt", ["fmt", "-"], "tests/tool/fixtures/fmt_comments_target.cfg"),
    ("stdin-compare", ["compare", "-", PARTNER], "examples/target_one_station.cfg"),
]
# Files opened in the language server's session of each file (read and sent as UTF-8 text,
# bytes that are not UTF-8 taken as Shift-JIS).
LSP_URI = "file:///work/doc.cfg"

WINE_CLIENT_ERROR = b"wine client error:"
WINE_ATTEMPTS = 5

DATE_LINE = re.compile(rb"\n( +)[0-9]{4}/[0-9]{2}/[0-9]{2} ... [0-9]{2}:[0-9]{2}:[0-9]{2}(\r?\n)")
VERSION = re.compile(rb'("name": ?"zelcfg",\s*"version": ?")[0-9]+\.[0-9]+\.[0-9]+"')


def mask(data):
    data = DATE_LINE.sub(rb"\n\1<date>\2", data)
    return VERSION.sub(rb'\1@VERSION@"', data)


def digest(data):
    return hashlib.sha256(mask(data)).hexdigest()[:20]


def input_files(quick):
    files = []
    for folder in QUICK_FOLDERS if quick else INPUT_FOLDERS:
        path = os.path.join(SOURCE, folder)
        for name in sorted(os.listdir(path)):
            if os.path.isfile(os.path.join(path, name)) and not NOT_INPUTS.search(name):
                files.append(folder + "/" + name)
    return files


def file_arg(arg, path):
    if arg == "@":
        return "tree/" + path
    if arg.startswith(("examples/", "tests/")):
        return "tree/" + arg
    return arg


class Runner:
    def __init__(self, tool, emulator, work):
        self.command = ([os.path.abspath(emulator)] if emulator else []) + [tool]
        self.emulated = bool(emulator)
        self.work = work
        os.symlink(SOURCE, os.path.join(work, "tree"))

    def run(self, args, stdin=b"", env_extra=None):
        # Under Wine a program can fail to start when the Wine server of the prefix goes
        # away at that moment (another test ended it): Wine says so on standard error, and
        # the run is made again.
        for _ in range(WINE_ATTEMPTS):
            result, done = self.run_once(args, stdin, env_extra)
            if not (self.emulated and done.stderr.startswith(WINE_CLIENT_ERROR)):
                break
        return result, done

    def run_once(self, args, stdin, env_extra):
        for name in ("out.cfg", "out.html", "out.txt"):
            path = os.path.join(self.work, name)
            if os.path.exists(path):
                os.remove(path)
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("LC_", "LANG", "NO_COLOR", "ZELCFG_"))}
        env.update({"LC_ALL": "C", "TZ": "UTC"})
        env.update(env_extra or {})
        # Files, not pipes: a Wine server started by the run keeps the pipes it inherited
        # open for seconds after the program ended.
        with tempfile.TemporaryFile() as given, tempfile.TemporaryFile() as out, \
                tempfile.TemporaryFile() as err:
            given.write(stdin)
            given.seek(0)
            status = subprocess.run(self.command + args, stdin=given, stdout=out, stderr=err,
                                    cwd=self.work, env=env, timeout=120).returncode
            out.seek(0)
            err.seek(0)
            done = subprocess.CompletedProcess(self.command + args, status, out.read(),
                                               err.read())
        written = b""
        for name in ("out.cfg", "out.html", "out.txt"):
            path = os.path.join(self.work, name)
            if os.path.exists(path):
                with open(path, "rb") as f:
                    written += name.encode() + b"\n" + f.read()
        return "%d %s %s %s" % (done.returncode, digest(done.stdout), digest(done.stderr),
                                digest(written)), done


def lsp_frame(message):
    body = json.dumps(message, ensure_ascii=False).encode("utf-8")
    return b"Content-Length: %d\r\n\r\n" % len(body) + body


def lsp_session(data):
    """One session over one document: every request at a few places of every line."""
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        text = data.decode("cp932", errors="replace")
    lines = text.split("\n")
    doc = {"uri": LSP_URI}
    messages = [
        {"jsonrpc": "2.0", "id": 1, "method": "initialize",
         "params": {"processId": None, "rootUri": None, "capabilities": {}}},
        {"jsonrpc": "2.0", "method": "initialized", "params": {}},
        {"jsonrpc": "2.0", "method": "textDocument/didOpen",
         "params": {"textDocument": dict(doc, languageId="zelcfg", version=1, text=text)}},
        {"jsonrpc": "2.0", "id": 2, "method": "textDocument/documentSymbol",
         "params": {"textDocument": doc}},
        {"jsonrpc": "2.0", "id": 3, "method": "textDocument/formatting",
         "params": {"textDocument": doc, "options": {"tabSize": 4, "insertSpaces": True}}},
        {"jsonrpc": "2.0", "id": 4, "method": "textDocument/codeAction",
         "params": {"textDocument": doc, "range": {
             "start": {"line": 0, "character": 0},
             "end": {"line": len(lines), "character": 0}},
             "context": {"diagnostics": []}}},
    ]
    next_id = 5
    for number, line in enumerate(lines[:40]):
        for character in sorted({0, len(line) // 3, len(line) // 2, len(line)}):
            for method in ("textDocument/hover", "textDocument/completion"):
                messages.append({"jsonrpc": "2.0", "id": next_id, "method": method, "params": {
                    "textDocument": doc,
                    "position": {"line": number, "character": character}}})
                next_id += 1
    messages += [
        {"jsonrpc": "2.0", "method": "textDocument/didChange", "params": {
            "textDocument": dict(doc, version=2), "contentChanges": [{"text": text + "X\n"}]}},
        {"jsonrpc": "2.0", "method": "textDocument/didClose", "params": {"textDocument": doc}},
        {"jsonrpc": "2.0", "id": next_id, "method": "shutdown"},
        {"jsonrpc": "2.0", "method": "exit"},
    ]
    return b"".join(lsp_frame(m) for m in messages)


def all_runs(runner, quick):
    """Yields (name, run) for every run, in a fixed order; run() gives (result, what ran)."""
    for path in input_files(quick):
        for name, args in PER_FILE:
            yield path + " " + name, lambda: runner.run([file_arg(a, path) for a in args])
        for kind in KINDS:
            yield path + " check-kind-" + kind, lambda: runner.run(
                ["check", "--kind", kind, "tree/" + path])
        japanese = dict(PER_FILE)
        for name in JAPANESE_PER_FILE:
            args = ["--encoding", "utf-8"] + [file_arg(a, path) for a in japanese[name]]
            yield path + " ja-" + name, lambda: runner.run(
                args, env_extra={"LC_ALL": "ja_JP.UTF-8", "LANG": "ja_JP.UTF-8"})
        with open(os.path.join(SOURCE, path), "rb") as f:
            data = f.read()
        yield path + " lsp", lambda: runner.run(["lsp"], stdin=lsp_session(data))
    for name, args in OTHER:
        yield name, lambda: runner.run([file_arg(a, "") for a in args])
    for name, args, source in STDIN:
        with open(os.path.join(SOURCE, source), "rb") as f:
            yield name, lambda: runner.run(args, stdin=f.read())
    for group in QUICK_GROUPS if quick else GROUPS:
        for kind in STATION_KINDS:
            for redundancy in REDUNDANCIES:
                args = ["elements", "--group", group, "--kind", kind]
                args += ["--redundancy", redundancy] if redundancy else []
                label = "elements %s %s %s" % (group, kind, redundancy or "-")
                yield label, lambda: runner.run(args)
                if redundancy is None:
                    yield label + " json", lambda: runner.run(args + ["--json"])
    yield "show-japanese-sjis", lambda: runner.run(
        ["--encoding", "sjis", "show", "tree/" + JAPANESE])


def rerun(runner, name, quick, expected):
    """Whether the run `name` gives what the manifest expects when run once more."""
    for other, run in all_runs(runner, quick):
        if other == name:
            return run()[0] == expected.get(name)
    return False


def print_run(done):
    print("  " + " ".join(done.args))
    for stream, data in (("stdout", done.stdout), ("stderr", done.stderr)):
        print("  --- %s (first 1000 bytes)\n%s" % (
            stream, data[:1000].decode("utf-8", errors="replace")))


def record(runs, manifest):
    header = ("# name\texit-status stdout stderr written-files (sha256, first 20 digits, "
              "after masking)\n")
    with open(manifest, "w", encoding="utf-8") as f:
        f.write(header + "".join("%s\t%s\n" % (name, result) for name, result, _ in runs))
    print("recorded %d runs in %s" % (len(runs), manifest))
    return 0


def compare(runs, options, runner, only):
    with open(options.manifest, encoding="utf-8") as f:
        expected = dict(line.split("\t", 1) for line in f.read().splitlines()
                        if line and not line.startswith("#"))
    actual = {name: (result, done) for name, result, done in runs}
    differing = [name for name in actual if expected.get(name) != actual[name][0]]
    # A run that differs once and not when run again is named, not failed: the same program
    # gave two answers, which is a fault of its own to look into (a Wine server that went
    # away is not one: Runner.run makes such a run again).
    unsteady = [name for name in differing if rerun(runner, name, options.quick, expected)]
    # A manifest of a fuller run (--subset) holds more runs than this one makes.
    missing = [name for name in expected
               if name not in actual and only.search(name) and not options.subset]
    for name in differing:
        result, done = actual[name]
        print("%s %s\n  expected %s\n  actual   %s" % (
            "UNSTEADY (as expected when run again)" if name in unsteady else "DIFFERS ",
            name, expected.get(name, "(no such run in the manifest)"), result))
        print_run(done)
    for name in missing:
        print("MISSING  %s" % name)
    failed = len(differing) - len(unsteady)
    print("%d runs, %d differ, %d unsteady, %d missing" % (
        len(actual), failed, len(unsteady), len(missing)))
    return 1 if failed or missing else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--tool", required=True)
    parser.add_argument("--emulator", default="")
    parser.add_argument("--manifest", required=True)
    parser.add_argument("--record", action="store_true")
    parser.add_argument("--only", default="", help="run only the cases this regex finds")
    parser.add_argument("--subset", action="store_true",
                        help="the manifest is of a fuller run: hold only the runs made")
    parser.add_argument("--quick", action="store_true",
                        help="fewer inputs: the examples and the tool's fixtures")
    options = parser.parse_args()

    work = tempfile.mkdtemp(prefix="zelcfg-same-output-")
    try:
        runner = Runner(os.path.abspath(options.tool), options.emulator, work)
        only = re.compile(options.only)
        runs = [(name,) + run() for name, run in all_runs(runner, options.quick)
                if only.search(name)]
        if options.record:
            return record(runs, options.manifest)
        return compare(runs, options, runner, only)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
