#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs every test, then runs each fuzz target briefly.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

"$top/scripts/install-deps.sh"

jobs="$(nproc)"
# One clang build serves the tests and the fuzz targets: clang's sanitizers
# handle the forced unwind of cancelled threads, which the print loop relies on.
build="$top/build/test"
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DCMAKE_C_FLAGS_DEBUG="-O1 -g" \
  -DTESSARO_SANITIZE=ON -DTESSARO_FUZZ=ON -DTESSARO_TESTS=ON -DTESSARO_BENCH=ON >/dev/null
cmake --build "$build" -j "$jobs"
# The fuzz targets run after the tests, so their load does not crowd the
# tests that talk to simulated boards and servers.
(cd "$build" && ctest -j "$jobs" -LE fuzz --output-on-failure --timeout 600)
(cd "$build" && ctest -j "$jobs" -L fuzz --output-on-failure --timeout 600)
