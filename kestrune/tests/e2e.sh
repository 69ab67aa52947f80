#!/usr/bin/env bash
# kestrune: the splash, then the main menu; Exit shows the goodbye prompt,
# and dismissing it ends the process with status 0.
. "$(dirname "$0")/../../tests/e2e/lib.sh"
program="$1"

e2e_start_display
e2e_launch "$program"
e2e_wait_window "Kestrune!!! V 1.0" >/dev/null
e2e_log "splash shown"
main=$(e2e_wait_window "Kestrune")
e2e_log "main menu shown"
e2e_wait_gone "Kestrune!!! V 1.0"
# "Exit" lies at 1560, 1800 twips, 975 x 855.
e2e_click_twips "$main" 2047 2227 3150
goodbye=$(e2e_wait_window "Goodbye!")
e2e_log "goodbye prompt shown"
e2e_key "$goodbye" Return
e2e_expect_exit 0
e2e_log "ended with status 0"
