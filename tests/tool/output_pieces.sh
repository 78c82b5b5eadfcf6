#!/bin/bash
# zelcfg hands its output to the system in large pieces, to a file, a pipe and the null
# device alike (never a write per byte or per line): the write calls are counted with
# strace.
#   output_pieces.sh WORK TOOL [ARG...]   (TOOL ARG... runs zelcfg, e.g. through Wine)
# Natively the writes to standard output are counted: at most one per 16 KiB of output and a
# few more. Under Wine (ZELCFG_WINE=1) the program's standard output reaches the system
# through the Wine server's descriptors, so the writes of a single byte are counted instead:
# the runtime's unbuffered output to a character device made one per byte.
# Exit status 77 (skipped) without strace.
set -u
work=$1
shift
tool=("$@")
here=$(dirname "$0")
command -v strace > /dev/null || { echo "skipped: no strace"; exit 77; }
. "$here/big_target.sh"
rm -rf "$work"
mkdir -p "$work"
big_target > "$work/big.cfg"
big_target 1 > "$work/faulty.cfg"
cp "$here/../../examples/target_one_station.cfg" "$work/one.cfg"
failures=0

commands=(
  "show $work/big.cfg"
  "show --json $work/big.cfg"
  "check $work/faulty.cfg"
  "compare $work/big.cfg $work/one.cfg"
  "fmt $work/big.cfg"
)
# Under Wine a traced run takes seconds: the two that wrote a byte at a time there.
[ "${ZELCFG_WINE:-0}" = 1 ] && commands=("${commands[@]:0:1}" "${commands[@]:2:1}")

# traced DESTINATION COMMAND...: runs the command with its standard output to DESTINATION
# (a file, "pipe" or /dev/null) under strace; prints the size of its output.
traced() {
  local destination=$1
  shift
  if [ "$destination" = pipe ]; then
    strace -f -qq -e trace=write -o "$work/trace" "${tool[@]}" "$@" 2> /dev/null | wc -c
  else
    strace -f -qq -e trace=write -o "$work/trace" "${tool[@]}" "$@" > "$destination" 2> /dev/null
    if [ "$destination" = /dev/null ]; then
      "${tool[@]}" "$@" 2> /dev/null | wc -c
    else
      wc -c < "$destination"
    fi
  fi
}

for command in "${commands[@]}"; do
  for destination in "$work/out" pipe /dev/null; do
    # shellcheck disable=SC2086
    size=$(traced "$destination" $command)
    if [ "${ZELCFG_WINE:-0}" = 1 ]; then
      single=$(grep -c ', 1) *= 1$' "$work/trace")
      [ "$single" -lt 64 ] || { echo "FAIL $command > $destination: $single writes of one byte"; failures=1; }
    else
      writes=$(grep -c '^[0-9]* *write(1,' "$work/trace")
      limit=$((size / 16384 + 4))
      [ "$writes" -le "$limit" ] || { echo "FAIL $command > $destination: $writes writes for $size bytes"; failures=1; }
    fi
  done
done
exit $failures
