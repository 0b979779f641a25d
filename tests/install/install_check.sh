#!/usr/bin/env bash
# Installs one build into two prefixes chosen now (their paths hold spaces,
# one a dollar and a percent sign) and checks each install: the layout, the
# menu entry and the icons, and what its command sets up in a scratch HOME
# when started from another folder with no display to open. The player's
# folder, under the settings folder, gets links to that install's pictures
# and tunes, pointed anew when the other install's command runs; the
# player's own files there are kept; nothing is written in the start folder
# or under either prefix. Then: the maps of the folder earlier versions
# played in are moved over, never over a map already there; HOME comes from
# the user database when unset or relative; a folder the game cannot write
# still plays its maps; an install over a folder an earlier command played
# in writes nothing through its links; a DESTDIR install lists its files in
# the manifest as any other, and the uninstall target removes them all and
# no player's file.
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
    [ "$(files_under "$prefix/libexec/zuvo-darvelo")" = "$(printf './%s\n' installed-folders zuvo-darvelo)" ] ||
        fail "$prefix/libexec/zuvo-darvelo holds other than the game and its list of folders"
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
    (cd "$start" && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" SDL_VIDEODRIVER=x11 \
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

folder="$home/.config/zuvo-darvelo"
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

# XDG_CONFIG_HOME names the folder when absolute (spaces and all); a
# relative one is no base and leaves the default.
launch "$one/bin/zuvo-darvelo" XDG_CONFIG_HOME="$work/config home"
[ "$(links_of "$work/config home/zuvo-darvelo")" = "$(expected_links "$one")" ] ||
    fail "XDG_CONFIG_HOME was not followed"
rm -rf "$home/.config"
launch "$one/bin/zuvo-darvelo" XDG_CONFIG_HOME=relative
[ -d "$folder" ] || fail "a relative XDG_CONFIG_HOME did not give the default folder"
[ ! -e "$home/.local" ] || fail "the command wrote into the data folder: $(cd "$home" && find .local)"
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
[ -z "$(ls -A "$start")" ] || fail "the command wrote into the folder it was started from: $(ls -A "$start")"

# bare COMMAND [VAR=VALUE...]: runs COMMAND from the start folder with only
# the variables given (HOME among them or not), a user database that knows
# the account's home as ACCOUNT_HOME (or nothing when that is unset), and no
# display, as the user run_as names (when set); the status is in $status,
# the output in out.log.
fake_bin="$work/fake bin"
mkdir -p "$fake_bin"
cat >"$fake_bin/getent" <<'EOF_GETENT'
#!/bin/sh
[ "$1" = passwd ] && [ -n "${ACCOUNT_HOME:-}" ] || exit 2
printf 'player:x:%s:%s:A Player:%s:/bin/sh\n' "$2" "$2" "$ACCOUNT_HOME"
EOF_GETENT
chmod +x "$fake_bin/getent"
bare() {
    local command=$1
    shift
    status=0
    (cd "$start" && env -i PATH="$fake_bin:$PATH" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
        ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"} "$@" \
        timeout 120 ${run_as[@]+"${run_as[@]}"} "$command" >"$work/out.log" 2>&1) || status=$?
    [ "$status" -ne 124 ] || fail "$command did not end without a display"
}
run_as=()
# The game itself ran: it names the display it could not open.
played() { grep -q 'cannot open a display' "$work/out.log"; }

# ---- HOME: unset or relative, the account's home is the user database's ----
account="$work/account home"
for home_setting in "" HOME=relative/home HOME=; do
    rm -rf "$account"
    bare "$one/bin/zuvo-darvelo" ACCOUNT_HOME="$account" $home_setting
    played || fail "with '${home_setting:-no HOME}' the game did not start: $(cat "$work/out.log")"
    [ "$(links_of "$account/.config/zuvo-darvelo")" = "$(expected_links "$one")" ] ||
        fail "with '${home_setting:-no HOME}' the player's folder is not in the account's home"
    [ ! -e "$start/relative" ] || fail "a relative HOME was taken as a folder"
done
bare "$one/bin/zuvo-darvelo"
[ "$status" -eq 1 ] || fail "no HOME and no account gave status $status"
grep -qx 'zuvo-darvelo: HOME is not set and the account has no home, so there is no folder to keep the button maps in' \
    "$work/out.log" || fail "no line for a missing HOME: $(cat "$work/out.log")"
[ -z "$(ls -A "$start")" ] || fail "the command wrote into the folder it was started from: $(ls -A "$start")"

# ---- The maps of the folder earlier versions played in ----
# mig CASE: a scratch HOME for one case; old and new are its two folders.
mig() {
    mig_home="$work/mig $1"
    old="$mig_home/.local/share/zuvo-darvelo"
    new="$mig_home/.config/zuvo-darvelo"
    mkdir -p "$old" "$new"
}
map() { printf '%032d' "$1"; }
links() { stat -c %h "$1"; }
# A folder played as before: the maps and settings move; the links the
# earlier command made there go, and the folder once empty. A link of the
# player's own stays.
mig played
map 1 >"$old/player1.jba"
map 2 >"$old/player2.jba"
printf '[section2]\ngame_speed=1\n' >"$old/key_sikii.ini"
ln -s "$two/share/zuvo-darvelo/zuvo_gazou" "$old/zuvo_gazou"
ln -s "$two/share/zuvo-darvelo/MUSIC3.mid" "$old/MUSIC3.mid"
bare "$one/bin/zuvo-darvelo" HOME="$mig_home"
played || fail "the game did not start after moving the maps: $(cat "$work/out.log")"
[ "$(cat "$new/player1.jba")" = "$(map 1)" ] && [ "$(cat "$new/player2.jba")" = "$(map 2)" ] ||
    fail "the maps were not moved into $new"
[ "$(cat "$new/key_sikii.ini")" = "$(printf '[section2]\ngame_speed=1')" ] || fail "the settings were not moved"
[ "$(links "$new/player1.jba")" = 1 ] || fail "a moved map has a second name, so the game would never write it"
[ ! -e "$old" ] || fail "the old folder is left with: $(ls -A "$old")"
[ -z "$(cd "$new" && find . -name '.*.moving')" ] || fail "the move left a part behind"
mig own_link
map 1 >"$old/player1.jba"
ln -s "$mig_home/my tune.mid" "$old/MUSIC1.mid"
bare "$one/bin/zuvo-darvelo" HOME="$mig_home"
[ "$(cd "$old" && ls -A)" = MUSIC1.mid ] || fail "the old folder lost the player's link or kept a map: $(ls -A "$old")"
# A map already in the new folder is never replaced; the old one stays.
mig kept
map 3 >"$new/player1.jba"
map 1 >"$old/player1.jba"
map 2 >"$old/player2.jba"
bare "$one/bin/zuvo-darvelo" HOME="$mig_home"
[ "$(cat "$new/player1.jba")" = "$(map 3)" ] || fail "the move replaced a map already in place"
[ "$(cat "$old/player1.jba")" = "$(map 1)" ] || fail "the old map that was not moved is gone"
[ "$(cat "$new/player2.jba")" = "$(map 2)" ] && [ ! -e "$old/player2.jba" ] || fail "player2.jba was not moved"
# A move cut short: one map under both names, a part of another's copy.
# The next start ends both.
mig interrupted
map 1 >"$old/player1.jba"
ln "$old/player1.jba" "$new/player1.jba"
map 2 >"$old/player2.jba"
map 2 | head -c 5 >"$new/.player2.jba.moving"
bare "$one/bin/zuvo-darvelo" HOME="$mig_home"
[ ! -e "$old/player1.jba" ] && [ "$(links "$new/player1.jba")" = 1 ] || fail "an interrupted move was not ended"
[ "$(cat "$new/player2.jba")" = "$(map 2)" ] && [ ! -e "$old/player2.jba" ] || fail "player2.jba was not moved"
[ ! -e "$new/.player2.jba.moving" ] || fail "the part of a cut copy was left"
# Only regular files move: a link or a folder under a map's name stays.
mig irregular
map 1 >"$mig_home/elsewhere.jba"
ln -s "$mig_home/elsewhere.jba" "$old/player1.jba"
mkdir "$old/key_sikii.ini"
bare "$one/bin/zuvo-darvelo" HOME="$mig_home"
[ ! -e "$new/player1.jba" ] && [ ! -L "$new/player1.jba" ] && [ ! -e "$new/key_sikii.ini" ] ||
    fail "a link or a folder was moved"
[ -L "$old/player1.jba" ] && [ -d "$old/key_sikii.ini" ] || fail "a link or a folder in the old folder was touched"
# Across file systems the map is copied in under a passing name, then the
# old one goes.
shm=$(mktemp -d /dev/shm/zuvo-install.XXXXXX 2>/dev/null) || shm=""
if [ -n "$shm" ] && [ "$(stat -c %d "$shm")" != "$(stat -c %d "$work")" ]; then
    mig across
    mkdir -p "$shm/zuvo-darvelo"
    map 4 >"$shm/zuvo-darvelo/player2.jba"
    bare "$one/bin/zuvo-darvelo" HOME="$mig_home" XDG_DATA_HOME="$shm"
    [ "$(cat "$new/player2.jba")" = "$(map 4)" ] && [ ! -e "$shm/zuvo-darvelo/player2.jba" ] ||
        fail "a map on another file system was not moved"
    [ "$(links "$new/player2.jba")" = 1 ] && [ -z "$(cd "$new" && find . -name '.*.moving')" ] ||
        fail "the copy across file systems left a second name"
    rm -rf "$shm"
else
    [ -z "$shm" ] || rm -rf "$shm"
    echo "no second file system in /dev/shm: the move across file systems is left out"
fi

# ---- A player's folder the game cannot write ----
# With the maps there the game plays them (and the links stay as they
# are); without, the command says why it stops. Root writes everywhere, so
# root runs these as nobody.
if [ "$(id -u)" = 0 ]; then
    run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    chmod 755 "$work"
fi
locked="$work/locked config"
mkdir -p "$locked/zuvo-darvelo"
map 1 >"$locked/zuvo-darvelo/player1.jba"
map 2 >"$locked/zuvo-darvelo/player2.jba"
chmod 555 "$locked/zuvo-darvelo"
bare "$one/bin/zuvo-darvelo" XDG_CONFIG_HOME="$locked" HOME="$work/no home"
played || fail "a folder that cannot be written, with the maps there, did not play: $(cat "$work/out.log")"
grep -q "^zuvo-darvelo: cannot point these at this install's files in $locked/zuvo-darvelo" "$work/out.log" ||
    fail "no line for the links that could not be made: $(cat "$work/out.log")"
[ "$(cat "$locked/zuvo-darvelo/player1.jba")" = "$(map 1)" ] || fail "the locked folder's map changed"
chmod 755 "$locked/zuvo-darvelo"
rm "$locked/zuvo-darvelo/player2.jba"
chmod 555 "$locked/zuvo-darvelo"
bare "$one/bin/zuvo-darvelo" XDG_CONFIG_HOME="$locked" HOME="$work/no home"
[ "$status" -eq 1 ] && ! played || fail "a folder without its maps that cannot be written gave status $status"
grep -qxF "zuvo-darvelo: cannot write the folder for the button maps: $locked/zuvo-darvelo" "$work/out.log" ||
    fail "no line for a folder that cannot be written: $(cat "$work/out.log")"
chmod 755 "$locked/zuvo-darvelo"
run_as=()

# ---- An install over a folder an earlier command played in ----
# That command left links there to another install: the install writes
# nothing through them, and its removal takes the installed files alone.
# The prefix holds characters a glob reads.
three="$work/prefix [three]*"
mkdir -p "$three/share/zuvo-darvelo"
ln -s "$one/share/zuvo-darvelo/zuvo_gazou" "$three/share/zuvo-darvelo/zuvo_gazou"
for tune in "$one"/share/zuvo-darvelo/*.mid; do
    ln -s "$tune" "$three/share/zuvo-darvelo/${tune##*/}"
done
map 5 >"$three/share/zuvo-darvelo/player1.jba"
before_one=$(snapshot "$one")
"${CMAKE:-cmake}" --install "$build" --prefix "$three" >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    fail "cmake --install over an old play folder failed"
}
[ "$(snapshot "$one")" = "$before_one" ] || fail "the install wrote through the old links into the first prefix"
[ "$(files_under "$three/share/zuvo-darvelo")" = "$(printf '%s\n' "$expected_data" ./player1.jba | LC_ALL=C sort)" ] ||
    fail "the install over an old play folder did not lay out its own files"
