#!/usr/bin/env bash
# Runs the hooks of .pre-commit-hooks.yaml with pre-commit, as a repository that uses them
# does: a clean canonical file passes both; a file with faults fails `zelcfg check` (its
# faults printed); a clean file not in canonical form (records out of order, respelt) fails
# `zelcfg fmt --check` alone.
#   check_pre_commit.sh SOURCE_DIR TOOL_DIR WORK_DIR PRE_COMMIT
set -euo pipefail
source_dir=$1 tool_dir=$2 work=$3 pre_commit=$4
rm -rf "$work"; mkdir -p "$work"
export PATH=$tool_dir:$PATH PRE_COMMIT_HOME=$work/cache LC_ALL=C HOME=$work
export GIT_CONFIG_NOSYSTEM=1 GIT_AUTHOR_NAME=t GIT_AUTHOR_EMAIL=t@t GIT_COMMITTER_NAME=t \
  GIT_COMMITTER_EMAIL=t@t
fail() { echo "FAIL: $*" >&2; exit 1; }

# The hooks' repository: the hook definitions of this tree, committed.
git init -q "$work/hooks"
cp "$source_dir/.pre-commit-hooks.yaml" "$work/hooks/"
git -C "$work/hooks" add . && git -C "$work/hooks" commit -qm hooks
rev=$(git -C "$work/hooks" rev-parse HEAD)

git init -q "$work/plant"
cd "$work/plant"
printf 'repos:\n- repo: %s\n  rev: %s\n  hooks: [{id: zelcfg-check}, {id: zelcfg-fmt}]\n' \
  "$work/hooks" "$rev" >.pre-commit-config.yaml
zelcfg fmt "$source_dir/examples/target_plant.cfg" -o plant.cfg
git add . && git commit -qm plant

run_hooks() { "$pre_commit" run --all-files >"$work/out" 2>&1; }
run_hooks || { cat "$work/out"; fail "the hooks refused a clean canonical file"; }

cp "$source_dir/examples/target_with_faults.cfg" faulty.cfg
git add faulty.cfg
if run_hooks; then fail "the hooks passed a file with faults"; fi
grep -q '^zelcfg check\.*Failed$' "$work/out" || { cat "$work/out"; fail "zelcfg check did not fail"; }
grep -q '^faulty.cfg:6:7: error: Invalid Station Number. \[ZC007\]$' "$work/out" ||
  { cat "$work/out"; fail "the faults were not printed"; }
git rm -qf faulty.cfg

cp "$source_dir/tests/tool/fixtures/fmt_comments_target.cfg" not_canonical.cfg
git add not_canonical.cfg
if run_hooks; then fail "the hooks passed a file not in canonical form"; fi
grep -q '^zelcfg check\.*Passed$' "$work/out" && grep -q '^zelcfg fmt --check\.*Failed$' "$work/out" ||
  { cat "$work/out"; fail "not only zelcfg fmt --check failed"; }
grep -q '^not_canonical.cfg$' "$work/out" || { cat "$work/out"; fail "the file was not named"; }
echo "pre-commit hooks: clean passes, faults and non-canonical form fail"
