#!/usr/bin/env bash
# Windows destroyed by another X client (xdotool windowclose destroys a
# window; it does not ask it to close): the program takes that as the
# player's close, and a destroyed prompt comes back or counts as answered,
# so the program always ends the way its own exits end it.
# Usage: windows_destroyed.sh <game> <program>
. "$(dirname "$0")/lib.sh"
game="$1"
program="$2"

# Destroys a shown window and waits until it is gone for good, or back.
destroy() { xdotool windowclose "$1" >/dev/null 2>&1 || true; }

e2e_start_display
e2e_launch "$program"
case "$game" in
  kestrune)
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
    ;;
  quennet)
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
    ;;
  gildamere)
    main=$(e2e_wait_window "Gildamere")
    e2e_wait_gone "Gildamere 2.0"
    # Closing the game window ends the program at once.
    destroy "$main"
    e2e_expect_exit 0
    ;;
  wendlecast)
    main=$(e2e_wait_window "Wendlecast!!!")
    e2e_wait_gone "Wendlecast!!! V 1.0"
    destroy "$main"
    e2e_expect_exit 0
    ;;
  pindrake)
    main=$(e2e_wait_window "Pindrake")
    e2e_wait_gone "Pindrake!!! V 2.0"
    destroy "$main"
    goodbye=$(e2e_wait_window "Goodbye!")
    e2e_log "the destroyed field says goodbye"
    destroy "$goodbye"
    e2e_expect_exit 0
    ;;
  *) e2e_fail "no scene for $game" ;;
esac
e2e_log "ended with status 0"
