#!/usr/bin/env bash
# Installs what is missing, builds, lays out the program folder and starts the handbook.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
exec build/dev/program/tarnvale-handbook "$@"
