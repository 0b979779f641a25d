#!/bin/bash
# The installed game as a player starts it: installs the build into a
# scratch prefix, checks its menu entry, then runs the installed command on
# a virtual X display from an empty folder with a scratch HOME. The title
# must show its picture, the button maps must appear in the HOME's data
# folder, Esc (pressed once more should the first be lost) must end the game
# with status 0, and nothing else may be written: not in the start folder,
# not under the prefix, nowhere else under HOME.
#   installed_game_xvfb.sh BUILD_DIR
# Exits 77 (skipped) when Xvfb, xdotool, ImageMagick or
# desktop-file-validate are not installed.
set -u
build=$(realpath -m "$1")
. "$(dirname "$0")/../support/run_folder.sh"
. "$(dirname "$0")/../support/no_leak_check.sh"
need_tools Xvfb xdotool import identify desktop-file-validate
# The whole check runs on a private X server of its own.
if [ -z "${ZUVO_INSTALL_CHECK_ON_X:-}" ]; then
    exec env ZUVO_INSTALL_CHECK_ON_X=1 "$(dirname "$0")/../support/with_xvfb.sh" bash "$0" "$@"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/zuvo-installed.XXXXXX")
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

prefix="$work/prefix"
"${CMAKE:-cmake}" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    fail "cmake --install failed"
}
desktop-file-validate "$prefix/share/applications/zuvo-darvelo.desktop" || fail "the menu entry is not valid"

start="$work/start"
home="$work/home"
mkdir "$start" "$home"
snapshot() { (cd "$1" && find . -printf '%p %y %s %T@ %l\n' | LC_ALL=C sort); }
before=$(snapshot "$prefix")

shot() { import -window root -depth 8 "$work/shot.png" 2>/dev/null && identify -format %k "$work/shot.png"; }
(cd "$start" && exec env -u XDG_DATA_HOME -u WAYLAND_DISPLAY HOME="$home" SDL_AUDIODRIVER=dummy \
    "$prefix/bin/zuvo-darvelo") >"$work/game.log" 2>&1 &
game_pid=$!
ended() {
    kill -0 "$game_pid" 2>/dev/null && return 1
    wait "$game_pid"
    status=$?
    game_pid=""
    return 0
}

# Up to a minute for the window: start-up is slow under the sanitizers on a
# loaded machine.
wid=""
for _ in $(seq 1 600); do
    wid=$(xdotool search --name ZUVO-DARVELO 2>/dev/null | head -n 1)
    [ -n "$wid" ] && break
    ended && { cat "$work/game.log"; fail "the game ended with status $status before its window appeared"; }
    sleep 0.1
done
[ -n "$wid" ] || fail "the game's window never appeared"

# The title's picture, found through the links: a screen of many colours,
# where pictures that are not found leave it black.
colours=0
for _ in $(seq 1 200); do
    ended && { cat "$work/game.log"; fail "the game ended with status $status before its title showed"; }
    colours=$(shot) || colours=0
    [ "$colours" -ge 8 ] && break
    sleep 0.1
done
[ "$colours" -ge 8 ] || fail "the title's picture never showed (the screen has $colours colours)"
echo "the title showed ($colours colours)"

folder="$home/.local/share/zuvo-darvelo"
for _ in $(seq 1 100); do
    [ -f "$folder/player1.jba" ] && [ -f "$folder/player2.jba" ] && break
    sleep 0.1
done
for map in player1.jba player2.jba; do
    [ "$(stat -c %s "$folder/$map" 2>/dev/null)" = 32 ] || fail "no 32-byte $map in $folder"
done

xdotool windowfocus --sync "$wid" 2>/dev/null
for press in 1 2; do
    xdotool key Escape
    for _ in $(seq 1 100); do
        ended && break 2
        sleep 0.1
    done
    echo "Esc number $press did not end the game"
done
[ -z "$game_pid" ] || fail "Esc, Esc did not end the game"
[ "$status" -eq 0 ] || { cat "$work/game.log"; fail "the game ended with status $status"; }

# Written: the player's folder with its links and the two maps, nothing more.
expected=$(
    echo .local
    echo .local/share
    echo .local/share/zuvo-darvelo
    for f in zuvo_gazou "$prefix"/share/zuvo-darvelo/*.mid player1.jba player2.jba; do
        echo ".local/share/zuvo-darvelo/${f##*/}"
    done | LC_ALL=C sort
)
written=$(cd "$home" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort)
[ "$written" = "$expected" ] || fail "HOME holds other than the player's folder:"$'\n'"$written"
[ -z "$(ls -A "$start")" ] || fail "the game wrote into the folder it was started from: $(ls -A "$start")"
[ "$(snapshot "$prefix")" = "$before" ] || fail "the game wrote under the prefix"
echo "the installed game started from another folder, showed its title and ended on Esc with status 0"
