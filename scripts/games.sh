#!/usr/bin/env bash
# Prints the games of the tree, one a line, by the one rule the build
# follows too (tellmoor_game_folders in cmake/TellmoorGame.cmake): a game is
# a top-level folder holding a game.cmake, and its name is the folder's.
# Needs no build and nothing but bash.
set -euo pipefail
cd "$(dirname "$0")/.."
for marker in */game.cmake; do
  if [ -f "$marker" ]; then echo "${marker%/game.cmake}"; fi
done
