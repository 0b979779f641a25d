#!/bin/bash
# The real game without an audio device on a bare virtual X display: the
# failure is shown in a box that holds the start-up until Return closes it;
# then the title comes, the keys reach the game again and Esc ends it with
# status 0.
# usage: xvfb_message_box.sh GAME RUN_DIR
# Exits 77 (skipped) when Xvfb, xdotool or import are not installed.
set -u
game=$(realpath -m "$1")
run_dir=$(realpath -m "$2")
with_xvfb=$(realpath "$(dirname "$0")/../support/with_xvfb.sh")

. "$(dirname "$0")/../support/run_folder.sh"
need_tools Xvfb xdotool import
need_game_and_run_dir "$game" "$run_dir"

work=$(mktemp -d /tmp/zuvo-xvfb-box-XXXXXX)
trap 'rm -rf "$work"' EXIT
play_folder "$run_dir" "$work"

cat > "$work/inside.sh" <<'INSIDE'
set -u
game=$1
shot() { import -window root -depth 8 rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }
box() { xdotool search --onlyvisible --name '^Error$' 2>/dev/null | head -n 1; }
stop() { kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; echo "--- the game's messages:"; cat stderr.txt; exit 1; }

env -u ZUVO_NO_MESSAGE_BOX SDL_AUDIODRIVER=no-such-audio-driver "$game" 2> stderr.txt &
pid=$!
# Up to a minute: start-up is slow under the sanitizers on a loaded machine.
for _ in $(seq 1 600); do
    [ -n "$(box)" ] && break
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        echo "the game ended with status $? before its message box"
        grep -q -F ': cannot open a display' stderr.txt && echo "it found no display on its private X server"
        stop
    fi
    sleep 0.1
done
[ -n "$(box)" ] || { echo "no message box appeared"; stop; }
grep -q -F 'DirectSoundオブジェクトの作成に失敗' stderr.txt || { echo "the message is not on standard error"; stop; }

# The box holds the game: nothing on the screen moves while it is open.
sleep 0.5  # mapped a moment before it is drawn
held=$(shot)
sleep 1
[ -n "$(box)" ] || { echo "the box went away by itself"; stop; }
[ "$(shot)" = "$held" ] || { echo "the game went on drawing behind its box"; stop; }

xdotool key Return
for _ in $(seq 1 100); do
    [ -z "$(box)" ] && break
    sleep 0.1
done
[ -z "$(box)" ] || { echo "Return did not close the box"; stop; }

# The start-up goes on: the title is drawn.
for _ in $(seq 1 100); do
    [ "$(shot)" != "$held" ] && break
    kill -0 "$pid" 2>/dev/null || { echo "the game ended after its box"; stop; }
    sleep 0.1
done
[ "$(shot)" != "$held" ] || { echo "the game never went on after its box"; stop; }

# No window manager hands the keys back; the game must have them again.
xdotool key Escape
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && { echo "Esc after the box did not end the game"; stop; }
wait "$pid"
status=$?
echo "game ended with status $status"
exit "$status"
INSIDE

. "$(dirname "$0")/../support/no_leak_check.sh"
cd "$work"
"$with_xvfb" bash "$work/inside.sh" "$game"
