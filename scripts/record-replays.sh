#!/usr/bin/env bash
# Records every replay under tests/replays/ anew, for when a rule of the game
# was changed on purpose. Builds first; review and commit the changed .sums.
#   scripts/record-replays.sh [BUILD_DIR]   (default build/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$root/build}"
cmake --build "$dir" --target zuvo-sim game-assets
for script in "$root"/tests/replays/*.script; do
  name=$(basename "$script" .script)
  bash "$root/tests/replays/replay.sh" record "$dir/tools/zuvo-sim" "$dir/run" "$name"
  echo "recorded $name: $(wc -l < "$root/tests/replays/$name.sums") frames"
done
