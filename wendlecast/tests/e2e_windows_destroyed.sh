# shellcheck shell=bash
# wendlecast's windows destroyed by another X client, as the player's close:
# sourced by tests/e2e/windows_destroyed.sh once the program has started.
main=$(e2e_wait_window "Wendlecast!!!")
e2e_wait_gone "Wendlecast!!! V 1.0"
destroy "$main"
e2e_expect_exit 0
