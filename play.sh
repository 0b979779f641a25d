#!/usr/bin/env bash
# Installs what is missing, builds the game and its assets, and starts it.
# Only what playing and installing need is built (the game, its pictures and
# music, the icon); scripts/test.sh builds the tests and benchmarks.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" -j "$(nproc)" --target zuvo-darvelo game-assets game-icon
cd "$root/build/run"
exec "$root/build/game/zuvo-darvelo" "$@"
