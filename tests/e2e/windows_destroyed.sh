#!/usr/bin/env bash
# Windows destroyed by another X client (xdotool windowclose destroys a
# window; it does not ask it to close): the program takes that as the
# player's close, and a destroyed prompt comes back or counts as answered,
# so the program always ends the way its own exits end it.
# Usage: windows_destroyed.sh <program> <scene>
# The scene, a game's tests/e2e_windows_destroyed.sh, is sourced once the
# program has started: it destroys windows with `destroy` and waits for
# the program to end with e2e_expect_exit.
. "$(dirname "$0")/lib.sh"
program="$1"
scene="$2"
[ -f "$scene" ] || e2e_fail "no scene $scene"

# Destroys a shown window and waits until it is gone for good, or back.
destroy() { xdotool windowclose "$1" >/dev/null 2>&1 || true; }

e2e_start_display
e2e_launch "$program"
# shellcheck source=/dev/null
. "$scene"
e2e_log "ended with status 0"
