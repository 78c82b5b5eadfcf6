#!/bin/bash
# Compares the outputs that two builds wrote with zelcfg_ratios --outputs=DIR, byte for byte,
# leaving out the one line of each that holds the time of the run (the INFO line of the saved
# file, the date line of the comparison reports).
#   bench/same_outputs.sh BEFORE_DIR AFTER_DIR
b=$1; a=$2; ok=0
for f in saved.txt examine.txt compare_identical.txt compare_different.txt; do
  case $f in saved.txt) skip=1;; compare*) skip=4;; *) skip=0;; esac
  if [ $skip = 0 ]; then cmp -s $b/$f $a/$f; else cmp -s <(sed "${skip}d" $b/$f) <(sed "${skip}d" $a/$f); fi && echo "same $f" || { echo "DIFFERENT $f"; ok=1; }
done
exit $ok
