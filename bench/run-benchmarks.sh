#!/usr/bin/env bash
# Builds the release benchmarks and runs them all, ours against Qt's QDoubleSpinBox in the same
# run, and prints one Markdown table: figure, ours, peer, ratio (ours / peer), goal.
#   bench/run-benchmarks.sh [build-dir]        (default build-bench)
# Times are medians of interleaved repetitions; instruction counts come from callgrind and are
# the figures to trust on a shared, noisy machine.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-bench}
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen
steps=200  # per callgrind run
grid="10 100 1000"  # spin edits (or QDoubleSpinBoxes) on one window at start-up

echo "Building the release benchmarks in $dir ..." >&2
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DTAVIK_TESTS=OFF -DTAVIK_BENCH=ON >/dev/null
cmake --build "$dir" -j "$jobs" --target step_bench startup_bench startup_ours startup_peer startup_grid_ours \
  startup_grid_peer bench_probe displaytext_bench >/dev/null
bin="$dir/bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Google Benchmark's console lines "<name>_median <time> <unit> ..." as "<name> <nanoseconds>".
medians() {
  awk '$1 ~ /_median$/ {
         name = substr($1, 1, length($1) - 7); t = $2; u = $3
         if (u == "us") t *= 1e3; else if (u == "ms") t *= 1e6; else if (u == "s") t *= 1e9
         printf "%s %.1f\n", name, t
       }'
}
lookup() { awk -v k="$2" '$1 == k { print $2; exit }' "$1"; }

echo "Timing steps ..." >&2
"$bin/step_bench" --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 2>/dev/null >"$work/steps.out"
medians <"$work/steps.out" >"$work/steps"
echo "Timing start-up ..." >&2
"$bin/startup_bench" --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true 2>/dev/null | medians | sed 's#/iterations:[0-9]*/manual_time##' \
  >"$work/startup"
# The same start-up on a real X server, where the window is mapped and painted by the server.
echo "Timing start-up on Xvfb ..." >&2
: >"$work/startup.x"
if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 4096x1200x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do grep -q . "$work/display" && break; sleep 0.1; done
  if grep -q . "$work/display"; then
    DISPLAY=":$(head -1 "$work/display")" TAVIK_BENCH_PLATFORM=xcb XDG_RUNTIME_DIR="$work" "$bin/startup_bench" \
      --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true \
      --benchmark_report_aggregates_only=true 2>/dev/null | medians | sed 's#/iterations:[0-9]*/manual_time##' \
      >"$work/startup.x"
  fi
  kill "$xvfb" 2>/dev/null || true
fi
# The whole process at its first complete paint: the demo against the peer's window.
resident() { "$bin/$1" | awk '{ print $2; exit }'; }
echo "Measuring the processes at their first paint ..." >&2
process_ours=$(resident startup_ours)
process_peer=$(resident startup_peer)
echo "Timing the display text ..." >&2
"$bin/displaytext_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.1 2>/dev/null | awk '$1 ~ /_median$/ { print }' >"$work/displaytext"

have_valgrind=0
command -v valgrind >/dev/null && have_valgrind=1
instructions() {  # <output file> <command...>: the instructions callgrind collected
  local out=$1
  shift
  valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >/dev/null 2>&1
  awk '/^totals:/ { print $2 }' "$out"
}
subjects="ours peer spinbox ours-decimals-0 peer-decimals-0 ours-decimals-8 peer-decimals-8 ours-decimals-18 \
peer-decimals-18 ours-padded-20 ours-padded-60 ours-padded-180"
: >"$work/instructions"
if [ $have_valgrind = 1 ]; then
  echo "Counting instructions under callgrind ..." >&2
  for s in $subjects; do
    n=$(instructions "$work/cg.$s" --instr-atstart=no --collect-atstart=no "$bin/bench_probe" steps "$s" $steps)
    echo "$s $((n / steps))" >>"$work/instructions"
  done
  for s in ours peer; do
    echo "startup-$s $(instructions "$work/cg.startup.$s" "$bin/startup_$s")" >>"$work/instructions"
    for n in $grid; do
      echo "grid-$s-$n $(instructions "$work/cg.grid.$s.$n" "$bin/startup_grid_$s" "$n")" >>"$work/instructions"
    done
  done
fi

echo "Measuring memory and idle timer events ..." >&2
"$bin/bench_probe" idle ours 5 >"$work/idle.ours" 2>/dev/null &
"$bin/bench_probe" idle peer 5 >"$work/idle.peer" 2>/dev/null &
"$bin/bench_probe" memory ours 1000 2>/dev/null >"$work/memory.ours"
"$bin/bench_probe" memory peer 1000 2>/dev/null >"$work/memory.peer"
"$bin/bench_probe" layout-memory ours 1000 2>/dev/null >"$work/layout-memory.ours"
"$bin/bench_probe" layout-memory peer 1000 2>/dev/null >"$work/layout-memory.peer"
wait
per_control() { sed -n 's/.* \([0-9]*\) bytes per control.*/\1/p' "$1"; }
per_widget() { sed -n 's/.* \([0-9]*\) bytes per widget.*/\1/p' "$1"; }
timer_events() { sed -n 's/^[a-z]*: \([0-9]*\) timer events.*/\1/p' "$1"; }

