#!/usr/bin/env bash
# Builds the save-file library's and the host prompt's libFuzzer targets with clang under address and
# undefined-behaviour sanitizers:
#   bash fuzz/build.sh       # -> build/savegame-fuzz/savegame_fuzz and a seed corpus
#   build/savegame-fuzz/savegame_fuzz -max_len=4096 -malloc_limit_mb=64 -max_total_time=600 \
#       build/savegame-fuzz/corpus
# Needs clang and libclang-rt-14-dev (apt-get install -y clang libclang-rt-14-dev).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${KUVO_FUZZ_OUT:-$root/build/savegame-fuzz}
mkdir -p "$out/corpus"

# The library's readers without the storage file, which needs the engine's application state.
sources=()
for f in "$root"/savegame/*.cpp; do
  [[ $(basename "$f") == storage_file.cpp ]] && continue
  sources+=("$f")
done

clang++ -std=c++20 -O1 -g -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" \
  "$root/fuzz/savegame_fuzz.cpp" "${sources[@]}" "$root/platform/engine/log.cpp" \
  -lfmt -lcrypto -o "$out/savegame_fuzz"
# Seeds: the golden envelopes (selector byte 1: envelope reader with the fixtures' passkey)
# and a few collection layouts (selector byte = reader number + 32).
fixtures=$root/tests/savegame/fixtures
for f in "$fixtures"/*.bin; do
  { printf '\x01'; cat "$f"; } >"$out/corpus/seed-$(basename "$f")"
done
printf '\x22\x00\x00\x00\x00\x00\x00\x00\x00' >"$out/corpus/seed-empty-list"
printf '\x24\x01\x00\x00\x00\x01\x00\x00\x00\x01x' >"$out/corpus/seed-dict"
{ printf '\x22\x01\x00\x00\x00\x00\x00\x00\x00\x11Fuzz.Record, Fuzz\x02\x00\x00\x00'
  printf '\x02\x00\x00\x00\x00\x00\x00\x00\x0c\x00\x00\x00\x00\x00\x00\x00\x02ab'
  printf '\x01\x00\x00\x00\x07\xff\xff\xff\xff'; } >"$out/corpus/seed-list"
echo "built $out/savegame_fuzz"

# The host's prompt: lines and their arguments as a person types them.
console_out=${KUVO_FUZZ_CONSOLE_OUT:-$root/build/console-fuzz}
mkdir -p "$console_out/corpus"
clang++ -std=c++20 -O1 -g -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" "$root/fuzz/console_fuzz.cpp" "$root/tools/kuvo/console.cpp" -o "$console_out/console_fuzz"
printf 'tap "Footer/Scan"\nstep 30\nwait 2.5\necho 1 2 x\n' >"$console_out/corpus/seed-commands"
echo "built $console_out/console_fuzz"
