#!/usr/bin/env bash
# wgstool weld against wgstool check on an unswept wing of many stations, whose leading and
# trailing edges each stand at one x: a weld whose cost grew with the square of an edge shows
# here as a ratio that grows with the stations. check and weld run in turn, RUNS times each, on
# one file; prints each time, the median and least of each, and the ratio weld / check of the
# medians (of the least in brackets). Not run by CI.
#   bench/weldrun.sh [STATIONS [RUNS]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
gridloft=${GRIDLOFT:-$root/build/gridloft}
wgstool=${WGSTOOL:-$root/build/wgstool}
stations=${1:-20000}
runs=${2:-3}
for program in "$gridloft" "$wgstool"; do
  [[ -x $program ]] || { echo "no $program; build it first" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Two panels, the outer one with dihedral, so that the crank has a gap to weld, and a tip cap.
# The span grows with the stations, so that they stand 0.00055 apart at any count: farther
# apart than the tolerance (0.0005), which closer stations would chain into one point.
middle=$(awk -v n="$stations" 'BEGIN { print 0.5 + n * 0.000275 }')
tip=$(awk -v n="$stations" 'BEGIN { print 0.5 + n * 0.00055 }')
cat >"$work/wing.dat" <<SCRIPT
NAME WING
ROWS 8
COLS $((stations / 2))
ROOTLE 0
ROOTTE 4
ROOTY 0.5
TIPLE 0
TIPTE 4
TIPY $middle
TCROOT 0.12
TCTIP 0.12
WING
NAME OUTER
SHIFT
COLS $((stations / 2))
TIPLE 0
TIPTE 4
TIPY $tip
TIPZ 1
TCROOT 0.12
TCTIP 0.12
RIGHTTIP
WING
SCRIPT
(cd "$work" && echo wing | "$gridloft" >/dev/null)

now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.3f", b - a }'; }
declare -a checks welds
for ((i = 0; i < runs; ++i)); do
  start=$(now)
  "$wgstool" check "$work/gridloft.wgs" >/dev/null
  checks+=("$(since "$start")")
  rm -f "$work/welded.wgs"
  start=$(now)
  "$wgstool" weld "$work/gridloft.wgs" "$work/welded.wgs" >"$work/report"
  welds+=("$(since "$start")")
done
least() { printf '%s\n' "$@" | sort -n | head -1; }
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "$stations stations: $(stat -c %s "$work/gridloft.wgs") bytes, $runs runs each"
echo "weld: $(tail -1 "$work/report")"
for what in checks welds; do
  declare -n times=$what
  printf '%-6s least %s  median %s  s: %s\n' "${what%s}" "$(least "${times[@]}")" "$(median "${times[@]}")" "${times[*]}"
done
awk -v c="$(median "${checks[@]}")" -v w="$(median "${welds[@]}")" \
  -v lc="$(least "${checks[@]}")" -v lw="$(least "${welds[@]}")" \
  'BEGIN { printf "weld / check %.2f (%.2f)\n", w / c, lw / lc }'
