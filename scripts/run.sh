#!/usr/bin/env bash
# Sets up and builds, starts the local backend on 127.0.0.1 with the sample data set, and
# runs the app host against it. Extra arguments go to `kuvo` (see `kuvo --help`); with none,
# the app fetches its CMS files from the local backend and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR="${KUVO_BUILD_DIR:-build}"
STATE="$BUILD_DIR/backend-state"
PORT="${KUVO_BACKEND_PORT:-7700}"
mkdir -p "$STATE"
LOG="$STATE/kuvo-backend.log"

"$BUILD_DIR/tools/kuvo-backend/kuvo-backend" --port "$PORT" --state-dir "$STATE" --channels data/backend >"$LOG" 2>&1 &
BACKEND=$!
trap 'kill "$BACKEND" 2>/dev/null || true; wait "$BACKEND" 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
  grep -q "clients trust" "$LOG" 2>/dev/null && break
  kill -0 "$BACKEND" 2>/dev/null || { cat "$LOG"; echo "kuvo-backend did not start"; exit 1; }
  sleep 0.1
done
cat "$LOG"

"$BUILD_DIR/tools/kuvo/kuvo" --data-dir "${KUVO_DATA_DIR:-$BUILD_DIR/kuvo-data}" \
  --backend-host 127.0.0.1 --backend-port "$PORT" --backend-ca "$STATE/ca.pem" --frames 9000 "$@"
