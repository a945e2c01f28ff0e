#!/usr/bin/env bash
# The Python module's benchmark rows, for the table of bench/run-benchmarks.sh: tavik.SpinBox
# against QDoubleSpinBox, both driven from Python (python_probe.py): one step's instructions and
# one more widget's in a grid layout (callgrind, the difference between two sizes of a run), and
# resident memory per widget (1,000 in a grid). Prints Markdown rows: figure, ours, peer, ratio, goal.
#   bench/python/python-benchmarks.sh [build-dir]   (default build-bench; configured for Release if new)
set -euo pipefail
cd "$(dirname "$0")/../.."
dir=${1:-build-bench}
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 6 ] && jobs=6

if [ -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" >/dev/null  # an older build may not know the module yet
else
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DTAVIK_TESTS=OFF -DTAVIK_BENCH=ON >/dev/null
fi
if ! cmake --build "$dir" -j "$jobs" --target tavik_python >/dev/null 2>&1; then
  echo "(the Python module is not built: no Python rows)"
  exit 0
fi
probe="bench/python/python_probe.py"
export PYTHONPATH="$dir/python" QT_QPA_PLATFORM=offscreen PYTHONDONTWRITEBYTECODE=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=bench/table-row.sh
. bench/table-row.sh

# The instructions of one more step or widget: (total at `large` - total at `small`) / the difference.
further() {  # <mode> <kind> <small> <large>
  local totals=()
  for n in "$3" "$4"; do
    valgrind --tool=callgrind --callgrind-out-file="$work/cg.$1.$2.$n" /usr/bin/python3 "$probe" "$1" "$2" "$n" \
      >/dev/null 2>&1
    totals+=("$(awk '/^totals:/ { print $2 }' "$work/cg.$1.$2.$n")")
  done
  echo $(((totals[1] - totals[0]) / ($4 - $3)))
}

ours_step="" peer_step="" ours_grid="" peer_grid=""
if command -v valgrind >/dev/null; then
  echo "Counting the Python widgets' instructions under callgrind ..." >&2
  for kind in ours peer; do  # the four pairs of runs side by side
    further steps $kind 100 600 >"$work/steps.$kind" &
    further grid $kind 100 600 >"$work/grid.$kind" &
  done
  wait
  ours_step=$(cat "$work/steps.ours") peer_step=$(cat "$work/steps.peer")
  ours_grid=$(cat "$work/grid.ours") peer_grid=$(cat "$work/grid.peer")
fi
echo "Measuring the Python widgets' memory ..." >&2
per_widget() { /usr/bin/python3 "$probe" memory "$1" 1000 2>/dev/null | sed -n 's/.* \([0-9]*\) bytes per widget.*/\1/p'; }
ours_memory=$(per_widget ours)
peer_memory=$(per_widget peer)

row "Step from Python (stepUp() and the paint that shows it): instructions" "$ours_step" "$peer_step" "" ""
row "Each further widget made from Python in a grid layout and shown: instructions" "$ours_grid" "$peer_grid" "" ""
row "Memory per widget made from Python, 1,000 in a grid layout" "$ours_memory" "$peer_memory" bytes ""
[ -n "$ours_step" ] || echo "(valgrind is missing: no instruction counts for the Python widgets)"
