#!/usr/bin/env bash
# Tests the Windows release archive as a user on Windows gets it, under Wine with a new
# prefix: the checksum file, the archive's contents, zelcfg.exe --version and check of the
# example files, and the C caller of the tests built with the MinGW compiler against the
# archive's headers and import library (libzelcfg.dll.a) and run beside its zelcfg.dll.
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

# A C program of a user, linked by the MinGW toolchain against the archive alone.
i686-w64-mingw32-gcc -std=c99 -Wall -Werror -I"$top/include" \
  "$source_dir/tests/capi/c_caller.c" "$top/lib/libzelcfg.dll.a" -static-libgcc \
  -o "$top/bin/c_caller.exe"
mkdir -p "$work/c_caller"
(cd "$work/c_caller" && winerun "$top/bin/c_caller.exe" "$work/examples") ||
  fail "the C caller linked against the archive's import library"
echo "$name: checksum, contents, zelcfg.exe --version and check, C caller: all pass"
