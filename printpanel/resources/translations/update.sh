#!/usr/bin/env bash
# Collects the translatable texts (tr() calls and .ui captions) of the given
# source folders into the fifteen catalogues of one area:
#   printpanel/resources/translations/update.sh <area> <source folder>...
# e.g. update.sh printing printpanel/UI/print printpanel/Dialog/print
# New texts arrive unfinished; fill in each <translation> (type="unfinished" removed)
# and commit the area's folder. The build merges every area's firmware_<key>.ts
# into one catalogue per language.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ $# -lt 2 ]; then
  sed -n '2,9p' "$0" >&2
  exit 2
fi
area="$1"; shift
keys=(chinese-cn english japanese german french spanish arabic thai korean hungary
      portuguess russian dutch polish turkey)
mkdir -p "$here/$area"
ts=()
for key in "${keys[@]}"; do ts+=("$here/$area/firmware_$key.ts"); done
lupdate=$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)
"$lupdate" -no-obsolete -locations none -extensions cpp,h,ui "$@" -ts "${ts[@]}"
