#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the app need, then configures
# and builds Kuvo into build/ (or $KUVO_BUILD_DIR). Works as root and through sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  cmake ninja-build g++ pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libfmt-dev libcli11-dev
  libssl-dev openssl libcurl4-openssl-dev zlib1g-dev libcpp-httplib-dev
  libre2-dev liblz4-dev
  clang libclang-rt-14-dev
  libbullet-dev
  protobuf-compiler protobuf-compiler-grpc libprotobuf-dev libgrpc++-dev
  libcairo2-dev fonts-dejavu-core
)

if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi

BUILD_DIR="${KUVO_BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${KUVO_BUILD_TYPE:-RelWithDebInfo}" ${KUVO_CMAKE_ARGS:-}
# Arguments name the targets to build (scripts/run.sh: main-job); none builds everything.
# KUVO_JOBS sets the parallel jobs (default: every core).
cmake --build "$BUILD_DIR" --parallel "${KUVO_JOBS:-$(nproc)}" ${1:+--target "$@"}
