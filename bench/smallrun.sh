#!/usr/bin/env bash
# wgstool check on a small file against wgstool --help, the cost of starting the program: what a
# file of a few lines costs beyond the start, which a reader that prepared buffers for a large
# file would show as a large ratio. Batches of CALLS calls of each, in turn, RUNS times; prints
# each batch's time per call, the least of each, and the ratio check / --help of the least. Not
# run by CI.
#   bench/smallrun.sh [RUNS [CALLS]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
wgstool=${WGSTOOL:-$root/build/wgstool}
runs=${1:-5}
calls=${2:-100}
[[ -x $wgstool ]] || { echo "no $wgstool; build it first" >&2; exit 1; }
small=$root/tests/data/check/crank.wgs
now() { date +%s.%N; }
percall() { awk -v a="$1" -v b="$(now)" -v n="$calls" 'BEGIN { printf "%.3f", (b - a) * 1000 / n }'; }
least() { printf '%s\n' "$@" | sort -g | head -n 1; }
declare -a checks starts
for ((i = 0; i < runs; ++i)); do
  start=$(now)
  for ((k = 0; k < calls; ++k)); do "$wgstool" check "$small" >/dev/null; done
  checks+=("$(percall "$start")")
  start=$(now)
  for ((k = 0; k < calls; ++k)); do "$wgstool" --help >/dev/null; done
  starts+=("$(percall "$start")")
done
echo "check of $(wc -c <"$small") bytes, ms a call: ${checks[*]}"
echo "--help, ms a call: ${starts[*]}"
awk -v c="$(least "${checks[@]}")" -v s="$(least "${starts[@]}")" \
  'BEGIN { printf "least: check %.3f ms, --help %.3f ms, check / --help %.2f\n", c, s, c / s }'
