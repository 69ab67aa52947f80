#!/usr/bin/env bash
# pindrake: the splash, then the game window maximised; the pointer sweeps
# the field until it meets the wandering dog, OK to "You Lose.", No to
# "Play Again?", OK to the goodbye, and the process ends with status 0.
. "$(dirname "$0")/../../tests/e2e/lib.sh"
program="$1"

e2e_start_display
e2e_launch "$program"
e2e_wait_window "Pindrake!!! V 2.0" >/dev/null
e2e_log "splash shown"
main=$(e2e_wait_window "Pindrake")
e2e_log "game window shown"
e2e_wait_gone "Pindrake!!! V 2.0"

eval "$(xdotool getwindowgeometry --shell "$main")"
# Maximised on a 1280 x 1024 screen: far larger than the 446 x 276 pixels
# of its layout.
[ "$WIDTH" -ge 1000 ] && [ "$HEIGHT" -ge 800 ] || e2e_fail "not maximised: ${WIDTH}x${HEIGHT}"
state=$(xprop -id "$main" _NET_WM_STATE 2>/dev/null || true)
case "$state" in
  *_NET_WM_STATE_MAXIMIZED_HORZ*) ;;
  *) e2e_fail "the window does not ask to be maximised: $state" ;;
esac
e2e_log "maximised: ${WIDTH}x${HEIGHT}"

# The dog (63 pixels square) wanders 20 pixels every 50 ms; sweep the
# field row by row, 40 pixels apart, until a movement lands on it.
lose=""
deadline=$((SECONDS + 60))
while [ -z "$lose" ] && [ $SECONDS -lt $deadline ]; do
  for y in $(seq 60 40 $((HEIGHT - 20))); do
    moves=()
    for x in $(seq 10 30 $((WIDTH - 10))); do
      moves+=(mousemove --window "$main" "$x" "$y" sleep 0.004)
    done
    xdotool "${moves[@]}"
    lose=$(xdotool search --onlyvisible --name '^You Lose\.$' 2>/dev/null | head -n 1 || true)
    [ -n "$lose" ] && break
  done
done
[ -n "$lose" ] || e2e_fail "the pointer never met the dog"
e2e_log "touched the dog"
e2e_key "$lose" Return
again=$(e2e_wait_window "Play Again\\?")
e2e_log "play again asked"
e2e_key "$again" n
goodbye=$(e2e_wait_window "Goodbye!")
e2e_log "goodbye shown"
e2e_key "$goodbye" Return
e2e_expect_exit 0
e2e_log "ended with status 0"
