#!/usr/bin/env bash
# Installs what is missing, builds and starts the demo. Without a display it says so, runs the
# demo on a virtual X server, saves a screenshot, prints its path and ends the demo.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh build >/dev/null
demo=build/demo/TavikDemo

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$demo"
fi

echo "No display: running the demo on a virtual X server (Xvfb)."
shot="$(pwd)/build/demo-screenshot.png"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  demo=$1; shot=$2
  "$demo" & pid=$!
  for _ in $(seq 100); do
    win=$(xdotool search --name "^Tavik SpinEdit Demo$" 2>/dev/null | head -1) && [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "${win:-}" ] || { echo "The demo window did not appear." >&2; kill $pid; exit 1; }
  sleep 0.5
  import -window root "$shot"
  xdotool key --window "$win" alt+F4
  wait $pid
' _ "$demo" "$shot"
echo "Screenshot: $shot"
