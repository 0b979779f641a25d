#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time on its
# seed corpus (seconds per target: first argument, default 20).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-20}"
dir="$root/build-fuzz"
cmake -S "$root/fuzz" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$dir" -j "$(nproc)"
for target in "$dir"/*_fuzz; do
  name="$(basename "$target" _fuzz)"
  work="$(mktemp -d)"
  if [ -d "$root/fuzz/corpus/$name" ]; then cp -r "$root/fuzz/corpus/$name/." "$work/"; fi
  echo "fuzzing $name for ${seconds}s"
  scratch="$(mktemp -d)"
  TMPDIR="$scratch" "$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 "$work"
  # A target removes its scratch folder when it ends.
  if [ -n "$(ls -A "$scratch")" ]; then
    echo "$name left files in the temporary folder: $(ls -A "$scratch")" >&2
    exit 1
  fi
  rm -rf "$work" "$scratch"
done
echo "fuzzing finished without a crash"
