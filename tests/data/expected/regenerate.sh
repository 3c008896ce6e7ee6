#!/usr/bin/env bash
# Writes the expected outputs of gridloft that tests/gridloftbytes_test.cpp compares byte for
# byte: for each line "CASE PATH" of tests/data/expected/scripts, the console, gridloft.wgs and
# gridloft.dbg of a run on a copy of PATH, answered with its name, in CASE/ here. The time in the
# title lines is replaced by "HH:MM ddMonYYYY", as the test does with its own run.
#
# Run it only when gridloft's output is meant to change (an issue says so), with a build whose
# bytes are known to be right, and look at `git diff tests/data/expected` before committing:
#   tests/data/expected/regenerate.sh build/gridloft
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
gridloft=$(realpath "${1:?usage: regenerate.sh GRIDLOFT}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

masktime() { sed -E '1s/ on [0-2][0-9]:[0-5][0-9] [ 1-3][0-9][A-Z][a-z]{2}[0-9]{4}$/ on HH:MM ddMonYYYY/' "$1"; }

while read -r name path; do
  [[ -z $name ]] && continue
  rm -rf "$work/run" && mkdir "$work/run"
  script=$(basename "$path")
  cp "$root/$path" "$work/run/$script"
  status=0
  ( cd "$work/run" && printf '%s\n' "$script" | "$gridloft" >console 2>&1 ) || status=$?
  if (( status != 0 )); then
    echo "$name: gridloft ended with status $status" >&2
    exit 1
  fi
  mkdir -p "$here/$name"
  cp "$work/run/console" "$here/$name/console"
  masktime "$work/run/gridloft.wgs" >"$here/$name/gridloft.wgs"
  masktime "$work/run/gridloft.dbg" >"$here/$name/gridloft.dbg"
  echo "$name: $(wc -c <"$here/$name/gridloft.wgs") bytes in gridloft.wgs"
done <"$here/scripts"
