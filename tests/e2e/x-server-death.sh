#!/usr/bin/env bash
# The X server dies under the demo: the demo ends as Qt programs do, with Qt's message and exit
# code 1, and never with a crash. With an assistive-technology bus (at-spi2-core in a D-Bus
# session of its own), as a user with a screen reader has it, and without. Several rounds, a
# fresh X server for each, killed at another moment each time.
#   x-server-death.sh <demo program> [rounds]
set -euo pipefail
program=$1
rounds=${2:-4}

if [ "${TAVIK_IN_SESSION:-}" != 1 ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  XDG_RUNTIME_DIR="$work" TAVIK_IN_SESSION=1 dbus-run-session -- "$0" "$program" "$rounds"
  exit $?
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true' EXIT

failed=0
for accessible in 1 0; do
  for round in $(seq "$rounds"); do
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$XDG_RUNTIME_DIR/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do grep -q . "$XDG_RUNTIME_DIR/display" && break; sleep 0.1; done
    display=":$(head -1 "$XDG_RUNTIME_DIR/display")"
    errors="$XDG_RUNTIME_DIR/errors"
    if [ "$accessible" = 1 ]; then
      env -u QT_QPA_PLATFORM DISPLAY="$display" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>"$errors" &
    else
      env -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS DISPLAY="$display" "$program" 2>"$errors" &
    fi
    demo=$!
    # The window is up (and, with the bus, read) before the server goes, later in each round.
    for _ in $(seq 100); do
      DISPLAY="$display" xdotool search --name "Tavik SpinEdit Demo" >/dev/null 2>&1 && break
      sleep 0.1
    done
    sleep "0.$((round * 2))"
    kill -KILL "$xvfb"
    wait "$xvfb" 2>/dev/null || true
    status=0
    wait "$demo" || status=$?
    if [ "$status" -ne 1 ] || ! grep -q "The X11 connection broke" "$errors"; then
      echo "round $round (accessibility $accessible): the demo ended with exit code $status" >&2
      cat "$errors" >&2
      failed=1
    fi
    : >"$XDG_RUNTIME_DIR/display"
  done
done
[ "$failed" = 0 ] || exit 1
echo "Each time the demo ended with Qt's message and exit code 1."
