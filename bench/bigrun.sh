#!/usr/bin/env bash
# Whole-program benchmark: a fine wing and a fine body, over 100 million numbers, written by
# gridloft in a temporary directory and set against, in the same run, the write floor (the time
# to write as many bytes from memory in 1 MiB calls to a new file in the same folder, by
# bench/writefloor) and the time cp takes to copy the geometry file. Each of the three is run
# three times, interleaved, and the least time counts. Then the same script with a grid a hundred
# times smaller, to show that memory follows one network line and not the grid. Not run by CI;
# it needs about 3 GB of disk.
#   bench/bigrun.sh [ROWS and COLS of the wing] [NFS and NTHETA of the body]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
gridloft=${GRIDLOFT:-$root/build/gridloft}
writefloor=${WRITEFLOOR:-$root/build/writefloor}
wingsize=${1:-3000}
bodysize=${2:-4000}
if [[ ! -x /usr/bin/time ]]; then
  echo "bigrun.sh needs /usr/bin/time (Debian package time) for the peak memory" >&2
  exit 1
fi
[[ -x $gridloft ]] || { echo "no gridloft at $gridloft; build it first" >&2; exit 1; }
[[ -x $writefloor ]] || { echo "no writefloor at $writefloor; build it first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A swept tapered wing with thickness and both closing networks, then a body.
writescript() {
  local wing=$1 body=$2
  cat <<SCRIPT
NAME WING
ROWS $wing
COLS $wing
ROOTLE 0
ROOTTE 4
ROOTY 0.5
TIPLE 2.5
TIPTE 4.5
TIPY 12
TIPZ 0.8
TCROOT 0.12
TCTIP 0.09
ISPAN 0
LEFTTIP
RIGHTTIP
WING
NAME FUSELAGE
NFS $body
NTHETA $body
XNOSE -3
LBODY 20
LNOSE 4
LTAIL 5
RADIUS 1.2
BASENET
BODY
SCRIPT
}

# Numbers in the geometry file: upper and lower surfaces, two closing networks, body and base.
numbers() {
  local wing=$1 body=$2
  echo $(( 3 * ( (2 * (wing + 1) + 6) * (wing + 1) + (body + 2) * (body + 1) ) ))
}

now() { date +%s.%N; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }'; }

# Runs gridloft on the script in $1 and leaves its peak memory in $work/time.$1.
rungridloft() {
  ( cd "$work/$1" && echo script | /usr/bin/time -v -o "$work/time.$1" "$gridloft" >/dev/null )
}
peakkib() { awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.$1"; }

mkdir "$work/large" "$work/small"
writescript "$wingsize" "$bodysize" >"$work/large/script"
writescript $((wingsize / 10)) $((bodysize / 10)) >"$work/small/script"

least() { awk -v a="$1" -v b="$2" 'BEGIN { print (b == "" || a + 0 < b + 0) ? a : b }'; }

runs=3
wall="" floor="" copy="" large=0
for ((run = 1; run <= runs; ++run)); do
  # Every file is new when it is written, as the geometry file is in a fresh folder.
  # Dirty pages of the step before are written out first (untimed), so that no step pays for
  # another's writeback.
  rm -f "$work/large/gridloft.wgs" "$work/large/gridloft.dbg"
  sync
  start=$(now)
  rungridloft large
  finish=$(now)
  wall=$(least "$(seconds "$start" "$finish")" "$wall")
  peak=$(peakkib large)
  (( peak > large )) && large=$peak
  bytes=$(stat -c %s "$work/large/gridloft.wgs")

  sync
  floor=$(least "$("$writefloor" "$work/large/floor.bin" "$bytes")" "$floor")
  rm -f "$work/large/floor.bin"

  sync
  start=$(now)
  cp "$work/large/gridloft.wgs" "$work/copy.wgs"
  finish=$(now)
  copy=$(least "$(seconds "$start" "$finish")" "$copy")
  rm -f "$work/copy.wgs"
done

rungridloft small
small=$(peakkib small)

echo "numbers: $(numbers "$wingsize" "$bodysize") (wing $wingsize x $wingsize, body $bodysize x $bodysize)"
echo "least of $runs runs each, interleaved"
echo "wall time: $wall s"
echo "output size: $bytes bytes"
awk -v b="$bytes" -v t="$wall" 'BEGIN { printf "throughput: %.0f MB/s\n", b / 1e6 / t }'
awk -v k="$large" 'BEGIN { printf "peak RSS: %.1f MiB\n", k / 1024 }'
echo "write floor: $floor s"
echo "cp time: $copy s"
awk -v a="$wall" -v b="$floor" -v c="$copy" \
  'BEGIN { printf "gridloft / floor: %.2f   gridloft / cp: %.2f\n", a / b, a / c }'
awk -v k="$small" -v l="$large" \
  'BEGIN { printf "peak RSS with a grid 100 times smaller: %.1f MiB (growth %.2f MiB)\n", k / 1024, (l - k) / 1024 }'
