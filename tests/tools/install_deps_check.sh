#!/usr/bin/env bash
# Runs scripts/install-deps.sh against stand-ins for dpkg, dpkg-query,
# apt-get, sudo and id that record what they are asked: with everything
# installed it installs nothing; otherwise it installs exactly the packages
# of .ci/packages that are not installed (one removed with its configuration
# files left counts as not installed), through sudo only when not root.
#   install_deps_check.sh SOURCE_DIR
set -euo pipefail
src=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/zuvo-deps.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
mapfile -t wanted < <(grep -v '^\s*#' "$src/.ci/packages" | sed '/^\s*$/d')

# The status database: "NAME ABBREV" per known package.
cat > "$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
status=0
shift 3  # -W -f FORMAT
for p in "$@"; do
  line=$(grep "^$p " "$FAKE_DB") || { echo "dpkg-query: no packages found matching $p" >&2; status=1; continue; }
  echo "$line"
done
exit $status
STUB
# dpkg -s succeeds for any package with a status entry, as the real one does.
cat > "$work/bin/dpkg" <<'STUB'
#!/usr/bin/env bash
grep -q "^$2 " "$FAKE_DB"
STUB
cat > "$work/bin/apt-get" <<'STUB'
#!/usr/bin/env bash
echo "${FAKE_AS:-root} apt-get $*" >> "$FAKE_LOG"
STUB
cat > "$work/bin/sudo" <<'STUB'
#!/usr/bin/env bash
FAKE_AS=sudo "$@"
STUB
cat > "$work/bin/id" <<'STUB'
#!/usr/bin/env bash
echo "$FAKE_UID"
STUB
chmod +x "$work/bin"/*

failures=0
# run NAME UID EXPECTED_LOG: runs the script on the database in $work/db.
run() {
  local name=$1 uid=$2 expected=$3
  : > "$work/log"
  if ! PATH="$work/bin:$PATH" FAKE_DB="$work/db" FAKE_LOG="$work/log" FAKE_UID="$uid" \
      bash "$src/scripts/install-deps.sh" > "$work/out" 2>&1; then
    echo "$name: install-deps failed:"; cat "$work/out"
    failures=$((failures + 1))
    return
  fi
  if [ "$(cat "$work/log")" != "$expected" ]; then
    echo "$name: apt-get was asked"; sed 's/^/    /' "$work/log"
    echo "  instead of"; printf '%s\n' "$expected" | sed 's/^/    /'
    failures=$((failures + 1))
  fi
}

for p in "${wanted[@]}"; do echo "$p ii "; done > "$work/db"
run "everything installed" 0 ""

# The fifth package was removed, its configuration files left.
sed -i "s/^${wanted[4]} ii /${wanted[4]} rc /" "$work/db"
run "one removed, as root" 0 "root apt-get update
root apt-get install -y --no-install-recommends ${wanted[4]}"

# And the second was never installed.
grep -v "^${wanted[1]} " "$work/db" > "$work/db.new"
mv "$work/db.new" "$work/db"
run "two missing, as a user" 1000 "sudo apt-get update
sudo apt-get install -y --no-install-recommends ${wanted[1]} ${wanted[4]}"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "install-deps installs what is missing and only that"
