#!/bin/bash
# Runs a command on an X server of its own: a private Xvfb, with openbox
# managing it when asked.
#
# usage: with_xvfb.sh [--screen WxHxD] [--wm] COMMAND [ARG...]
#   --screen WxHxD  the server's one screen (default 800x600x24)
#   --wm            openbox first; the command starts once it manages the
#                   screen
# COMMAND runs with DISPLAY naming the server, which is stopped when it ends.
# The status is COMMAND's, or 1 with a line on standard error when the
# server or openbox did not start. Needs Xvfb, and openbox and xprop for --wm.
#
# The server picks a free display number itself (-displayfd) and holds it by
# its lock file, so two started at once never share one. xvfb-run -a looks
# for a free number first and starts the server after: two doing so at once
# can pick the same one, and a client then reaches no server or another's.
set -u
screen=800x600x24
wm=0
while [ $# -gt 0 ]; do
    case "$1" in
        --screen) screen=$2; shift 2 ;;
        --wm) wm=1; shift ;;
        --) shift; break ;;
        -*) echo "with_xvfb.sh: unknown option $1" >&2; exit 2 ;;
        *) break ;;
    esac
done
[ $# -gt 0 ] || { echo "usage: with_xvfb.sh [--screen WxHxD] [--wm] COMMAND [ARG...]" >&2; exit 2; }

# A minute for each start: both are slow on a loaded machine.
deadline_seconds=60

here=$(mktemp -d /tmp/zuvo-x-server-XXXXXX)
server=""
manager=""
stop() {
    [ -n "$manager" ] && kill "$manager" 2>/dev/null
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null
        wait "$server" 2>/dev/null
    fi
    rm -rf "$here"
}
trap stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

failed() {
    echo "with_xvfb.sh: $1" >&2
    [ -s "$here/$2" ] && tail -n 5 "$here/$2" | sed 's/^/  /' >&2
    exit 1
}

# The server writes its display number once it takes connections. It never
# resets: a reset, when the last client leaves, refuses for a moment the
# next one (a test's screenshot ends, the game starts), which under load
# happened to about one connection in six hundred.
mkfifo "$here/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$here/display" 2>"$here/server.log" </dev/null &
server=$!
number=""
read -r -t "$deadline_seconds" number <"$here/display"
case "$number" in
    '' | *[!0-9]*) failed "Xvfb did not start" server.log ;;
esac
export DISPLAY=":$number"

# A window manager's own sign of life: the check window it names on the
# root window, which names itself in turn (the extended window manager hints).
managing() {
    local id
    id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-fA-F]*\).*/\1/p')
    [ -n "$id" ] && xprop -id "$id" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id # $id\$"
}
if [ "$wm" = 1 ]; then
    openbox >"$here/openbox.log" 2>&1 </dev/null &
    manager=$!
    end=$((SECONDS + deadline_seconds))
    until managing; do
        kill -0 "$manager" 2>/dev/null || failed "openbox ended before it managed the screen" openbox.log
        [ "$SECONDS" -lt "$end" ] || failed "openbox did not manage the screen within $deadline_seconds s" openbox.log
        sleep 0.1
    done
fi

"$@"
