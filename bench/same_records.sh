#!/bin/bash
# Shows that two builds hand out the same fault records and load the same stations: runs the
# record dumper of each (zelcfg_dump_records) on every configuration file of tests/ and
# examples/ and on the benchmark's largest files, each also with its lines ended by CR LF as
# Windows writes them, in English and in Japanese, and compares the dumps.
#   bench/same_records.sh BEFORE_DUMPER AFTER_DUMPER
# Exit status 0 when all dumps are the same.
set -u
before=$(realpath "$1"); after=$(realpath "$2")
cd "$(dirname "$0")/.."
scratch=$(mktemp -d); trap 'rm -rf "$scratch"' EXIT
"$after" --write_files="$scratch" || { echo "the benchmark files cannot be written"; exit 2; }
mapfile -t files < <(find tests examples -name '*.cfg' | LC_ALL=C sort)
files+=("$scratch"/*.txt)
mkdir "$scratch/crlf"
for f in "${files[@]}"; do
  crlf="$scratch/crlf/$(echo "$f" | tr / _)"
  sed 's/$/\r/' "$f" > "$crlf"
  files+=("$crlf")
done
status=0
for lang in C ja_JP.UTF-8; do
  LC_ALL=$lang "$before" "${files[@]}" > "$scratch/before.$lang" || status=1
  LC_ALL=$lang "$after" "${files[@]}" > "$scratch/after.$lang" || status=1
  records=$(grep -vc '^\(==\|result\)' "$scratch/after.$lang")
  if cmp -s "$scratch/before.$lang" "$scratch/after.$lang"; then
    echo "same records and loads, LC_ALL=$lang: ${#files[@]} files, $records lines"
  else
    echo "DIFFERENT records, LC_ALL=$lang:"
    diff "$scratch/before.$lang" "$scratch/after.$lang" | head -20
    status=1
  fi
done
exit $status
