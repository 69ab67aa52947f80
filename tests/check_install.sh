#!/usr/bin/env bash
# Installs the build into a scratch prefix as the README does, stripped, and
# checks that every program lands where a Linux desktop finds it, without
# its debug information but with its version record, with a valid desktop
# entry and metainfo (not one notice, however pedantic) and its icon at the
# freedesktop sizes.
set -euo pipefail
build="$1"
shift
dest="$(mktemp -d)"
trap 'rm -rf "$dest"' EXIT
cmake --install "$build" --prefix "$dest/usr" --strip >/dev/null

for game in "$@"; do
  id="com.tellmoor.$game"
  test -x "$dest/usr/bin/$game" || { echo "missing program $game"; exit 1; }
  desktop="$dest/usr/share/applications/$id.desktop"
  meta="$dest/usr/share/metainfo/$id.metainfo.xml"
  test -f "$desktop" || { echo "missing $desktop"; exit 1; }
  test -f "$meta" || { echo "missing $meta"; exit 1; }
  desktop-file-validate "$desktop"
  notices="$(appstreamcli validate --no-net --pedantic --explain "$meta" 2>&1)" ||
    { echo "$notices"; exit 1; }
  if grep -q '^[EWIP]: ' <<<"$notices"; then echo "$notices"; exit 1; fi
  test -f "$dest/usr/share/icons/hicolor/scalable/apps/$id.svg" || { echo "missing svg icon"; exit 1; }
  for size in 16 32 48 64 128 256; do
    png="$dest/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    test -f "$png" || { echo "missing $png"; exit 1; }
  done
  if readelf -S --wide "$dest/usr/bin/$game" | grep -Eq ' \.(symtab|debug_[a-z]+) '; then
    echo "$game is installed with its symbols or debug information"
    exit 1
  fi
  readelf -p .tellmoor.version "$dest/usr/bin/$game" | grep -q "CompanyName=Tellmoor" ||
    { echo "$game lacks its version record"; exit 1; }
  echo "$game installed"
done
