#!/usr/bin/env bash
# wgstool panair refusing a model of about a million points (the wing and body of bigrun.sh at
# 600 rows and columns, far beyond the panel code's 20,000 points) against wgstool check reading
# the same file: the two run in turn, RUNS times each, so that both see the same state of the
# machine and of the page cache. Prints each time, the least and the median of each, and the ratio
# panair / check of the medians (of the least in brackets). panair must refuse (exit 1) by the
# code's limits and write no deck. Not run by CI; it needs about 100 MB of disk.
#   bench/panairrun.sh [RUNS] [ROWS and COLS of the wing, NFS and NTHETA of the body]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
gridloft=${GRIDLOFT:-$root/build/gridloft}
wgstool=${WGSTOOL:-$root/build/wgstool}
runs=${1:-5}
size=${2:-600}
for program in "$gridloft" "$wgstool"; do
  [[ -x $program ]] || { echo "no $program; build it first" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

eval "$(sed -n '/^writescript()/,/^}/p' "$root/bench/bigrun.sh")"
writescript "$size" "$size" >"$work/script"
(cd "$work" && echo script | "$gridloft" >/dev/null)
now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.3f", b - a }'; }
declare -a checks panairs
for ((i = 0; i < runs; ++i)); do
  start=$(now)
  "$wgstool" check "$work/gridloft.wgs" >/dev/null
  checks+=("$(since "$start")")
  start=$(now)
  status=0
  "$wgstool" panair "$work/gridloft.wgs" "$work/big.inp" --mach 0.5 --alpha 4 >"$work/report" || status=$?
  panairs+=("$(since "$start")")
  if [[ $status != 1 || -e $work/big.inp ]]; then
    echo "panair did not refuse the model (status $status):" >&2
    cat "$work/report" >&2
    exit 1
  fi
done
least() { printf '%s\n' "$@" | sort -n | head -1; }
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
points=$(grep -o '[0-9]* points in the grid' "$work/report" | head -1 || true)
echo "file: $(stat -c %s "$work/gridloft.wgs") bytes, ${points:-? points}, $runs runs each"
grep '  error: ' "$work/report" | head -3
for what in checks panairs; do
  declare -n times=$what
  printf '%-7s least %s  median %s  s: %s\n' "${what%s}" "$(least "${times[@]}")" "$(median "${times[@]}")" "${times[*]}"
done
awk -v c="$(median "${checks[@]}")" -v p="$(median "${panairs[@]}")" \
  -v lc="$(least "${checks[@]}")" -v lp="$(least "${panairs[@]}")" \
  'BEGIN { printf "panair / check %.2f (%.2f)\n", p / c, lp / lc }'
