#!/usr/bin/env bash
# gildamere: the splash, then the game window; Enter spins: the money goes
# from $25.00 to $22.50 (the cents turn to .50 and the dollars change),
# and a second Enter after the stop spins again to $20.00 (the cents read
# .00 once more); Exit ends the process with status 0.
. "$(dirname "$0")/../../tests/e2e/lib.sh"
program="$1"

client=3525
# The cents at 1200, 2280 and the dollars at 960, 2280, as 17 x 17 pixel
# crops of the screen.
crop() {
  local id="$1" x=$(($2 / 15)) y=$(($3 / 15)) dx dy
  read -r dx dy < <(e2e_client_origin "$id" "$client")
  eval "$(xdotool getwindowgeometry --shell "$id")"
  import -window root -crop "17x17+$((X + x + dx))+$((Y + y + dy))" -depth 8 txt:- 2>/dev/null |
    tail -n +2 | md5sum | cut -d' ' -f1
}

e2e_start_display
e2e_launch "$program"
e2e_wait_window "Gildamere 2.0" >/dev/null
e2e_log "splash shown"
main=$(e2e_wait_window "Gildamere")
e2e_log "game window shown"
e2e_wait_gone "Gildamere 2.0"
sleep 0.3
cents0=$(crop "$main" 1200 2280)
dollars0=$(crop "$main" 960 2280)

e2e_key "$main" Return
sleep 1.5  # the reels flicker for a second, then stop
cents1=$(crop "$main" 1200 2280)
dollars1=$(crop "$main" 960 2280)
[ "$cents1" != "$cents0" ] || e2e_fail "the cents did not turn to .50"
[ "$dollars1" != "$dollars0" ] || e2e_fail "the dollars did not change"
e2e_log "spun with Enter: \$22.50"

e2e_key "$main" Return
sleep 1.5
kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the second Enter ended the program"
cents2=$(crop "$main" 1200 2280)
[ "$cents2" = "$cents0" ] || e2e_fail "the cents do not read .00 after the second spin"
e2e_log "spun again with Enter: \$20.00"

# "Exit" lies at 480, 3120 twips, 1575 x 375.
e2e_click_twips "$main" 1267 3307 "$client"
e2e_expect_exit 0
e2e_log "ended with status 0"
