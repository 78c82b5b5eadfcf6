#!/usr/bin/env python3
"""Times how long `zelcfg lsp` takes to answer a change of the largest files, against the
library's check of the same bytes, in one run with the two alternating.

The work: the time from writing a textDocument/didChange (one keystroke on the last STN
line: a letter typed into its group keyword, then taken out again, as incremental changes;
encoded before the clock starts) until the last byte of its textDocument/publishDiagnostics
has been read (decoding that JSON is the editor's part and is not counted). The floor:
zelcfg_check_clock's ExamineBufferFaults of the same bytes (the document as it stands after
that change), timed inside that program. The ratio of the medians is held against the aim of
1.5 for the 4095-station target station file and station list; the file in which every line
has a fault (45046 diagnostics) is printed beside them.

    bench/lsp_latency.py [--zelcfg PATH --clock PATH] [--win32 DIR] [--bench PATH] [--runs N]

--zelcfg and --clock name the native tool and zelcfg_check_clock (default: build/bench);
--win32 a Windows build folder (its wine-run.sh, bin/zelcfg.exe and
bin/zelcfg_check_clock.exe), whose figures are printed beside the native ones. The files are
written by zelcfg_bench --write_files=DIR into a temporary folder.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
from compare_python import find_bench  # noqa: E402

AIM = 1.5
URI = "file:///bench/doc.cfg"
FILES = [
    # (file, the library class of its check, held against the aim)
    ("target_4095.txt", "target", True),
    ("stations_4095.txt", "stations", True),
    ("all_faults.txt", "target", False),
]


class RawServer:
    """The server's pipes without a reader thread: each message is read whole, as bytes."""

    def __init__(self, command):
        self.proc = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE)

    @staticmethod
    def encode(message):
        body = json.dumps(dict(message, jsonrpc="2.0")).encode("utf-8")
        return b"Content-Length: %d\r\n\r\n" % len(body) + body

    def send(self, message):
        self.send_bytes(self.encode(message))

    def send_bytes(self, data):
        self.proc.stdin.write(data)
        self.proc.stdin.flush()

    def read_body(self):
        length = 0
        while True:
            line = self.proc.stdout.readline()
            if not line:
                sys.exit("zelcfg lsp closed its output")
            line = line.rstrip(b"\r\n")
            if not line:
                break
            name, _, value = line.partition(b":")
            if name.strip().lower() == b"content-length":
                length = int(value)
        return self.proc.stdout.read(length)

    def read_until(self, method):
        while True:
            body = self.read_body()
            if method.encode() in body[:200]:
                return body

    def stop(self):
        self.send({"id": 99, "method": "shutdown"})
        self.send({"method": "exit"})
        self.proc.stdin.close()
        self.proc.stdout.read()
        return self.proc.wait(60)


