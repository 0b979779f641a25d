#!/usr/bin/env bash
# Times the real game's start-up and frame pacing on the SDL backend under a
# virtual X display of 800 x 600, each benchmark in a fresh process.
# usage: bench/run_sdl_game_timing.sh BUILD_DIR   (after building sdl_game_bench
#        and game-assets in BUILD_DIR)
set -euo pipefail
build="$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)"
with_xvfb="$(cd "$(dirname "$0")/.." && pwd)/tests/support/with_xvfb.sh"
. "$(dirname "$0")/../tests/support/run_folder.sh"
sdl_bench_folder "$build" timing
for name in BM_StartUpToFirstFrame BM_FramePacing; do
  SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$with_xvfb" --screen 800x600x24 \
    "$bench" --benchmark_filter="^$name/" "${@:2}"
done
