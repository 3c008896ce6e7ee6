#!/usr/bin/env bash
# gridloft writing the large file of bigrun.sh (the same script, taken from it) against wgstool
# check and wgstool measure reading it: the three run in turn, RUNS times each, so that all see
# the same state of the machine and of the page cache. Prints each time, the least and the
# median of each, and the ratios check / gridloft and measure / check of the medians (of the
# least in brackets). Not run by CI; it needs about 1.5 GB of disk.
#   bench/checkrun.sh [RUNS]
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
now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.3f", b - a }'; }
declare -a writes checks measures
# As in bigrun.sh, the file is new when it is written, and dirty pages are written out before each
# timed step (untimed), so that no step pays for another's writeback.
for ((i = 0; i < runs; ++i)); do
  rm -f "$work/gridloft.wgs" "$work/gridloft.dbg"
  sync
  start=$(now)
  (cd "$work" && echo script | "$gridloft" >/dev/null)
  writes+=("$(since "$start")")
  sync
  start=$(now)
  "$wgstool" check "$work/gridloft.wgs" >/dev/null
  checks+=("$(since "$start")")
  sync
  start=$(now)
  "$wgstool" measure "$work/gridloft.wgs" >/dev/null
  measures+=("$(since "$start")")
done
least() { printf '%s\n' "$@" | sort -n | head -1; }
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "file: $(stat -c %s "$work/gridloft.wgs") bytes, $runs runs each"
for what in writes checks measures; do
  declare -n times=$what
  printf '%-9s least %s  median %s  s: %s\n' "${what%s}" "$(least "${times[@]}")" "$(median "${times[@]}")" "${times[*]}"
done
awk -v w="$(median "${writes[@]}")" -v c="$(median "${checks[@]}")" -v m="$(median "${measures[@]}")" \
  -v lw="$(least "${writes[@]}")" -v lc="$(least "${checks[@]}")" -v lm="$(least "${measures[@]}")" \
  'BEGIN { printf "check / gridloft %.2f (%.2f), measure / check %.2f (%.2f)\n", c / w, lc / lw, m / c, lm / lc }'
