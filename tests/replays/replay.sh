#!/usr/bin/env bash
# Plays one committed replay on the headless runner in a fresh run folder
# (button maps are written there; the pictures and music are linked,
# no button maps or settings carried over) and either checks every frame's
# checksum against NAME.sums or records it anew.
#   replay.sh verify|record ZUVO_SIM RUN_DIR NAME
set -euo pipefail
mode=$1 sim=$2 run_dir=$3 name=$4
here="$(cd "$(dirname "$0")" && pwd)"
work=$(mktemp -d "${TMPDIR:-/tmp}/zuvo-replay.XXXXXX")
trap 'rm -rf "$work"' EXIT
. "$here/../support/run_folder.sh"
play_folder "$run_dir" "$work"
case $mode in
  verify) exec_args=(--verify "$here/$name.sums") ;;
  record) exec_args=(--record "$here/$name.sums") ;;
  *) echo "replay.sh: verify or record, not '$mode'" >&2; exit 2 ;;
esac
"$sim" --dir "$work" --every 0 "${exec_args[@]}" "$here/$name.script"
