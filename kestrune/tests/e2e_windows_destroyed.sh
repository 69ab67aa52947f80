# shellcheck shell=bash
# kestrune's windows destroyed by another X client, as the player's close:
# sourced by tests/e2e/windows_destroyed.sh once the program has started.
main=$(e2e_wait_window "Kestrune")
e2e_wait_gone "Kestrune!!! V 1.0"
# The About box has no close box: destroyed, it comes back as it was.
e2e_key "$main" ctrl+t
about=$(e2e_wait_window "About")
destroy "$about"
sleep 0.5
e2e_wait_window "About" >/dev/null
e2e_log "the destroyed About box is back"
destroy "$main"
goodbye=$(e2e_wait_window "Goodbye!")
e2e_log "the destroyed main menu says goodbye"
destroy "$goodbye"
e2e_expect_exit 0
