#!/usr/bin/env bash
# Builds every libFuzzer target (fuzz/*_fuzz.cpp) with clang under the address and
# undefined-behaviour sanitizers, in their own tree (build-fuzz, or $KUVO_FUZZ_BUILD_DIR):
#   bash fuzz/build.sh
#   build-fuzz/fuzz/captions_fuzz -max_total_time=300 build-fuzz/fuzz/found/captions fuzz/corpus/captions
#   ctest --test-dir build-fuzz -L fuzz     # each target a few seconds over its seeds
# Needs clang and libclang-rt-14-dev (scripts/setup.sh installs them).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${KUVO_FUZZ_BUILD_DIR:-$root/build-fuzz}
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKUVO_FUZZ=ON \
  ${KUVO_CMAKE_ARGS:-}
cmake --build "$out" --target fuzz_all --parallel "${KUVO_FUZZ_JOBS:-6}"
echo "built the fuzz targets in $out/fuzz"
