#!/usr/bin/env python3
"""Holds every file of the tree that .gitattributes gives a zelcfg-eol attribute to the line
ends it states there (lf, crlf, mixed, binary), and makes sure git keeps their bytes (-text).
The attributes are read by real git (`git check-attr`) in a repository of its own that holds
only a copy of .gitattributes, so the test runs on a checkout and on a source archive alike.

    line_ends.py [--git PATH]
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
FOLDERS = ["examples", "fuzz/corpus", "tests"]


def tree_files():
    for folder in FOLDERS:
        for root, _dirs, files in os.walk(os.path.join(SOURCE, folder)):
            for name in files:
                yield os.path.relpath(os.path.join(root, name), SOURCE).replace(os.sep, "/")


def attributes(git, paths):
    """{path: {attribute: value}} of zelcfg-eol and text, as git reads .gitattributes."""
    with tempfile.TemporaryDirectory() as repo:
        env = dict(os.environ, GIT_CONFIG_NOSYSTEM="1", GIT_CONFIG_GLOBAL=os.devnull,
                   HOME=repo)
        subprocess.run([git, "init", "-q", repo], check=True, env=env)
        shutil.copy(os.path.join(SOURCE, ".gitattributes"), repo)
        done = subprocess.run([git, "check-attr", "--stdin", "-z", "zelcfg-eol", "text"],
                              cwd=repo, env=env, input="\0".join(paths).encode() + b"\0",
                              stdout=subprocess.PIPE, check=True)
    fields = done.stdout.split(b"\0")
    found = {}
    for i in range(0, len(fields) - 2, 3):
        path, name, value = (f.decode() for f in fields[i:i + 3])
        found.setdefault(path, {})[name] = value
    return found


def line_ends(data):
    crlf = data.count(b"\r\n")
    lf = data.count(b"\n") - crlf
    cr = data.count(b"\r") - crlf
    if crlf and not lf and not cr:
        return "crlf"
    if not crlf and not cr:
        return "lf"
    return "mixed"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--git", default="git")
    options = parser.parse_args()
    paths = sorted(tree_files())
    failures = []
    stated = 0
    for path, attrs in sorted(attributes(options.git, paths).items()):
        eol = attrs.get("zelcfg-eol", "unspecified")
        if eol == "unspecified":
            continue
        stated += 1
        if attrs.get("text") != "unset":
            failures.append("%s: zelcfg-eol=%s without -text" % (path, eol))
        if eol == "binary":
            continue
        with open(os.path.join(SOURCE, path), "rb") as f:
            found = line_ends(f.read())
        if found != eol:
            failures.append("%s: the line ends are %s, .gitattributes says %s" % (path, found, eol))
    if not stated:
        failures.append(".gitattributes states the line ends of no file")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
