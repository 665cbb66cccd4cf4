#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time.
# Usage: run_fuzzers.sh BUILD_DIR [SECONDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
seconds=${2:-10}
if ! command -v clang++ >/dev/null; then
  echo "clang++ not found: fuzz targets not built" >&2
  exit 77
fi
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" >/dev/null
rm -rf "$build/corpus"
"$build/fuzz_seeds" "$build/corpus/images" "$build/corpus/packs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in image_decode:images pack_reader:packs; do
  name=${target%%:*}
  corpus=$build/corpus/${target##*:}
  "$build/fuzz_$name" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$build/crash-$name-" "$corpus" 2>"$build/fuzz_$name.log" || {
    tail -n 40 "$build/fuzz_$name.log" >&2
    exit 1
  }
  tail -n 1 "$build/fuzz_$name.log"
done
