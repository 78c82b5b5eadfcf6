"""Writes syntax/zelcfg.vim from the TextMate grammar of editors/vscode, so that Vim, Neovim and
VS Code highlight the same words as the same classes. The grammar holds the keyword classes
(its scopes) and their words; the words are checked against the language server's, which
takes them from the library. Only the layout of a line is written here: fields separated by
commas, '#' comment lines, and the lines whose last field is a text.

    make_syntax.py GRAMMAR OUT     write the Vim syntax file
    make_syntax.py GRAMMAR --check OUT   exit 1 when OUT is not what would be written
"""

import json
import re
import sys

# Each scope of the grammar: the Vim group that stands for it and the standard group it is
# highlighted as. A scope missing here stops the generator, so no class is dropped unseen.
GROUPS = {
    "comment.line.number-sign.zelcfg": ("zelcfgComment", "Comment"),
    "keyword.control.line.zelcfg": ("zelcfgLineKeyword", "Keyword"),
    "punctuation.separator.field.zelcfg": ("zelcfgComma", "Delimiter"),
    "constant.numeric.integer.zelcfg": ("zelcfgNumber", "Number"),
    "string.unquoted.text.zelcfg": ("zelcfgText", "String"),
    "support.constant.group.zelcfg": ("zelcfgGroup", "Type"),
    "support.constant.sub-group.zelcfg": ("zelcfgSubGroup", "Identifier"),
    "support.constant.station-kind.zelcfg": ("zelcfgStationKind", "StorageClass"),
    "support.constant.redundancy.zelcfg": ("zelcfgRedundancy", "Structure"),
    "constant.language.switch.zelcfg": ("zelcfgSwitch", "Boolean"),
    "entity.name.tag.unit.zelcfg": ("zelcfgUnit", "Tag"),
    "variable.other.element.zelcfg": ("zelcfgElement", "Special"),
    "support.type.station-type.zelcfg": ("zelcfgStationType", "Type"),
}
# Scopes whose words the grammar does not list (they have a layout of their own below).
LAYOUT_SCOPES = {"comment.line.number-sign.zelcfg", "punctuation.definition.comment.zelcfg",
                 "punctuation.separator.field.zelcfg", "string.unquoted.text.zelcfg"}

BLANKS = "[ \\t]*"
# A whole field: after a comma and before the next comma or the end of the line.
FIELD = "\\v\\c%(," + BLANKS + ")@<=%({words})%(" + BLANKS + "%(,|$))@="
LINE_START = "\\v\\c%(^" + BLANKS + ")@<=%({words})%(" + BLANKS + "%(,|$))@="
# The text of a PROJECT or CMNT line: the rest of the line after the first comma.
TEXT = "\\v\\c%(^" + BLANKS + "%({words})" + BLANKS + ",)@<=.*$"
# LOG and REMOTE: a station list's two bus numbers come first, then the text.
ADDRESS = BLANKS + "[0-9]+" + BLANKS + "," + BLANKS + "[0-9]+" + BLANKS + ","
ADDRESS_TEXT = "\\v\\c%(^" + BLANKS + "%({words})" + BLANKS + "," + ADDRESS + ")@<=.*$"
PLAIN_TEXT = "\\v\\c%(^" + BLANKS + "%({words})" + BLANKS + ",)@<=%(" + ADDRESS + ")@!.*$"

HEADER = '''" Vim syntax file
" Language: ZelCfg configuration files (target station files, station lists, station types)
" Written by editors/vim/make_syntax.py from the TextMate grammar of editors/vscode: do not
" edit; change the grammar and run `make vim-syntax`.
if exists("b:current_syntax")
  finish
endif
'''


def vim_words(pattern):
    """An Oniguruma alternation of words as a Vim very-magic one."""
    converted = pattern.replace("(?:", "%(")
    if "(?" in converted or "\\" in converted:
        raise SystemExit(f"cannot convert the grammar's words {pattern!r}")
    return converted


def first_capture(pattern):
    """The text inside the first capturing group of `pattern` (balanced parentheses)."""
    start = re.search(r"\((?!\?)", pattern).end()
    depth = 1
    for i in range(start, len(pattern)):
        depth += {"(": 1, ")": -1}.get(pattern[i], 0)
        if depth == 0:
            return pattern[start:i]
    raise SystemExit(f"unbalanced pattern {pattern!r}")


def scope_of(rule, capture="1"):
    name = rule.get("captures", {}).get(capture, {}).get("name") or rule.get("name")
    if name not in GROUPS and name not in LAYOUT_SCOPES:
        raise SystemExit(f"the grammar's scope {name!r} has no Vim group")
    return name


def quoted(pattern):
    return "/" + pattern.replace("/", "\\/") + "/"


def syntax_lines(grammar):
    repo = grammar["repository"]
    text_words = vim_words(first_capture(repo["text-line"]["match"]))
    address_words = vim_words(first_capture(repo["address-text-line"]["match"]))
    line_words = [text_words, address_words]
    fields = []
    for rule in repo["record-line"]["patterns"]:
        scope = scope_of(rule)
        if scope in LAYOUT_SCOPES:
            continue
        words = vim_words(first_capture(rule["match"]))
        if scope == "keyword.control.line.zelcfg":
            line_words.insert(0, words)
        else:
            fields.append((GROUPS[scope][0], words))
    comment = GROUPS["comment.line.number-sign.zelcfg"][0]
    line_group = GROUPS["keyword.control.line.zelcfg"][0]
    text_group = GROUPS["string.unquoted.text.zelcfg"][0]
    out = [HEADER, "syntax case ignore", ""]
    # Of two items that start at the same column the one defined last wins: the fields
    # first, then the texts (a PROJECT text may look like a number), then the comments.
    out.append(f"syntax match {GROUPS['punctuation.separator.field.zelcfg'][0]} /,/")
    for group, words in fields:
        out.append(f"syntax match {group} {quoted(FIELD.format(words=words))}")
    out.append(f"syntax match {line_group} "
               f"{quoted(LINE_START.format(words='|'.join(line_words)))}")
    out.append(f"syntax match {text_group} {quoted(TEXT.format(words=text_words))}")
    out.append(f"syntax match {text_group} {quoted(ADDRESS_TEXT.format(words=address_words))}")
    out.append(f"syntax match {text_group} {quoted(PLAIN_TEXT.format(words=address_words))}")
    out.append(f"syntax match {comment} /^[ \\t]*#.*$/")
    out.append("")
    for scope, (group, standard) in GROUPS.items():
        out.append(f"highlight default link {group} {standard}")
    out += ["", 'let b:current_syntax = "zelcfg"', ""]
    return "\n".join(out)


def main(argv):
    check = "--check" in argv
    grammar_path, out_path = [a for a in argv[1:] if a != "--check"]
    with open(grammar_path, encoding="utf-8") as f:
        text = syntax_lines(json.load(f))
    if check:
        with open(out_path, encoding="utf-8") as f:
            if f.read() != text:
                print(f"{out_path} is not what {grammar_path} gives: run `make vim-syntax`")
                return 1
        return 0
    with open(out_path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
