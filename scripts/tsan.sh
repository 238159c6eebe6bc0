#!/usr/bin/env bash
# Builds the tests with ThreadSanitizer (clang, build/tsan) and runs the tests of
# the threads that meet: the print job, the board channel and its link, the LAN link, the
# clouds and the software update. Fails when any of them reports a data race
# outside Qt's, glib's and boost's own libraries (scripts/tsan.supp).
# Environment: TSAN_JOBS (default: the number of processors) for the build and the run.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
"$top/scripts/install-deps.sh"

# Without a symbolizer ThreadSanitizer cannot name a frame's source file, so
# the suppressions that name one do not apply and it reports races it cannot place.
symbolizer="$(command -v llvm-symbolizer || true)"
if [ -z "$symbolizer" ]; then
  echo "tsan.sh: llvm-symbolizer not found (Debian package llvm); ThreadSanitizer needs it to apply scripts/tsan.supp" >&2
  exit 1
fi
jobs="${TSAN_JOBS:-$(nproc)}"
build="$top/build/tsan"
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DCMAKE_C_FLAGS_DEBUG="-O1 -g" "${launcher[@]}" \
  -DTESSARO_TSAN=ON -DTESSARO_SANITIZE=OFF -DTESSARO_FUZZ=OFF -DTESSARO_TESTS=ON -DTESSARO_BENCH=OFF >/dev/null
# The tests of the threads that meet: the print job, the board channel, the
# LAN link (with a slicer's whole session against the printpanel program), the
# clouds and the software update. Only they and what they start are built.
tests=(test_buildprint test_print_stream test_returnhome
       test_serialobject test_serial_port test_boardprotocol test_gpio test_boardlink
       test_serverlistener test_lancommands test_ztsdk_server test_ztsdk_discovery lan_slicer_session
       test_polarclient test_sio test_plimm_client test_makercloud_records test_mmf_client test_mmf_library
       test_update_client test_update_manager test_update_packages)
targets=()
for t in "${tests[@]}"; do
  if [ "$t" = lan_slicer_session ]; then targets+=(lan_slicer_session_deps); else targets+=("$t"); fi
done
start=$SECONDS
cmake --build "$build" -j "$jobs" --target "${targets[@]}"
echo "tsan.sh: build took $((SECONDS - start)) s"
regex="^($(IFS='|'; echo "${tests[*]}"))\$"

# Every instrumented process (tests, and the printpanel and boardsim they start)
# writes its reports to a file of its own, so none is lost in a child's output.
reports="$build/tsan-reports"
rm -rf "$reports"
mkdir -p "$reports"
# report_mutex_bugs=0: the board channel's credit lock is a std::timed_mutex
# taken with try_lock_for, which this TSan does not intercept
# (pthread_mutex_clocklock); it would see every unlock of it as the unlock of a
# mutex nobody holds. What that lock guards is written beside it
# (SerialObject::m_gpio_mutex) and was checked by reading.
export TSAN_OPTIONS="external_symbolizer_path=$symbolizer:suppressions=$top/scripts/tsan.supp:log_path=$reports/tsan:report_mutex_bugs=0:second_deadlock_stack=1:history_size=4"
status=0
start=$SECONDS
(cd "$build" && ctest -j "$jobs" -R "$regex" --output-on-failure --timeout 600) || status=$?
echo "tsan.sh: tests took $((SECONDS - start)) s"

if compgen -G "$reports/tsan.*" >/dev/null; then
  cat "$reports"/tsan.*
  echo "tsan.sh: ThreadSanitizer reported the above (one file per process in $reports)" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "tsan.sh: tests failed under ThreadSanitizer" >&2
  exit "$status"
fi
echo "tsan.sh: no data race reported"