row() {  # <figure> <ours> <peer> <unit> <goal>: ratio ours / peer
  awk -v f="$1" -v o="$2" -v p="$3" -v u="$4" -v g="$5" 'BEGIN {
    ratio = (o != "" && p != "" && p + 0 > 0) ? sprintf("%.3f", o / p) : "-"
    sep = (u == "" ? "" : " ")
    printf "| %s | %s | %s | %s | %s |\n", f, (o == "" ? "-" : o sep u), (p == "" ? "-" : p sep u), ratio, g
  }'
}
ns() { [ -n "$1" ] && awk -v t="$1" 'BEGIN { printf "%.0f", t }'; }
ms() { [ -n "$1" ] && awk -v t="$1" 'BEGIN { printf "%.1f", t / 1e6 }'; }
steps_time() { ns "$(lookup "$work/steps" "Step/$1")"; }
steps_instr() { lookup "$work/instructions" "$1"; }
text_length() { awk -v k="Step/$1_median" '$1 == k { sub(/.*text_length=/, ""); print; exit }' "$work/steps.out"; }

echo
echo "| Figure | Ours | Peer | Ratio | Goal |"
echo "|---|---|---|---|---|"
row "Step, demo's first configuration: time" "$(steps_time ours)" "$(steps_time peer)" ns ""
row "Step, demo's first configuration: instructions" "$(steps_instr ours)" "$(steps_instr peer)" "" "<= 0.2"
row "Step of the Qt widget Tavik::SpinBox, configured alike: time" "$(steps_time spinbox)" "$(steps_time peer)" ns ""
row "Step of the Qt widget Tavik::SpinBox, configured alike: instructions" "$(steps_instr spinbox)" \
  "$(steps_instr peer)" "" "<= 0.2"
row "Start-up to first complete paint: time" "$(ms "$(lookup "$work/startup" Startup/ours)")" \
  "$(ms "$(lookup "$work/startup" Startup/peer)")" ms "<= 1.0"
row "Start-up to first complete paint: instructions" "$(steps_instr startup-ours)" \
  "$(steps_instr startup-peer)" "" ""
row "Start-up to first complete paint on Xvfb: time" "$(ms "$(lookup "$work/startup.x" Startup/ours)")" \
  "$(ms "$(lookup "$work/startup.x" Startup/peer)")" ms "<= 0.9"
row "Resident memory of the whole process at its first paint" "$((process_ours / 1024))" \
  "$((process_peer / 1024))" KB "<= 1.0"
for n in $grid; do
  row "Start-up with $n spin edits on one window: time" "$(ms "$(lookup "$work/startup" StartupGrid/ours/$n)")" \
    "$(ms "$(lookup "$work/startup" StartupGrid/peer/$n)")" ms ""
  row "Start-up with $n spin edits on one window: instructions" "$(steps_instr grid-ours-$n)" \
    "$(steps_instr grid-peer-$n)" "" "linear in N"
  goal=""
  [ "$n" = 1000 ] && goal="<= 0.8"
  row "Start-up with $n spin edits on one window, on Xvfb: time" \
    "$(ms "$(lookup "$work/startup.x" StartupGrid/ours/$n)")" "$(ms "$(lookup "$work/startup.x" StartupGrid/peer/$n)")" \
    ms "$goal"
done
further() {  # <side> <from> <to>: instructions per further control
  local a b
  a=$(steps_instr "grid-$1-$2")
  b=$(steps_instr "grid-$1-$3")
  [ -n "$a" ] && [ -n "$b" ] && echo $(((b - a) / ($3 - $2)))
}
row "Start-up, each further control from 10 to 100: instructions" "$(further ours 10 100)" "$(further peer 10 100)" \
  "" ""
row "Start-up, each further control from 100 to 1000: instructions" "$(further ours 100 1000)" \
  "$(further peer 100 1000)" "" ""
row "Memory per control (1,000 shown)" "$(per_control "$work/memory.ours")" "$(per_control "$work/memory.peer")" \
  bytes "<= 0.3"
row "Memory per widget, 1,000 Tavik::SpinBox (or QDoubleSpinBox) in a grid layout" \
  "$(per_widget "$work/layout-memory.ours")" "$(per_widget "$work/layout-memory.peer")" bytes "<= 0.5"
row "Timer events in 5 s idle, control focused" "$(timer_events "$work/idle.ours")" \
  "$(timer_events "$work/idle.peer")" "" "ours 0"
for d in 0 8 18; do
  row "Step, $d decimals: time" "$(steps_time ours-decimals-$d)" "$(steps_time peer-decimals-$d)" ns ""
  row "Step, $d decimals: instructions" "$(steps_instr ours-decimals-$d)" "$(steps_instr peer-decimals-$d)" "" ""
done
for e in 20 60 180; do
  length=$(text_length ours-padded-$e)
  row "Step, active digit 10^$e, text of $length characters: time" "$(steps_time ours-padded-$e)" "" ns ""
  row "Step, active digit 10^$e, text of $length characters: instructions" "$(steps_instr ours-padded-$e)" "" "" \
    "linear in length"
done
first=$(steps_instr ours-padded-20)
last=$(steps_instr ours-padded-180)
short=$(text_length ours-padded-20)
long=$(text_length ours-padded-180)
if [ -n "$first" ] && [ -n "$last" ] && [ -n "$short" ] && [ -n "$long" ]; then
  row "Step, each further character of text: instructions" "$(((last - first) / (long - short)))" "" "" ""
fi
# "<name>_median <time> <unit> <cpu> <unit> <iterations> <label...>"
awk '{
  name = substr($1, 1, length($1) - 7); t = $2; u = $3
  if (u == "us") t *= 1e3
  sub(/PerCall\/[0-9]+$/, "", name)
  label = $7
  for (i = 8; i <= NF; ++i) label = label " " $i
  printf "| %s of \"%s\" | %.1f ns | - | - | |\n", name, label, t
}' "$work/displaytext"
[ $have_valgrind = 1 ] || echo "(valgrind is missing: no instruction counts)"
# The QML SpinBox's rows: bench/quick/quick-benchmarks.sh, in the same build.
bench/quick/quick-benchmarks.sh "$dir"
