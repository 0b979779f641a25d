#!/usr/bin/env bash
# Runs movetable-dump for every character in an empty folder and in one that
# holds a button-map file: the dump must write nothing there, leave the map
# as it was, and print exactly the output recorded in movetable_dump.sums
# (a SHA-256 of each character's dump).
#   movetable_dump_check.sh MOVETABLE_DUMP
set -euo pipefail
dump=$1
here="$(cd "$(dirname "$0")" && pwd)"
work=$(mktemp -d "${TMPDIR:-/tmp}/zuvo-dump.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/empty" "$work/mapped"
printf '0123456789abcdefghijklmnopqrstuv' > "$work/mapped/player1.jba"
status=0
while read -r id want; do
  for dir in empty mapped; do
    got=$(cd "$work/$dir" && "$dump" "$id" | sha256sum | cut -d' ' -f1)
    if [ "$got" != "$want" ]; then
      echo "movetable-dump $id in the $dir folder: output changed (sha256 $got)"
      status=1
    fi
  done
  made=$(ls -A "$work/empty")
  if [ -n "$made" ]; then
    echo "movetable-dump $id wrote into the folder it ran in: $made"
    find "$work/empty" -mindepth 1 -delete
    status=1
  fi
  if [ "$(ls -A "$work/mapped")" != player1.jba ] ||
     [ "$(cat "$work/mapped/player1.jba")" != 0123456789abcdefghijklmnopqrstuv ]; then
    echo "movetable-dump $id changed the folder that holds a button map"
    status=1
  fi
done < "$here/movetable_dump.sums"
exit $status
