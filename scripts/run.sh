#!/usr/bin/env bash
# Sets up, builds and runs the app host; extra arguments go to `kuvo` (see `kuvo --help`).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec "${KUVO_BUILD_DIR:-build}/tools/kuvo/kuvo" "$@"
