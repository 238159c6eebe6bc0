#!/usr/bin/env bash
# Collects the translatable texts (tr() calls and .ui captions) of the source
# folders into the fifteen catalogues of each area listed in areas.txt:
#   printpanel/resources/translations/update.sh            every area
#   printpanel/resources/translations/update.sh <area>     one area of the list
# New texts arrive unfinished (English ones already repeat their source); fill
# in each <translation>, remove type="unfinished" and commit the area's folder. The build
# merges every area's firmware_<key>.ts into one catalogue per language, and
# the catalogue test fails while an entry is unfinished or a text is missing.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
sources="$(cd "$here/../.." && pwd)"
if [ $# -gt 1 ]; then
  echo "usage: $0 [area]   (an area's source folders are listed in areas.txt)" >&2
  exit 2
fi
# Language key and the language it names (the catalogues' plural rules follow it).
keys=(chinese-cn:zh_CN english:en japanese:ja german:de french:fr spanish:es arabic:ar
      thai:th korean:ko hungary:hu portuguess:pt russian:ru dutch:nl polish:pl turkey:tr)
lupdate=$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)
found=0
while read -r area folders; do
  case "$area" in ''|'#'*) continue ;; esac
  if [ $# -gt 0 ] && [ "$1" != "$area" ]; then continue; fi
  found=1
  dirs=()
  for f in $folders; do dirs+=("$sources/$f"); done
  mkdir -p "$here/$area"
  for pair in "${keys[@]}"; do
    "$lupdate" -silent -no-obsolete -locations none -extensions cpp,h,ui \
      -source-language en -target-language "${pair#*:}" "${dirs[@]}" \
      -ts "$here/$area/firmware_${pair%%:*}.ts"
  done
  # English is the source language: its new entries repeat their source.
  perl -0pi -e 's{(<source>([^<]*)</source>(\s*<(?:extra)?comment>[^<]*</(?:extra)?comment>)*\s*)<translation type="unfinished"></translation>}{$1<translation>$2</translation>}gs' \
    "$here/$area/firmware_english.ts"
done < "$here/areas.txt"
if [ "$found" = 0 ]; then
  echo "no area \"$1\" in $here/areas.txt" >&2
  exit 2
fi
