"""Writes the Debian changelog of the packages (changelog.gz) from CHANGELOG.md: the entry of
the given release, with its date. Fails when CHANGELOG.md has no entry for that release, so
that no package goes out without one.

    debian_changelog.py CHANGELOG.md VERSION "NAME <ADDRESS>" OUT.gz"""
import datetime
import email.utils
import gzip
import re
import sys
import textwrap

HEADING = re.compile(r"^## \[([^]]+)\] - (\d{4}-\d{2}-\d{2})$")


def release_entry(text, version):
    """(date, [bullet texts]) of the release's section."""
    lines = text.splitlines()
    for at, line in enumerate(lines):
        found = HEADING.match(line)
        if found and found.group(1) == version:
            bullets = []
            for item in lines[at + 1:]:
                if item.startswith("## "):
                    break
                if item.startswith("- "):
                    bullets.append(item[2:].strip())
                elif item.startswith("  ") and bullets:
                    bullets[-1] += " " + item.strip()
            return datetime.date.fromisoformat(found.group(2)), bullets
    sys.exit(f"CHANGELOG.md has no entry for release {version}")


def debian_entry(version, maintainer, date, bullets):
    when = datetime.datetime(date.year, date.month, date.day, tzinfo=datetime.timezone.utc)
    body = []
    for bullet in bullets:
        first, *rest = textwrap.wrap(bullet.replace("`", ""), 76)
        body += [f"  * {first}"] + [f"    {line}" for line in rest]
    return (f"zelcfg ({version}) unstable; urgency=medium\n\n" + "\n".join(body) +
            f"\n\n -- {maintainer}  {email.utils.format_datetime(when)}\n")


def main(changelog, version, maintainer, out):
    with open(changelog, encoding="utf-8") as f:
        date, bullets = release_entry(f.read(), version)
    with open(out, "wb") as raw, gzip.GzipFile(fileobj=raw, mode="wb", mtime=0,
                                                filename="") as z:
        z.write(debian_entry(version, maintainer, date, bullets).encode("utf-8"))


if __name__ == "__main__":
    main(*sys.argv[1:])
