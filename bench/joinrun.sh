#!/usr/bin/env bash
# wgstool join against wgstool check on a model of about a million points (the wing and body of
# bigrun.sh, 500 intervals on the wing and 700 on the body: 1.0 million points), whose wing root
# lies in the body, so that join works out its junction and writes the joined model (reading the
# file twice). check and join run in turn, RUNS times each, on one file; prints each time, the median and least of each, and the ratio join / check
# of the medians (of the least in brackets). Not run by CI.
#   [MODEL=ttail] bench/joinrun.sh [RUNS]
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

# MODEL=ttail: a T-tail instead, a body with a central fin whose tip stands in the tailplane
# (401 lines of 601 points each), so that join re-makes the tailplane's lower surface around the
# fin's tip as well as the body around the fin.
if [[ ${MODEL:-} == ttail ]]; then
  printf '%s\n' "NAME TUBE" "LBODY 10" "LNOSE 2" "LTAIL 3" "RADIUS 1" "RBASE 0.3" "SHAPE 1" "NFS 401" \
    "NTHETA 200" "BODY" "NAME FIN" "SECT 1" "ROWS 600" "COLS 400" "TCROOT 0.08" "TCTIP 0.08" \
    "ROOTLE 7.5" "ROOTTE 9.5" "ROOTY 0" "ROOTZ 0.3" "TIPLE 8.5" "TIPTE 9.8" "TIPY 0" "TIPZ 2.5" "WING" \
    "NAME TAIL" "TCROOT 0.12" "TCTIP 0.1" "ROOTLE 8.3" "ROOTTE 10" "ROOTY 0" "ROOTZ 2.5" "TIPLE 9.3" \
    "TIPTE 10.4" "TIPY 2" "TIPZ 2.6" "ROWS 600" "RIGHTTIP" "WING" >"$work/script"
else
  eval "$(sed -n '/^writescript()/,/^}/p' "$root/bench/bigrun.sh")"
  writescript 500 700 >"$work/script"
fi
(cd "$work" && echo script | "$gridloft" >/dev/null)
now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.3f", b - a }'; }
declare -a checks joins
for ((i = 0; i < runs; ++i)); do
  start=$(now)
  "$wgstool" check "$work/gridloft.wgs" >/dev/null
  checks+=("$(since "$start")")
  start=$(now)
  status=0
  "$wgstool" join "$work/gridloft.wgs" "$work/out.wgs" --force >"$work/join.txt" || status=$?
  joins+=("$(since "$start")")
  [[ $status == 0 ]] || { echo "join ended with $status" >&2; cat "$work/join.txt" >&2; exit 1; }
done
least() { printf '%s\n' "$@" | sort -n | head -1; }
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
points=$(awk '/^ *[0-9]+ +[0-9]+ +[0-9]+ / { n += $2 * $3 } END { print n }' "$work/gridloft.wgs")
echo "file: $(stat -c %s "$work/gridloft.wgs") bytes, $points points, $runs runs each"
grep -E 'meets body|meets wing|^join' "$work/join.txt"
for what in checks joins; do
  declare -n times=$what
  printf '%-6s least %s  median %s  s: %s\n' "${what%s}" "$(least "${times[@]}")" "$(median "${times[@]}")" "${times[*]}"
done
awk -v c="$(median "${checks[@]}")" -v j="$(median "${joins[@]}")" \
  -v lc="$(least "${checks[@]}")" -v lj="$(least "${joins[@]}")" \
  'BEGIN { printf "join / check %.2f (%.2f)\n", j / c, lj / lc }'
