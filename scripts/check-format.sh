#!/usr/bin/env bash
# Checks the C++ sources against .clang-format.
#   scripts/check-format.sh        lists the files whose layout differs; fails if any do
#   scripts/check-format.sh --fix  formats those files in place
# Only files git tracks are looked at, so build folders never are. The layout
# is the one Debian 12's clang-format (14) gives; set CLANG_FORMAT to use
# another binary.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

fix=0
case "${1:-}" in
  "") ;;
  --fix) fix=1 ;;
  *)
    echo "usage: $0 [--fix]" >&2
    exit 2
    ;;
esac

tool="${CLANG_FORMAT:-}"
if [ -z "$tool" ]; then
  for candidate in clang-format clang-format-14; do
    if command -v "$candidate" >/dev/null 2>&1; then
      tool="$candidate"
      break
    fi
  done
fi
if [ -z "$tool" ] || ! command -v "$tool" >/dev/null 2>&1; then
  echo "check-format: clang-format not found (Debian: apt-get install clang-format)" >&2
  exit 2
fi
if ! version="$("$tool" --version 2>&1)"; then
  echo "check-format: $tool --version failed: $version" >&2
  exit 2
fi
if [[ "$version" != *"version 14."* ]]; then
  # Other versions lay some constructs out differently from the one CI runs.
  echo "check-format: note: $version; CI uses clang-format 14" >&2
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# Tracked C++ files that are present (a file deleted but not yet committed is
# left out). The checkout may belong to another user than the one checking
# it (CI runs as root), which git would otherwise refuse.
if ! git -c safe.directory="$root" ls-files -z -- '*.cpp' '*.h' >"$scratch/tracked"; then
  echo "check-format: git ls-files failed in $root" >&2
  exit 2
fi
files=()
while IFS= read -r -d '' f; do
  [ -f "$f" ] && files+=("$f")
done <"$scratch/tracked"
if [ "${#files[@]}" -eq 0 ]; then
  echo "check-format: no C++ files found" >&2
  exit 2
fi

# Writes to $1 the name of each file whose formatted text differs from it;
# fails if clang-format itself fails on a file.
list_differing() {
  local out="$1"
  printf '%s\0' "${files[@]}" | xargs -0 -n 16 -P "$(nproc)" bash -c '
    tool=$1
    formatted=$2
    shift 2
    formatted="$formatted.$$"
    for f in "$@"; do
      if ! "$tool" --style=file "./$f" >"$formatted"; then
        echo "check-format: $tool failed on $f" >&2
        exit 255
      fi
      cmp -s "$formatted" "./$f" || printf "%s\n" "$f"
    done
  ' bash "$tool" "$scratch/formatted" >"$out.unsorted" || return 1
  LC_ALL=C sort "$out.unsorted" >"$out"
}

list_differing "$scratch/differ" || exit 2
mapfile -t differ <"$scratch/differ"

if [ "$fix" -eq 1 ]; then
  if [ "${#differ[@]}" -eq 0 ]; then
    echo "check-format: all ${#files[@]} files already formatted"
    exit 0
  fi
  printf '%s\0' "${differ[@]}" | xargs -0 -n 16 -P "$(nproc)" "$tool" --style=file -i --
  printf 'formatted: %s\n' "${differ[@]}"
  echo "check-format: formatted ${#differ[@]} of ${#files[@]} files"
  exit 0
fi

if [ "${#differ[@]}" -ne 0 ]; then
  echo "check-format: ${#differ[@]} of ${#files[@]} files differ from .clang-format:"
  printf '  %s\n' "${differ[@]}"
  echo "Run scripts/check-format.sh --fix to format them."
  exit 1
fi
echo "check-format: all ${#files[@]} files formatted"
