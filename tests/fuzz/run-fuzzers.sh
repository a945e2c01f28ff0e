#!/usr/bin/env bash
# Runs every fuzz target for a bounded time: tests/fuzz/run-fuzzers.sh <build-dir> <seconds>.
# Each starts from its seed corpus in tests/fuzz/corpus/<target>/ (left as it is: new inputs go
# to <build-dir>/fuzz/corpus/<target>/). Any finding (a crash, a broken invariant, a leak, a
# timeout, running out of memory) fails the run; its input is kept in <build-dir>/fuzz/findings/.
set -uo pipefail
cd "$(dirname "$0")/../.."
build=${1:?usage: run-fuzzers.sh <build-dir> <seconds>}
seconds=${2:?usage: run-fuzzers.sh <build-dir> <seconds>}
targets=(fuzz_form_binary fuzz_form_text fuzz_text_to_number fuzz_display_text)

work="$build/fuzz"
mkdir -p "$work/findings"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

failed=()
summary=()
for target in "${targets[@]}"; do
  binary=$(find "$build" -name "$target" -type f -perm -u+x | head -n 1)
  if [ -z "$binary" ]; then
    echo "run-fuzzers: $target is not built in $build" >&2
    failed+=("$target (not built)")
    continue
  fi
  corpus="$work/corpus/$target"
  mkdir -p "$corpus"
  log="$work/$target.log"
  echo "--- $target for ${seconds}s"
  "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="$work/findings/$target-" \
    "$corpus" "tests/fuzz/corpus/$target" >"$log" 2>&1
  status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  summary+=("$(printf '%-22s %12s executions' "$target" "${runs:-?}")")
  if [ "$status" -ne 0 ]; then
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
