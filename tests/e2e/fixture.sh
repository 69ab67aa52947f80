#!/usr/bin/env bash
# The fixture program: its splash, then its main window a second later, then
# its Exit button ends the process with status 0.
. "$(dirname "$0")/lib.sh"
program="$1"

e2e_start_display
e2e_launch "$program"
splash=$(e2e_wait_window "Fixture Splash")
e2e_log "splash shown ($splash)"
main=$(e2e_wait_window "Fixture Main")
e2e_log "main window shown ($main)"
e2e_wait_gone "Fixture Splash"
# The Exit button lies at 120, 120 twips, 1500 x 495.
e2e_click_twips "$main" 870 360 1500
e2e_expect_exit 0
e2e_log "ended with status 0"
