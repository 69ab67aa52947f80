#!/usr/bin/env bash
# quennet: the splash, then the game window; a move, then Ctrl+X, Yes to the
# confirmation, the final score, and the process ends with status 0.
. "$(dirname "$0")/../../tests/e2e/lib.sh"
program="$1"

e2e_start_display
e2e_launch "$program"
e2e_wait_window "Quennet!!! V 1.0" >/dev/null
e2e_log "splash shown"
main=$(e2e_wait_window "Quennet! V1.0")
e2e_log "game window shown"
e2e_wait_gone "Quennet!!! V 1.0"
# The button of square 4 lies at 2160, 600 twips, 255 x 255; its mark, a
# black X on white, at 600, 600 on the left grid. The client is 1695 high.
before=$(e2e_pixel_twips "$main" 615 615 1695)
e2e_click_twips "$main" 2287 727 1695
sleep 0.3
after=$(e2e_pixel_twips "$main" 615 615 1695)
[ "$after" = "255,255,255" ] || e2e_fail "no X on square 4 (pixel $before, then $after)"
e2e_log "X placed on square 4"
e2e_key "$main" ctrl+x
confirm=$(e2e_wait_window "Really Quit\\?")
e2e_log "confirmation shown"
e2e_key "$confirm" Return
score=$(e2e_wait_window "The Final Score")
e2e_log "final score shown"
e2e_key "$score" Return
e2e_expect_exit 0
e2e_log "ended with status 0"
