#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
ctest --test-dir "${KUVO_BUILD_DIR:-build}" --output-on-failure --parallel "$(nproc)" --timeout 600
