#!/usr/bin/env bash
# Lays out a sysroot for the 32-bit little-endian MIPS build: Debian's mipsel
# packages listed in mipsel-packages.txt, downloaded and unpacked under DIR
# (default build/mipsel-sysroot). Nothing is installed on the machine; dpkg
# only learns the architecture so apt can fetch its package lists.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
top="$(cd "$here/../.." && pwd)"
root="${1:-$top/build/mipsel-sysroot}"
list="$here/mipsel-packages.txt"

pkgs=()
while read -r line; do
  line="${line%%#*}"
  for pkg in $line; do pkgs+=("$pkg:mipsel"); done
done < "$list"

stamp="$root/.packages"
want="$(printf '%s\n' "${pkgs[@]}")"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
if ! dpkg --print-foreign-architectures | grep -qx mipsel; then
  "${sudo_cmd[@]}" dpkg --add-architecture mipsel
  "${sudo_cmd[@]}" apt-get update -qq
elif ! apt-cache show libc6:mipsel >/dev/null 2>&1; then
  "${sudo_cmd[@]}" apt-get update -qq
fi

rm -rf "$root"
mkdir -p "$root/.debs"
(cd "$root/.debs" && apt-get download -qq -o APT::Sandbox::User=root "${pkgs[@]}" >/dev/null)
for deb in "$root"/.debs/*.deb; do
  dpkg-deb -x "$deb" "$root"
done
rm -rf "$root/.debs" "$root/usr/share/doc" "$root/usr/share/man" "$root/usr/share/locale"

# Absolute links would point into the build machine's own /usr; make them
# relative to the sysroot so the linker and qemu stay inside it.
while IFS= read -r -d '' link; do
  target="$(readlink "$link")"
  case "$target" in
    /*) ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$root$target")" "$link" ;;
  esac
done < <(find "$root" -type l -print0)

# qtbase5-dev describes every Qt module to CMake; keep only those whose
# library is here, so find_package reports the others as absent.
for dir in "$root"/usr/lib/mipsel-linux-gnu/cmake/Qt5*/; do
  module="$(basename "$dir")"
  case "$module" in Qt5) continue ;; esac
  lib="$root/usr/lib/mipsel-linux-gnu/lib${module}.so.5"
  if [ ! -e "$lib" ]; then rm -rf "$dir"; fi
done
# The platform and image plugins are not unpacked; their CMake entries go too.
rm -f "$root"/usr/lib/mipsel-linux-gnu/cmake/Qt5*/Qt5*Plugin.cmake

printf '%s\n' "$want" > "$stamp"
