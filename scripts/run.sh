#!/usr/bin/env bash
# Sets up and builds, makes the sample content bundles, starts the local backend on
# 127.0.0.1 with the sample data set, and runs the app host against it: the start-up with
# its nine steps, then the menu shell and a command prompt ('help' lists the commands).
# Extra arguments go to `kuvo` (see `kuvo --help`), e.g. --script FILE, --warnings decline,
# --network mobile|none. KUVO_DATA_DIR chooses the app's data folder (kept between runs, so
# a second run starts from the cache).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR="${KUVO_BUILD_DIR:-build}"
STATE="$BUILD_DIR/backend-state"
PORT="${KUVO_BACKEND_PORT:-7700}"
PAYLOAD_PORT=7443  # the content URL of data/backend's environment file
mkdir -p "$STATE"
LOG="$STATE/kuvo-backend.log"

"$BUILD_DIR/tools/kuvo-pack/kuvo-pack" --catalog data/catalogue/content_catalog.json \
  --out "$STATE/content/production" | tail -n 1
# The sample video gallery, served beside the bundles.
rm -rf "$STATE/content/video" && cp -r data/video "$STATE/content/video"
export KUVO_VIDEO_PRODUCTION_GALLERY_URL="${KUVO_VIDEO_PRODUCTION_GALLERY_URL:-https://127.0.0.1:$PAYLOAD_PORT/content/video/}"
"$BUILD_DIR/tools/kuvo-backend/kuvo-backend" --port "$PORT" --payload-port "$PAYLOAD_PORT" --state-dir "$STATE" \
  --channels data/backend --content "$STATE/content" >"$LOG" 2>&1 &
BACKEND=$!
trap 'kill "$BACKEND" 2>/dev/null || true; wait "$BACKEND" 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
  grep -q "clients trust" "$LOG" 2>/dev/null && break
  kill -0 "$BACKEND" 2>/dev/null || { cat "$LOG"; echo "kuvo-backend did not start"; exit 1; }
  sleep 0.1
done
cat "$LOG"

"$BUILD_DIR/tools/kuvo/kuvo" --data-dir "${KUVO_DATA_DIR:-$BUILD_DIR/kuvo-data}" \
  --backend-host 127.0.0.1 --backend-port "$PORT" --backend-ca "$STATE/ca.pem" --interactive "$@"
