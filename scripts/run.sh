#!/usr/bin/env bash
# The demo: installs what is missing, builds printpanel and the simulated
# board, prepares a demo root (settings defaults, the panel font, a /data with
# real print files), and runs both on it.
#   scripts/run.sh            a 240x320 window on the display; without one, under
#                             Xvfb with a screenshot written every few seconds
# Environment: TESSARO_DEMO_ROOT (default build/run/demo-root),
#   TESSARO_SCREENSHOT (default build/run/screen.png), TESSARO_SHOT_EVERY (s, default 3).
# Ctrl-C stops everything.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="$top/build/run"
root="${TESSARO_DEMO_ROOT:-$build/demo-root}"
shot="${TESSARO_SCREENSHOT:-$build/screen.png}"
every="${TESSARO_SHOT_EVERY:-3}"

"$top/scripts/install-deps.sh"

# An optimised build without sanitizers: the demo is meant to be looked at.
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTESSARO_SANITIZE=OFF -DTESSARO_TESTS=OFF -DTESSARO_BENCH=OFF >/dev/null
cmake --build "$build" --target printpanel printpanel-demoroot boardsim
panel="$build/printpanel/UI/main/printpanel"

# A few real print files in the internal storage, sliced once.
mkdir -p "$root/data"
for layer in 0.2 0.3; do
  gcode="$root/data/ring-${layer}mm.gcode"
  if [ ! -s "$gcode" ]; then
    python3 "$top/tests/fixtures/make_slicer_gcode.py" "$gcode" "$layer" >/dev/null || rm -f "$gcode"
  fi
done
# Stand-ins for the OpenWrt network tools at their fixed paths under the root;
# the addresses they bring up reach the panel through TESSARO_NETIF_FILE.
python3 "$top/tools/openwrt-fakes/openwrt_fake.py" install "$root"
# Settings, font, buzzer files, and a gx twin (thumbnail, estimates) of each file.
"$build/printpanel/UI/main/printpanel-demoroot" "$root"
echo "run: demo root $root"

pids=()
app=""
stop() {
  trap - INT TERM EXIT
  # The panel first, and it is waited for: its screens close cleanly while the
  # board and the display are still there. Then the board and the display.
  if [ -n "$app" ]; then
    kill -TERM "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
  fi
  for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  echo "run: stopped"
}
trap stop INT TERM EXIT

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  display=":$(( 90 + RANDOM % 100 ))"
  # In a session of its own, so a Ctrl-C at the terminal does not take the
  # display away before the panel has closed; stop() ends it.
  setsid Xvfb "$display" -screen 0 240x320x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=("$!")
  export DISPLAY="$display"
  echo "$display" > "$build/display"  # for xdotool and screenshots from another terminal
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  mkdir -p "$(dirname "$shot")"
  (
    while sleep "$every"; do
      import -window root "$shot.tmp.png" 2>/dev/null && mv -f "$shot.tmp.png" "$shot"
    done
  ) &
  pids+=("$!")
  echo "run: no display; under Xvfb $display, a screenshot every ${every}s in $shot"
fi

setsid "$build/tools/boardsim/boardsim" --root "$root" --heat-rate 5 --control "$root/boardsim.sock" &
pids+=("$!")
for _ in $(seq 50); do [ -e "$root/dev/ttyS1" ] && break; sleep 0.1; done

# The camera: a driver in the process sends a moving test picture; the stream is
# at http://127.0.0.1:8080/?action=stream while the camera is on (camera page).
mkdir -p "$root/dev" && touch "$root/dev/video0"
export TESSARO_FAKE_CAMERA=1

# The internet-reachability probe asks a local HTTP server for a version
# document and pings loopback, so the panel goes online without the internet.
probe="$root/tmp/probe"
mkdir -p "$probe/files"
rm -f "$probe/port"
printf '{"version":"1.3.7","buildtime":"20230725"}' > "$probe/files/version.json"
setsid python3 "$top/tools/probe-server/probe_server.py" "$probe/files" "$probe/port" "$probe/requests" &
pids+=("$!")
for _ in $(seq 100); do [ -s "$probe/port" ] && break; sleep 0.1; done
probe_port="$(cat "$probe/port")"
export TESSARO_PROBE_GEO_URL="" TESSARO_PROBE_VERSION_URL="http://127.0.0.1:$probe_port/version.json"
export TESSARO_PROBE_ICMP="loopback=127.0.0.1"

# The clouds, when one is switched on, stay on this machine too (nothing listens
# there unless a local service is named).
export TESSARO_PLIMM_URL="${TESSARO_PLIMM_URL:-https://127.0.0.1:9}"
export TESSARO_POLAR_URL="${TESSARO_POLAR_URL:-https://127.0.0.1:9}"
mmf_env="$root/opt/quibb_vesk/myminifactory-service"
[ -e "$mmf_env" ] || printf 'service=https://127.0.0.1:9\nbroker=tcp://127.0.0.1:9\n' > "$mmf_env"

# Messages of every level into the log under the demo root. The demo's update
# check stays on this machine (nothing listens there unless a local update server is named).
TESSARO_ROOT="$root" TESSARO_NETIF_FILE="$root/tmp/openwrt-fake/netif" \
  TESSARO_UPDATE_SERVERS="${TESSARO_UPDATE_SERVERS:-https://127.0.0.1:9}" "$panel" -1 -D &
app=$!
echo "run: printpanel running; log in $root/opt/quibb_vesk/exe/printpanel.log; Ctrl-C stops"
wait "$app" || true
