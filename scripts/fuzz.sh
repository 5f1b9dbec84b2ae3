#!/usr/bin/env bash
# Runs every fuzz target of the fuzz preset's build for SECONDS in all (at least 20 s each),
# with a fresh corpus in a temporary folder. Fails on any crash, leak, timeout or sanitizer
# report.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build="${FUZZ_BUILD_DIR:-build/fuzz}/fuzz"
targets=(fuzz_tinifile fuzz_texthelpers fuzz_jpeg fuzz_tables)

for t in "${targets[@]}"; do
  [[ -x "$build/$t" ]] || { echo "fuzz.sh: $build/$t is missing; build the fuzz preset first" >&2; exit 1; }
done
each=$(( seconds / ${#targets[@]} ))
(( each >= 20 )) || each=20

work=$(mktemp -d "${TMPDIR:-/tmp}/handbook-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Seeds: a few small inputs in the shape of the data files.
mkdir -p "$work/fuzz_tinifile" "$work/fuzz_texthelpers" "$work/fuzz_jpeg" "$work/fuzz_tables"
printf '[Main]\r\nseries=7\r\nname="Меч"\r\n[0/1]\r\nlevel=$1F\r\nneed=0x10\r\n; note\r\n' > "$work/fuzz_tinifile/seed1"
printf '[a]\nk=v;w;;x\n[A]\nK=2\n[b]\r=\r\n' > "$work/fuzz_tinifile/seed2"
printf '\002;|  a ;;b;c\\n d\000\\n\r\n\x40' > "$work/fuzz_texthelpers/seed1"
printf '\001\tword\tword2 long words here\twrapped\r\nnext\x10' > "$work/fuzz_texthelpers/seed2"
cp content/info/adrop.inf "$work/fuzz_tables/adrop"
cp content/info/tablets.inf "$work/fuzz_tables/tablets"
cp content/info/farm.inf "$work/fuzz_tables/farm"
printf '\377\330\377\340\000\020JFIF\000\001\001\000\000\001\000\001\000\000\377\331' > "$work/fuzz_jpeg/seed1"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

status=0
for t in "${targets[@]}"; do
  echo "== $t for ${each}s"
  log="$work/$t.log"
  dict=()
  [[ -f "fuzz/$t.dict" ]] && dict=(-dict="fuzz/$t.dict")
  if ! "$build/$t" "$work/$t" "${dict[@]}" -max_total_time="$each" -timeout=10 -rss_limit_mb=2048 \
       -max_len=65536 -print_final_stats=1 -artifact_prefix="$work/$t-" >"$log" 2>&1; then
    status=1
  fi
  # A report that did not stop the run still fails it.
  if grep -E "ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|SUMMARY: " "$log" >/dev/null; then
    status=1
  fi
  grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|^Done " "$log" || true
  if (( status )); then
    echo "fuzz.sh: $t failed; the end of its log:" >&2
    tail -n 60 "$log" >&2
    for a in "$work/$t-"*; do [[ -e "$a" ]] && { echo "input: $a" >&2; xxd "$a" | head -20 >&2; }; done
    exit 1
  fi
done
echo "fuzz.sh: no crash, leak or sanitizer report"
