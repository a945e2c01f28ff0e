#!/usr/bin/env bash
# Builds the release benchmarks and runs them all, ours against Qt's QDoubleSpinBox in the same
# run, and prints one Markdown table: figure, ours, peer, ratio (ours / peer), goal, and whether
# a goal on the ratio is met.
#   bench/run-benchmarks.sh [build-dir]        (default build-bench; JOBS=n compile and run jobs)
# Times are medians of interleaved repetitions; instruction counts come from callgrind and are
# the figures to trust on a shared, noisy machine. On Xvfb a start-up ends when the X server's
# pixels of the window first equal its settled picture (bench/XSettledPicture.h).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-bench}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
export QT_QPA_PLATFORM=offscreen
steps=200  # per callgrind run
grid="10 100 1000 5000"  # spin edits (or QDoubleSpinBoxes) on one window at start-up
layout="100 1000 5000"   # Tavik::SpinBox (or QDoubleSpinBox) in a grid layout

echo "Load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)" >&2
echo "Building the release benchmarks in $dir ..." >&2
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DTAVIK_TESTS=OFF -DTAVIK_BENCH=ON >/dev/null
cmake --build "$dir" -j "$jobs" --target step_bench startup_bench startup_ours startup_peer startup_grid_ours \
  startup_grid_peer startup_host_ours startup_layout_ours startup_layout_peer bench_probe displaytext_bench >/dev/null
bin="$dir/bench"
work=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT

# Google Benchmark's console lines "<name>_median <time> <unit> ..." as "<name> <nanoseconds>".
medians() {
  awk '$1 ~ /_median$/ {
         name = substr($1, 1, length($1) - 7); t = $2; u = $3
         if (u == "us") t *= 1e3; else if (u == "ms") t *= 1e6; else if (u == "s") t *= 1e9
         printf "%s %.1f\n", name, t
       }'
}
lookup() { awk -v k="$2" '$1 == k { print $2; exit }' "$1"; }
startup_runs() {  # <repetitions> <filter>: start-up medians, one line per program and count
  "$bin/startup_bench" --benchmark_repetitions="$1" --benchmark_enable_random_interleaving=true \
    --benchmark_filter="$2" --benchmark_report_aggregates_only=true 2>/dev/null | medians |
    sed 's#/iterations:[0-9]*/manual_time##'
}

echo "Timing steps ..." >&2
"$bin/step_bench" --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 2>/dev/null >"$work/steps.out"
medians <"$work/steps.out" >"$work/steps"
echo "Timing start-up ..." >&2
startup_runs 5 . >"$work/startup"
# The same start-up on a real X server, where the window is mapped and painted by the server.
echo "Timing start-up on Xvfb ..." >&2
: >"$work/startup.x"
if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 4096x1200x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do grep -q . "$work/display" && break; sleep 0.1; done
  if grep -q . "$work/display"; then
    export DISPLAY=":$(head -1 "$work/display")"
    TAVIK_BENCH_PLATFORM=xcb XDG_RUNTIME_DIR="$work" startup_runs 15 '^Startup/' >>"$work/startup.x"
    TAVIK_BENCH_PLATFORM=xcb XDG_RUNTIME_DIR="$work" startup_runs 5 '^StartupGrid/.*/(10|100|1000)/' \
      >>"$work/startup.x"
    unset DISPLAY
  fi
  kill "$xvfb" 2>/dev/null || true
  xvfb=""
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
: >"$work/instructions"
if [ $have_valgrind = 1 ]; then
  echo "Counting instructions under callgrind ($jobs at a time) ..." >&2
  # One line per run: "<key> <arguments...>"; the steps count only what lies around them.
  {
    for s in ours peer spinbox ours-decimals-0 peer-decimals-0 ours-decimals-8 peer-decimals-8 ours-decimals-18 \
      peer-decimals-18 ours-padded-20 ours-padded-60 ours-padded-180; do
      echo "$s --instr-atstart=no --collect-atstart=no $bin/bench_probe steps $s $steps"
    done
    for s in ours peer; do
      echo "startup-$s $bin/startup_$s"
      for n in $grid; do echo "grid-$s-$n $bin/startup_grid_$s $n"; done
      for n in $layout; do echo "layout-$s-$n $bin/startup_layout_$s $n"; done
    done
    for n in $grid; do echo "host-ours-$n $bin/startup_host_ours $n"; done
  } >"$work/runs"
  # Biggest first, so that the long runs do not come last.
  tac "$work/runs" | xargs -P "$jobs" -L 1 sh -c '
    key=$1; shift
    valgrind --tool=callgrind --callgrind-out-file="'"$work"'/cg.$key" "$@" >/dev/null 2>&1
    echo "$key $(awk "/^totals:/ { print \$2 }" "'"$work"'/cg.$key")"' sh >>"$work/instructions"
  for s in ours peer spinbox ours-decimals-0 peer-decimals-0 ours-decimals-8 peer-decimals-8 ours-decimals-18 \
    peer-decimals-18 ours-padded-20 ours-padded-60 ours-padded-180; do
    total=$(lookup "$work/instructions" "$s")
    [ -n "$total" ] && echo "step-$s $((total / steps))" >>"$work/instructions"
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

