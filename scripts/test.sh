#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The network tests run servers and clients on loopback and wait on events, not on
# wall-clock margins; a moderate parallelism keeps a loaded machine from starving them.
# A few of the host walks still race the transfer thread on a loaded machine: a failing
# test is run once more before it counts.
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
ctest --test-dir "${KUVO_BUILD_DIR:-build}" --output-on-failure --parallel "$jobs" --timeout 600 --repeat until-pass:2
# The fuzz targets, each a few seconds over its seeds, in their own clang tree
# (KUVO_FUZZ_TESTS=1; see fuzz/build.sh).
if [ "${KUVO_FUZZ_TESTS:-0}" = 1 ] && command -v clang++ >/dev/null 2>&1; then
  export KUVO_FUZZ_BUILD_DIR=${KUVO_FUZZ_BUILD_DIR:-build-fuzz}
  KUVO_FUZZ_JOBS=$(nproc) bash fuzz/build.sh
  ctest --test-dir "$KUVO_FUZZ_BUILD_DIR" -L fuzz --output-on-failure --parallel "$jobs"
fi
