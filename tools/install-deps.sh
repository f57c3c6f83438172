#!/usr/bin/env bash
# Installs the Debian 12 packages a set of tasks needs, only those that are missing.
#   tools/install-deps.sh [run] [test] [package]
#   run      building the program and running it (./run.sh; the default)
#   test     the same, and the test suite and the fuzz run (./test.sh)
#   package  the same, and `cpack -G DEB`
set -euo pipefail
run=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev libqt6svg6 libgl-dev
  qt6-qpa-plugins
  fonts-liberation2 fonts-dejavu-core gnome-cards-data
  # The sounds are made at build time.
  espeak-ng sox
)
test=(
  libgtest-dev libgmock-dev
  # The install test checks the menu entry, and the manual page as man shows it.
  desktop-file-utils man-db
  # The tests read the printed documents back with a reader of their own.
  unrtf
  # The fuzz run builds with clang's libFuzzer.
  clang libclang-rt-14-dev
)
# The Debian generator reads the binaries' libraries with it.
package=(file)

packages=("${run[@]}")
for set in "$@"; do
  case $set in
    run) ;;
    test) packages+=("${test[@]}") ;;
    package) packages+=("${package[@]}") ;;
    *) echo "install-deps.sh: unknown set '$set' (run, test or package)" >&2; exit 2 ;;
  esac
done

# A package is installed once dpkg has configured it, whether or not the triggers it set off or
# awaits have run yet: while another apt run works, packages wait at triggers-pending or
# triggers-awaited, and asking apt for them then would stop on that run's lock. Any other state
# (not installed, removed with its configuration left, unpacked, half-installed or
# half-configured) is one that apt must finish.
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${db:Status-Status}\n' "$p" 2>/dev/null | grep -qxE 'installed|triggers-(pending|awaited)'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