row() {  # <figure> <ours> <peer> <unit> <goal>: ratio ours / peer, and a goal "<= x" on it judged
  awk -v f="$1" -v o="$2" -v p="$3" -v u="$4" -v g="$5" 'BEGIN {
    have = (o != "" && p != "" && p + 0 > 0)
    ratio = have ? sprintf("%.3f", o / p) : "-"
    met = ""
    if (have && g ~ /^<= [0-9.]+$/) met = (o / p <= substr(g, 4) + 0) ? "met" : "not met"
    sep = (u == "" ? "" : " ")
    printf "| %s | %s | %s | %s | %s | %s |\n", f, (o == "" ? "-" : o sep u), (p == "" ? "-" : p sep u), ratio, g, met
  }'
}
ns() { [ -n "$1" ] && awk -v t="$1" 'BEGIN { printf "%.0f", t }'; }
ms() { [ -n "$1" ] && awk -v t="$1" 'BEGIN { printf "%.1f", t / 1e6 }'; }
steps_time() { ns "$(lookup "$work/steps" "Step/$1")"; }
instr() { lookup "$work/instructions" "$1"; }
text_length() { awk -v k="Step/$1_median" '$1 == k { sub(/.*text_length=/, ""); print; exit }' "$work/steps.out"; }
startup_ms() { ms "$(lookup "$work/$1" "$2")"; }
further() {  # <key prefix> <from> <to>: instructions per further control
  local a b
  a=$(instr "$1-$2")
  b=$(instr "$1-$3")
  [ -n "$a" ] && [ -n "$b" ] && echo $(((b - a) / ($3 - $2)))
}

echo
echo "Load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| Figure | Ours | Peer | Ratio | Goal | |"
echo "|---|---|---|---|---|---|"
row "Step, demo's first configuration: instructions" "$(instr step-ours)" "$(instr step-peer)" "" "<= 0.2"
row "Step, demo's first configuration: time" "$(steps_time ours)" "$(steps_time peer)" ns ""
row "Step of the Qt widget Tavik::SpinBox, configured alike: instructions" "$(instr step-spinbox)" \
  "$(instr step-peer)" "" "<= 0.2"
row "Step of the Qt widget Tavik::SpinBox, configured alike: time" "$(steps_time spinbox)" "$(steps_time peer)" ns ""
row "Demo start-up to the first complete paint, offscreen: instructions" "$(instr startup-ours)" \
  "$(instr startup-peer)" "" "<= 0.9"
row "Demo start-up to the first complete paint, offscreen: time" "$(startup_ms startup Startup/ours)" \
  "$(startup_ms startup Startup/peer)" ms ""
row "Demo start-up on Xvfb, to the settled picture on the server: time" "$(startup_ms startup.x Startup/ours)" \
  "$(startup_ms startup.x Startup/peer)" ms "<= 0.9"
row "Resident memory of the whole process at its first paint" "$((process_ours / 1024))" \
  "$((process_peer / 1024))" KB "<= 1.0"
for n in $grid; do
  row "Start-up, $n spin edits on a form: instructions" "$(instr grid-ours-$n)" "$(instr grid-peer-$n)" "" ""
done
for n in $grid; do
  row "Start-up, $n spin edits in a TControlHost: instructions" "$(instr host-ours-$n)" "$(instr grid-peer-$n)" "" ""
