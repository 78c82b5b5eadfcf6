"""Compares the release number everywhere it is given with the project's (CMakeLists.txt).

    check_versions.py --expect VERSION [--tool ZELCFG] [--library LIB] [--header H]
        [--pkg-config DIR] [--cmake-package DIR] [--python DIR] [--deb FILE]... [--zip FILE]
        [--vscode FILE]

Each source given is read as a user reads it: the tool's --version, ZelCfgVersion() of the
library (through ctypes), the macros of zelcfg_version.h, pkg-config --modversion,
find_package(ZelCfg VERSION) in CMake, zelcfg.__version__ and the pyproject's, a Debian
package's Version field, the Windows archive's name and its version header, the VS Code
extension's package.json (of the tree, or inside a .vsix, with the .vsix's name). Prints one line
per source and exits 1 when any differs."""
import argparse
import ctypes
import json
import os
import re
import subprocess
import sys
import tempfile
import zipfile

# A language is enabled so that CMake knows the multiarch folders (lib/x86_64-linux-gnu).
FIND_PACKAGE = """cmake_minimum_required(VERSION 3.25)
project(VersionProbe C)
find_package(ZelCfg {version} EXACT REQUIRED)
message(STATUS "ZelCfg_VERSION=${{ZelCfg_VERSION}}")
"""


def run(*command, env=None):
    return subprocess.run(command, capture_output=True, text=True, check=True,
                          env=env).stdout.strip()


def from_tool(tool):
    return run(tool, "--version").removeprefix("zelcfg ")


def from_library(path):
    library = (ctypes.WinDLL if sys.platform == "win32" else ctypes.CDLL)(path)
    library.ZelCfgVersion.restype = ctypes.c_char_p
    return library.ZelCfgVersion().decode("ascii")


def macros(text):
    return dict(re.findall(r"#define (ZELCFG_VERSION_\w+) (\S+)", text))


def from_header(path):
    with open(path, encoding="utf-8") as f:
        found = macros(f.read())
    parts = ".".join(found[f"ZELCFG_VERSION_{p}"] for p in ("MAJOR", "MINOR", "PATCH"))
    string = found["ZELCFG_VERSION_STRING"].strip('"')
    return string if parts == string else f"{string} (but the numbers say {parts})"


def from_pkg_config(folder):
    env = dict(os.environ, PKG_CONFIG_PATH=folder)
    return run("pkg-config", "--modversion", "zelcfg", env=env)


def from_cmake_package(prefix, expected):
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, "CMakeLists.txt"), "w", encoding="utf-8") as f:
            f.write(FIND_PACKAGE.format(version=expected))
        result = subprocess.run(["cmake", "-S", work, "-B", os.path.join(work, "b"),
                                 f"-DCMAKE_PREFIX_PATH={prefix}"], capture_output=True,
                                text=True)
        found = re.search(r"ZelCfg_VERSION=(\S*)", result.stdout)
        return found.group(1) if result.returncode == 0 and found else "(not found)"


def from_python(folder, library):
    env = dict(os.environ, PYTHONPATH=folder, PYTHONDONTWRITEBYTECODE="1")
    if library:
        env["ZELCFG_LIBRARY"] = os.path.abspath(library)
    module = run(sys.executable, "-c", "import zelcfg; print(zelcfg.__version__)", env=env)
    with open(os.path.join(folder, "pyproject.toml"), encoding="utf-8") as f:
        pyproject = f.read()
    # The project's version is read from the module, not written a second time.
    project = re.search(r"^\[project\]\n(.*?)(?=^\[|\Z)", pyproject, re.M | re.S)
    if project and re.search(r"^version\s*=", project.group(1), re.M):
        return f"{module} (but pyproject.toml sets a version of its own)"
    return module


def from_deb(path):
    return run("dpkg-deb", "-f", path, "Version")


def from_zip(path):
    name = re.fullmatch(r"zelcfg-(.+)-win32\.zip", os.path.basename(path))
    version = name.group(1) if name else "(no version in the name)"
    with zipfile.ZipFile(path) as archive:
        headers = [n for n in archive.namelist() if n.endswith("include/zelcfg_version.h")]
        inside = macros(archive.read(headers[0]).decode("utf-8")) if headers else {}
    string = inside.get("ZELCFG_VERSION_STRING", '"(no version header)"').strip('"')
    return version if version == string else f"{version} (but its header says {string})"


def from_vscode(path):
    if not path.endswith(".vsix"):
        with open(path, encoding="utf-8") as f:
            return json.load(f)["version"]
    name = re.fullmatch(r"zelcfg-(.+)\.vsix", os.path.basename(path))
    version = name.group(1) if name else "(no version in the name)"
    with zipfile.ZipFile(path) as archive:
        inside = json.loads(archive.read("extension/package.json"))["version"]
    return version if version == inside else f"{version} (but its package.json says {inside})"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--expect", required=True)
    for option in ("tool", "library", "header", "pkg-config", "cmake-package", "python",
                   "zip", "vscode"):
        parser.add_argument(f"--{option}")
    parser.add_argument("--deb", action="append", default=[])
    args = parser.parse_args()
    found = []
    readers = [("zelcfg --version", args.tool, from_tool),
               ("ZelCfgVersion()", args.library, from_library),
               ("zelcfg_version.h", args.header, from_header),
               ("pkg-config", args.pkg_config, from_pkg_config),
               ("CMake package", args.cmake_package,
                lambda p: from_cmake_package(p, args.expect)),
               ("Python zelcfg.__version__", args.python,
                lambda p: from_python(p, args.library)),
               ("Windows archive", args.zip, from_zip),
               ("VS Code extension", args.vscode, from_vscode)]
    readers += [(os.path.basename(d), d, from_deb) for d in args.deb]
    for label, source, reader in readers:
        if source:
            found.append((label, reader(source)))
    wrong = 0
    for label, version in found:
        same = version == args.expect
        wrong += not same
        print(f"{'ok  ' if same else 'DIFF'} {label}: {version}")
    if wrong:
        print(f"{wrong} of them differ from the project's {args.expect}")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
