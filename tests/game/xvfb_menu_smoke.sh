#!/bin/bash
# Starts the real game with the SDL backend on a virtual X display, checks
# that the title gives way to the menu, then presses Esc there and expects
# the game to end with status 0.
# usage: xvfb_menu_smoke.sh GAME RUN_DIR
# Exits 77 (skipped) when Xvfb, xdotool or import are not installed.
set -u
game=$(realpath -m "$1")
run_dir=$(realpath -m "$2")
with_xvfb=$(realpath "$(dirname "$0")/../support/with_xvfb.sh")

. "$(dirname "$0")/../support/run_folder.sh"
need_tools Xvfb xdotool import
need_game_and_run_dir "$game" "$run_dir"

work=$(mktemp -d /tmp/zuvo-xvfb-XXXXXX)
trap 'rm -rf "$work"' EXIT
# The pictures and music are only read; the button maps are written here.
play_folder "$run_dir" "$work"
[ -e "$run_dir/key_sikii.ini" ] && ln -s "$run_dir/key_sikii.ini" "$work/"

cat > "$work/inside.sh" <<'INSIDE'
set -u
game=$1
shot() { import -window root -depth 8 rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }
stop() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; echo "--- the game's messages:"; cat stderr.txt; exit 1; }

empty=$(shot)  # the bare screen, before the game draws
SDL_AUDIODRIVER=dummy "$game" 2> stderr.txt &
pid=$!
wid=""
# Up to a minute: start-up is slow under the sanitizers on a loaded machine.
for _ in $(seq 1 600); do
    wid=$(xdotool search --name ZUVO-DARVELO 2>/dev/null | head -n 1)
    [ -n "$wid" ] && break
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        echo "the game ended with status $? before its window appeared"
        grep -q -F ': cannot open a display' stderr.txt && echo "it found no display on its private X server"
        stop
    fi
    sleep 0.1
done
[ -n "$wid" ] || { echo "the game's window never appeared"; stop; }

# Wait for the title's first picture, then for the picture to change: the
# title gives way to the menu after 60 frames of 40 ms.
title=""
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || { echo "the game ended before drawing"; wait "$pid"; exit 1; }
    now=$(shot)
    if [ "$now" != "$empty" ]; then title=$now; break; fi
    sleep 0.1
done
[ -n "$title" ] || { echo "the game never drew its title"; stop; }
menu=""
for _ in $(seq 1 100); do
    sleep 0.2
    kill -0 "$pid" 2>/dev/null || { echo "the game ended before the menu"; wait "$pid"; exit 1; }
    now=$(shot)
    if [ "$now" != "$title" ]; then menu=$now; break; fi
done
[ -n "$menu" ] || { echo "the screen never changed from the title"; stop; }
echo "the title gave way to the menu"

xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key Escape
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "Esc in the menu did not end the game"
    kill -9 "$pid"
    exit 1
fi
wait "$pid"
status=$?
echo "game ended with status $status"
exit "$status"
INSIDE

. "$(dirname "$0")/../support/no_leak_check.sh"
cd "$work"
"$with_xvfb" bash "$work/inside.sh" "$game"