done
for n in $layout; do
  row "Start-up, $n Tavik::SpinBox in a grid layout: instructions" "$(instr layout-ours-$n)" \
    "$(instr layout-peer-$n)" "" ""
done
further_rows() {  # <what> <ours key> <peer key> <goal from 1,000 on> <first counts...>: a row per span
  local what=$1 ours=$2 peer=$3 goal=$4 from to
  shift 4
  for from in "$@"; do
    case $from in 10) to=100 ;; 100) to=1000 ;; *) to=5000 ;; esac
    row "Start-up, each further $what, $from to $to: instructions" "$(further "$ours" "$from" "$to")" \
      "$(further "$peer" "$from" "$to")" "" "$([ "$from" = 1000 ] && echo "$goal")"
  done
}
further_rows "spin edit on a form" grid-ours grid-peer "<= 0.3" 10 100 1000
further_rows "spin edit in a TControlHost" host-ours grid-peer "<= 0.3" 10 100 1000
further_rows "Tavik::SpinBox in a grid layout" layout-ours layout-peer "<= 0.6" 100 1000
for n in 10 100 1000 5000; do
  row "Start-up, $n spin edits on a form, offscreen: time" "$(startup_ms startup StartupGrid/ours/$n)" \
    "$(startup_ms startup StartupGrid/peer/$n)" ms ""
done
for n in 1000 5000; do
  row "Start-up, $n spin edits in a TControlHost, offscreen: time" \
    "$(startup_ms startup StartupGrid/host_ours/$n)" "$(startup_ms startup StartupGrid/peer/$n)" ms ""
  row "Start-up, $n Tavik::SpinBox in a grid layout, offscreen: time" \
    "$(startup_ms startup StartupGrid/layout_ours/$n)" "$(startup_ms startup StartupGrid/layout_peer/$n)" ms ""
done
for n in 10 100 1000; do
  row "Start-up, $n spin edits on a form, on Xvfb: time" "$(startup_ms startup.x StartupGrid/ours/$n)" \
    "$(startup_ms startup.x StartupGrid/peer/$n)" ms ""
done
row "Start-up, 1000 spin edits in a TControlHost, on Xvfb: time" \
  "$(startup_ms startup.x StartupGrid/host_ours/1000)" "$(startup_ms startup.x StartupGrid/peer/1000)" ms ""
row "Start-up, 1000 Tavik::SpinBox in a grid layout, on Xvfb: time" \
  "$(startup_ms startup.x StartupGrid/layout_ours/1000)" "$(startup_ms startup.x StartupGrid/layout_peer/1000)" ms ""
row "Memory per control (1,000 shown)" "$(per_control "$work/memory.ours")" "$(per_control "$work/memory.peer")" \
  bytes "<= 0.3"
row "Memory per widget, 1,000 Tavik::SpinBox (or QDoubleSpinBox) in a grid layout" \
  "$(per_widget "$work/layout-memory.ours")" "$(per_widget "$work/layout-memory.peer")" bytes "<= 0.5"
row "Timer events in 5 s idle, control focused" "$(timer_events "$work/idle.ours")" \
  "$(timer_events "$work/idle.peer")" "" "ours 0"
for d in 0 8 18; do
  row "Step, $d decimals: instructions" "$(instr step-ours-decimals-$d)" "$(instr step-peer-decimals-$d)" "" ""
  row "Step, $d decimals: time" "$(steps_time ours-decimals-$d)" "$(steps_time peer-decimals-$d)" ns ""
done
for e in 20 60 180; do
  length=$(text_length ours-padded-$e)
  row "Step, active digit 10^$e, text of $length characters: instructions" "$(instr step-ours-padded-$e)" "" "" \
    "linear in length"
  row "Step, active digit 10^$e, text of $length characters: time" "$(steps_time ours-padded-$e)" "" ns ""
done
first=$(instr step-ours-padded-20)
last=$(instr step-ours-padded-180)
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
  printf "| %s of \"%s\" | %.1f ns | - | - | | |\n", name, label, t
}' "$work/displaytext"
[ $have_valgrind = 1 ] || echo "(valgrind is missing: no instruction counts)"
# The QML SpinBox's rows: bench/quick/quick-benchmarks.sh, in the same build.
bench/quick/quick-benchmarks.sh "$dir"
# The Python module's rows: bench/python/python-benchmarks.sh, in the same build.
bench/python/python-benchmarks.sh "$dir"
