#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the demo need,
# skipping those already present. The lists live in scripts/deps/*.txt, one
# package a line ('#' starts a comment).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

wanted=()
for list in "$here"/deps/*.txt; do
  while read -r line; do
    line="${line%%#*}"
    for pkg in $line; do wanted+=("$pkg"); done
  done < "$list"
done

missing=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
updated=0
install() {
  echo "install-deps: installing $*"
  if [ "$updated" -eq 0 ]; then "${sudo_cmd[@]}" apt-get update -qq; updated=1; fi
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "$@" >/dev/null
}

if [ ${#missing[@]} -ne 0 ]; then
  install "${missing[@]}"
fi

# The Polar test service installs its socket.io servers with npm. A Node.js
# from another archive brings its own npm (and conflicts with Debian's npm
# package); Debian's own nodejs does not, so npm comes from Debian there.
if ! command -v npm >/dev/null 2>&1; then
  install npm
fi
