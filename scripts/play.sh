#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the game named on the command
# line: scripts/play.sh kestrune
set -euo pipefail
cd "$(dirname "$0")/.."

games="$(bash scripts/games.sh | tr '\n' ' ')"
game="${1:-}"
if [ -z "$game" ] || ! printf '%s\n' $games | grep -qx -- "$game"; then
  echo "usage: $0 <game>   (one of: ${games% })" >&2
  exit 2
fi

bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target "$game"
exec "build/release/$game/$game"
