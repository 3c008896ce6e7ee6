#!/usr/bin/env bash
# Same bytes as another build: runs the bundled examples and large generated scripts through a
# reference gridloft (say, one built from an earlier commit) and this one, each in a fresh folder,
# and compares the geometry file, the debug listing and the console dialogue byte for byte. The
# title line holds the minute of the run, so that line is compared with its time blanked. Used
# to show that a change for speed leaves the output alone; it needs about 3 GB of disk.
#   bench/samebytes.sh REFERENCE_GRIDLOFT [GRIDLOFT]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
reference=${1:?usage: samebytes.sh REFERENCE_GRIDLOFT [GRIDLOFT]}
gridloft=${2:-$root/build/gridloft}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A wing with thickness, both tips and the spacings given, then a body.
script() {
  local wing=$1 body=$2 iroot=$3 itip=$4 ispan=$5
  cat <<SCRIPT
NAME WING
ROWS $wing
COLS $wing
ROOTLE -0.7
ROOTTE 4.3
ROOTY 0.5
ROOTZ -0.25
TIPLE 2.5
TIPTE 4.5
TIPY 12
TIPZ 0.8
TCROOT 0.12
TCTIP 0.09
IROOT $iroot
ITIP $itip
ISPAN $ispan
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

blanktime() { sed -E '1s/ on [0-2][0-9]:[0-5][0-9] [ 1-3][0-9][A-Za-z]{3}[0-9]{4}$/ on TIME/' "$1"; }

same() {
  local name=$1 file
  for program in reference gridloft; do
    mkdir -p "$work/$program"
    cp "$work/script" "$work/$program/script"
    ( cd "$work/$program" && echo script | "${!program}" >console 2>&1 )
  done
  for file in gridloft.wgs gridloft.dbg console; do
    if ! cmp -s <(blanktime "$work/reference/$file") <(blanktime "$work/gridloft/$file"); then
      echo "$name: $file differs" >&2
      exit 1
    fi
  done
  echo "$name: same bytes ($(stat -c %s "$work/gridloft/gridloft.wgs") in gridloft.wgs)"
  rm -rf "$work/reference" "$work/gridloft"
}

for example in "$root"/examples/*.dat; do
  cp "$example" "$work/script"
  same "$(basename "$example")"
done
sizes=("17 23 0 0 0" "301 401 2 3 4" "1000 1200 3 4 2" "3000 4000 0 0 0")
for size in "${sizes[@]}"; do
  # shellcheck disable=SC2086
  script $size >"$work/script"
  same "wing and body $size"
done
