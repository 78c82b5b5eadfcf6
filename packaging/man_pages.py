"""Writes the manual pages of the zelcfg tool with help2man from its --help pages: zelcfg.1,
and zelcfg-COMMAND.1 for each subcommand (compressed, as they are installed).

    man_pages.py TOOL OUTDIR"""
import gzip
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cli_help  # noqa: E402

SEE_ALSO = "[SEE ALSO]\n{pages}\n"


def wrapper(folder, tool, command):
    """A program named zelcfg-COMMAND that runs `zelcfg COMMAND`, for help2man to read."""
    path = os.path.join(folder, f"zelcfg-{command}")
    with open(path, "w", encoding="utf-8") as out:
        out.write(f'#!/bin/sh\nexec "{os.path.abspath(tool)}" {command} "$@"\n')
    os.chmod(path, 0o755)
    return path


def page_environment():
    """The C locale; SOURCE_DATE_EPOCH, when set, dates the pages instead of today."""
    keep = {k: os.environ[k] for k in ("PATH", "SOURCE_DATE_EPOCH") if k in os.environ}
    return dict(keep, LC_ALL="C")


def help2man(program, name, version, include, page):
    run = subprocess.run(
        ["help2man", "--no-info", "--no-discard-stderr", f"--name={name}",
         f"--version-string={version}", f"--include={include}", program],
        capture_output=True, text=True, check=True, env=page_environment())
    with open(page, "wb") as raw, gzip.GzipFile(fileobj=raw, mode="wb", mtime=0,
                                                filename="") as out:
        out.write(run.stdout.encode("utf-8"))


def see_also(folder, others):
    path = os.path.join(folder, "see-also.h2m")
    refs = ",\n".join(f".BR {name} (1)" for name in others)
    with open(path, "w", encoding="utf-8") as out:
        out.write(SEE_ALSO.format(pages=refs))
    return path


def main(tool, outdir):
    top, commands = cli_help.read_interface(tool)
    version = subprocess.run([tool, "--version"], capture_output=True, text=True,
                             check=True).stdout.split()[-1]
    os.makedirs(outdir, exist_ok=True)
    names = [f"zelcfg-{c.name}" for c in commands]
    with tempfile.TemporaryDirectory() as folder:
        summary = top.summary.rstrip(".")
        help2man(tool, summary[0].lower() + summary[1:], version, see_also(folder, names),
                 os.path.join(outdir, "zelcfg.1.gz"))
        for command in commands:
            program = wrapper(folder, tool, command.name)
            others = ["zelcfg"] + [n for n in names if n != f"zelcfg-{command.name}"]
            summary = command.summary[0].lower() + command.summary[1:]
            help2man(program, summary, version, see_also(folder, others),
                     os.path.join(outdir, f"zelcfg-{command.name}.1.gz"))


if __name__ == "__main__":
    main(*sys.argv[1:])
