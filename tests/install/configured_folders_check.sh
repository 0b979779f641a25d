#!/usr/bin/env bash
# The install rules with folders given at configure time, over a stand-in
# game that prints the folder it was started in:
# - absolute bin, libexec and data folders whose names hold a double and a
#   single quote, a dollar, command substitutions and percent signs: the command
#   runs nothing from them, starts the game in the player's folder with
#   links to those folders, and the uninstall target removes it all;
# - an absolute bin folder with the rest under the prefix: the command finds
#   the game under the prefix chosen at install time;
# - a backslash and \c in the folder the install was moved to (CMake
#   installs into no such path) and in HOME: the game starts in the player's
#   folder under that HOME, and the command's messages print the paths
#   whole (dash's echo would stop at \c).
#   configured_folders_check.sh
# Needs CMAKE (default cmake) and a C++ compiler; GENERATOR names the
# CMake generator (default Ninja when there is ninja).
set -euo pipefail
work=$(mktemp -d "${TMPDIR:-/tmp}/zuvo-configured.XXXXXX")
trap 'rm -rf "$work"' EXIT
cmake=${CMAKE:-cmake}
generator=${GENERATOR:-}
[ -n "$generator" ] || { command -v ninja >/dev/null && generator=Ninja || generator="Unix Makefiles"; }
stand_in="$(cd "$(dirname "$0")" && pwd)/stand_in"

fail() {
    echo "FAIL: $*"
    exit 1
}
# configure NAME CMAKE_ARGS...: the stand-in built in $work/NAME.
configure() {
    local name=$1
    shift
    { "$cmake" -S "$stand_in" -B "$work/$name" -G "$generator" "$@" && "$cmake" --build "$work/$name"; } \
        >"$work/build.log" 2>&1 || {
        cat "$work/build.log"
        fail "the stand-in did not configure and build with $*"
    }
}
install_into() {
    "$cmake" --install "$work/$1" --prefix "$2" >"$work/install.log" 2>&1 || {
        cat "$work/install.log"
        fail "cmake --install of $1 into $2 failed"
    }
}
home="$work/home"
# start COMMAND: runs it with the scratch HOME; its output in out.log.
start() {
    status=0
    env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" sh -c 'cd / && exec "$0"' "$1" >"$work/out.log" 2>&1 ||
        status=$?
}
folder="$home/.config/zuvo-darvelo"

# ---- Absolute folders with names the shell must not read ----
# (CMake itself turns a backslash in a configure-time folder into a slash.)
root="$work/abs \"dq\" 'sq' \$HOME \`touch $work/ran\` \$(touch $work/ran) %%"
configure absolute -DCMAKE_INSTALL_BINDIR="$root/bin" -DCMAKE_INSTALL_LIBEXECDIR="$root/libexec" \
    -DCMAKE_INSTALL_DATADIR="$root/share"
install_into absolute "$work/unused prefix"
[ ! -e "$work/unused prefix" ] || fail "absolute folders still installed under the prefix: $(cd "$work/unused prefix" && find .)"
[ -x "$root/bin/zuvo-darvelo" ] && [ -x "$root/libexec/zuvo-darvelo/zuvo-darvelo" ] &&
    [ -f "$root/share/zuvo-darvelo/MUSIC1.mid" ] || fail "the absolute folders were not used"
start "$root/bin/zuvo-darvelo"
[ "$status" -eq 0 ] || fail "the command with absolute folders gave status $status: $(cat "$work/out.log")"
[ ! -e "$work/ran" ] || fail "a command in a folder's name was run"
[ "$(cat "$work/out.log")" = "$folder" ] || fail "the game did not start in $folder: $(cat "$work/out.log")"
[ "$(readlink "$folder/zuvo_gazou")" = "$root/share/zuvo-darvelo/zuvo_gazou" ] &&
    [ "$(readlink "$folder/MUSIC1.mid")" = "$root/share/zuvo-darvelo/MUSIC1.mid" ] ||
    fail "the links do not lead to the absolute data folder: $(ls -l "$folder")"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/share/applications/zuvo-darvelo.desktop" || fail "the menu entry is not valid"
fi
"$cmake" --build "$work/absolute" --target uninstall >"$work/uninstall.log" 2>&1 || {
    cat "$work/uninstall.log"
    fail "the uninstall target failed"
}
[ ! -e "$root" ] || fail "the uninstall left: $(cd "$root" && find .)"
[ ! -e "$work/ran" ] || fail "a command in a folder's name was run"

# ---- An absolute bin folder, the game under the prefix ----
rm -rf "$home"
configure bin_only -DCMAKE_INSTALL_BINDIR="$work/my bin"
install_into bin_only "$work/prefix \$x"
[ -x "$work/prefix \$x/libexec/zuvo-darvelo/zuvo-darvelo" ] || fail "the game is not under the install's prefix"
start "$work/my bin/zuvo-darvelo"
[ "$status" -eq 0 ] && [ "$(cat "$work/out.log")" = "$folder" ] ||
    fail "an absolute bin folder did not find the game: $(cat "$work/out.log")"
[ "$(readlink "$folder/MUSIC1.mid")" = "$work/prefix \$x/share/zuvo-darvelo/MUSIC1.mid" ] ||
    fail "an absolute bin folder did not find the data: $(ls -l "$folder")"

# ---- Backslashes in the paths the command prints ----
configure plain
install_into plain "$work/plain prefix"
prefix="$work/back\\slash \\c cut"
mv "$work/plain prefix" "$prefix"
home="$work/home \\c \\n"
folder="$home/.config/zuvo-darvelo"
start "$prefix/bin/zuvo-darvelo"
[ "$status" -eq 0 ] && [ "$(cat "$work/out.log")" = "$folder" ] ||
    fail "backslashes in the prefix and HOME did not start the game in $folder: $(cat "$work/out.log")"
rm "$prefix/libexec/zuvo-darvelo/zuvo-darvelo"
start "$prefix/bin/zuvo-darvelo"
[ "$status" -eq 1 ] || fail "an incomplete install gave status $status"
expected="zuvo-darvelo: the install is incomplete: expected the game at $prefix/bin/../libexec/zuvo-darvelo/zuvo-darvelo and its pictures in $prefix/bin/../share/zuvo-darvelo/zuvo_gazou"
[ "$(cat "$work/out.log")" = "$expected" ] || fail "the message is not the whole paths:"$'\n'"$(cat "$work/out.log")"
install_into plain "$work/plain prefix"
rm -rf "$home"
mkdir -p "$home"
touch "$home/.config"
start "$work/plain prefix/bin/zuvo-darvelo"
[ "$status" -eq 1 ] && [ "$(cat "$work/out.log")" = "zuvo-darvelo: cannot make the folder for the button maps: $folder" ] ||
    fail "the message for a folder that cannot be made is not the whole path:"$'\n'"$(cat "$work/out.log")"
echo "configured folders checked"
