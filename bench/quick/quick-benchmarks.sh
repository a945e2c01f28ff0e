#!/usr/bin/env bash
# The QML SpinBox's benchmark rows, for the table of bench/run-benchmarks.sh: one step's
# instructions (callgrind) and resident memory per item (1,000 in a Grid), ours against Qt Quick
# Controls' SpinBox configured alike. Prints Markdown rows: figure, ours, peer, ratio, goal.
#   bench/quick/quick-benchmarks.sh [build-dir]   (default build-bench; configured for Release if new)
set -euo pipefail
cd "$(dirname "$0")/../.."
dir=${1:-build-bench}
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 6 ] && jobs=6
steps=200  # per callgrind run

[ -f "$dir/CMakeCache.txt" ] || cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DTAVIK_TESTS=OFF -DTAVIK_BENCH=ON >/dev/null
if ! cmake --build "$dir" -j "$jobs" --target quick_bench_probe >/dev/null 2>&1; then
  echo "(the QML module is not built: no Qt Quick rows)"
  exit 0
fi
probe="$dir/bench/quick/quick_bench_probe"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=bench/table-row.sh
. bench/table-row.sh

ours_step="" peer_step=""
if command -v valgrind >/dev/null; then
  echo "Counting the QML SpinBoxes' instructions under callgrind ..." >&2
  for s in ours peer; do
    valgrind --tool=callgrind --callgrind-out-file="$work/cg.$s" --instr-atstart=no --collect-atstart=no \
      "$probe" steps "$s" $steps >/dev/null 2>&1
    n=$(awk '/^totals:/ { print $2 }' "$work/cg.$s")
    [ -n "$n" ] && eval "${s}_step=$((n / steps))"
  done
fi
echo "Measuring the QML SpinBoxes' memory ..." >&2
per_item() { "$probe" memory "$1" 1000 2>/dev/null | sed -n 's/.* \([0-9]*\) bytes per item.*/\1/p'; }
ours_memory=$(per_item ours)
peer_memory=$(per_item peer)

row "Step of the QML SpinBox against Qt Quick Controls' SpinBox (increase() and the frame that shows it): instructions" \
  "$ours_step" "$peer_step" "" ""
row "Memory per item, 1,000 QML SpinBoxes (or Qt Quick Controls' SpinBoxes) in a Grid" "$ours_memory" "$peer_memory" \
  bytes ""
[ -n "$ours_step" ] || echo "(valgrind is missing: no instruction counts for the QML SpinBox)"
