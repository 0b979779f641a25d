#!/bin/sh
# Runs the game with the SDL backend in a virtual X screen, plays into a
# fight with keys sent through the X test extension (title, menu: arcade,
# select: the first character), saves a screenshot of the real screen and
# checks a few of its pixels: the rules, a gauge and the stage.
# Then leaves with Esc twice and expects exit status 0.
#
# usage: present_xvfb_fight.sh GAME_EXECUTABLE RUN_FOLDER SCREENSHOT.png
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick are missing.
set -eu
. "$(dirname "$0")/../support/run_folder.sh"

if [ "${PRESENT_XVFB_INNER:-}" != 1 ]; then
    [ $# -eq 3 ] || { echo "usage: $0 GAME RUN_FOLDER SCREENSHOT.png" >&2; exit 2; }
    need_tools Xvfb xdotool xwininfo import convert
    game=$(realpath "$1")
    run=$(realpath "$2")
    shot=$(realpath -m "$3")
    need_game_and_run_dir "$game" "$run"
    # A screen larger than the window, so the whole window is on it wherever
    # it is placed; the screenshot is of the window alone.
    PRESENT_XVFB_INNER=1 exec "$(dirname "$0")/../support/with_xvfb.sh" --screen 1280x1024x24 \
        sh "$0" "$game" "$run" "$shot"
fi

game=$1
run=$2
shot=$3

# Play from a scratch folder so the button maps the game writes stay out of
# the run folder.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
play_folder "$run" "$work"
cd "$work"

. "$(dirname "$0")/../support/no_leak_check.sh"
# The window, then the pointer over it so that it has the keyboard.
ZUVO_WINDOWED=1 SDL_AUDIODRIVER=dummy "$game" >"$work/game.log" 2>&1 &
pid=$!
window=""
for _ in $(seq 1 200); do
    window=$(xdotool search --name "ZUVO-DARVELO" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    if ! kill -0 "$pid" 2>/dev/null; then
        status=0
        wait "$pid" || status=$?
        echo "the game ended with status $status before its window appeared" >&2
        if grep -q -F ': cannot open a display' "$work/game.log"; then
            echo "it found no display on its private X server" >&2
        fi
        cat "$work/game.log" >&2
        exit 1
    fi
    sleep 0.1
done
[ -n "$window" ] || { echo "the game's window never appeared" >&2; exit 1; }
xdotool mousemove --window "$window" 400 300

press() {  # a key held long enough for a few frames to see it
    xdotool keydown "$1"
    sleep 0.25
    xdotool keyup "$1"
}
picture() { import -window "$window" -depth 8 ppm:- 2>/dev/null | md5sum | cut -d' ' -f1; }
# Waits up to 60 s for the window's picture to differ from $1 (the frames
# come slowly on a loaded machine or under the sanitizers).
changed_from() {
    for _ in $(seq 1 300); do
        kill -0 "$pid" 2>/dev/null || { echo "the game ended early" >&2; cat "$work/game.log" >&2; exit 1; }
        now=$(picture)
        [ "$now" != "$1" ] && return 0
        sleep 0.2
    done
    echo "the picture never changed from $2" >&2
    exit 1
}

# The title is the first picture: wait for the window to be drawn at all.
for _ in $(seq 1 300); do
    import -window "$window" -depth 8 ppm:"$work/first.ppm" 2>/dev/null
    [ "$(convert "$work/first.ppm" -format "%[max]" info: 2>/dev/null)" != 0 ] && break
    sleep 0.2
done
title=$(md5sum <"$work/first.ppm" | cut -d' ' -f1)
changed_from "$title" "the title"   # its 60 frames, then the menu
sleep 0.5
menu=$(picture)
press h                             # menu: arcade
changed_from "$menu" "the menu"
sleep 0.5
select=$(picture)
press h                             # select: the first character
changed_from "$select" "the select screen"
sleep 7            # the intro's 110 frames and a few seconds of the fight
import -window "$window" "$shot"

press Escape       # fight -> title
sleep 1
press Escape       # title -> the game closes
status=0
wait "$pid" || status=$?

# The 800 x 600 picture is scaled into the window with its aspect kept;
# pixel x y reads the window at the picture's point (x, y).
size=$(identify -format "%w %h" "$shot")
pixel() {
    at=$(echo "$size $1 $2" | awk '{ s = $1 / 800; if ($2 / 600 < s) s = $2 / 600;
        printf "%d,%d", ($1 - 800 * s) / 2 + ($3 + 0.5) * s, ($2 - 600 * s) / 2 + ($4 + 0.5) * s }')
    convert "$shot" -format "%[fx:int(255*p{$at}.r+0.5)],%[fx:int(255*p{$at}.g+0.5)],%[fx:int(255*p{$at}.b+0.5)]" info:
}

fail=0
check() {  # name x y r,g,b
    got=$(pixel "$2" "$3")
    if [ "$got" != "$4" ]; then
        echo "$1: pixel ($2, $3) is $got, expected $4" >&2
        fail=1
    fi
}
not_white() {  # name x y
    if [ "$(pixel "$2" "$3")" = "255,255,255" ]; then
        echo "$1: pixel ($2, $3) is white" >&2
        fail=1
    fi
}
# The rules and the right life gauge, full while the left player stands idle.
check "upper rule" 400 120 48,48,48
check "lower rule" 300 449 48,48,48
check "right life gauge" 675 142 255,0,0
# The stage behind everything (the fighters are for a person to look at).
not_white "stage" 400 80
not_white "stage" 700 300

if [ "$status" -ne 0 ]; then
    echo "the game ended with status $status" >&2
    cat "$work/game.log" >&2
    fail=1
fi
[ "$fail" -eq 0 ] && echo "screenshot: $shot"
exit "$fail"
