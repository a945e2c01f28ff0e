#!/usr/bin/env bash
# Installs what is missing, builds and starts the demo. Without a display it says so, runs the
# demo on a virtual X server, saves a screenshot of its window, prints the picture's path and
# closes the demo, failing unless it ends with exit code 0.
#   TAVIK_DEMO=<program>     run that demo as built, without installing or building
#   TAVIK_SCREENSHOT=<file>  where the picture goes (default build/demo-screenshot.png)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -n "${TAVIK_DEMO:-}" ]; then
  demo=$TAVIK_DEMO
else
  ./scripts/install-deps.sh
  ./scripts/build.sh build >/dev/null
  demo=build/demo/TavikDemo
fi

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$demo"
fi

echo "No display: running the demo on a virtual X server (Xvfb)."
shot=${TAVIK_SCREENSHOT:-$(pwd)/build/demo-screenshot.png}
mkdir -p "$(dirname "$shot")"
work=$(mktemp -d)
xvfb_pid="" demo_pid=""
cleanup() {
  if [ -n "$demo_pid" ]; then kill "$demo_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Xvfb picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for 100 grep -q . "$work/display" || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start." >&2; exit 1; }
DISPLAY=":$(head -1 "$work/display")"
export DISPLAY

# Qt wants a runtime folder only the user can enter; the temporary one is (mktemp makes it 0700).
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work}" "$demo" &
demo_pid=$!
find_window() { win=$(xdotool search --onlyvisible --name '^Tavik SpinEdit Demo$' 2>/dev/null | head -1) && [ -n "$win" ]; }
wait_for 200 find_window || { echo "The demo window did not appear." >&2; exit 1; }

# The picture is taken once the window has painted: two looks in a row show the same.
settled() {
  import -window "$win" -strip "$work/next.png" || return 1
  if [ -f "$work/last.png" ] && cmp -s "$work/last.png" "$work/next.png"; then return 0; fi
  mv "$work/next.png" "$work/last.png"
  return 1
}
wait_for 100 settled || { echo "The demo window did not settle." >&2; exit 1; }
mv "$work/next.png" "$shot"

# Alt+F4 through the X server's input, as a person types it; the demo closes itself on it.
xdotool key alt+F4
# An ended child stays a zombie until it is waited for, and kill -0 still finds it.
ended() {
  local _pid _name state
  [ -r "/proc/$demo_pid/stat" ] || return 0
  read -r _pid _name state _ <"/proc/$demo_pid/stat" && [ "$state" = Z ]
}
wait_for 100 ended || { echo "The demo did not end after Alt+F4." >&2; exit 1; }
status=0
wait "$demo_pid" || status=$?
demo_pid=""
[ "$status" -eq 0 ] || { echo "The demo ended with exit code $status." >&2; exit 1; }
echo "Screenshot: $shot"
