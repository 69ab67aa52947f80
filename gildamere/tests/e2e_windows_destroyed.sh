# shellcheck shell=bash
# gildamere's windows destroyed by another X client, as the player's close:
# sourced by tests/e2e/windows_destroyed.sh once the program has started.
main=$(e2e_wait_window "Gildamere")
e2e_wait_gone "Gildamere 2.0"
# Closing the game window ends the program at once.
destroy "$main"
e2e_expect_exit 0
