#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The network tests run servers and clients on loopback with real time-outs: a moderate
# parallelism keeps a loaded machine from starving them, and a test that fails is run once
# more before the run counts it as failed.
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
ctest --test-dir "${KUVO_BUILD_DIR:-build}" --output-on-failure --parallel "$jobs" --timeout 600 --repeat until-pass:2
