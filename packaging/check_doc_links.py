"""Checks that the relative links of Markdown pages lead to files that are there, as the pages
are installed (a page moved without the page it links to leaves a dead link):

    check_doc_links.py PATH...    (Markdown files, or folders whose *.md files are read)

Prints each dead link as `page: target` and exits 1 when there is any."""

import os
import re
import sys

LINK = re.compile(r"\]\(([^)\s]+)\)")


def pages(paths):
    for path in paths:
        if os.path.isdir(path):
            for folder, _, names in os.walk(path):
                yield from (os.path.join(folder, n) for n in sorted(names) if n.endswith(".md"))
        else:
            yield path


def dead_links(page):
    with open(page, encoding="utf-8") as f:
        text = f.read()
    for target in LINK.findall(text):
        if "://" in target or target.startswith(("#", "mailto:")):
            continue
        local = target.split("#", 1)[0]
        if not os.path.exists(os.path.join(os.path.dirname(page), local)):
            yield target


def main(paths):
    dead = [(page, target) for page in pages(paths) for target in dead_links(page)]
    for page, target in dead:
        print(f"{page}: {target}")
    return 1 if dead or not paths else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
