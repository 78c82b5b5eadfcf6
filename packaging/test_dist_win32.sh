#!/usr/bin/env bash
# Tests the Windows release archive as a user on Windows gets it, under Wine with a new
# prefix: the checksum file, the archive's contents (the rules' pages and the Vim and Neovim
# files among them), zelcfg.exe --version and check of the example files, Neovim with the
# archive's set-up and zelcfg.exe as its language server, and the C caller of the tests
# built with the MinGW compiler against the archive's headers and import library
# (libzelcfg.dll.a) and run beside its zelcfg.dll.
#   packaging/test_dist_win32.sh ARCHIVE.zip
set -euo pipefail
archive=$(realpath "$1")
source_dir=$(cd "$(dirname "$0")/.." && pwd)
version=$("$source_dir/packaging/release.sh")
name=zelcfg-$version-win32
work=$(mktemp -d)
trap 'WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$(dirname "$archive")" && sha256sum --quiet -c "$name.zip.sha256") ||
  fail "checksum of $name.zip"
(cd "$work" && cmake -E tar xf "$archive")
top=$work/$name
for file in bin/zelcfg.dll bin/zelcfg.exe lib/zelcfg.lib lib/libzelcfg.dll.a lib/zelcfg.def \
            include/zelcfg.h include/zelcfg_c.h include/zelcfg_version.h doc/html/index.html \
            LICENSE README.md CHANGELOG.md; do
  [[ -f $top/$file ]] || fail "the archive has no $file"
done
# The rules' pages, with what they link to, and the Vim and Neovim files in the tree's layout.
diff <(ls "$source_dir/docs/rules") <(ls "$top/doc/rules") ||
  fail "the archive's doc/rules differs from docs/rules (< tree, > archive)"
python3 "$source_dir/packaging/check_doc_links.py" "$top/doc" || fail "dead links in doc/"
for folder in autoload compiler ftdetect ftplugin syntax; do
  diff -r "$source_dir/editors/vim/$folder" "$top/editors/vim/$folder" ||
    fail "the archive's editors/vim/$folder differs from the tree's"
done
cmp "$source_dir/editors/neovim/zelcfg.lua" "$top/editors/neovim/zelcfg.lua" ||
  fail "the archive's editors/neovim/zelcfg.lua differs from the tree's"
# zelcfg.lib is an import library in the Microsoft format: an archive whose members name
# the DLL.
grep -q 'zelcfg.dll' "$top/lib/zelcfg.lib" || fail "zelcfg.lib names no zelcfg.dll"
python3 "$source_dir/packaging/check_versions.py" --expect "$version" --zip "$archive" ||
  fail "the archive is not of release $version"

export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' LC_ALL=C
wineboot -i >/dev/null 2>&1
wineserver -w
winerun() { wine "$@" | tr -d '\r'; return "${PIPESTATUS[0]}"; }

[[ $(winerun "$top/bin/zelcfg.exe" --version) == "zelcfg $version" ]] ||
  fail "zelcfg.exe --version does not say zelcfg $version"
cp -r "$source_dir/examples" "$work/examples"
cd "$work/examples"
winerun "$top/bin/zelcfg.exe" check target_plant.cfg >"$work/clean.out" ||
  fail "zelcfg.exe check of the clean example"
status=0
winerun "$top/bin/zelcfg.exe" check target_with_faults.cfg >"$work/faulty.out" || status=$?
[[ $status == 1 ]] || fail "zelcfg.exe check of the faulty example gave $status, not 1"
grep -q '^"target_with_faults.cfg"(6):Error Invalid Station Number.$' "$work/faulty.out" ||
  fail "zelcfg.exe check did not report the faulty example's line 6"

# Neovim loading the archive's set-up as init.lua would, with zelcfg.exe as its server: the
# warning of the faulty example links to its page in the archive's doc/rules.
printf '#!/bin/sh\nexec wine "%s" "$@"\n' "$top/bin/zelcfg.exe" >"$work/zelcfg-wine"
chmod +x "$work/zelcfg-wine"
HOME=$work XDG_CONFIG_HOME=$work XDG_DATA_HOME=$work XDG_STATE_HOME=$work ZELCFG_LINKS_OUT=$work/links \
  nvim --headless --clean -n -i NONE -c "let g:zelcfg_server = '$work/zelcfg-wine'" \
  -c "luafile $top/editors/neovim/zelcfg.lua" -c 'edit target_with_faults.cfg' \
  -c "luafile $source_dir/packaging/nvim_rule_links.lua"
[[ $(cat "$work/links") == "file://$top/doc/rules/ZC130.md" ]] ||
  fail "Neovim with the archive's set-up links to: $(cat "$work/links")"

# A C program of a user, linked by the MinGW toolchain against the archive alone.
i686-w64-mingw32-gcc -std=c99 -Wall -Werror -I"$top/include" \
  "$source_dir/tests/capi/c_caller.c" "$top/lib/libzelcfg.dll.a" -static-libgcc \
  -o "$top/bin/c_caller.exe"
mkdir -p "$work/c_caller"
(cd "$work/c_caller" && winerun "$top/bin/c_caller.exe" "$work/examples") ||
  fail "the C caller linked against the archive's import library"
echo "$name: checksum, contents, zelcfg.exe --version and check, Neovim's links to doc/rules, C caller: all pass"
