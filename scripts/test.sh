#!/usr/bin/env bash
# Installs what is missing, builds the game and runs every test.
#   scripts/test.sh            release-with-debug-info build in build/
#   scripts/test.sh --release  release build (-O3, no debug information) in build-release/
#   scripts/test.sh --sanitize AddressSanitizer + UBSan build in build-asan/
# Warnings are errors here, as in CI.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build"
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
case "${1:-}" in
  "") ;;
  --release)
    dir="$root/build-release"
    flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  --sanitize)
    dir="$root/build-asan"
    flags=(-DCMAKE_BUILD_TYPE=Debug -DZUVO_SANITIZE=ON -DZUVO_BUILD_BENCH=OFF) ;;
  *)
    echo "usage: scripts/test.sh [--release|--sanitize]" >&2
    exit 2 ;;
esac
"$root/scripts/install-deps.sh"
# The build runs the asset generator, so the sanitizers' options apply to it too.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cmake -S "$root" -B "$dir" -G Ninja -DZUVO_WERROR=ON -DBUILD_TESTING=ON "${flags[@]}"
cmake --build "$dir" -j "$(nproc)"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