class CheckClock:
    """zelcfg_check_clock: a file name in, the seconds of its check out."""

    def __init__(self, command, kind):
        self.proc = subprocess.Popen(command + [kind], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True)

    def seconds(self, path):
        self.proc.stdin.write(path + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline().split()
        if len(answer) != 2:
            sys.exit("zelcfg_check_clock: %s" % " ".join(answer))
        return float(answer[0]), int(answer[1])

    def stop(self):
        self.proc.stdin.close()
        self.proc.wait(60)


def keystrokes(text):
    """The two changes that alternate (a "Q" typed after "GROUP_" of the last STN line, then
    taken out) and the text after each."""
    lines = text.split("\n")
    line = max(i for i, l in enumerate(lines) if l.startswith("STN,"))
    column = lines[line].index(",GROUP_") + len(",GROUP_")
    typed = list(lines)
    typed[line] = typed[line][:column] + "Q" + typed[line][column:]
    at = {"line": line, "character": column}
    after = {"line": line, "character": column + 1}
    return [({"range": {"start": at, "end": at}, "text": "Q"}, "\n".join(typed)),
            ({"range": {"start": at, "end": after}, "text": ""}, text)]


def time_file(server_command, clock_command, path, kind, runs, folder):
    with open(path, "rb") as f:
        text = f.read().decode("utf-8")
    changes = keystrokes(text)
    # The floor checks the bytes the server holds after each change.
    floor_files = []
    for i, (_, changed) in enumerate(changes):
        name = os.path.join(folder, "floor%d.cfg" % i)
        with open(name, "wb") as f:
            f.write(changed.encode("utf-8"))
        floor_files.append(name)
    server = RawServer(server_command)
    clock = CheckClock(clock_command, kind)
    server.send({"id": 1, "method": "initialize", "params": {"capabilities": {}}})
    server.read_body()
    server.send({"method": "initialized", "params": {}})
    server.send({"method": "textDocument/didOpen", "params": {"textDocument": {
        "uri": URI, "languageId": "zelcfg", "version": 1, "text": text}}})
    server.read_until("publishDiagnostics")
    work, floor, counts = [], [], set()
    for run in range(runs):
        change, _ = changes[run % 2]
        data = server.encode({"method": "textDocument/didChange", "params": {
            "textDocument": {"uri": URI, "version": run + 2}, "contentChanges": [change]}})
        start = time.perf_counter()
        server.send_bytes(data)
        body = server.read_until("publishDiagnostics")
        work.append(time.perf_counter() - start)
        diagnostics = len(json.loads(body)["params"]["diagnostics"])
        seconds, records = clock.seconds(floor_files[run % 2])
        floor.append(seconds)
        if diagnostics != records:
            sys.exit("%s: %d diagnostics, but %d records of the check of the same bytes"
                     % (os.path.basename(path), diagnostics, records))
        counts.add(records)
    clock.stop()
    if server.stop() != 0:
        sys.exit("zelcfg lsp did not end cleanly")
    return statistics.median(work), statistics.median(floor), sorted(counts)


def run_build(name, server_command, clock_command, files, runs, folder):
    results = {}
    for file, kind, _ in FILES:
        results[file] = time_file(server_command, clock_command, os.path.join(files, file),
                                  kind, runs, folder)
        w, f, counts = results[file]
        print("%-6s lsp change %-18s median %7.1f ms, check %7.1f ms: %5.2fx  (records %s)"
              % (name, file, w * 1e3, f * 1e3, w / f, "/".join(map(str, counts))), flush=True)
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--zelcfg", default=os.path.join(ROOT, "build", "bench", "tools",
                                                         "zelcfg", "zelcfg"))
    parser.add_argument("--clock", default=os.path.join(ROOT, "build", "bench", "bench",
                                                        "zelcfg_check_clock"))
    parser.add_argument("--win32", help="a Windows build folder, run under its wine-run.sh")
    parser.add_argument("--bench", help="zelcfg_bench, to write the files (default: build-bench)")
    parser.add_argument("--runs", type=int, default=21, help="changes per file (default 21)")
    args = parser.parse_args()
    bench = args.bench or find_bench()
    if bench is None:
        sys.exit("zelcfg_bench not found; build it or pass --bench")
    builds = [("native", [args.zelcfg, "lsp"], [args.clock])]
    if args.win32:
        runner = os.path.join(args.win32, "wine-run.sh")
        bin_dir = os.path.join(args.win32, "bin")
        builds.append(("win32", [runner, os.path.join(bin_dir, "zelcfg.exe"), "lsp"],
                       [runner, os.path.join(bin_dir, "zelcfg_check_clock.exe")]))
    table = {}
    with tempfile.TemporaryDirectory(prefix="zelcfg-lsp-") as folder:
        subprocess.run([bench, "--write_files=" + folder], check=True, stdout=subprocess.DEVNULL)
        for name, server, clock in builds:
            table[name] = run_build(name, server, clock, folder, args.runs, folder)
    print()
    print("lsp change against the library's check of the same bytes (aim %.1fx):" % AIM)
    print("%-18s" % "file" + "".join("%12s" % name for name, _, _ in builds))
    within = True
    for file, _, aimed in FILES:
        ratios = [table[name][file][0] / table[name][file][1] for name, _, _ in builds]
        if aimed:
            within = within and all(r <= AIM for r in ratios)
        print("%-18s" % file + "".join("%11.2fx" % r for r in ratios) +
              ("" if aimed else "   (not aimed)"))
    print("verdict: %s" % ("within the aim" if within else "OVER the aim"))
    return 0 if within else 1


if __name__ == "__main__":
    sys.exit(main())
