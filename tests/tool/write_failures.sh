#!/bin/bash
# Every writer of zelcfg against writes that fail part way: a full folder (a small tmpfs,
# mounted when this runs as root), a file size limit with SIGXFSZ ignored, and a pipe whose
# reader has gone. The file written over must stay whole, the tool must say why and exit
# non-zero, and nothing may be left in the temporary folder.
#   write_failures.sh WORK TOOL [ARG...]   (TOOL ARG... runs zelcfg, e.g. through Wine)
# Under Wine (ZELCFG_WINE=1) the tool's temporary folder is Wine's, so only the targets'
# folders are filled.
set -u
work=$1
shift
tool=("$@")
here=$(dirname "$0")
. "$here/big_target.sh"
rm -rf "$work"
mkdir -p "$work/tmp" "$work/small"
big_target > "$work/big.cfg"
big_target 1 > "$work/faulty.cfg"
cp "$here/../../examples/target_one_station.cfg" "$work/one.cfg"
failures=0

fail() { echo "FAIL: $*"; failures=1; }
# What is in the temporary folder, less the folder the Wine server keeps there.
temporaries() { ls -A "$work/tmp" | grep -v '^wine-'; }

# expect_failed NAME FILE ORIGINAL: the last run exited non-zero with a message, FILE still
# holds ORIGINAL's bytes and no temporary is left beside it or in the temporary folder.
expect_failed() {
  local name=$1 file=$2 original=$3
  [ "$rc" != 0 ] || fail "$name: exit status 0"
  [ -s "$work/err" ] || fail "$name: no message"
  cmp -s "$file" "$original" || fail "$name: $file changed ($(wc -c < "$file") bytes)"
  local left
  left=$(temporaries; ls -A "$(dirname "$file")" | grep '\.tmp$')
  [ -z "$left" ] || fail "$name: left behind: $left"
}

# The writers, each as a command line whose output replaces $target (a copy of big.cfg). fmt
# keeps a file's own line ends, and big.cfg's LF lines are already in their form: CR LF is
# asked for, so that the file is written again.
writers=(
  'fmt -i --allow-loss --line-ends crlf $target'
  'fmt --allow-loss -o $target $work/big.cfg'
  'compare --report $target $work/big.cfg $work/one.cfg'
  'compare --html $target $work/big.cfg $work/one.cfg'
)
# The writers to standard output, redirected to $target.
stdout_writers=(
  'fmt --allow-loss $work/big.cfg'
  'show $work/big.cfg'
  'show --json $work/big.cfg'
  'check $work/faulty.cfg'
  'compare $work/big.cfg $work/one.cfg'
  'compare --json $work/big.cfg $work/one.cfg'
)

# --- a full folder: the target's, then the temporary folder (native only) ---
if [ "$(id -u)" = 0 ] && mount -t tmpfs -o size=256k tmpfs "$work/small" 2>/dev/null; then
  trap 'umount "$work/small" 2>/dev/null' EXIT
  fill() { cat "$work/big.cfg" > "$work/small/a.cfg"; dd if=/dev/zero of="$work/small/fill" bs=4k 2>/dev/null; }
  for writer in "${writers[@]}"; do
    fill
    target=$work/small/a.cfg
    eval "set -- $writer"
    TMPDIR="$work/tmp" "${tool[@]}" "$@" > /dev/null 2> "$work/err"
    rc=$?
    expect_failed "full folder: $writer" "$target" "$work/big.cfg"
    rm -f "$work/small/"*
  done
  for writer in "${stdout_writers[@]}"; do
    fill
    target=$work/small/a.cfg
    cp "$target" "$work/before"
    eval "set -- $writer"
    TMPDIR="$work/tmp" "${tool[@]}" "$@" >> "$target" 2> "$work/err"
    rc=$?
    [ "$rc" = 2 ] || fail "full standard output: $writer: exit status $rc"
    grep -q 'cannot write standard output' "$work/err" || fail "full standard output: $writer: $(cat "$work/err")"
    rm -f "$work/small/"*
  done
  if [ "${ZELCFG_WINE:-0}" != 1 ]; then
    for writer in "${writers[@]}"; do
      rm -f "$work/small/"*
      cp "$work/big.cfg" "$work/a.cfg"
      dd if=/dev/zero of="$work/small/fill" bs=4k 2>/dev/null
      target=$work/a.cfg
      eval "set -- $writer"
      TMPDIR="$work/small" "${tool[@]}" "$@" > /dev/null 2> "$work/err"
      rc=$?
      # fmt hands the library's writers a stream, not a temporary file: it does its work.
      case "$writer" in
        fmt*) [ "$rc" = 0 ] || fail "full temporary folder: $writer: exit status $rc" ;;
        *) cmp -s "$target" "$work/big.cfg" && [ "$rc" = 0 ] && fail "$writer: exit 0, nothing written" ;;
      esac
      left=$(ls -A "$work/small" | grep -v '^fill$')
      [ -z "$left" ] || fail "full temporary folder: $writer: left behind: $left"
    done
  fi
  umount "$work/small"
  trap - EXIT
else
  echo "full folder: skipped (needs root to mount a tmpfs)"
fi

# --- a file size limit (16 KiB) with SIGXFSZ ignored: writes fail with EFBIG ---
for writer in "${writers[@]}"; do
  cp "$work/big.cfg" "$work/a.cfg"
  target=$work/a.cfg
  eval "set -- $writer"
  (ulimit -f 16; trap '' XFSZ; exec env TMPDIR="$work/tmp" "${tool[@]}" "$@" > /dev/null 2> "$work/err")
  rc=$?
  expect_failed "file size limit: $writer" "$target" "$work/big.cfg"
done

# --- a pipe whose reader has gone: "cannot write standard output", exit 2, no temporary ---
for writer in "${stdout_writers[@]}"; do
  eval "set -- $writer"
  TMPDIR="$work/tmp" "${tool[@]}" "$@" 2> "$work/err" | head -c1 > /dev/null
  rc=${PIPESTATUS[0]}
  [ "$rc" = 2 ] || fail "closed pipe: $writer: exit status $rc"
  grep -q '^zelcfg: cannot write standard output' "$work/err" || fail "closed pipe: $writer: message $(cat "$work/err")"
  left=$(temporaries)
  [ -z "$left" ] || fail "closed pipe: $writer: left behind: $left"
done

exit $failures
