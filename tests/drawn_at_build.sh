#!/usr/bin/env bash
# What the build draws goes into the program file and the package: the tools that draw it must
# write the same bytes on any desktop. Draws the built pictures and the documents of two tricks
# (N°9, whose grids are a picture of the page, and N°71, whose cards are) again under the
# settings of a high-density desktop, and compares them with what the build made. Then gives
# the document tool a page that no window can show, and a page file it cannot read, each of
# which must stop it with the page's name or the file's line.
# Usage: drawn_at_build.sh <built_pictures> <pictures file> <printed_documents> <doc folder> <pages folder>
set -euo pipefail
built_pictures=$1
pictures=$2
printed_documents=$3
doc=$4
pages=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "drawn_at_build: $*" >&2; exit 1; }

desktop=(env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 QT_FONT_DPI=144 QT_SCREEN_SCALE_FACTORS=2
         QT_ENABLE_HIGHDPI_SCALING=1 QT_AUTO_SCREEN_SCALE_FACTOR=1 QT_SCALE_FACTOR_ROUNDING_POLICY=PassThrough
         QT_USE_PHYSICAL_DPI=1)

"${desktop[@]}" "$built_pictures" "$work/pictures"
cmp "$pictures" "$work/pictures" \
  || fail "the built pictures drawn on a high-density desktop differ from the build's"

mkdir -p "$work/pages/misc" "$work/pages/cards"
cp "$pages/misc/tour009.txt" "$work/pages/misc/"
cp "$pages/cards/tour071.txt" "$work/pages/cards/"
"${desktop[@]}" "$printed_documents" "$work/pages" "$work/doc"
for document in toura9.rtf toura71.rtf; do
  cmp "$doc/$document" "$work/doc/$document" \
    || fail "$document written on a high-density desktop differs from the build's"
done

# A trick no window has: its page, which shows a picture, cannot be shown.
mkdir -p "$work/unknown/misc"
printf '%s\n' 'trick 999' 'title "Essai"' 'effect-pages 1' 'page effect 1' 'line "Une image :"' \
  'picture 284 215 200' >"$work/unknown/misc/tour999.txt"
if "$printed_documents" "$work/unknown" "$work/unknown-doc" 2>"$work/errors"; then
  fail "the document tool ended well without the page it could not draw"
fi
grep -q '"Tour N° 999 : Essai (effet, page 1/1)": the misc window could not show this page' "$work/errors" \
  || fail "the document tool did not name the page it could not draw: $(cat "$work/errors")"
[ ! -e "$work/unknown-doc/toura999.rtf" ] || fail "the document tool wrote toura999.rtf without its picture"

# A page file that cannot be read gives its trick no pages: the tool stops and names the line,
# and still writes the documents of the other tricks.
mkdir -p "$work/broken/misc"
cp "$pages/misc/tour009.txt" "$work/broken/misc/"
printf '%s\n' 'trick 998' 'title "Essai"' 'effect-pages 1' 'page effect 1' 'lien "Une faute de frappe"' \
  >"$work/broken/misc/tour998.txt"
if "$printed_documents" "$work/broken" "$work/broken-doc" misc 2>"$work/errors"; then
  fail "the document tool ended well without the pages of a file it could not read"
fi
grep -q "tour998.txt:5: unknown directive 'lien'" "$work/errors" \
  || fail "the document tool did not name the line it could not read: $(cat "$work/errors")"
[ -e "$work/broken-doc/toura9.rtf" ] || fail "the document tool wrote no document for the tricks it could read"
echo "drawn at build: the same pictures and documents on a high-density desktop; a page not drawn stops the tool"
