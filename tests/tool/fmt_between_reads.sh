#!/bin/bash
# fmt to standard output reads the file from its path more than once (its kind, its
# comments, the library's check and load). The file changed or removed between those reads
# must not give comments of one version among the records of another, nor a load failure
# in place of a file that cannot be opened: a changed file is formatted as one version, as
# if it had been named in that form; a removed one is named as it would be had it been
# missing from the start (exit status 2). The tool pauses after its comment scan
# (ZELCFG_FMT_PAUSE, builds with assertions) while the file is changed.
#   fmt_between_reads.sh WORK TOOL [ARG...]   (TOOL ARG... runs zelcfg, e.g. through Wine)
set -u
work=$1
shift
tool=("$@")
fixtures=$(dirname "$0")/fixtures
rm -rf "$work"
mkdir -p "$work"
before=$fixtures/fmt_comments_target.cfg
failures=0

fail() { echo "FAIL: $*"; failures=1; }

# What is done to the file while the tool waits: CHANGE NEW-CONTENT (empty: removed).
changes=(
  "rewritten|cp $fixtures/target_japanese_names.cfg $work/f.cfg"
  "replaced-by-station-list|cp $fixtures/fmt_comments_stations.cfg $work/new.cfg && mv $work/new.cfg $work/f.cfg"
  "removed|rm $work/f.cfg"
)

# run_paused FLAGS CHANGE: fmt of f.cfg with CHANGE done between its reads; its output in
# out/err, its exit status in $rc.
run_paused() {
  local flags=$1 change=$2
  rm -rf "$work/pause"
  mkdir "$work/pause"
  cp "$before" "$work/f.cfg"
  ZELCFG_FMT_PAUSE=$work/pause "${tool[@]}" fmt $flags "$work/f.cfg" \
    > "$work/out" 2> "$work/err" &
  local pid=$! i
  for ((i = 0; i < 3000; ++i)); do
    [ -e "$work/pause/paused" ] && break
    sleep 0.01
  done
  [ -e "$work/pause/paused" ] || fail "$flags $change: the tool did not pause"
  eval "$change"
  touch "$work/pause/go"
  wait "$pid"
  rc=$?
}

for flags in "" "--allow-loss"; do
  for entry in "${changes[@]}"; do
    name=${entry%%|*}
    change=${entry#*|}
    run_paused "$flags" "$change"
    # The same call on the file as it is after the change, unpaused.
    "${tool[@]}" fmt $flags "$work/f.cfg" > "$work/out.expected" 2> "$work/err.expected"
    expected_rc=$?
    label="fmt $flags, file $name"
    [ "$rc" = "$expected_rc" ] || fail "$label: exit status $rc, not $expected_rc"
    cmp -s "$work/out" "$work/out.expected" || fail "$label: output differs: $(diff "$work/out" "$work/out.expected" | head -5)"
    cmp -s "$work/err" "$work/err.expected" || fail "$label: messages differ: $(diff "$work/err" "$work/err.expected" | head -5)"
  done
done
# The removed file in particular: not a load failure but a file that cannot be opened.
[ "$rc" = 2 ] || fail "removed file: exit status $rc"
[ "$failures" = 0 ] && echo "fmt between reads: all cases passed"
exit "$failures"
