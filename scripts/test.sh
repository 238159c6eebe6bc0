#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs every test, then runs each fuzz target briefly.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

"$top/scripts/install-deps.sh"

jobs="$(nproc)"
build="$top/build/test"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DCMAKE_C_FLAGS_DEBUG="-O1 -g" \
  -DTESSARO_SANITIZE=ON -DTESSARO_TESTS=ON -DTESSARO_BENCH=ON >/dev/null
cmake --build "$build" -j "$jobs"
(cd "$build" && ctest -j "$jobs" --output-on-failure --timeout 600)

# libFuzzer targets need clang; each runs for a few seconds.
fuzzbuild="$top/build/fuzz"
CC=clang CXX=clang++ cmake -S "$top" -B "$fuzzbuild" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DCMAKE_C_FLAGS_DEBUG="-O1 -g" \
  -DTESSARO_FUZZ=ON -DTESSARO_TESTS=OFF -DTESSARO_BENCH=OFF >/dev/null
cmake --build "$fuzzbuild" -j "$jobs"
(cd "$fuzzbuild" && ctest -j "$jobs" -L fuzz --output-on-failure)
