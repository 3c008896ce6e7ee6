#!/usr/bin/env bash
# Builds gridloft and runs every test, the exhaustive check of the point formatter included
# (a few minutes of every core). For a quick run during development leave that one out:
#   ctest --test-dir build -LE exhaustive
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
