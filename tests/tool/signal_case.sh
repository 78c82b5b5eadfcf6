#!/bin/bash
# Interrupts zelcfg while the temporary file that carries its output exists and checks that
# the tool ends by the signal and leaves nothing in the temporary folder.
#   signal_case.sh TOOL WORK
# The output of `fmt` on a file of 1024 stations goes to a pipe whose reader never reads, so
# the tool waits in the middle of copying its temporary file to standard output.
set -u -m  # job control: background jobs take SIGINT as an interactive shell's would
tool=$1
work=$2
rm -rf "$work"
mkdir -p "$work/tmp"

. "$(dirname "$0")/big_target.sh"
big_target > "$work/big.cfg"
mkfifo "$work/out"

failures=0
for signal in TERM INT; do
  exec 3<>"$work/out"  # the reader that never reads
  TMPDIR="$work/tmp" "$tool" fmt "$work/big.cfg" > "$work/out" 2> "$work/err" &
  pid=$!
  for _ in $(seq 1 100); do
    [ -n "$(ls "$work/tmp")" ] && break
    sleep 0.1
  done
  sleep 0.5  # the copy to standard output fills the pipe and waits
  kill -"$signal" "$pid"
  wait "$pid"
  rc=$?
  exec 3<&-
  expected=$((128 + $(kill -l "$signal")))
  if [ "$rc" != "$expected" ]; then
    echo "SIG$signal: exit status $rc, expected $expected"; cat "$work/err"; failures=1
  fi
  left=$(ls -A "$work/tmp")
  if [ -n "$left" ]; then
    echo "SIG$signal: left in the temporary folder: $left"; failures=1
    rm -f "$work/tmp"/*
  fi
done
exit $failures
