#!/bin/bash
# The real game on the SDL backend without a display, without an audio
# device, with damaged music files, and with special files in place of
# pictures, music and settings. Each case runs in a fresh copy of the run
# folder. Without a display the game says so and ends with status 1, having
# written nothing; otherwise it must end with status 0 (by itself, or on a
# terminate signal, which closes its form) and write nothing but the button
# maps.
# usage: sdl_failures.sh GAME RUN_DIR CASE
#   CASE: no-display | no-audio | damaged-music | special-files | empty-folder
set -u
game=$1
run_dir=$2
case_name=$3

. "$(dirname "$0")/../support/run_folder.sh"
need_game_and_run_dir "$game" "$run_dir"

work=$(mktemp -d /tmp/zuvo-sdl-failure-XXXXXX)
trap 'rm -rf "$work"' EXIT
play_folder "$run_dir" "$work" copy  # the damaged-music case writes over them
cd "$work"

. "$(dirname "$0")/../support/no_leak_check.sh"

fail() { echo "FAILED: $*"; echo "--- the game's messages:"; cat "$work/stderr.txt"; exit 1; }

# Runs the game with the given environment; ends it after $1 seconds with a
# terminate signal unless it ended by itself. Sets status, and ended_by_itself
# to 1 or 0.
run_game() {
    local seconds=$1
    shift
    env "$@" ZUVO_NO_MESSAGE_BOX=1 "$game" 2> "$work/stderr.txt" > /dev/null &
    local pid=$!
    for _ in $(seq 1 $((seconds * 10))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    ended_by_itself=1
    if kill -0 "$pid" 2>/dev/null; then
        ended_by_itself=0
        kill -TERM "$pid"
        for _ in $(seq 1 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 "$pid" 2>/dev/null; then
            kill -KILL "$pid"
            fail "the game did not close on a terminate signal"
        fi
    fi
    wait "$pid"
    status=$?
}

count() { grep -c -F "$1" "$work/stderr.txt"; }
listing() { find . -path ./stderr.txt -prune -o -print | sort; }

if [ "$case_name" = damaged-music ]; then
    head -c 3000 /dev/urandom > MUSIC4.mid
    : > MUSIC1.mid
fi
if [ "$case_name" = special-files ]; then
    # A folder of its own whose files link to the build's pictures, so that
    # some of them can be replaced.
    rm zuvo_gazou
    cp -rs "$(cd "$run_dir" && pwd)/zuvo_gazou" zuvo_gazou
    pictures=zuvo_gazou/fight
    rm "$pictures/Stage.bmp" "$pictures/DOWN.bmp" "$pictures/p_mamu/mA.bmp" "$pictures/DAMAGER.bmp" \
       zuvo_gazou/start/Zuvo_Title.bmp MUSIC3.mid MUSIC1.mid
    mkfifo "$pictures/Stage.bmp" key_sikii.ini
    truncate -s 4G "$pictures/DOWN.bmp" MUSIC1.mid
    ln -s /dev/zero "$pictures/p_mamu/mA.bmp"
    ln -s /dev/zero MUSIC3.mid
    ln -s DAMAGER.bmp "$pictures/DAMAGER.bmp"
    mkdir zuvo_gazou/start/Zuvo_Title.bmp
fi
if [ "$case_name" = empty-folder ]; then
    find . -mindepth 1 -delete
fi
before=$(listing)
case "$case_name" in
    no-display)
        # No screen to reach: SDL falls back by itself to a driver that shows
        # nothing, which the game refuses. Nor can a named driver start
        # without its server. Each time the game ends at once, before the
        # title (so not even the button maps are written), with status 1 and
        # one line of its own naming the display and SDL's reason; no box.
        dead=1000  # a display number no server holds
        while [ -e "/tmp/.X11-unix/X$dead" ] || [ -e "/tmp/.X$dead-lock" ]; do dead=$((dead + 1)); done
        while IFS='|' read -r named environment; do
            # shellcheck disable=SC2086  # the environment is a list of words
            run_game 20 -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER $environment \
                SDL_AUDIODRIVER=dummy
            [ "$ended_by_itself" -eq 1 ] || fail "($named) the game ran on without a screen"
            [ "$status" -eq 1 ] || fail "($named) exit status $status"
            [ "$(listing)" = "$before" ] || fail "($named) files were written: $(listing)"
            [ "$(count 'Error:')" -eq 0 ] || fail "($named) the game showed a message"
            [ "$(grep -c '^zuvo-darvelo: ' "$work/stderr.txt")" -eq 1 ] || fail "($named) not one line of its own"
            line=$(grep '^zuvo-darvelo: ' "$work/stderr.txt")
            case "$line" in
                "zuvo-darvelo: cannot open a display ($named): "?*) ;;
                *) fail "($named) the line does not name the display and a reason: $line" ;;
            esac
            echo "$line"
        done <<CASES
