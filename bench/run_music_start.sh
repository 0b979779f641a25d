#!/usr/bin/env bash
# What the soundfont costs the game's start: the time to the first presented
# frame with the soundfont against a start with none (ZUVO_SOUNDFONT naming
# no file, so the music stays off), the two started alternately on one
# virtual X display so that the machine's load falls on both alike; then the
# resident memory and the threads at the title with each soundfont given.
# usage: bench/run_music_start.sh BUILD_DIR [ROUNDS] [SOUNDFONT...]
#        (after building sdl_game_bench and game-assets in BUILD_DIR;
#        ROUNDS defaults to 15, the soundfonts to the game's own choice and,
#        when installed, the two Debian ships)
set -euo pipefail
build="$(cd "${1:?usage: $0 BUILD_DIR [ROUNDS] [SOUNDFONT...]}" && pwd)"
rounds="${2:-15}"
shift $(($# < 2 ? $# : 2))
soundfonts=("$@")
if [ ${#soundfonts[@]} -eq 0 ]; then
  soundfonts=("")
  for f in /usr/share/sounds/sf2/TimGM6mb.sf2 /usr/share/sounds/sf2/FluidR3_GM.sf2; do
    [ -f "$f" ] && soundfonts+=("$f")
  done
fi
self="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
with_xvfb="$(cd "$(dirname "$0")/.." && pwd)/tests/support/with_xvfb.sh"
. "$(dirname "$0")/../tests/support/run_folder.sh"
sdl_bench_folder "$build" music-start
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# One benchmark in a fresh process: the named column of its CSV row.
one() {  # SOUNDFONT BENCHMARK COLUMN
  ZUVO_SOUNDFONT="$1" "$bench" --benchmark_filter="^$2/" --benchmark_format=csv 2>/dev/null |
    awk -F, -v col="$3" 'NR == 1 { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); if ($i == col) c = i } } NR == 2 { print $c }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
none=/nonexistent/no-soundfont.sf2

# Inside the X server: every measurement of one soundfont.
if [ -n "${ZUVO_MUSIC_START_INNER+set}" ]; then
  sf="$ZUVO_MUSIC_START_INNER"
  with=() without=()
  for ((i = 0; i < rounds; i++)); do
    with+=("$(one "$sf" BM_StartUpToFirstFrame real_time)")
    without+=("$(one "$none" BM_StartUpToFirstFrame real_time)")
  done
  w=$(printf '%s\n' "${with[@]}" | median)
  n=$(printf '%s\n' "${without[@]}" | median)
  printf '%s: first frame, median of %d: %.1f ms with it, %.1f ms without: %+.1f ms\n' \
    "${sf:-the default soundfont}" "$rounds" "$w" "$n" "$(echo "$w - $n" | bc -l)"
  printf '  at the title: %.1f MiB resident, %d threads (with none: %.1f MiB, %d threads)\n' \
    "$(one "$sf" BM_TitleMemory rss_mib)" "$(one "$sf" BM_TitleMemory threads)" \
    "$(one "$none" BM_TitleMemory rss_mib)" "$(one "$none" BM_TitleMemory threads)"
  exit 0
fi

for sf in "${soundfonts[@]}"; do
  ZUVO_MUSIC_START_INNER="$sf" "$with_xvfb" --screen 800x600x24 "$self" "$build" "$rounds"
done
