#!/bin/bash
# The real game's message boxes on a bare virtual X display.
#   answer: without an audio device the failure is shown in a box that holds
#     the start-up until Return closes it; then the title comes, the keys
#     reach the game again and Esc ends it with status 0.
#   quit: MUSIC3.mid and MUSIC1.mid are missing; a terminate signal while the
#     first box waits closes it, no second box holds the game, and the game
#     ends at once with its normal shutdown (status 0).
# usage: xvfb_message_box.sh GAME RUN_DIR [answer|quit]
# Exits 77 (skipped) when Xvfb, xdotool or import are not installed.
set -u
game=$(realpath -m "$1")
run_dir=$(realpath -m "$2")
case_name=${3:-answer}
with_xvfb=$(realpath "$(dirname "$0")/../support/with_xvfb.sh")

. "$(dirname "$0")/../support/run_folder.sh"
need_tools Xvfb xdotool import
need_game_and_run_dir "$game" "$run_dir"

work=$(mktemp -d /tmp/zuvo-xvfb-box-XXXXXX)
trap 'rm -rf "$work"' EXIT
play_folder "$run_dir" "$work"
case "$case_name" in
    answer) audio=no-such-audio-driver ;;
    quit) audio=dummy; rm "$work/MUSIC3.mid" "$work/MUSIC1.mid" ;;
    *) echo "unknown case $case_name"; exit 2 ;;
esac

cat > "$work/inside.sh" <<'INSIDE'
set -u
game=$1
case_name=$2
audio=$3
shot() { import -window root -depth 8 rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }
box() { xdotool search --onlyvisible --name '^Error$' 2>/dev/null | head -n 1; }
stop() { kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; echo "--- the game's messages:"; cat stderr.txt; exit 1; }
count() { grep -c -F "$1" stderr.txt; }

env -u ZUVO_NO_MESSAGE_BOX SDL_AUDIODRIVER="$audio" "$game" 2> stderr.txt &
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

if [ "$case_name" = quit ]; then
    [ "$(count 'セグメントロード失敗')" -eq 1 ] || { echo "the missing MUSIC3.mid is not the box's message"; stop; }
    sleep 0.5  # the box waits for its answer
    asked=$(date +%s%N)
    kill -TERM "$pid"
    # Within a second as a rule; the limit is for the sanitizers on a loaded machine.
    for _ in $(seq 1 200); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$pid" 2>/dev/null && { echo "the game was still up 10 s after a terminate signal"; stop; }
    wait "$pid"
    status=$?
    echo "the game ended $((($(date +%s%N) - asked) / 1000000)) ms after the terminate signal, with status $status"
    # The second missing tune is still reported, on standard error alone.
    [ "$(count 'セグメントロード失敗')" -eq 2 ] || { echo "the missing MUSIC1.mid was not reported"; stop; }
    exit "$status"
fi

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
"$with_xvfb" bash "$work/inside.sh" "$game" "$case_name" "$audio"
