#!/usr/bin/env bash
# Builds gridloft and runs every test, installing the packages it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tests/dependencies.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
