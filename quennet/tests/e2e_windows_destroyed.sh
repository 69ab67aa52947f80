# shellcheck shell=bash
# quennet's windows destroyed by another X client, as the player's close:
# sourced by tests/e2e/windows_destroyed.sh once the program has started.
main=$(e2e_wait_window "Quennet! V1.0")
e2e_wait_gone "Quennet!!! V 1.0"
destroy "$main"
confirm=$(e2e_wait_window "Really Quit\\?")
e2e_log "the destroyed game window asks first"
destroy "$confirm"
sleep 0.5
confirm=$(e2e_wait_window "Really Quit\\?")
e2e_log "the destroyed Yes and No prompt is back"
e2e_key "$confirm" n
e2e_wait_gone "Really Quit\\?"
main=$(e2e_wait_window "Quennet! V1.0")
e2e_log "No keeps the game window, shown again"
destroy "$main"
confirm=$(e2e_wait_window "Really Quit\\?")
e2e_key "$confirm" Return
score=$(e2e_wait_window "The Final Score")
destroy "$score"
e2e_log "the destroyed final score counts as answered"
e2e_expect_exit 0
