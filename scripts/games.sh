#!/usr/bin/env bash
# Prints the games of the tree, one a line, found as the build finds them:
# every top-level folder whose CMakeLists.txt makes a game of the folder's
# name. (The build writes its own list to build/<preset>/games.txt.)
set -euo pipefail
cd "$(dirname "$0")/.."
for list in */CMakeLists.txt; do
  folder="${list%/CMakeLists.txt}"
  if grep -Eq "tellmoor_add_game\\(${folder}([[:space:]]|\$)" "$list"; then echo "$folder"; fi
done
