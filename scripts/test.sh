#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs every test, then runs each fuzz target briefly.
# Beside it, the non-screen parts are cross-built for the printer's 32-bit MIPS
# system and their tests run under qemu-mipsel.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

"$top/scripts/install-deps.sh"

jobs="$(nproc)"
cross="$top/build/test-mipsel"
"$top/scripts/cross/mipsel-sysroot.sh" "$top/build/mipsel-sysroot"
# One clang build serves the tests and the fuzz targets: clang's sanitizers
# handle the forced unwind of cancelled threads, which the print loop relies on.
build="$top/build/test"
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DCMAKE_C_FLAGS_DEBUG="-O1 -g" \
  -DTESSARO_SANITIZE=ON -DTESSARO_FUZZ=ON -DTESSARO_TESTS=ON -DTESSARO_BENCH=ON >/dev/null
cmake -S "$top" -B "$cross" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mipsel-linux-gnu.cmake" \
  -DTESSARO_MIPSEL_SYSROOT="$top/build/mipsel-sysroot" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1" -DCMAKE_C_FLAGS_DEBUG="-O1" -DTESSARO_TESTS=ON -DTESSARO_BENCH=OFF >/dev/null
# Both trees build at once: the cross build is much smaller and fills the gaps.
cmake --build "$cross" -j "$jobs" > "$cross.build.log" 2>&1 &
cross_pid=$!
cmake --build "$build" -j "$jobs"
if ! wait "$cross_pid"; then
  cat "$cross.build.log"
  echo "test.sh: the mipsel build failed" >&2
  exit 1
fi
# The fuzz targets run after the tests, so their load does not crowd the
# tests that talk to simulated boards and servers.
(cd "$build" && ctest -j "$jobs" -LE fuzz --output-on-failure --timeout 600)
# The same tests on the target's architecture. Programs they start (flashers,
# simulators, the launcher) need the kernel to hand mipsel programs to qemu.
skip=()
if ! "$top/scripts/cross/qemu-binfmt.sh"; then
  echo "test.sh: binfmt_misc unavailable; mipsel tests that start mipsel programs are skipped" >&2
  skip=(-E '^(test_romloader|test_mcupatch|test_launcher_run)$')
fi
(cd "$cross" && ctest -j "$jobs" -LE fuzz "${skip[@]}" --output-on-failure --timeout 900)
(cd "$build" && ctest -j "$jobs" -L fuzz --output-on-failure --timeout 600)
