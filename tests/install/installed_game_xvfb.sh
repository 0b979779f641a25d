#!/bin/bash
# The installed game as a player starts it, with one scratch HOME that
# played the earlier layout: a system-like scratch prefix is installed, then
# a personal install into $HOME/.local over the folder the earlier command
# played in. Each install's command runs on a virtual X display from an
# empty folder: the title must show its picture, Esc (pressed once more
# should the first be lost) must end the game with status 0. The earlier
# map must have moved to the player's folder under the settings folder,
# where the game writes the missing one; playing one install must change
# no file of the other. Each is then removed as the README says: no
# installed file is left, nor any folder the installs made, and the
# player's folder keeps its maps.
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

home="$work/home"
start="$work/start"
system="$work/system prefix"
personal="$home/.local"
mkdir "$start" "$home"

# install PREFIX NAME: installs the build into PREFIX and keeps the list
# of its files as NAME.files.
install_into() {
    "${CMAKE:-cmake}" --install "$build" --prefix "$1" >"$work/install.log" 2>&1 || {
        cat "$work/install.log"
        fail "cmake --install into $1 failed"
    }
    cp "$build/install_manifest.txt" "$work/$2.files"
    desktop-file-validate "$1/share/applications/zuvo-darvelo.desktop" || fail "the menu entry in $1 is not valid"
}
# The README's removal: the uninstall target, after installing again into
# the prefix when another install from the build came since.
remove() {
    "${CMAKE:-cmake}" --build "$build" --target uninstall >"$work/uninstall.log" 2>&1 || {
        cat "$work/uninstall.log"
        fail "the uninstall target failed"
    }
}
# What the install NAME put in place, file by file.
state() { while IFS= read -r f; do stat -c '%n %s %Y %h' -- "$f" && md5sum <"$f"; done <"$work/$1.files" 2>&1; }

# A system prefix other programs use already.
mkdir -p "$system/bin" "$system/share/applications"
echo "another program" >"$system/bin/other-tool"
echo "[Desktop Entry]" >"$system/share/applications/other.desktop"
install_into "$system" system
# As from an earlier build: an install over it rewrites its files.
while IFS= read -r f; do touch -d 2020-01-01 "$f"; done <"$work/system.files"

# The earlier layout played the system install in the data folder: links
# to its pictures and tunes, and a map of the player's own (button 1 and 2
# swapped). The game made no second map yet.
old="$home/.local/share/zuvo-darvelo"
mkdir -p "$old"
ln -s "$system/share/zuvo-darvelo/zuvo_gazou" "$old/zuvo_gazou"
for tune in "$system"/share/zuvo-darvelo/*.mid; do
    ln -s "$tune" "$old/${tune##*/}"
done
printf '\024\0\0\0\012\0\0\0\050\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\024\0\0\0\050\0\0\0' >"$work/my.jba"
cp "$work/my.jba" "$old/player1.jba"

system_state=$(state system)
install_into "$personal" personal
[ "$(state system)" = "$system_state" ] || fail "the personal install wrote into the system install"
personal_state=$(state personal)

shot() { import -window root -depth 8 "$work/shot.png" 2>/dev/null && identify -format %k "$work/shot.png"; }
ended() {
    kill -0 "$game_pid" 2>/dev/null && return 1
    wait "$game_pid"
    status=$?
    game_pid=""
    return 0
}
# play PREFIX: starts PREFIX's command from the start folder, waits for the
# title's picture and ends the game with Esc.
play() {
    (cd "$start" && exec env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u WAYLAND_DISPLAY HOME="$home" \
        SDL_AUDIODRIVER=dummy "$1/bin/zuvo-darvelo") >"$work/game.log" 2>&1 &
    game_pid=$!
    # Up to a minute for the window: start-up is slow under the sanitizers
    # on a loaded machine.
    local wid="" colours=0 press
    for _ in $(seq 1 600); do
        wid=$(xdotool search --name ZUVO-DARVELO 2>/dev/null | head -n 1)
        [ -n "$wid" ] && break
        ended && { cat "$work/game.log"; fail "the game ended with status $status before its window appeared"; }
        sleep 0.1
    done
    [ -n "$wid" ] || fail "the game's window never appeared"
    # The title's picture, found through the links: a screen of many
    # colours, where pictures that are not found leave it black.
    for _ in $(seq 1 200); do
        ended && { cat "$work/game.log"; fail "the game ended with status $status before its title showed"; }
        colours=$(shot) || colours=0
        [ "$colours" -ge 8 ] && break
        sleep 0.1
    done
    [ "$colours" -ge 8 ] || fail "the title's picture never showed (the screen has $colours colours)"
    echo "$1: the title showed ($colours colours)"
    # The game writes the missing map at its start.
    for _ in $(seq 1 100); do
        [ -f "$folder/player2.jba" ] && break
        sleep 0.1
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
}
folder="$home/.config/zuvo-darvelo"
# The player's folder leads to PREFIX's pictures and tunes.
leads_to() {
    local data f
    data=$(realpath "$1/share/zuvo-darvelo")
    for f in zuvo_gazou MUSIC1.mid MUSIC3.mid MUSIC4.mid MUSIC5.mid; do
        [ "$(readlink "$folder/$f")" = "$data/$f" ] || fail "$folder/$f does not lead to $data/$f"
    done
}
maps_kept() {
    cmp -s "$folder/player1.jba" "$work/my.jba" || fail "the player's map is not in $folder"
    [ "$(stat -c %s "$folder/player2.jba" 2>/dev/null)" = 32 ] || fail "no 32-byte player2.jba in $folder"
}

play "$personal"
maps_kept
[ ! -e "$old/player1.jba" ] || fail "the map was copied, not moved: it is still in $old"
leads_to "$personal"
[ "$(state system)" = "$system_state" ] || fail "playing the personal install changed the system install"
[ "$(state personal)" = "$personal_state" ] || fail "playing the personal install changed it"

play "$system"
maps_kept
leads_to "$system"
[ "$(state personal)" = "$personal_state" ] || fail "playing the system install changed the personal install"
[ "$(state system)" = "$system_state" ] || fail "playing the system install changed it"

# Removal: the personal install was the build's last, the system one is
# installed again first.
remove
install_into "$system" system
remove
for name in personal system; do
    while IFS= read -r f; do
        [ ! -e "$f" ] && [ ! -L "$f" ] || fail "the removal left $f"
    done <"$work/$name.files"
done
[ "$(cd "$system" && find . | LC_ALL=C sort)" = "$(printf '%s\n' . ./bin ./bin/other-tool ./share \
    ./share/applications ./share/applications/other.desktop)" ] ||
    fail "the system prefix holds other than the other program's files:"$'\n'"$(cd "$system" && find .)"
# HOME keeps the player's folder and the folders made before the installs.
expected=$(
    printf '%s\n' .config .config/zuvo-darvelo .local .local/share
    for f in zuvo_gazou MUSIC1.mid MUSIC3.mid MUSIC4.mid MUSIC5.mid player1.jba player2.jba; do
        echo ".config/zuvo-darvelo/$f"
    done
)
written=$(cd "$home" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort)
[ "$written" = "$(LC_ALL=C sort <<<"$expected")" ] || fail "HOME holds other than the player's folder:"$'\n'"$written"
maps_kept
[ -z "$(ls -A "$start")" ] || fail "the game wrote into the folder it was started from: $(ls -A "$start")"
echo "both installs played from one HOME, neither changed the other, both removed and the maps kept"
