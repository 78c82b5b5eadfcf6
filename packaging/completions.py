"""Writes the bash, zsh and fish completions of the zelcfg tool from its --help pages.

    completions.py TOOL OUTDIR     writes OUTDIR/zelcfg.bash, OUTDIR/_zelcfg, OUTDIR/zelcfg.fish

An option with a list of allowed values completes them; another option with a value and the
positionals complete file names."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cli_help  # noqa: E402


def bash_words(words):
    return " ".join(words)


def bash_script(top, commands):
    names = [c.name for c in commands]
    lines = [
        "# bash completion of zelcfg (made from its --help pages)",
        "_zelcfg() {",
        "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} cmd= i",
        "  for ((i = 1; i < COMP_CWORD; i++)); do",
        "    case ${COMP_WORDS[i]} in",
        f"      {'|'.join(names)}) cmd=${{COMP_WORDS[i]}}; break ;;",
        "    esac",
        "  done",
        '  case "$cmd:$prev" in',
    ]
    for scope, options in [("*", top.options)] + [(c.name, c.options) for c in commands]:
        for option in options:
            if not option.takes_value:
                continue
            pattern = "|".join(f"{scope}:{n}" for n in option.names())
            if option.choices:
                reply = f'COMPREPLY=($(compgen -W "{bash_words(option.choices)}" -- "$cur"))'
            elif option.is_file:
                reply = 'COMPREPLY=($(compgen -f -- "$cur"))'
            else:
                reply = "COMPREPLY=()"
            lines.append(f"    {pattern}) {reply}; return ;;")
    lines += ["  esac", '  case $cmd in']
    global_words = [n for o in top.options for n in o.names()]
    lines.append(f'    "") COMPREPLY=($(compgen -W "{bash_words(names + global_words)}" -- "$cur")) ;;')
    for command in commands:
        words = [n for o in command.options + cli_help.passed_on(top) for n in o.names()]
        files = 'COMPREPLY=($(compgen -f -- "$cur"))' if command.positionals else "COMPREPLY=()"
        lines.append(f"    {command.name})")
        lines.append(f'      if [[ $cur == -* ]]; then COMPREPLY=($(compgen -W "{bash_words(words)}" -- "$cur"))')
        lines.append(f"      else {files}; fi ;;")
    lines += ["  esac", "}", "complete -o filenames -F _zelcfg zelcfg", ""]
    return "\n".join(lines)


def zsh_text(text):
    for a, b in (("\\", "\\\\"), ("'", "'\\''"), ("[", "\\["), ("]", "\\]"), (":", "\\:")):
        text = text.replace(a, b)
    return text


def zsh_option(option):
    names = option.names()
    # Unquoted braces: zsh expands them into one argument per name.
    word = f"{{{','.join(names)}}}" if len(names) > 1 else names[0]
    exclusive = f"'({' '.join(names)})'" if len(names) > 1 else ""
    text = f"'[{zsh_text(option.description)}]"
    if option.takes_value:
        values = f"({' '.join(option.choices)})" if option.choices else ""
        text += f":value:{'_files' if option.is_file else values}"
    return f"{exclusive}{word}{text}'"


def zsh_script(top, commands):
    lines = ["#compdef zelcfg", "# zsh completion of zelcfg (made from its --help pages)",
             "_zelcfg() {", "  local curcontext=$curcontext state line", "  local -a commands",
             "  commands=("]
    lines += [f"    '{zsh_text(c.name)}:{zsh_text(c.summary)}'" for c in commands]
    lines += ["  )", "  _arguments -C \\"]
    lines += [f"    {zsh_option(o)} \\" for o in top.options]
    lines += ["    '1: :->command' '*:: :->arguments'", "  case $state in",
              "    command) _describe command commands ;;", "    arguments)",
              "      case $words[1] in"]
    for command in commands:
        arguments = [zsh_option(o) for o in command.options + cli_help.passed_on(top)]
        if command.positionals:
            arguments.append("'*:file:_files'")
        lines.append(f"        {command.name}) _arguments {' '.join(arguments)} ;;")
    lines += ["      esac ;;", "  esac", "}", '_zelcfg "$@"', ""]
    return "\n".join(lines)


def fish_text(text):
    return "'" + text.replace("\\", "\\\\").replace("'", "\\'") + "'"


def fish_option(condition, option):
    parts = ["complete -c zelcfg", f"-n {fish_text(condition)}"]
    parts += [f"-l {n}" for n in option.long] + [f"-s {n}" for n in option.short]
    if option.takes_value:
        if option.choices:
            parts.append(f"-x -a {fish_text(' '.join(option.choices))}")
        else:
            parts.append("-r -F" if option.is_file else "-x")
    parts.append(f"-d {fish_text(option.description)}")
    return " ".join(parts)


def fish_script(top, commands):
    lines = ["# fish completion of zelcfg (made from its --help pages)", "complete -c zelcfg -f"]
    for command in commands:
        lines.append(f"complete -c zelcfg -n __fish_use_subcommand -a {command.name} "
                     f"-d {fish_text(command.summary)}")
    for option in top.options:
        passed_on = option in cli_help.passed_on(top)
        lines.append(fish_option("true" if passed_on else "__fish_use_subcommand", option))
    for command in commands:
        condition = f"__fish_seen_subcommand_from {command.name}"
        lines += [fish_option(condition, o) for o in command.options]
        if command.positionals:
            lines.append(f"complete -c zelcfg -n {fish_text(condition)} -F")
    return "\n".join(lines) + "\n"


def main(tool, outdir):
    top, commands = cli_help.read_interface(tool)
    os.makedirs(outdir, exist_ok=True)
    for name, script in (("zelcfg.bash", bash_script), ("_zelcfg", zsh_script),
                         ("zelcfg.fish", fish_script)):
        with open(os.path.join(outdir, name), "w", encoding="utf-8") as out:
            out.write(script(top, commands))


if __name__ == "__main__":
    main(*sys.argv[1:])
