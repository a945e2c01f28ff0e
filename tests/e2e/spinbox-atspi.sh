#!/usr/bin/env bash
# The spin box through a real assistive-technology client: the dialog example runs on a fresh
# Xvfb inside a D-Bus session of its own with at-spi2-core's accessibility bus, and an AT-SPI
# client (pyatspi) reads the application's accessible tree as a screen reader does, sets and steps
# the spin box through it, presses Right (xdotool) and then the dialog's OK button through it; the
# program must end with exit code 0 and print the amount it was given.
#   spinbox-atspi.sh <dialog program>
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

if [ "${TAVIK_IN_SESSION:-}" != 1 ]; then
  work=$(mktemp -d)
  xvfb_pid=""
  cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
  }
  trap cleanup EXIT
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do grep -q . "$work/display" && break; sleep 0.1; done
  grep -q . "$work/display" || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start." >&2; exit 1; }
  DISPLAY=":$(head -1 "$work/display")" XDG_RUNTIME_DIR="$work" TAVIK_IN_SESSION=1 \
    dbus-run-session -- "$0" "$program"
  exit $?
fi

# Inside the session: the accessibility bus, then the program, then the client.
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
app_pid=""
finish() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  kill "$launcher" 2>/dev/null || true
}
trap finish EXIT
out=$(mktemp -p "$XDG_RUNTIME_DIR")
env -u QT_QPA_PLATFORM -u LC_ALL -u LANGUAGE LANG=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$out" &
app_pid=$!
/usr/bin/python3 "$here/spinbox-atspi.py" "$(basename "$program")"
status=0
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || { echo "The program ended with exit code $status." >&2; exit 1; }
[ "$(cat "$out")" = "1235.50" ] || { echo "The program printed '$(cat "$out")', not 1235.50." >&2; exit 1; }
echo "The spin box is a spin button named Amount with its value, range, text and steps; OK ended the dialog."
