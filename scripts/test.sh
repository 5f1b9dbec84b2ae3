#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the normal build, the sanitizer build
# and a fuzzing run of the parsers. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen
# Keep the tests away from the user's real settings and runtime folders.
export XDG_CONFIG_HOME="${TMPDIR:-/tmp}/handbook-test-config"
export XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/handbook-test-runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

echo "== build and test (dev)"
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev | tee "$XDG_RUNTIME_DIR/ctest-dev.log"

echo "== build and test (AddressSanitizer + UndefinedBehaviorSanitizer)"
cmake --preset dev-asan >/dev/null
cmake --build --preset dev-asan
ctest --preset dev-asan | tee "$XDG_RUNTIME_DIR/ctest-asan.log"

echo "== fuzzing"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
scripts/fuzz.sh "${FUZZ_SECONDS:-20}"

# One closing line for both test runs (a failure has already stopped the script).
total=$(cat "$XDG_RUNTIME_DIR"/ctest-dev.log "$XDG_RUNTIME_DIR"/ctest-asan.log |
        awk '/tests passed, 0 tests failed out of/ { n += $NF } END { print n + 0 }')
echo "tests: ${total} passed, 0 failed"
