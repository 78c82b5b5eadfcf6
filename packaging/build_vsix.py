"""Builds the VS Code extension's .vsix: the extension bundled with esbuild (with its npm
packages inside), the grammar, the rules' pages (rules/, which the server's diagnostics link
to) and the zelcfg tool for Linux and Windows as the language server that it finds before the
PATH.

    build_vsix.py --work DIR --out DIR --version VERSION [--linux-build DIR]
                  [--windows-bin DIR] [--installed]

--work        a scratch copy of editors/vscode, where `npm ci` installs the locked packages
              (--installed: they are there already)
--linux-build a native build folder: its library and tool are installed into the extension
              (server/linux-x64/bin/zelcfg finds server/linux-x64/lib/libzelcfg.so.N)
--windows-bin the bin/ folder of a Windows build: zelcfg.exe and zelcfg.dll
--out         where zelcfg-VERSION.vsix is written
--version     the project's release number, which package.json must give too
Prints the path of the .vsix."""

import argparse
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SOURCE = os.path.join(ROOT, "editors", "vscode")
EXECUTABLE = 0o755


def run(args, cwd, **kwargs):
    subprocess.run(args, cwd=cwd, check=True, stdin=subprocess.DEVNULL, timeout=900, **kwargs)


def fresh_copy(work):
    """editors/vscode without what an earlier build left; installed packages are kept."""
    os.makedirs(work, exist_ok=True)
    for name in os.listdir(work):
        if name != "node_modules":
            path = os.path.join(work, name)
            shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)
    shutil.copytree(SOURCE, work, dirs_exist_ok=True,
                    ignore=shutil.ignore_patterns("node_modules", "*.vsix", "dist", "server"))
    shutil.copyfile(os.path.join(ROOT, "LICENSE"), os.path.join(work, "LICENSE"))
    add_rule_pages(work)


def add_rule_pages(work):
    """docs/rules as rules/, and the page they link to (../checking-a-plant.md) beside it."""
    docs = os.path.join(ROOT, "docs")
    shutil.copytree(os.path.join(docs, "rules"), os.path.join(work, "rules"))
    shutil.copyfile(os.path.join(docs, "checking-a-plant.md"),
                    os.path.join(work, "checking-a-plant.md"))


def add_linux_server(build, work):
    """The library and the tool as `cmake --install` lays them out, with the tool's run path
    ($ORIGIN/../lib) finding the library beside it."""
    with tempfile.TemporaryDirectory() as prefix:
        for component in ("runtime", "tool"):
            run(["cmake", "--install", build, "--prefix", prefix, "--component", component, "--strip"],
                ROOT, stdout=subprocess.DEVNULL)
        target = os.path.join(work, "server", "linux-x64")
        os.makedirs(os.path.join(target, "bin"))
        os.makedirs(os.path.join(target, "lib"))
        shutil.copyfile(os.path.join(prefix, "bin", "zelcfg"), os.path.join(target, "bin", "zelcfg"))
        os.chmod(os.path.join(target, "bin", "zelcfg"), EXECUTABLE)
        # The library under the name the tool asks for (its SONAME), without symbolic links,
        # which a .vsix cannot hold.
        libraries = glob.glob(os.path.join(prefix, "lib*", "libzelcfg.so.*"))
        soname = min((os.path.basename(p) for p in libraries), key=len)
        shutil.copyfile(os.path.realpath(os.path.join(os.path.dirname(libraries[0]), soname)),
                        os.path.join(target, "lib", soname))


def add_windows_server(bin_dir, work):
    target = os.path.join(work, "server", "win32-ia32")
    os.makedirs(target)
    for name in ("zelcfg.exe", "zelcfg.dll"):
        shutil.copyfile(os.path.join(bin_dir, name), os.path.join(target, name))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--work", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--linux-build")
    parser.add_argument("--windows-bin")
    parser.add_argument("--version", required=True)
    parser.add_argument("--installed", action="store_true")
    args = parser.parse_args()
    with open(os.path.join(SOURCE, "package.json"), encoding="utf-8") as f:
        version = json.load(f)["version"]
    if version != args.version:
        print(f"editors/vscode/package.json gives version {version}, the project "
              f"{args.version}: make them the same", file=sys.stderr)
        return 1
    work = os.path.abspath(args.work)
    fresh_copy(work)
    if not args.installed:
        run(["npm", "ci", "--prefer-offline", "--no-audit", "--no-fund"], work)
    if args.linux_build:
        add_linux_server(os.path.abspath(args.linux_build), work)
    if args.windows_bin:
        add_windows_server(os.path.abspath(args.windows_bin), work)
    os.makedirs(args.out, exist_ok=True)
    vsix = os.path.join(os.path.abspath(args.out), f"zelcfg-{version}.vsix")
    if os.path.exists(vsix):
        os.remove(vsix)
    # vsce runs the bundle script (vscode:prepublish); the packages are inside the bundle.
    run([os.path.join(work, "node_modules", ".bin", "vsce"), "package", "--no-dependencies",
         "--allow-missing-repository", "--out", vsix], work)
    print(vsix)
    return 0


if __name__ == "__main__":
    sys.exit(main())
