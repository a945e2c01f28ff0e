#!/usr/bin/env bash
# Runs every fuzz target for a bounded time: tests/fuzz/run-fuzzers.sh <build-dir> <seconds>.
# Each starts from its seed corpus in tests/fuzz/corpus/<target>/ (left as it is: new inputs go
# to <build-dir>/fuzz/corpus/<target>/). A crash, a broken invariant, a leak or running out of
# memory fails the run at once; its input is kept in <build-dir>/fuzz/findings/. A timeout is a
# finding only when its input, run again on its own with a generous limit, is still too slow:
# on a busy machine any input can miss its limit. One that is not too slow alone is kept in
# <build-dir>/fuzz/findings/unreproduced/ and the target fuzzes on for the rest of its time.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
build=${1:?usage: run-fuzzers.sh <build-dir> <seconds>}
seconds=${2:?usage: run-fuzzers.sh <build-dir> <seconds>}
targets=(fuzz_form_binary fuzz_form_text fuzz_text_to_number fuzz_display_text fuzz_form_reader)
# Targets that need Qt and the class library; a build with TAVIK_BASE_ONLY=ON has none of them.
qt_targets=(fuzz_form_reader)

# Per input: the time (s) and memory (MB) that real inputs stay well within. The reader's
# inputs, the demo form among them, run in at most 0.4 s and the process peaks at about 550 MB
# (most of it the sanitizer's quarantine of freed memory); the others are far below both.
timeout_s=10
rss_limit_mb=2048
# A timeout's input run again alone may take this long before it counts as too slow after all.
rerun_timeout_s=$((timeout_s * 6))
# Unreproduced timeouts after which a target stops: the machine is too busy to tell.
max_restarts=10

work="$build/fuzz"
mkdir -p "$work/findings/unreproduced"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(pwd)/tests/fuzz/lsan-suppressions.txt}

base_only=false
if grep -q '^TAVIK_BASE_ONLY:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then base_only=true; fi

is_qt_target() {
  local t
  for t in "${qt_targets[@]}"; do [ "$t" = "$1" ] && return 0; done
  return 1
}

# rerun_alone <binary> <input>: succeeds when the input, alone, stays within the limit.
rerun_alone() {
  local binary=$1 input=$2 log ms
  log=$("$binary" -timeout="$rerun_timeout_s" -rss_limit_mb="$rss_limit_mb" "$input" 2>&1)
  if grep -q 'ERROR: libFuzzer: timeout' <<<"$log"; then
    echo "  $input: still over ${rerun_timeout_s}s alone"
    return 1
  fi
  ms=$(sed -n 's/^Executed .* in \([0-9]*\) ms$/\1/p' <<<"$log" | tail -n 1)
  if [ -z "$ms" ]; then
    echo "  $input: failed when run alone:"
    tail -n 20 <<<"$log"
    return 1
  fi
  if [ "$ms" -gt $((timeout_s * 1000)) ]; then
    echo "  $input: ${ms} ms alone, over the ${timeout_s}s limit"
    return 1
  fi
  echo "  $input: ${ms} ms alone; the timeout came from a busy machine"
  return 0
}

failed=()
summary=()
for target in "${targets[@]}"; do
  if $base_only && is_qt_target "$target"; then
    summary+=("$(printf '%-22s %12s' "$target" "(needs Qt)")")
    continue
  fi
  binary=$(find "$build" -name "$target" -type f -perm -u+x | head -n 1)
  if [ -z "$binary" ]; then
    echo "run-fuzzers: $target is not built in $build" >&2
    failed+=("$target (not built)")
    continue
  fi
  corpus="$work/corpus/$target"
  mkdir -p "$corpus"
  log="$work/$target.log"
  : >"$log"
  echo "--- $target for ${seconds}s"
  end=$((SECONDS + seconds))
  runs=0
  restarts=0
  finding=false
  while :; do
    left=$((end - SECONDS))
    [ "$left" -ge 1 ] || break
    before=$(find "$work/findings" -maxdepth 1 -type f -name "$target-*" -printf '%f\n' | sort)
    "$binary" -max_total_time="$left" -timeout="$timeout_s" -rss_limit_mb="$rss_limit_mb" -max_len=4096 \
      -print_final_stats=1 -artifact_prefix="$work/findings/$target-" \
      "$corpus" "tests/fuzz/corpus/$target" >"$log.run" 2>&1
    status=$?
    cat "$log.run" >>"$log"
    n=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log.run" | tail -n 1)
    runs=$((runs + ${n:-0}))
    [ "$status" -eq 0 ] && break
    new=$(comm -13 <(echo "$before") <(find "$work/findings" -maxdepth 1 -type f -name "$target-*" -printf '%f\n' | sort))
    timeouts=$(grep "^$target-timeout-" <<<"$new")
    others=$(grep -v "^$target-timeout-" <<<"$new" | grep .)
    if [ -z "$timeouts" ] || [ -n "$others" ]; then
      finding=true
      break
    fi
    echo "  a timeout; its input run again on its own:"
    while read -r t; do
      if rerun_alone "$binary" "$work/findings/$t"; then
        mv "$work/findings/$t" "$work/findings/unreproduced/"
      else
        finding=true
      fi
    done <<<"$timeouts"
    $finding && break
    restarts=$((restarts + 1))
    if [ "$restarts" -gt "$max_restarts" ]; then
      echo "  more than $max_restarts timeouts that do not come back alone: the machine is too busy to tell"
      finding=true
      break
    fi
  done
  line=$(printf '%-22s %12s executions' "$target" "$runs")
  [ "$restarts" -gt 0 ] && line+=" ($restarts timeouts not reproduced alone)"
  summary+=("$line")
  if $finding; then
    failed+=("$target")
    tail -n 60 "$log"
  fi
done

echo "--- fuzzing summary"
printf '%s\n' "${summary[@]}"
if [ "${#failed[@]}" -ne 0 ]; then
  echo "run-fuzzers: findings in ${failed[*]}; inputs in $work/findings/" >&2
  exit 1
fi
