#!/usr/bin/env bash
# wgstool measure against wgstool check on the large file of bigrun.sh (the same script, taken
# from it): gridloft writes the file once, then check and measure run in turn, RUNS times each,
# so that both see the same state of the machine and of the page cache. Prints each time and the
# ratio of the medians. Not run by CI; it needs about 1.5 GB of disk.
#   bench/measurerun.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
gridloft=${GRIDLOFT:-$root/build/gridloft}
wgstool=${WGSTOOL:-$root/build/wgstool}
runs=${1:-5}
for program in "$gridloft" "$wgstool"; do
  [[ -x $program ]] || { echo "no $program; build it first" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

eval "$(sed -n '/^writescript()/,/^}/p' "$root/bench/bigrun.sh")"
writescript 3000 4000 >"$work/script"
(cd "$work" && echo script | "$gridloft" >/dev/null)

now() { date +%s.%N; }
declare -a checks measures
for ((i = 0; i < runs; ++i)); do
  start=$(now)
  "$wgstool" check "$work/gridloft.wgs" >/dev/null
  middle=$(now)
  "$wgstool" measure "$work/gridloft.wgs" >/dev/null
  finish=$(now)
  checks+=("$(awk -v a="$start" -v b="$middle" 'BEGIN { printf "%.2f", b - a }')")
  measures+=("$(awk -v a="$middle" -v b="$finish" 'BEGIN { printf "%.2f", b - a }')")
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "file: $(stat -c %s "$work/gridloft.wgs") bytes"
echo "check, s:   ${checks[*]}"
echo "measure, s: ${measures[*]}"
awk -v c="$(median "${checks[@]}")" -v m="$(median "${measures[@]}")" \
  'BEGIN { printf "medians: check %.2f s, measure %.2f s, measure / check %.2f\n", c, m, m / c }'
