# shellcheck shell=bash
# pindrake's windows destroyed by another X client, as the player's close:
# sourced by tests/e2e/windows_destroyed.sh once the program has started.
main=$(e2e_wait_window "Pindrake")
e2e_wait_gone "Pindrake!!! V 2.0"
destroy "$main"
goodbye=$(e2e_wait_window "Goodbye!")
e2e_log "the destroyed field says goodbye"
destroy "$goodbye"
e2e_expect_exit 0