[ -z "$(find "$three" -type l)" ] || fail "links are left in the install: $(find "$three" -type l)"
"${CMAKE:-cmake}" --build "$build" --target uninstall >"$work/uninstall.log" 2>&1 || {
    cat "$work/uninstall.log"
    fail "the uninstall target failed"
}
[ "$(cd "$three" && find . | LC_ALL=C sort)" = "$(printf '%s\n' . ./share ./share/zuvo-darvelo ./share/zuvo-darvelo/player1.jba)" ] ||
    fail "the uninstall left other than the player's map and the folders it was in:"$'\n'"$(cd "$three" && find .)"
[ "$(cat "$three/share/zuvo-darvelo/player1.jba")" = "$(map 5)" ] || fail "the uninstall changed the player's map"
[ "$(snapshot "$one")" = "$before_one" ] || fail "the uninstall touched the first prefix"

# ---- DESTDIR: the manifest lists every file as installed, without it ----
stage="$work/stage"
mkdir "$stage"
DESTDIR="$stage" "${CMAKE:-cmake}" --install "$build" --prefix "/opt/zuvo game" >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    fail "cmake --install with DESTDIR failed"
}
[ "$(LC_ALL=C sort "$build/install_manifest.txt")" = "$(cd "$stage" && find . -type f | sed 's|^\.||' | LC_ALL=C sort)" ] ||
    fail "the manifest does not list the staged files without DESTDIR:"$'\n'"$(cat "$build/install_manifest.txt")"
grep -qxF 'Exec="/opt/zuvo game/bin/zuvo-darvelo"' "$stage/opt/zuvo game/share/applications/zuvo-darvelo.desktop" ||
    fail "the staged entry does not name the command as installed"
DESTDIR="$stage" "${CMAKE:-cmake}" --build "$build" --target uninstall >"$work/uninstall.log" 2>&1 || {
    cat "$work/uninstall.log"
    fail "the uninstall target with DESTDIR failed"
}
[ -z "$(ls -A "$stage")" ] || fail "the uninstall left under DESTDIR:"$'\n'"$(cd "$stage" && find .)"
echo "two installs checked"
