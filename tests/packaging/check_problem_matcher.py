"""The problem matcher of ci/ reads the faults and warnings of `zelcfg check --format gnu`
as the tool's JSON output gives them: the same file, line, column, severity, message and
code, in the same order, and nothing else (no quoted line, caret, note or summary).

    check_problem_matcher.py TOOL MATCHER.json [CHECK OPTIONS] FILE..."""
import difflib
import json
import os
import re
import subprocess
import sys


def matched(pattern, text):
    regexp = re.compile(pattern["regexp"])
    fields = ("file", "line", "column", "severity", "message", "code")
    found = []
    for line in text.splitlines():
        hit = regexp.match(line)
        if hit:
            record = {f: hit.group(pattern[f]) for f in fields}
            record["line"] = int(record["line"])
            record["column"] = int(record["column"]) if record["column"] else None
            found.append(record)
    return found


def expected(report):
    found = []
    for entry in report["files"]:
        for d in entry["diagnostics"]:
            if d["severity"] in ("error", "warning"):
                found.append({"file": entry["path"], "line": d["line"],
                              "column": d["column"] or None,  # 0: the whole file
                              "severity": d["severity"],
                              "message": d["message"], "code": d["id"]})
    return found


def check(tool, pattern, files, env):
    def run(fmt):
        return subprocess.run([tool, "check", "--format", fmt, "--encoding", "utf-8", *files],
                              capture_output=True, env=env).stdout.decode("utf-8")
    got, want = matched(pattern, run("gnu")), expected(json.loads(run("json")))
    if got != want:
        print(f"in {env.get('LANG', 'C')}, what the matcher read differs from the faults:")
        print("\n".join(difflib.unified_diff(list(map(str, want)), list(map(str, got)),
                                             "faults", "matcher", lineterm="")))
        return False
    return bool(want)


def main(tool, matcher, *files):
    with open(matcher, encoding="utf-8") as f:
        pattern = json.load(f)["problemMatcher"][0]["pattern"][0]
    base = {"PATH": os.environ.get("PATH", ""), "LC_ALL": "C"}
    japanese = {"PATH": base["PATH"], "LANG": "ja_JP.UTF-8"}
    ok = all([check(tool, pattern, files, base), check(tool, pattern, files, japanese)])
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
