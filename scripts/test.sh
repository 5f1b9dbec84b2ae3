#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the normal build, the sanitizer build
# and a fuzzing run of the parsers. Exits non-zero on any failure. Prints at its end how long
# each stage took.
set -euo pipefail
cd "$(dirname "$0")/.."

# Stage timings, printed at the end whether the run passes or stops.
stages=()
stage_name=
begin() { stage_name=$1; stage_start=$(date +%s.%N); echo "== $1"; }
end() {
  stages+=("$(awk -v a="$stage_start" -v b="$(date +%s.%N)" -v n="$stage_name" 'BEGIN { printf "%-24s %7.1f s", n, b - a }')")
  stage_name=
}
report() {
  ((${#stages[@]})) || return 0
  echo "== stage times (load average at the end: $(cut -d' ' -f1-3 /proc/loadavg))"
  printf '  %s\n' "${stages[@]}"
}
# A build started beside a test stage (below); stopped if the script stops first.
beside=
trap 'status=$?; [[ -n "$beside" ]] && { pkill -P "$beside"; kill "$beside"; } 2>/dev/null; if ((status)); then [[ -n "$stage_name" ]] && stage_name+=" (failed)" && end; report; fi; exit $status' EXIT

# The longest tests run one after the other (they never run together), so a test stage leaves
# most of one core idle: the next build starts beside it, at a lower priority so that the tests
# keep the processor they need, and its stage only waits for what is left of it.
build_beside() {
  local preset=$1
  beside_log="$XDG_RUNTIME_DIR/build-$preset.log"
  # In this script's own session: the kernel shares the processor between sessions first, and
  # the lower priority counts only within one.
  nice -n 10 cmake --build --preset "$preset" >"$beside_log" 2>&1 &
  beside=$!
}
wait_beside() {
  local status=0
  wait "$beside" || status=$?
  beside=
  cat "$beside_log"
  return $status
}

begin "package check"
scripts/install-deps.sh
end

export QT_QPA_PLATFORM=offscreen
# Keep the tests away from the user's real settings and runtime folders.
export XDG_CONFIG_HOME="${TMPDIR:-/tmp}/handbook-test-config"
export XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/handbook-test-runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# Tests wait on timers and child processes as much as on the processor: twice the cores.
jobs=$(($(nproc) * 2))

begin "configure (dev)"
cmake --preset dev >/dev/null
end
begin "build (dev)"
cmake --build --preset dev
end
begin "configure (sanitizers)"
cmake --preset dev-asan >/dev/null
end
build_beside dev-asan
begin "test (dev)"
ctest --preset dev -j "$jobs" | tee "$XDG_RUNTIME_DIR/ctest-dev.log"
end
begin "build (sanitizers), rest"
wait_beside
end

begin "configure (fuzz)"
cmake --preset fuzz >/dev/null
end
build_beside fuzz
begin "test (sanitizers)"
ctest --preset dev-asan -j "$jobs" | tee "$XDG_RUNTIME_DIR/ctest-asan.log"
end
begin "build (fuzz), rest"
wait_beside
end
begin "fuzz"
scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
end

report
# One closing line for both test runs (a failure has already stopped the script).
total=$(cat "$XDG_RUNTIME_DIR"/ctest-dev.log "$XDG_RUNTIME_DIR"/ctest-asan.log |
        awk '/tests passed, 0 tests failed out of/ { n += $NF } END { print n + 0 }')
echo "tests: ${total} passed, 0 failed"
