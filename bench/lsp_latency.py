#!/usr/bin/env python3
"""Times how long `zelcfg lsp` takes from a change of the largest files to the diagnostics
the editor receives: the time from writing a textDocument/didChange (the whole document,
full synchronisation; encoded before the clock starts) until the last byte of its
textDocument/publishDiagnostics has been read (decoding the JSON is the editor's part and is
not counted), for a 4095-station target
station file and its station list with one line changed each time, and for the file in
which every line has a fault (45046 diagnostics). The aim is at most 200 ms for the two
4095-station files (the median of the runs is held against it); the all-faults figure is
printed beside them.

    bench/lsp_latency.py [--zelcfg PATH] [--bench PATH] [--runs N]

The files are written by zelcfg_bench --write_files=DIR into a temporary folder.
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
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tests", "lsp"))
from compare_python import find_bench, find_zelcfg  # noqa: E402

AIM_MS = 200.0
URI = "file:///bench/doc.cfg"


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
            line = self.proc.stdout.readline().rstrip(b"\r\n")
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


def change(server, version, text):
    """Seconds from sending the change to reading its diagnostics, and the diagnostics. The
    message is encoded before the clock starts: that is the editor's work."""
    data = server.encode({"method": "textDocument/didChange", "params": {
        "textDocument": {"uri": URI, "version": version}, "contentChanges": [{"text": text}]}})
    start = time.perf_counter()
    server.send_bytes(data)
    body = server.read_until("publishDiagnostics")
    seconds = time.perf_counter() - start
    return seconds, json.loads(body)["params"]["diagnostics"]


def time_file(zelcfg, path, runs):
    with open(path, "rb") as f:
        text = f.read().decode("utf-8")
    # Each change alters one line, as a keystroke would: the group of the last STN line.
    lines = text.split("\n")
    last_stn = max(i for i, l in enumerate(lines) if l.startswith("STN,"))
    changed = list(lines)
    changed[last_stn] = changed[last_stn].replace(",GROUP_", ",GROUP_Q", 1)
    texts = [text, "\n".join(changed)]
    server = RawServer([zelcfg, "lsp"])
    server.send({"id": 1, "method": "initialize", "params": {"capabilities": {}}})
    server.read_body()
    server.send({"method": "initialized", "params": {}})
    server.send({"method": "textDocument/didOpen", "params": {"textDocument": {
        "uri": URI, "languageId": "zelcfg", "version": 1, "text": text}}})
    server.read_until("publishDiagnostics")
    times, counts = [], set()
    for run in range(runs):
        seconds, diagnostics = change(server, run + 2, texts[run % 2])
        times.append(seconds)
        counts.add(len(diagnostics))
    if server.stop() != 0:
        sys.exit("zelcfg lsp did not end cleanly")
    return statistics.median(times), min(times), max(times), sorted(counts), len(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--zelcfg", help="the zelcfg tool (default: build-bench, build/native)")
    parser.add_argument("--bench", help="zelcfg_bench, to write the files (default: build-bench)")
    parser.add_argument("--runs", type=int, default=21, help="changes per file (default 21)")
    args = parser.parse_args()
    zelcfg = args.zelcfg or find_zelcfg()
    bench = args.bench or find_bench()
    if zelcfg is None or bench is None:
        sys.exit("zelcfg or zelcfg_bench not found; build them or pass --zelcfg and --bench")
    worst = 0.0
    with tempfile.TemporaryDirectory(prefix="zelcfg-lsp-") as folder:
        subprocess.run([bench, "--write_files=" + folder], check=True, stdout=subprocess.DEVNULL)
        for name in ("target_4095.txt", "stations_4095.txt", "all_faults.txt"):
            median, low, high, counts, lines = time_file(zelcfg, os.path.join(folder, name),
                                                         args.runs)
            if name != "all_faults.txt":
                worst = max(worst, median)
            print("lsp change -> diagnostics, %-18s %6d lines: median %6.1f ms  (min %.1f, "
                  "max %.1f; %s diagnostics)" % (name, lines, median * 1e3, low * 1e3,
                                                 high * 1e3, "/".join(map(str, counts))))
    verdict = "within" if worst * 1e3 <= AIM_MS else "OVER"
    print("lsp diagnostics of the 4095-station files: worst median %.1f ms, %s the aim of %.0f ms"
          % (worst * 1e3, verdict, AIM_MS))
    return 0 if verdict == "within" else 1


if __name__ == "__main__":
    sys.exit(main())
