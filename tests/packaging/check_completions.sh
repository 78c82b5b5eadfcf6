#!/usr/bin/env bash
# The completions made from the tool's --help pages, loaded as each shell loads them: what
# they offer for a command word, an option and an option's values, in bash and fish (their
# own completion calls) and zsh (the file registers its function for zelcfg).
#   check_completions.sh HELP_FILES_DIR [ZSH] [FISH]
set -uo pipefail
dir=$1 zsh=${2:-} fish=${3:-}
failures=0
expect() {  # expect WHAT GOT WANTED...
  local what=$1 got=" $2 " word; shift 2
  for word in "$@"; do
    [[ $got == *" $word "* ]] || { echo "FAIL: $what offers '${got# }', not $word"; ((failures++)); }
  done
}

bash_offers() {  # the words bash completes for the command line "$@" (last word: typed)
  bash --norc --noprofile -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    _zelcfg; echo "${COMPREPLY[*]}"' _ "$dir/zelcfg.bash" "$@"
}
# A table of cases: the command line, then the words that must be among those offered.
expect "bash: zelcfg c" "$(bash_offers zelcfg c)" check compare
expect "bash: zelcfg check --kind" "$(bash_offers zelcfg check --kind '')" target stations types
expect "bash: zelcfg check --f" "$(bash_offers zelcfg check --f)" --format
expect "bash: zelcfg fmt --check --k" "$(bash_offers zelcfg fmt --check --k)" --kind
expect "bash: zelcfg --encoding sjis show --" "$(bash_offers zelcfg --encoding sjis show --)" \
  --json --kind --encoding
expect "bash: zelcfg check --format" "$(bash_offers zelcfg check --format '')" gnu msvc sarif

if [[ -n $fish ]]; then
  fish_offers() { "$fish" --no-config -c "source $dir/zelcfg.fish; complete -C '$1'" | cut -f1 | tr '\n' ' '; }
  expect "fish: zelcfg c" "$(fish_offers 'zelcfg c')" check compare
  expect "fish: zelcfg check --kind " "$(fish_offers 'zelcfg check --kind ')" target stations types
  expect "fish: zelcfg fmt --" "$(fish_offers 'zelcfg fmt --')" --check --diff --in-place
fi

if [[ -n $zsh ]]; then
  got=$("$zsh" -f -c "fpath=($dir \$fpath); autoload -U compinit; compinit -u -D;
    print -r -- \$_comps[zelcfg]" 2>&1)
  [[ $got == _zelcfg ]] || { echo "FAIL: zsh does not complete zelcfg with _zelcfg: $got"; ((failures++)); }
  "$zsh" -n "$dir/_zelcfg" || { echo "FAIL: _zelcfg is no zsh script"; ((failures++)); }
fi
((failures == 0)) && echo "completions: every case offered"
exit $((failures != 0))
