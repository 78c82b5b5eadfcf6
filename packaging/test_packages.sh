#!/usr/bin/env bash
# Builds the Debian packages and uses them as a user of a new Debian 12 machine would (run by
# `make test-packages` in such a root, as root): installs them with apt-get, runs zelcfg,
# finds its manual page, loads its bash completion, opens a file in Vim and Neovim (with the
# language server's links to the installed rules' pages), builds a C and a C++ program against
# the installed headers and library (pkg-config and find_package), compares the release
# number of everything installed, then removes the packages and checks that nothing of
# them is left.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive LC_ALL=C
start=$SECONDS
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo; echo "== $* ($((SECONDS - start)) s)"; }
version=$(packaging/release.sh)
work=$(mktemp -d)

step "make package"
# A new machine lacks make itself; `make package` installs the rest.
apt-get update -qq && apt-get install -y -qq --no-install-recommends make >/dev/null
make package JOBS="${JOBS:-4}"
debs=(build/packages/libzelcfg0_*.deb build/packages/libzelcfg-dev_*.deb build/packages/zelcfg_*.deb)

step "what a user has besides: man, bash completion, Vim, Neovim"
apt-get install -y -qq --no-install-recommends man-db bash-completion vim-nox neovim >/dev/null
# Everything outside the changing state of dpkg and apt, to compare after the removal.
snapshot() {
  find /usr /etc /opt /var/lib -xdev \( -path /var/lib/dpkg -o -path /var/lib/apt \) -prune \
    -o -print | LC_ALL=C sort
}
snapshot >"$work/before"

step "apt-get install ${debs[*]}"
apt-get install -y -qq --no-install-recommends "${debs[@]/#/./}" >/dev/null

step "zelcfg --version, man -w zelcfg"
[[ $(zelcfg --version) == "zelcfg $version" ]] || fail "zelcfg --version: $(zelcfg --version)"
man -w zelcfg | grep -qx /usr/share/man/man1/zelcfg.1.gz || fail "man -w zelcfg: $(man -w zelcfg)"
man -w zelcfg-check >/dev/null || fail "no page zelcfg-check"
MANWIDTH=80 man zelcfg-check 2>&1 | grep -q -- '--format' || fail "man zelcfg-check shows no --format"

step "the bash completion, loaded on demand by bash-completion"
offers=$(bash --norc -c 'source /usr/share/bash-completion/bash_completion
  _completion_loader zelcfg; complete -p zelcfg >/dev/null || exit 1
  COMP_WORDS=(zelcfg check --kind ""); COMP_CWORD=3; _zelcfg; echo "${COMPREPLY[*]}"')
[[ $offers == "target stations types" ]] || fail "bash completes zelcfg check --kind with: $offers"

step "Vim and Neovim: a configuration file gets its file type and zelcfg as :make"
# No user set-up: what Vim and Neovim find in their system folders alone.
cp examples/target_plant.cfg "$work/plant.cfg"
printf '[section]\nkey = 1\n' >"$work/other.cfg"
vim_says() {
  vim -N -u NONE -i NONE -n -es --cmd 'filetype plugin on' \
    -c 'call writefile([&filetype, &makeprg], "'"$work/vim.out"'")' -c 'qa!' "$1"
  paste -sd ' ' "$work/vim.out"
}
[[ $(vim_says "$work/plant.cfg") == "zelcfg zelcfg check --format gnu --quiet %:S \$*" ]] ||
  fail "vim on a configuration file: $(vim_says "$work/plant.cfg")"
[[ $(vim_says "$work/other.cfg") == "cfg make" ]] || fail "vim on another .cfg: $(vim_says "$work/other.cfg")"
nvim_says=$(nvim --headless -n -i NONE \
  -c 'call writefile([&filetype, &makeprg, get(g:, "loaded_zelcfg", 0) ? "plugin" : "no plugin"], "'"$work/nvim.out"'")' \
  -c 'qa!' "$work/plant.cfg" && paste -sd ' ' "$work/nvim.out")
[[ $nvim_says == "zelcfg zelcfg check --format gnu --quiet %:S \$* plugin" ]] ||
  fail "nvim on a configuration file: $nvim_says"

step "the rules' pages: installed, and the page a warning links to in Neovim is there"
diff <(ls docs/rules) <(ls /usr/share/doc/zelcfg/rules) || fail "the rules' pages differ (< tree, > installed)"
python3 packaging/check_doc_links.py /usr/share/doc/zelcfg || fail "dead links in /usr/share/doc/zelcfg"
# target_with_faults.cfg has a station without its STNI line, a warning with a page.
cp examples/target_with_faults.cfg "$work/faulty.cfg"
ZELCFG_LINKS_OUT=$work/links nvim --headless -n -i NONE \
  -c 'luafile packaging/nvim_rule_links.lua' "$work/faulty.cfg"
[[ $(cat "$work/links") == file:///usr/share/doc/zelcfg/rules/ZC130.md ]] ||
  fail "nvim's diagnostics link to: $(cat "$work/links")"
[[ -f /usr/share/doc/zelcfg/rules/ZC130.md ]] || fail "no /usr/share/doc/zelcfg/rules/ZC130.md"

step "pkg-config --modversion zelcfg"
[[ $(pkg-config --modversion zelcfg) == "$version" ]] || fail "pkg-config: $(pkg-config --modversion zelcfg)"

step "a C program (pkg-config) and a C++ program (find_package and pkg-config)"
# shellcheck disable=SC2046
cc -std=c99 -Wall -Werror tests/capi/c_caller.c $(pkg-config --cflags --libs zelcfg) -o "$work/c_caller"
mkdir "$work/c_run"
examples=$PWD/examples
(cd "$work/c_run" && "$work/c_caller" "$examples") || fail "the C program"
cmake -S tests/exports/consumer -B "$work/consumer" >/dev/null
cmake --build "$work/consumer" >/dev/null
"$work/consumer/consumer" | grep -q '^INPUT CPUHKU' || fail "the find_package program"
# shellcheck disable=SC2046
c++ -std=c++17 tests/exports/consumer/main.cpp $(pkg-config --cflags --libs zelcfg) -o "$work/cxx"
"$work/cxx" | grep -q '^INPUT CPUHKU' || fail "the pkg-config C++ program"

step "one release number"
python3 packaging/check_versions.py --expect "$version" --tool /usr/bin/zelcfg \
  --library "$(find /usr/lib -name libzelcfg.so.0)" --header /usr/include/zelcfg_version.h \
  --pkg-config "$(dirname "$(find /usr/lib -name zelcfg.pc)")" --cmake-package /usr \
  $(printf -- '--deb %s ' "${debs[@]}")

step "apt-get remove"
apt-get remove -y -qq libzelcfg0 libzelcfg-dev zelcfg >/dev/null
left=$(dpkg-query -W -f '${Package} ${db:Status-Abbrev}\n' libzelcfg0 libzelcfg-dev zelcfg 2>/dev/null |
  grep -v ' un *$' || true)
[[ -z $left ]] || fail "dpkg still knows: $left"
snapshot >"$work/after"
diff "$work/before" "$work/after" || fail "the removal left the files above (> new, < gone)"
rm -rf "$work"
echo; echo "packages: built, installed, used and removed without a trace ($((SECONDS - start)) s)"
