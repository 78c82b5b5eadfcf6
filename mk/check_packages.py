#!/usr/bin/env python3
"""Checks that the Debian packages of the Makefile's list bring every file the builds used.

    check_packages.py --packages "PKG..." [--programs "PROG..."] BUILD_DIR...

A fresh Debian machine has only the minimal base system (the packages of priority required,
the essential ones and apt) plus what `make deps` installs: the listed packages and what they
depend on (recommended packages are not installed). A build that works here can still fail
there when it reads a header, links a library or runs a program that some other package put on
this machine. This script collects the files outside the source tree that the configured
build folders used (the compiler's dependency files, the link lines, the files CMake found)
and the programs the Makefile runs, finds the package that owns each, and fails when an owner
is not installed by the list, or when a file belongs to no package at all (installed by hand).
"""

import argparse
import glob
import os
import re
import shutil
import subprocess
import sys

DPKG_INFO = "/var/lib/dpkg/info"
QUERY_FORMAT = ("${Package}\t${Status}\t${Essential}\t${Priority}\t"
                "${Pre-Depends}\t${Depends}\t${Provides}\n")


def package_name(entry):
    """The bare package name of "name:arch (>= version)"."""
    return re.split(r"[\s:(]", entry.strip(), maxsplit=1)[0]


def read_installed():
    """Installed packages: name -> (base system?, dependency groups, provided names)."""
    out = subprocess.run(["dpkg-query", "-W", "-f", QUERY_FORMAT], check=True,
                         capture_output=True, text=True).stdout
    installed = {}
    for line in out.splitlines():
        name, status, essential, priority, pre, deps, provides = line.split("\t")
        if not status.endswith(" installed"):
            continue
        groups = [[package_name(alt) for alt in group.split("|")]
                  for group in f"{pre},{deps}".split(",") if group.strip()]
        base, old_groups, old_provides = installed.get(name, (False, [], set()))
        installed[name] = (base or essential == "yes" or priority == "required",
                           old_groups + groups,
                           old_provides | {package_name(p) for p in provides.split(",") if p.strip()})
    return installed


def providers_of(installed):
    """Virtual package name -> the installed packages that provide it."""
    providers = {}
    for name, (_, _, provides) in installed.items():
        for virtual in provides:
            providers.setdefault(virtual, []).append(name)
    return providers


def resolve(alternatives, installed, providers):
    """The installed packages that satisfy one dependency "a | b | c", as apt would pick."""
    for alt in alternatives:
        if alt in installed:
            return [alt]
        if alt in providers:
            return providers[alt]
    return []


def installed_by_list(wanted, installed):
    """The base system plus the listed packages and everything they depend on."""
    providers = providers_of(installed)
    todo = [name for name, (base, _, _) in installed.items() if base] + ["apt"]
    todo += [package_name(p) for p in wanted]
    closure = set()
    while todo:
        name = todo.pop()
        if name in closure or name not in installed:
            continue
        closure.add(name)
        for group in installed[name][1]:
            todo += resolve(group, installed, providers)
    return closure


def read_owners():
    """Every file that an installed package holds -> that package."""
    owners = {}
    for listing in glob.glob(os.path.join(DPKG_INFO, "*.list")):
        name = package_name(os.path.basename(listing)[:-len(".list")])
        with open(listing, encoding="utf-8", errors="surrogateescape") as f:
            for path in f.read().splitlines():
                owners.setdefault(path, name)
    return owners


def paths_in_text(text):
    """Absolute paths among the words of a dependency file or a link line."""
    return {word.rstrip(":") for word in text.replace("\\\n", " ").split()
            if word.startswith("/")}


# CMake looks for many tools of its own (linkers, nm, strip, ...) and notes whichever it
# finds, used or not; of its entries only these are programs that the builds and tests run.
CMAKE_PROGRAMS = re.compile(r"CMAKE_(\w+_COMPILER|OBJDUMP|COMMAND|CTEST_COMMAND)$")


def cache_files(build_dir):
    """The programs, libraries and package files that CMake found for a build folder."""
    found = set()
    with open(os.path.join(build_dir, "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            m = re.match(r"([^#/][^:=]*):(FILEPATH|PATH|INTERNAL)=(/.*)$", line.rstrip("\n"))
            if not m:
                continue
            key, kind, value = m.groups()
            if key.startswith("CMAKE_"):
                if CMAKE_PROGRAMS.match(key):
                    found.add(value)
            elif kind == "FILEPATH":
                found.add(value)
            elif kind == "PATH" and key.endswith("_DIR"):
                found.update(glob.glob(os.path.join(value, "*onfig.cmake")))
    return found


def build_files(build_dir):
    """Every file outside the trees that compiling and linking in `build_dir` read."""
    used = cache_files(build_dir)
    # Not following links: a Wine prefix in the build folder links its drive Z: to /.
    for folder, _, files in os.walk(build_dir):
        if f"{os.sep}CMakeFiles{os.sep}" not in folder + os.sep:
            continue
        for name in files:
            if name.endswith(".d") or name == "link.txt":
                with open(os.path.join(folder, name), encoding="utf-8",
                          errors="surrogateescape") as f:
                    used |= paths_in_text(f.read())
    return used


def owner_of(path, owners):
    """The package that owns `path`, looked up under its names with and without symbolic
    links and the /usr merge (dpkg knows each file under the name its package gave it)."""
    names = [path, os.path.normpath(path), os.path.realpath(path)]
    for name in list(names):
        if re.match(r"/usr/(s?bin|lib\w*)/", name):
            names.append(name[len("/usr"):])
        elif re.match(r"/(s?bin|lib\w*)/", name):
            names.append("/usr" + name)
    for name in names:
        if name in owners:
            return owners[name]
    return None


def program_owner(program, owners):
    """The package that puts `program` in the system's own folders of programs. The search
    path of this machine may find another copy first (installed by hand), which a fresh
    machine does not have."""
    for folder in ("/usr/bin", "/bin", "/usr/sbin", "/sbin"):
        owner = owner_of(os.path.join(folder, program), owners)
        if owner is not None:
            return owner
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--packages", required=True, help="the Makefile's package list")
    parser.add_argument("--programs", default="", help="programs the Makefile runs")
    parser.add_argument("build_dirs", nargs="*")
    args = parser.parse_args()
    if shutil.which("dpkg-query") is None:
        print("check_packages: not a Debian system, nothing checked")
        return 0

    top = os.path.realpath(os.getcwd())
    used = set()
    for build_dir in args.build_dirs:
        used |= build_files(build_dir)
    used = sorted(p for p in used if not os.path.realpath(p).startswith(top + os.sep))

    installed = read_installed()
    closure = installed_by_list(args.packages.split(), installed)
    owners = read_owners()
    missing = {}
    for path in used:
        owner = owner_of(path, owners)
        if owner not in closure:
            missing.setdefault(owner, path)
    for program in args.programs.split():
        owner = program_owner(program, owners)
        if owner not in closure:
            missing.setdefault(owner, f"the program {program}")
    for owner, path in sorted(missing.items(), key=lambda item: str(item[0])):
        if owner is None:
            print(f"check_packages: {path} belongs to no Debian package (installed by hand?)")
        else:
            print(f"check_packages: {path} comes from {owner}, which the package list "
                  "does not install: add it to PACKAGES in the Makefile")
    if missing:
        return 1
    print(f"check_packages: the package list brings every file that the builds in "
          f"{' '.join(args.build_dirs)} used and every program the Makefile runs")
    return 0


if __name__ == "__main__":
    sys.exit(main())