DISPLAY and WAYLAND_DISPLAY not set|
DISPLAY=:$dead|DISPLAY=:$dead
SDL_VIDEODRIVER=x11, DISPLAY=:$dead|DISPLAY=:$dead SDL_VIDEODRIVER=x11
CASES
        ;;
    no-audio)
        # No audio device: one message, then a silent game.
        run_game 4 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=no-such-audio-driver
        [ "$status" -eq 0 ] || fail "exit status $status"
        [ "$(count 'DirectSoundオブジェクトの作成に失敗')" -eq 1 ] || fail "the missing device was not reported once"
        # SDL's reason, naming the driver, beside the box's text.
        count 'Error: DirectSoundオブジェクトの作成に失敗 (SDL_AUDIODRIVER=no-such-audio-driver: ' >/dev/null ||
            fail "SDL's reason is not on the line"
        ;;
    damaged-music)
        # MUSIC4.mid is garbage and MUSIC1.mid empty: each fails its load
        # with one message; MUSIC3.mid still plays, MUSIC5.mid is not tried.
        run_game 4 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
        [ "$status" -eq 0 ] || fail "exit status $status"
        [ "$(count 'セグメントロード失敗')" -eq 2 ] || fail "expected two failed music loads"
        ;;
    special-files)
        # None of them is waited on or read whole: the game reaches the title
        # (which writes the button maps) at once, MUSIC3.mid and MUSIC1.mid
        # fail their loads and take their partners with them, and a
        # terminate signal ends the game.
        run_game 4 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
        [ "$status" -eq 0 ] || fail "exit status $status"
        [ "$(count 'セグメントロード失敗')" -eq 2 ] || fail "expected two failed music loads"
        ;;
    empty-folder)
        # Started outside its run folder: one line says where the pictures
        # were looked for and how to start the game, and it plays on as
        # before (the pictures and tunes missing) until a terminate signal.
        run_game 4 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
        [ "$ended_by_itself" -eq 0 ] || fail "the game did not go on"
        [ "$status" -eq 0 ] || fail "exit status $status"
        [ "$(count 'zuvo_gazou')" -eq 1 ] || fail "not one line about the missing pictures"
        line=$(grep -F 'zuvo_gazou' "$work/stderr.txt")
        for part in "$(pwd -P) has no zuvo_gazou folder" build/run/ ./play.sh; do
            case "$line" in
                *"$part"*) ;;
                *) fail "the line lacks \"$part\": $line" ;;
            esac
        done
        echo "$line"
        ;;
    *)
        echo "unknown case $case_name"
        exit 2
        ;;
esac
if [ "$case_name" != no-display ]; then
    extra=$(comm -13 <(echo "$before") <(listing) | tr '\n' ' ')
    [ "$extra" = "./player1.jba ./player2.jba " ] || fail "unexpected files: $extra"
fi
if [ "$case_name" != empty-folder ]; then
    [ "$(count 'has no zuvo_gazou folder')" -eq 0 ] || fail "the pictures were said to be missing from the run folder"
fi
echo "ok: $case_name"
exit 0
