#!/usr/bin/env bash
# wendlecast: the splash, then the card field; Start throws red cards, and a
# second later only the floor row lies there; Exit ends the process with
# status 0 and no question.
. "$(dirname "$0")/../../tests/e2e/lib.sh"
program="$1"
client_h=4335

# How many pure red pixels a rectangle of the window's client area shows,
# given in pixels: x y width height.
red_pixels() {
  local id="$1" x="$2" y="$3" w="$4" h="$5" dx dy
  read -r dx dy < <(e2e_client_origin "$id" "$client_h")
  eval "$(xdotool getwindowgeometry --shell "$id")"
  import -window root -crop "${w}x${h}+$((X + x + dx))+$((Y + y + dy))" -depth 8 txt:- 2>/dev/null |
    grep -c '(255,0,0)' || true
}

e2e_start_display
e2e_launch "$program"
e2e_wait_window "Wendlecast!!! V 1.0" >/dev/null
e2e_log "splash shown"
main=$(e2e_wait_window "Wendlecast!!!")
e2e_log "card field shown"
e2e_wait_gone "Wendlecast!!! V 1.0"

# The field is 32 x 32 squares at an 8-pixel pitch: rows 0 to 30 lie in
# the first 248 pixel rows, the floor row from 248 down.
[ "$(red_pixels "$main" 0 0 264 248)" -eq 0 ] || e2e_fail "cards shown before Start"

# Start lies at 0, 3840 twips, 1215 x 495.
e2e_click_twips "$main" 607 4087 "$client_h"
seen=0
for _ in $(seq 1 20); do
  if [ "$(red_pixels "$main" 0 0 264 248)" -gt 0 ]; then
    seen=1
    break
  fi
  sleep 0.03
done
[ "$seen" -eq 1 ] || e2e_fail "no red cards during the scatter"
e2e_log "red cards thrown"

sleep 1.3
[ "$(red_pixels "$main" 0 0 264 248)" -eq 0 ] || e2e_fail "cards left above the floor row"
for c in $(seq 0 31); do
  pixel=$(e2e_pixel_twips "$main" $((120 * c + 60)) 3780 "$client_h")
  [ "$pixel" = "255,0,0" ] || e2e_fail "floor square $c shows $pixel"
done
e2e_log "only the floor row lies there"

# Exit lies at 2640, 3840 twips, 1215 x 495.
e2e_click_twips "$main" 3247 4087 "$client_h"
e2e_expect_exit 0
e2e_log "ended with status 0"
