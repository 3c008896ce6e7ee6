#!/usr/bin/env bash
# wgstool convert to STL (whose triangles are fanned through the points of the edges beside them
# and turned to face out, from a reading of the file of its own) against convert to Tecplot (the
# grids as they are, one reading) and check, on the file of bigrun.sh's script at a size given
# here: the three run in turn, RUNS times each, so that all see the same state of the machine.
# Prints the medians, the ratios stl / tec and stl / check of the medians, and each one's peak
# memory. Not run by CI.
#   bench/convertrun.sh [RUNS] [ROWS and COLS of the wing] [NFS and NTHETA of the body]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
gridloft=${GRIDLOFT:-$root/build/gridloft}
wgstool=${WGSTOOL:-$root/build/wgstool}
runs=${1:-5}
for program in "$gridloft" "$wgstool" /usr/bin/time; do
  [[ -x $program ]] || { echo "no $program" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
eval "$(sed -n '/^writescript()/,/^}/p' "$root/bench/bigrun.sh")"
writescript "${2:-1000}" "${3:-1300}" >"$work/script"
(cd "$work" && echo script | "$gridloft" >/dev/null)
declare -A times memory
for ((i = 0; i < runs; ++i)); do
  for step in check stl tec; do
    case $step in
      check) command=("$wgstool" check "$work/gridloft.wgs") ;;
      *) command=("$wgstool" convert "$work/gridloft.wgs" "$work/out.$step" --force) ;;
    esac
    sync
    /usr/bin/time -f "%e %M" -o "$work/time" "${command[@]}" >/dev/null
    read -r seconds kilobytes <"$work/time"
    times[$step]+="$seconds "
    memory[$step]=$kilobytes
  done
done
median() { tr ' ' '\n' | sed '/^$/d' | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "file: $(stat -c %s "$work/gridloft.wgs") bytes"
for step in check stl tec; do
  echo "$step: ${times[$step]}median $(median <<<"${times[$step]}") s, peak ${memory[$step]} kB"
done
awk -v s="$(median <<<"${times[stl]}")" -v t="$(median <<<"${times[tec]}")" \
    -v c="$(median <<<"${times[check]}")" 'BEGIN { printf "stl / tec %.2f, stl / check %.2f\n", s / t, s / c }'
