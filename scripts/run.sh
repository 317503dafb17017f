#!/usr/bin/env bash
# Sets up and builds what the main job needs (the host, the local backend and the packer),
# makes the sample content bundles, starts the local backend on 127.0.0.1 with the sample
# data set, and runs the app host against it: the start-up with its nine steps, then the
# menu shell and a command prompt ('help' lists the commands).
#
# Extra arguments go to `kuvo` (see `kuvo --help`), e.g. --script FILE, --warnings decline,
# --network mobile|none, --data-dir DIR. Environment:
#   KUVO_DATA_DIR              the app's data folder (kept between runs, so a second run
#                              starts from the cache; --data-dir wins over it)
#   KUVO_BACKEND_PORT          the release-channel port (default: a free one)
#   KUVO_PAYLOAD_PORT          the payload port: channel payloads, content, analytics
#                              (default: a free one)
#   KUVO_BUILD_DIR             the build folder (default: build)
# Two clones (or two runs) can run side by side: each backend gets its own free ports.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${KUVO_BUILD_DIR:-build}"
bash scripts/setup.sh main-job

# A port nothing listens on now (the backend refuses a taken one, so a race shows plainly).
free_port() {
  local port
  while :; do
    port=$((20000 + RANDOM % 40000))
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || { echo "$port"; return; }
  done
}
STATE="$BUILD_DIR/backend-state"
mkdir -p "$STATE"

# A data folder keeps the addresses its first start was given (the environment file is kept
# by its release, which does not change), so the ports of the last run are taken again while
# nothing else listens on them.
PORTS_FILE="$STATE/ports"
last_port() { sed -n "s/^$1=\([0-9]*\)$/\1/p" "$PORTS_FILE" 2>/dev/null | head -n 1; }
pick_port() {
  local last
  last="$(last_port "$1")"
  if [ -n "$last" ] && ! (exec 3<>"/dev/tcp/127.0.0.1/$last") 2>/dev/null; then echo "$last"; else free_port; fi
}
PORT="${KUVO_BACKEND_PORT:-$(pick_port backend)}"
PAYLOAD_PORT="${KUVO_PAYLOAD_PORT:-$(pick_port payload)}"
while [ "$PAYLOAD_PORT" = "$PORT" ]; do PAYLOAD_PORT="$(free_port)"; done
printf 'backend=%s\npayload=%s\n' "$PORT" "$PAYLOAD_PORT" > "$PORTS_FILE"
LOG="$STATE/kuvo-backend.log"

"$BUILD_DIR/tools/kuvo-pack/kuvo-pack" --catalog data/catalogue/content_catalog.json \
  --out "$STATE/content/production" | tail -n 1
# The sample video gallery, served beside the bundles.
rm -rf "$STATE/content/video" && cp -r data/video "$STATE/content/video"
# The sample channels, with the payload port of this run in the environment file's addresses.
rm -rf "$STATE/channels" && cp -r data/backend "$STATE/channels"
sed -i -E "s#(https://127\.0\.0\.[0-9]+):7443/#\1:$PAYLOAD_PORT/#g" \
  "$STATE/channels/kuvo-app-environment/1/kuvo-app-environment.json"
export KUVO_VIDEO_PRODUCTION_GALLERY_URL="${KUVO_VIDEO_PRODUCTION_GALLERY_URL:-https://127.0.0.1:$PAYLOAD_PORT/content/video/}"

BACKEND=""
KUVO=""
# Whatever ends this script (the app quitting, Ctrl-C, a kill of the script), both
# processes stop.
stop_all() {
  trap - EXIT INT TERM HUP
  [ -n "$KUVO" ] && kill -TERM "$KUVO" 2>/dev/null && wait "$KUVO" 2>/dev/null
  [ -n "$BACKEND" ] && kill -TERM "$BACKEND" 2>/dev/null && wait "$BACKEND" 2>/dev/null
  return 0
}
trap 'stop_all' EXIT
trap 'stop_all; exit 130' INT
trap 'stop_all; exit 143' TERM
trap 'stop_all; exit 129' HUP

"$BUILD_DIR/tools/kuvo-backend/kuvo-backend" --port "$PORT" --payload-port "$PAYLOAD_PORT" --state-dir "$STATE" \
  --channels "$STATE/channels" --content "$STATE/content" >"$LOG" 2>&1 &
BACKEND=$!
for _ in $(seq 1 100); do
  grep -q "clients trust" "$LOG" 2>/dev/null && break
  kill -0 "$BACKEND" 2>/dev/null || { cat "$LOG"; echo "kuvo-backend did not start"; exit 1; }
  sleep 0.1
done
cat "$LOG"
echo "kuvo-backend: its log (with each analytics upload it receives) is $LOG"

# --data-dir given to this script goes to kuvo once, in place of the default.
DATA_DIR="${KUVO_DATA_DIR:-$BUILD_DIR/kuvo-data}"
ARGS=()
while [ $# -gt 0 ]; do
  case "$1" in
    --data-dir) DATA_DIR="${2:?--data-dir needs a folder}"; shift 2 ;;
    --data-dir=*) DATA_DIR="${1#--data-dir=}"; shift ;;
    *) ARGS+=("$1"); shift ;;
  esac
done

# The host reads the terminal itself; it runs in the background of this script so that a
# signal to the script reaches both, and its exit code becomes the script's.
"$BUILD_DIR/tools/kuvo/kuvo" --data-dir "$DATA_DIR" \
  --backend-host 127.0.0.1 --backend-port "$PORT" --backend-ca "$STATE/ca.pem" \
  --analytics-url "https://127.0.0.1:$PAYLOAD_PORT/ingest" --interactive "${ARGS[@]}" <&0 &
KUVO=$!
set +e
wait "$KUVO"
code=$?
# A trap interrupted the wait: wait for the host's own end.
while kill -0 "$KUVO" 2>/dev/null; do wait "$KUVO"; code=$?; done
set -e
KUVO=""
exit "$code"
