#!/usr/bin/env bash
# Builds gridloft and runs every test, installing the packages it needs first. The exhaustive
# check of the point formatter takes a few minutes of every core; for a quick run during
# development leave it out:
#   ctest --test-dir build -LE exhaustive
set -euo pipefail
cd "$(dirname "$0")/.."
bash tests/dependencies.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
# The packages are installed, so the real-readers and browser tests must run, not report
# themselves skipped.
export GRIDLOFT_REQUIRE_REAL_READERS=1
ctest --test-dir build --output-on-failure -j "$jobs" | tee build/ctest.log
# The count in ctest's closing line ("100% tests passed, 0 tests failed out of N") goes into
# the total of the closing line below.
passed=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' build/ctest.log)

# The tests that read or write a title line's stamp, again with the clock set to a day of the
# month of one digit (which gridloft pads with a blank) and to one of two, whatever today is.
# faketime's preload upsets a closed console stream and the time zone that the local-time test
# sets, so those two stay out; they ran above.
stamped='^(dialogue|gridloftbytes|faults|mayreplace|join|weld|convertwgs|wgswriter|getdatetimestr|formatdatetime|examples|measure|convert)\.|^wgstool_(checkjson|panairdeck)$'
upset='^(dialogue\.StampIsLocalTime|faults\.ClosedConsoleStreamsEndTheRunWithAReport)$'
for day in "2027-01-04 08:00:00" "2027-11-21 14:05:00"; do
  faketime -f "@$day" ctest --test-dir build --output-on-failure -j "$jobs" -R "$stamped" -E "$upset" \
    | tee build/ctest-stamp.log
  passed=$((passed + $(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' build/ctest-stamp.log)))
done

# The same suite built by clang with AddressSanitizer and UndefinedBehaviorSanitizer, leaks
# included, but for the long exhaustive tests. Every report is fatal, and every report also goes
# to a file, so that one made by the program inside a test that expects a failed run is still
# seen as what it is.
started=$SECONDS
reports="$PWD/build-sanitize/reports"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRIDLOFT_SANITIZE=ON -DGRIDLOFT_BENCHMARKS=OFF
cmake --build build-sanitize -j "$jobs"
rm -rf "$reports"
mkdir -p "$reports"
status=0
ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:exitcode=86:log_path=$reports/asan" \
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=86:log_path=$reports/ubsan" \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE exhaustive \
  | tee build-sanitize/ctest.log || status=$?
if [ -n "$(ls -A "$reports")" ]; then
  cat "$reports"/*
  echo "sanitizer reports: see above" >&2
  status=1
fi
[ "$status" -eq 0 ] || exit "$status"
echo "sanitizer suite: $((SECONDS - started)) s"
passed=$((passed + $(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' build-sanitize/ctest.log)))

# The fuzz targets, each for a bounded time (GRIDLOFT_FUZZ_SECONDS, 60 by default), side by
# side, from their seeds and the examples. A crash, a sanitizer report, a leak or a timeout
# fails; the input that caused it is left in build-fuzz/artifacts. fuzz/README.md tells how to
# run them for longer.
started=$SECONDS
fuzzseconds=${GRIDLOFT_FUZZ_SECONDS:-60}
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRIDLOFT_FUZZ=ON -DBUILD_TESTING=OFF \
  -DGRIDLOFT_BENCHMARKS=OFF
cmake --build build-fuzz -j "$jobs"
mkdir -p build-fuzz/corpus/script build-fuzz/corpus/value build-fuzz/corpus/wgs \
  build-fuzz/corpus/joinpanair build-fuzz/artifacts
fuzz() {
  local target=$1
  shift
  ASAN_OPTIONS="halt_on_error=1:detect_leaks=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    "build-fuzz/fuzz_$target" -max_total_time="$fuzzseconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$target-" \
    -dict="fuzz/$target.dict" "$@" > "build-fuzz/$target.log" 2>&1
}
fuzz script -max_len=8192 build-fuzz/corpus/script fuzz/seeds/script examples &
scriptfuzzer=$!
fuzz value build-fuzz/corpus/value fuzz/seeds/value &
valuefuzzer=$!
fuzz wgs -max_len=16384 build-fuzz/corpus/wgs fuzz/seeds/wgs &
wgsfuzzer=$!
fuzz joinpanair -max_len=16384 build-fuzz/corpus/joinpanair fuzz/seeds/joinpanair fuzz/seeds/wgs &
joinpanairfuzzer=$!
status=0
for target in script value wgs joinpanair; do
  pid=$scriptfuzzer
  [ "$target" = value ] && pid=$valuefuzzer
  [ "$target" = wgs ] && pid=$wgsfuzzer
  [ "$target" = joinpanair ] && pid=$joinpanairfuzzer
  if wait "$pid"; then
    sed -n "s/^#[0-9]*[[:space:]]*DONE[[:space:]]*/fuzz_$target: /p" "build-fuzz/$target.log"
  else
    tail -n 80 "build-fuzz/$target.log"
    echo "fuzz_$target failed: see above and build-fuzz/artifacts" >&2
    status=1
  fi
done
[ "$status" -eq 0 ] || exit "$status"
echo "fuzzing: $((SECONDS - started)) s"
passed=$((passed + 4))
echo "tests: $passed passed, 0 failed"
