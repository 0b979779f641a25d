#!/bin/bash
# The real game on a bare private X server, where its window opens.
#   no-renderer, no-texture: a preloaded stand-in makes SDL refuse the
#     renderer, or the streaming texture. The game ends at once, before the
#     title (so not even the button maps are written), with status 1 and one
#     line of its own that gives SDL's reason; no box.
#   hang-up: once it plays, a hang-up (its terminal closed) ends it as a
#     terminate signal does: the normal shutdown, status 0.
# usage: sdl_xvfb_failures.sh GAME RUN_DIR CASE [STAND_IN]
# Exits 77 (skipped) when Xvfb is not installed, or for hang-up when hang-ups
# are ignored here (nohup), since the game then inherits that.
set -u
game=$(realpath -m "$1")
run_dir=$(realpath -m "$2")
case_name=$3
stand_in=${4:+$(realpath -m "$4")}
with_xvfb=$(realpath "$(dirname "$0")/../support/with_xvfb.sh")

. "$(dirname "$0")/../support/run_folder.sh"
need_tools Xvfb
need_game_and_run_dir "$game" "$run_dir"
case "$case_name" in
    no-renderer | no-texture)
        [ -f "$stand_in" ] || { echo "no stand-in at ${4:-}"; exit 1; }
        # A sanitized game needs the sanitizer's runtime loaded before
        # anything else.
        asan=$(ldd "$game" | awk '/libasan/ { print $3; exit }')
        preload="${asan:+$asan:}$stand_in"
        ;;
    hang-up)
        ignored=$(awk '/^SigIgn:/ { print $2 }' /proc/$$/status)
        if [ $((0x$ignored & 1)) -ne 0 ]; then
            echo "skipped: hang-ups are ignored in this session"
            exit 77
        fi
        preload=""
        ;;
    *) echo "unknown case $case_name"; exit 2 ;;
esac

work=$(mktemp -d /tmp/zuvo-xvfb-failure-XXXXXX)
trap 'rm -rf "$work"' EXIT
play_folder "$run_dir" "$work"

cat > "$work/inside.sh" <<'INSIDE'
set -u
game=$1
case_name=$2
preload=$3
listing() { find . -path ./stderr.txt -prune -o -path ./inside.sh -prune -o -print | sort; }
stop() { kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; echo "--- the game's messages:"; cat stderr.txt; exit 1; }
fail() { echo "FAILED: $*"; echo "--- the game's messages:"; cat stderr.txt; exit 1; }
# Waits up to $1 tenths of a second for the game to end; 1 when it did not.
ends_within() {
    for _ in $(seq 1 "$1"); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

before=$(listing)
env -u SDL_VIDEODRIVER LD_PRELOAD="$preload" SDL_AUDIODRIVER=dummy ZUVO_NO_MESSAGE_BOX=1 "$game" 2> stderr.txt > /dev/null &
pid=$!

if [ "$case_name" = hang-up ]; then
    # The title writes the button maps; up to a minute for the sanitizers
    # on a loaded machine.
    for _ in $(seq 1 600); do
        [ -e player1.jba ] && [ -e player2.jba ] && break
        kill -0 "$pid" 2>/dev/null || fail "the game ended before its title"
        sleep 0.1
    done
    [ -e player2.jba ] || { echo "the game never reached its title"; stop; }
    sleep 0.5  # a few frames of the title
    kill -HUP "$pid"
    ends_within 100 || { echo "the game was still up 10 s after a hang-up"; stop; }
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status after a hang-up"
    echo "ok: a hang-up ended the game with status 0"
    exit 0
fi

ends_within 600 || { echo "the game ran on without its renderer"; stop; }
wait "$pid"
status=$?
[ "$status" -eq 1 ] || fail "exit status $status"
[ "$(listing)" = "$before" ] || fail "files were written: $(listing)"
[ "$(grep -c -F 'Error:' stderr.txt)" -eq 0 ] || fail "the game showed a message"
[ "$(grep -c '^zuvo-darvelo: ' stderr.txt)" -eq 1 ] || fail "not one line of its own"
line=$(grep '^zuvo-darvelo: ' stderr.txt)
case "$case_name:$line" in
    "no-renderer:zuvo-darvelo: cannot show the game on its window (no renderer): the stand-in refuses every renderer") ;;
    "no-texture:zuvo-darvelo: cannot show the game on its window (no streaming texture): the stand-in refuses every texture") ;;
    *) fail "the line does not give SDL's reason: $line" ;;
esac
echo "$line"
echo "ok: $case_name"
INSIDE

. "$(dirname "$0")/../support/no_leak_check.sh"
cd "$work"
"$with_xvfb" bash "$work/inside.sh" "$game" "$case_name" "$preload"
