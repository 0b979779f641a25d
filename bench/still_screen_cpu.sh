#!/usr/bin/env bash
# The processor the real game takes on its still screens against a fight, in
# one run under a virtual X display of 1920 x 1080 (full screen, no window
# manager): the title, the menu and the character select, then an arcade
# bout between the computer and an idle player 1. For each: the game's share
# of one core (user and system time of all its threads, from /proc/PID/stat),
# the X server's share, and the game's context switches a second (its
# wake-ups, from every thread's /proc/PID/task/*/status).
# usage: bench/still_screen_cpu.sh BUILD_DIR [SECONDS]   (after building
#        zuvo-darvelo and game-assets in BUILD_DIR; SECONDS measured on each
#        screen, default 5)
set -euo pipefail
if [ "${STILL_CPU_INNER:-}" != 1 ]; then
  build="$(cd "${1:?usage: $0 BUILD_DIR [SECONDS]}" && pwd)"
  game="$build/game/zuvo-darvelo"
  [ -x "$game" ] || { echo "no $game: build the zuvo-darvelo target"; exit 1; }
  [ -d "$build/run/zuvo_gazou" ] || { echo "no pictures in $build/run: build the game-assets target"; exit 1; }
  for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 1; }
  done
  STILL_CPU_INNER=1 exec "$(dirname "$0")/../tests/support/with_xvfb.sh" --screen 1920x1080x24 \
    bash "$0" "$build" "${2:-5}"
fi

build=$1
seconds=$2
game="$build/game/zuvo-darvelo"
work="$(mktemp -d /tmp/zuvo-still-XXXXXX)"
pid=""
finish() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
. "$(dirname "$0")/../tests/support/run_folder.sh"
play_folder "$build/run" "$work"
cd "$work"

ticks=$(getconf CLK_TCK)
# The X server: the one with_xvfb.sh, our parent, started.
server=$(pgrep -P "$PPID" -x Xvfb || true)

SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$game" >"$work/game.log" 2>&1 &
pid=$!
window=""
for _ in $(seq 1 300); do
  window=$(xdotool search --name "ZUVO-DARVELO" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "the game ended early"; cat "$work/game.log"; exit 1; }
  sleep 0.1
done
[ -n "$window" ] || { echo "the game's window never appeared"; exit 1; }
xdotool mousemove --window "$window" 400 300

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }  # utime + stime, all threads
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { print n + 0 }'
}
# measure NAME [SECONDS] (NAME one word): the game's and the server's share
# of a core and the game's wake-ups over SECONDS (default $seconds).
measure() {
  local g0 s0 w0 t0 g1 s1 w1 t1
  g0=$(cpu_ticks "$pid"); s0=$( [ -n "$server" ] && cpu_ticks "$server" || echo 0 ); w0=$(switches "$pid")
  t0=$(date +%s.%N)
  sleep "${2:-$seconds}"
  g1=$(cpu_ticks "$pid"); s1=$( [ -n "$server" ] && cpu_ticks "$server" || echo 0 ); w1=$(switches "$pid")
  t1=$(date +%s.%N)
  kill -0 "$pid" 2>/dev/null || { echo "the game ended early"; cat "$work/game.log"; exit 1; }
  awk -v n="$1" -v g=$((g1 - g0)) -v s=$((s1 - s0)) -v w=$((w1 - w0)) -v t0="$t0" -v t1="$t1" -v hz="$ticks" \
    'BEGIN { t = t1 - t0; printf "%-7s game %5.1f %% of a core, X server %5.1f %%, %6.0f wake-ups/s\n",
             n, 100 * g / hz / t, 100 * s / hz / t, w / t
             printf "%f %s\n", g / t, n >>"shares" }'
}
press() {  # held for a few frames
  xdotool keydown "$1"
  sleep 0.25
  xdotool keyup "$1"
}

sleep 0.3
measure title 1.5         # within the title's 60 frames (2.4 s)
sleep 2                   # into the menu
measure menu
press h                   # arcade: the character select
sleep 1
measure select
press h                   # the first character
sleep 6                   # the intro's 110 frames and the fight's start
measure fight

# Each still screen as a share of the fight, the last line.
awk '{ share[NR] = $1; name[NR] = $2 } END {
  for (i = 1; i < NR; ++i)
    printf "%s against the fight: %.2f (target at most 0.25)\n", name[i], (share[NR] > 0 ? share[i] / share[NR] : 0) }' \
  "$work/shares"
