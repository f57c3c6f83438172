#!/usr/bin/env bash
# Runs tools/install-deps.sh against a stand-in dpkg-query that gives one package of the test set
# each state dpkg can hold it in, and a stand-in apt-get (and sudo) that only write down what they
# are asked: a package dpkg has configured, its triggers run or not yet, must not be asked for
# (another apt run holds the lock meanwhile); one apt still has to finish or install must be.
# Usage: install_deps.sh <tools/install-deps.sh>
set -euo pipefail
script=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "install_deps: $*" >&2; exit 1; }

bin=$root/bin
mkdir -p "$bin"
# Answers as dpkg-query -W -f does: the fields of the format filled in, its escapes read. The
# package under test is in the state written in $root/state, every other one installed.
cat >"$bin/dpkg-query" <<'EOF'
#!/usr/bin/env bash
for package; do :; done
state=installed
[ "$package" = desktop-file-utils ] && state=$(cat "$FAKE_ROOT/state")
if [ "$state" = unknown ]; then
  echo "dpkg-query: no packages found matching $package" >&2
  exit 1
fi
format=${2#-f=}
format=${format//'${db:Status-Status}'/$state}
format=${format//'${Status}'/install ok $state}
printf '%b' "$format"
EOF
cat >"$bin/apt-get" <<'EOF'
#!/usr/bin/env bash
echo "apt-get $*" >>"$FAKE_ROOT/asked"
EOF
cat >"$bin/sudo" <<'EOF'
#!/usr/bin/env bash
exec "$@"
EOF
chmod +x "$bin"/*

# state -> whether apt is asked for the package
cases='installed no
triggers-pending no
triggers-awaited no
half-configured yes
unpacked yes
half-installed yes
config-files yes
not-installed yes
unknown yes'
while read -r state asked; do
  echo "$state" >"$root/state"
  rm -f "$root/asked"
  FAKE_ROOT=$root PATH="$bin:$PATH" "$script" test >/dev/null || fail "install-deps.sh failed with desktop-file-utils $state"
  if [ "$asked" = yes ]; then
    # Its options, then that package alone.
    grep -qE '^apt-get install( -[^ ]+)* desktop-file-utils$' "$root/asked" 2>/dev/null \
      || fail "with desktop-file-utils $state, apt was asked: $(cat "$root/asked" 2>/dev/null)"
  else
    [ ! -e "$root/asked" ] || fail "desktop-file-utils $state counted as missing; apt was asked: $(cat "$root/asked")"
  fi
done <<<"$cases"
echo "install-deps: configured packages left alone, the others installed"
