#!/usr/bin/env bash
# Installs the built program into a temporary DESTDIR as `cmake --install` does, then starts
# the installed binary the way the desktop's menu does, with a home of its own: it must find
# its documents, its sounds and its sound module in its data folders, the magician's own
# prediction file before its own, show its window and reach idle. The menu entry must be valid,
# its icon there at every size, its manual page shown by man without a warning and naming its
# installed folders, and the copyright file and changelog in its documentation folder.
# Then the removal (uninstall.cmake) must take away every file and folder the install made and
# leave the folders that were there before, those that hold other files since, and their files.
# Usage: installed_program.sh <cmake> <build folder>
set -euo pipefail
cmake=$1
build=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "installed_program: $*" >&2; exit 1; }

prefix=$root/dest/usr/local
# As a Debian system has them: the games and manual folders empty, and another program's icon at
# one size.
mkdir -p "$prefix/games" "$prefix/share/man" "$prefix/share/icons/hicolor/48x48/apps"
echo icon >"$prefix/share/icons/hicolor/48x48/apps/autre.png"
before=$(find "$root/dest" | sort)
# By component, as cpack installs: install_manifest.txt stays the list of a real install.
DESTDIR="$root/dest" "$cmake" --install "$build" --prefix /usr/local --component Unspecified >/dev/null
data=$prefix/share/tours-de-magie
home=$root/home
mkdir -p "$home/.local/share/tours-de-magie/parametres"
echo 28 >"$home/.local/share/tours-de-magie/parametres/tour077.txt"

# Started from elsewhere: the program finds its files from its own folder, not the current one.
names='doc\intro01.rtf;doc\toura43.rtf;doc\biblio01.rtf;sound\click.wav;parametres\tour077.txt;parametres\tour001.rtf'
found=$(cd "$root" && env -u XDG_DATA_HOME HOME="$home" TOURS_FIND_FILES="$names" "$prefix/games/tours-de-magie")
expected="doc\\intro01.rtf -> $data/doc/intro01.rtf
doc\\toura43.rtf -> $data/doc/toura43.rtf
doc\\biblio01.rtf -> $data/doc/biblio01.rtf
sound\\click.wav -> $data/sound/click.wav
parametres\\tour077.txt -> $home/.local/share/tours-de-magie/parametres/tour077.txt
parametres\\tour001.rtf -> $data/parametres/tour001.rtf
sound module loaded"
[ "$found" = "$expected" ] || fail "the installed program found
$found
instead of
$expected"

shown=$(cd "$root" && HOME="$home" TOURS_EXIT_WHEN_SHOWN=1 timeout 120 "$prefix/games/tours-de-magie")
[[ "$shown" == exposed* ]] || fail "the installed program showed no window: $shown"
# And goes on to idle, its page fonts set up, as the start-up benchmark measures it.
idle=$(cd "$root" && HOME="$home" TOURS_EXIT_WHEN_IDLE=1 timeout 120 "$prefix/games/tours-de-magie" | cut -d' ' -f1 | tr '\n' ' ')
[ "$idle" = "exposed idle " ] || fail "the installed program, asked to quit when idle, wrote: $idle"

entry=$prefix/share/applications/tours-de-magie.desktop
desktop-file-validate "$entry" || fail "$entry is not a valid menu entry"
grep -qx 'Exec=tours-de-magie' "$entry" && [ -x "$prefix/games/tours-de-magie" ] || fail "the menu entry starts no installed program"
grep -qx 'Icon=tours-de-magie' "$entry" || fail "the menu entry names another icon"
for size in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/tours-de-magie.png
  [ -s "$icon" ] || fail "no icon at ${size}x${size}"
done
# What a distribution asks of a package's documentation folder.
doc=$prefix/share/doc/tours-de-magie
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" \
  || fail "no machine-readable copyright file in $doc"
zcat "$doc/changelog.gz" | head -1 | grep -q '^tours-de-magie (' || fail "no changelog in $doc"

# Found by its name in section 6 of the prefix's manual folder, as `man tours-de-magie` finds it,
# and shown as a terminal shows it, the folders under the prefix it was installed for.
manual=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -E UTF-8 -M "$prefix/share/man" 6 tours-de-magie 2>"$root/man-warnings") \
  || fail "man did not find the manual page in $prefix/share/man: $(cat "$root/man-warnings")"
[ ! -s "$root/man-warnings" ] || fail "man shows the manual page with warnings: $(cat "$root/man-warnings")"
for line in /usr/local/share/tours-de-magie/doc/ /usr/local/share/tours-de-magie/sound/ \
  /usr/local/share/tours-de-magie/parametres/ '~/.local/share/tours-de-magie/parametres/'; do
  grep -qF -- "$line" <<<"$manual" || fail "the manual page does not show \"$line\":
$manual"
done
# The line apropos and whatis give.
lexgrog "$prefix/share/man/man6/tours-de-magie.6.gz" | grep -qF ': "tours-de-magie - encyclopédie de tours de magie' \
  || fail "the manual page's name line cannot be read: $(lexgrog "$prefix/share/man/man6/tours-de-magie.6.gz")"

# The menu's MIME cache, as apt's trigger writes it into every menu folder, and a file in one of the
# install's folders put there since.
update-desktop-database "$prefix/share/applications"
[ -f "$prefix/share/applications/mimeinfo.cache" ] || fail "update-desktop-database wrote no cache"
echo notes >"$data/doc/notes.txt"
DESTDIR="$root/dest" "$cmake" -DCOMPONENT=Unspecified -P "$build/uninstall.cmake" >/dev/null || fail "the removal failed"
after=$(find "$root/dest" | sort)
expected=$(printf '%s\n' "$before" "$data" "$data/doc" "$data/doc/notes.txt" | sort)
[ "$after" = "$expected" ] || fail "after the removal, the install's folder holds
$after
instead of
$expected"
echo "installed program: files found, window shown, idle reached, menu entry valid, manual page shown, copyright and changelog there; removed"
