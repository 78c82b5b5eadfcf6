"""Reads the command-line interface of the zelcfg tool from its own --help pages: the global
options, the subcommands, and each subcommand's options and positionals. The man page and the
shell completions are made from what this returns, so they say what --help says."""
import re
import subprocess

SECTION = re.compile(r"^(Options|Positionals|Subcommands):$")
# "  -o,--output TEXT:{a,b}=x ... REQUIRED   Description" (the description may be on the
# next line, indented, when the names are long).
ENTRY = re.compile(r"^  (\S+)((?: [^ ].*?)?)(?:\s{2,}(\S.*))?$")
CHOICES = re.compile(r":\{([^}]*)\}")


class Option:
    def __init__(self, names, value, description):
        self.long = [n[2:] for n in names if n.startswith("--")]
        self.short = [n[1:] for n in names if n.startswith("-") and not n.startswith("--")]
        self.takes_value = value.strip() != ""
        found = CHOICES.search(value)
        self.choices = found.group(1).split(",") if found else []
        self.description = description
        # A value with no list of its own is a file when the help says so.
        self.is_file = (self.takes_value and not self.choices
                        and re.search(r"\bfile\b", description) is not None)

    def names(self):
        return ["--" + n for n in self.long] + ["-" + n for n in self.short]


class Command:
    def __init__(self, name, summary):
        self.name = name
        self.summary = summary
        self.options = []
        self.positionals = []
        self.page = ""


def help_page(tool, *words):
    run = subprocess.run([tool, *words, "--help"], capture_output=True, text=True, check=True,
                         env={"LC_ALL": "C", "COLUMNS": "80"})
    return run.stdout


def entries(page):
    """(section, first word, value, description) of every entry of a help page."""
    section = None
    pending = None
    for line in page.splitlines():
        heading = SECTION.match(line)
        if heading:
            section = heading.group(1)
            continue
        if section is None or not line.startswith("  "):
            if pending:
                yield pending
                pending = None
            if not line.strip():
                continue
            section = None
            continue
        if line.startswith("   ") and pending and not pending[3]:
            pending = pending[:3] + (line.strip(),)
            continue
        if pending:
            yield pending
        match = ENTRY.match(line)
        pending = (section, match.group(1), match.group(2), match.group(3) or "")
    if pending:
        yield pending


def read_options(page, command):
    for section, first, value, description in entries(page):
        if section == "Options":
            command.options.append(Option(first.split(","), value, description))
        elif section == "Positionals":
            command.positionals.append(first)


def passed_on(top):
    """The global options that every subcommand takes too (not --help and --version)."""
    return [o for o in top.options if not {"help", "version"} & set(o.long)]


def read_interface(tool):
    """The tool's interface: (top-level Command with its global options, [subcommands])."""
    page = help_page(tool)
    top = Command("zelcfg", page.splitlines()[0])
    top.page = page
    read_options(page, top)
    commands = []
    for section, first, _value, description in entries(page):
        if section == "Subcommands":
            command = Command(first, description)
            command.page = help_page(tool, first)
            read_options(command.page, command)
            commands.append(command)
    return top, commands
