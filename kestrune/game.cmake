# This file marks its folder as a game. The build (tellmoor_game_folders in
# cmake/TellmoorGame.cmake) and the scripts (scripts/games.sh) take every
# top-level folder that holds a game.cmake for the game of the folder's
# name, which the folder's CMakeLists.txt makes with tellmoor_add_game.
# Nothing in it is read.
