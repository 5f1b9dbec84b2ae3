#!/usr/bin/env bash
# Runs the fuzz targets of the fuzz preset's build, SECONDS each (default 20, the CI budget),
# each from a copy of its committed seed corpus fuzz/corpus/<target>/ (never written to) with
# its dictionary fuzz/<target>.dict. Fails on any crash, leak, timeout or sanitizer report and
# prints the input that caused it.
#
#   scripts/fuzz.sh                    every target, 20 s each (the sanitizer stage of test.sh)
#   scripts/fuzz.sh 600                every target, 10 minutes each: a longer search by hand
#   scripts/fuzz.sh 60 fuzz_maps ...   only the named targets
#
# The targets run side by side, one per core (FUZZ_JOBS to choose), each for its full SECONDS.
#
# Inputs that found new coverage stay in the temporary copy; set FUZZ_KEEP_CORPUS=<folder> to
# keep them (<folder>/<target>/) for merging into the seeds by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
shift || true
build="${FUZZ_BUILD_DIR:-build/fuzz}/fuzz"
if (( $# )); then
  targets=("$@")
else
  targets=(fuzz_tinifile fuzz_texthelpers fuzz_jpeg fuzz_tables fuzz_calc fuzz_catalogue fuzz_maps
           fuzz_quests fuzz_guides fuzz_plan_code)
fi

for t in "${targets[@]}"; do
  [[ -x "$build/$t" ]] || { echo "fuzz.sh: $build/$t is missing; build the fuzz preset first" >&2; exit 1; }
  [[ -d "fuzz/corpus/$t" ]] || { echo "fuzz.sh: fuzz/corpus/$t is missing" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/handbook-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Short allocation stacks and a small quarantine: recording the stacks and mapping fresh
# memory for every allocation dominated the cost of an execution.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1:malloc_context_size=5:quarantine_size_mb=16"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# One target: run it, then decide whether it failed (a report that did not stop the run still
# fails it). Leaves <target>.log, .cpu and .status in the work folder.
run_target() {
  local t=$1 status=0 dict=() timer=() max_len=4096
  mkdir -p "$work/$t"
  cp -r "fuzz/corpus/$t/." "$work/$t/"
  [[ -f "fuzz/$t.dict" ]] && dict=(-dict="fuzz/$t.dict")
  # Text inputs stay small (the formats are line by line); pictures need room for the seeds.
  [[ $t == fuzz_tinifile ]] && max_len=2560  # room for one value past the 2047-character limit
  [[ $t == fuzz_jpeg ]] && max_len=32768
  [[ -x /usr/bin/time ]] && timer=(/usr/bin/time -f '%U %S' -o "$work/$t.cpu")
  "${timer[@]}" "$build/$t" "$work/$t" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=$max_len \
      -print_final_stats=1 -artifact_prefix="$work/$t-" >"$work/$t.log" 2>&1 || status=1
  if grep -E "ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|SUMMARY: " "$work/$t.log" >/dev/null; then
    status=1
  fi
  echo "$status" >"$work/$t.status"
}

# Each fuzzer is single-threaded, so one per core.
parallel="${FUZZ_JOBS:-$(nproc)}"
for t in "${targets[@]}"; do
  while (( $(jobs -rp | wc -l) >= parallel )); do wait -n || true; done
  run_target "$t" &
done
wait

# exec/s is per second of wall time; per CPU second it shows what a quiet machine would reach.
printf '%-18s %10s %8s %10s %8s %8s\n' target runs exec/s "exec/cpu-s" cov ft
failed=()
for t in "${targets[@]}"; do
  log="$work/$t.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  last=$(grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE|INITED)' "$log" | tail -n 1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  cpu=$( [[ -f "$work/$t.cpu" ]] && awk 'END { print $1 + $2 }' "$work/$t.cpu" || echo 0)
  per_cpu=$(awk -v r="${runs:-0}" -v c="$cpu" 'BEGIN { if (c > 0) printf "%d", r / c; else print "?" }')
  printf '%-18s %10s %8s %10s %8s %8s\n' "$t" "${runs:-?}" "${rate:-?}" "$per_cpu" "${cov:-?}" "${ft:-?}"
  if [[ -n "${FUZZ_KEEP_CORPUS:-}" ]]; then
    mkdir -p "$FUZZ_KEEP_CORPUS/$t" && cp -r "$work/$t/." "$FUZZ_KEEP_CORPUS/$t/"
  fi
  [[ "$(cat "$work/$t.status" 2>/dev/null)" == 0 ]] || failed+=("$t")
done
for t in "${failed[@]}"; do
  echo "fuzz.sh: $t failed; the end of its log:" >&2
  tail -n 60 "$work/$t.log" >&2
  for a in "$work/$t-"*; do
    [[ -e "$a" ]] || continue
    echo "input ($(stat -c %s "$a") bytes), kept as fuzz-failure-$t:" >&2
    xxd "$a" | head -40 >&2
    cp "$a" "fuzz-failure-$t"
  done
done
(( ${#failed[@]} == 0 )) || exit 1
echo "fuzz.sh: no crash, leak or sanitizer report"
