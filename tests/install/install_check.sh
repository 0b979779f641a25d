#!/usr/bin/env bash
# Installs one build into two prefixes chosen now (their paths hold spaces,
# one a dollar and a percent sign) and checks each install: the layout, the
# menu entry and the icons, and what its command sets up in a scratch HOME
# when started from another folder with no display to open. The player's
# folder gets links to that install's pictures and tunes, pointed anew when
# the other install's command runs; the player's own files there are kept;
# nothing is written in the start folder or under either prefix.
#   install_check.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/zuvo-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../support/no_leak_check.sh"

fail() {
    echo "FAIL: $*"
    exit 1
}

one="$work/prefix one"
two="$work/2nd \$prefix 100%"
for prefix in "$one" "$two"; do
    "${CMAKE:-cmake}" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
        cat "$work/install.log"
        fail "cmake --install into $prefix failed"
    }
done

# ---- What lies under each prefix ----
files_under() { (cd "$1" && find . -type f | LC_ALL=C sort); }
run="$build/run"
expected_data=$( (cd "$run" && find zuvo_gazou -type f -name '*.bmp' && ls ./*.mid) | sed 's|^\./||; s|^|./|' | LC_ALL=C sort)
png_header() { od -An -tu1 -j16 -N10 "$1" | tr -s ' ' | sed 's/^ //'; }
for prefix in "$one" "$two"; do
    [ -x "$prefix/bin/zuvo-darvelo" ] || fail "no command at $prefix/bin/zuvo-darvelo"
    [ -x "$prefix/libexec/zuvo-darvelo/zuvo-darvelo" ] || fail "no game at $prefix/libexec/zuvo-darvelo/"
    # The pictures and tunes, and nothing else a run folder holds.
    [ "$(files_under "$prefix/share/zuvo-darvelo")" = "$expected_data" ] ||
        fail "$prefix/share/zuvo-darvelo does not hold exactly the run folder's pictures and tunes"
    for size in 32 48 64 128 256; do
        icon="$prefix/share/icons/hicolor/${size}x${size}/apps/zuvo-darvelo.png"
        [ -f "$icon" ] || fail "no icon $icon"
        # The width and height, 8 bits a channel, colour type 6 (RGBA).
        w=$((size >> 8))
        [ "$(png_header "$icon")" = "0 0 $w $((size & 255)) 0 0 $w $((size & 255)) 8 6" ] ||
            fail "$icon is not a ${size}x${size} RGBA PNG: $(png_header "$icon")"
    done
    entry="$prefix/share/applications/zuvo-darvelo.desktop"
    [ -f "$entry" ] || fail "no menu entry at $entry"
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
    else
        echo "desktop-file-validate is not installed: the entry's own check is left out"
    fi
    grep -qx 'Categories=Game;ActionGame;' "$entry" || fail "$entry: not in the games' menu"
    grep -qx 'Icon=zuvo-darvelo' "$entry" || fail "$entry: not the game's icon"
done
# The entry names each install's own command, quoted, its dollar escaped and
# its percent sign doubled.
grep -qxF "Exec=\"$one/bin/zuvo-darvelo\"" "$one/share/applications/zuvo-darvelo.desktop" ||
    fail "the first entry does not start $one/bin/zuvo-darvelo: $(grep ^Exec= "$one/share/applications/zuvo-darvelo.desktop")"
grep -qxF "Exec=\"$work/2nd \\\\\$prefix 100%%/bin/zuvo-darvelo\"" "$two/share/applications/zuvo-darvelo.desktop" ||
    fail "the second entry does not start its command: $(grep ^Exec= "$two/share/applications/zuvo-darvelo.desktop")"

# ---- The command, with no display ----
start="$work/start here"
home="$work/home"
mkdir -p "$start" "$home"
snapshot() { (cd "$1" && find . -printf '%p %y %s %T@ %l\n' | LC_ALL=C sort); }
before_one=$(snapshot "$one")
before_two=$(snapshot "$two")
# launch COMMAND [VAR=VALUE...]: runs COMMAND from the start folder with the
# scratch HOME and no display; the game's own status is not the point here.
launch() {
    local command=$1
    shift
    local status=0
    (cd "$start" && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME="$home" SDL_VIDEODRIVER=x11 \
        SDL_AUDIODRIVER=dummy "$@" timeout 120 "$command" >"$work/out.log" 2>&1) || status=$?
    [ "$status" -ne 124 ] || fail "$command did not end without a display"
    return 0
}
# links_of DIR: what the player's folder holds under the installed names.
links_of() {
    local f
    for f in "$1"/zuvo_gazou "$1"/*.mid; do
        if [ -L "$f" ]; then echo "${f##*/} -> $(readlink "$f")"; else echo "${f##*/} (own)"; fi
    done
}
# expected_links PREFIX [NAME]: the same for links to PREFIX's data, NAME
# being the player's own file.
expected_links() {
    local data f
    data=$(realpath "$1/share/zuvo-darvelo")
    for f in "$data"/zuvo_gazou "$data"/*.mid; do
        if [ -n "${2:-}" ] && [ "${f##*/}" = "$2" ]; then echo "${f##*/} (own)"; else echo "${f##*/} -> $f"; fi
    done
}
# Entries of the player's folder other than the links and button maps.
strays() {
    (cd "$1" && find . -mindepth 1 -maxdepth 1 ! -name zuvo_gazou ! -name '*.mid' ! -name player1.jba \
        ! -name player2.jba ! -name key_sikii.ini | LC_ALL=C sort)
}

folder="$home/.local/share/zuvo-darvelo"
launch "$one/bin/zuvo-darvelo"
[ -d "$folder" ] || fail "the first start made no $folder"
[ "$(links_of "$folder")" = "$(expected_links "$one")" ] ||
    fail "the first start's links are not the first install's:"$'\n'"$(links_of "$folder")"
[ -z "$(strays "$folder")" ] || fail "the first start left more in $folder: $(strays "$folder")"
[ -z "$(ls -A "$start")" ] || fail "the command wrote into the folder it was started from: $(ls -A "$start")"

# The player's own files: button maps, settings and a tune of their own in
# place of a link; and a link left by an install since removed.
printf '%032d' 7 >"$folder/player1.jba"
printf '[section2]\ngame_speed=0\n' >"$folder/key_sikii.ini"
rm "$folder/MUSIC1.mid"
echo "my own tune" >"$folder/MUSIC1.mid"
ln -sfn "$work/removed/share/zuvo-darvelo/MUSIC3.mid" "$folder/MUSIC3.mid"
own=$(cd "$folder" && md5sum player1.jba key_sikii.ini MUSIC1.mid)

# The second install, started through a link to its command from a folder
# of the player's own: every link now leads there, the player's files stay.
mkdir "$work/my bin"
ln -s "$two/bin/zuvo-darvelo" "$work/my bin/zuvo-darvelo"
launch "$work/my bin/zuvo-darvelo"
[ "$(links_of "$folder")" = "$(expected_links "$two" MUSIC1.mid)" ] ||
    fail "the second install's start did not point the links at it:"$'\n'"$(links_of "$folder")"
[ "$(cd "$folder" && md5sum player1.jba key_sikii.ini MUSIC1.mid)" = "$own" ] ||
    fail "the second start changed the player's own files"
[ -z "$(strays "$folder")" ] || fail "the second start left more in $folder: $(strays "$folder")"

# And back to the first.
launch "$one/bin/zuvo-darvelo"
[ "$(links_of "$folder")" = "$(expected_links "$one" MUSIC1.mid)" ] ||
    fail "the first install's second start did not point the links back:"$'\n'"$(links_of "$folder")"

# XDG_DATA_HOME names the folder when absolute (spaces and all); a relative
# one is no base and leaves the default.
launch "$one/bin/zuvo-darvelo" XDG_DATA_HOME="$work/data home"
[ "$(links_of "$work/data home/zuvo-darvelo")" = "$(expected_links "$one")" ] ||
    fail "XDG_DATA_HOME was not followed"
rm -rf "$home/.local"
launch "$one/bin/zuvo-darvelo" XDG_DATA_HOME=relative
[ -d "$folder" ] || fail "a relative XDG_DATA_HOME did not give the default folder"
[ -z "$(ls -A "$start")" ] || fail "the command wrote into the folder it was started from: $(ls -A "$start")"

[ "$(snapshot "$one")" = "$before_one" ] || fail "running the command changed the first prefix"
[ "$(snapshot "$two")" = "$before_two" ] || fail "running the command changed the second prefix"

# ---- What the command refuses, with a line that says why ----
# An install without its game and data.
mkdir -p "$work/broken/bin"
cp "$one/bin/zuvo-darvelo" "$work/broken/bin/"
status=0
(cd "$start" && HOME="$work/broken home" "$work/broken/bin/zuvo-darvelo" 2>"$work/err.log") || status=$?
[ "$status" -eq 1 ] || fail "an incomplete install gave status $status"
grep -q '^zuvo-darvelo: the install is incomplete' "$work/err.log" || fail "no line for an incomplete install: $(cat "$work/err.log")"
[ ! -e "$work/broken home" ] || fail "an incomplete install still made the player's folder"
# No HOME and no XDG_DATA_HOME: no folder for the maps.
status=0
(cd "$start" && env -u HOME -u XDG_DATA_HOME "$one/bin/zuvo-darvelo" 2>"$work/err.log") || status=$?
[ "$status" -eq 1 ] || fail "no HOME gave status $status"
grep -q '^zuvo-darvelo: HOME is not set' "$work/err.log" || fail "no line for a missing HOME: $(cat "$work/err.log")"
[ -z "$(ls -A "$start")" ] || fail "the command wrote into the folder it was started from: $(ls -A "$start")"
echo "two installs checked"
