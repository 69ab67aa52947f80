#!/usr/bin/env bash
# pindrake under a window manager (openbox): the field that the load
# handler reads is the field shown, so the score panel's left edge stands
# at exactly half the client width, and the dog lies inside the field.
#
# The panel's place is read from its pixels: it is drawn once without a
# window manager, where the window keeps the size it was given before it
# showed, and that picture must stand, pixel for pixel, at half the client
# width under openbox too. The panel lies above everything else of the
# field, so nothing that wanders there changes its pixels.
. "$(dirname "$0")/../../tests/e2e/lib.sh"
program="$1"

# Twips to pixels, rounded as the facility rounds.
px() { echo $((($1 * 2 + 15) / 30)); }
readonly panel_w=$(px 1815) panel_h=$(px 255)

# Starts the game and waits for its window, the splash gone; sets main.
start_game() {
  e2e_launch "$program"
  e2e_wait_window "Pindrake!!! V 2.0" >/dev/null
  main=$(e2e_wait_window "Pindrake")
  e2e_wait_gone "Pindrake!!! V 2.0"
}

# The window's place on the screen and size: X, Y, WIDTH and HEIGHT.
# (xdotool counts a reparenting window manager's frame twice in the place.)
geometry() {
  eval "$(xwininfo -id "$1" | awk '
    /Absolute upper-left X/ {print "X=" $NF}
    /Absolute upper-left Y/ {print "Y=" $NF}
    /Width:/ {print "WIDTH=" $NF}
    /Height:/ {print "HEIGHT=" $NF}')"
}

# Waits until the window manager has the window maximised: the window
# with its frame fills the work area.
wait_maximised() {
  local id="$1" deadline=$((SECONDS + E2E_TIMEOUT)) area ext l r t b
  area=$(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{print $1, $2, $3, $4}')
  while [ $SECONDS -lt $deadline ]; do
    ext=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ',')
    if [ -n "$ext" ]; then
      read -r l r t b <<<"$ext"
      geometry "$id"
      if [ "$((X - l)) $((Y - t)) $((WIDTH + l + r)) $((HEIGHT + t + b))" = "$area" ]; then
        e2e_log "maximised: ${WIDTH}x${HEIGHT}, frame $l $r $t $b"
        return 0
      fi
    fi
    sleep 0.05
  done
  e2e_fail "the window was never maximised in the work area ($area)"
}

# Cuts the score panel out of a screenshot of the window, once it is drawn:
# panel_w x panel_h pixels at the whole-number half of the client width in
# twips, at the client's top. The client is as wide as the window, and the
# menu bar lies above it: the client's top is the first white row at the
# panel's right end, where no text is. Sets client (left top width height,
# on the screen) and panel (left top).
cut_panel() {
  local id="$1" out="$2" deadline=$((SECONDS + E2E_TIMEOUT)) half x top ink
  geometry "$id"
  half=$(px $((WIDTH * 15 / 2)))
  x=$((X + half))
  while [ $SECONDS -lt $deadline ]; do
    e2e_shot "$work/shot.png"
    top=$(convert "$work/shot.png" -crop "1x60+$((x + panel_w - 2))+$Y" -depth 8 txt:- |
      awk -F'[,:]' '/#FFFFFF/ {print $2; exit}')
    if [ -n "$top" ]; then
      top=$((Y + top))
      convert "$work/shot.png" -crop "${panel_w}x${panel_h}+${x}+${top}" +repage "$out"
      ink=$(convert "$out" -colorspace Gray -format '%[fx:minima < 0.5 ? 1 : 0]' info:)
      if [ "$ink" = 1 ]; then
        client="$X $top $WIDTH $((Y + HEIGHT - top))"
        panel="$x $top"
        return 0
      fi
    fi
    sleep 0.1
  done
  e2e_fail "the score panel was never drawn"
}

# How many pixels of two pictures differ.
differ() { compare -metric AE "$1" "$2" null: 2>&1 | awk '{print $1}' || true; }

e2e_start_display
work="$(mktemp -d)"
trap 'rm -rf "$work"; e2e_cleanup' EXIT

# Without a window manager.
start_game
cut_panel "$main" "$work/alone.png"
e2e_log "without a window manager: client $client, panel at $panel"
e2e_key "$main" ctrl+x
goodbye=$(e2e_wait_window "Goodbye!")
e2e_key "$goodbye" Return
e2e_expect_exit 0

# Under openbox.
e2e_start_wm
e2e_log "openbox runs"
start_game
wait_maximised "$main"
state=$(xprop -id "$main" _NET_WM_STATE 2>/dev/null || true)
case "$state" in
  *_NET_WM_STATE_MAXIMIZED_HORZ*) ;;
  *) e2e_fail "the window does not ask to be maximised: $state" ;;
esac
cut_panel "$main" "$work/managed.png"
e2e_log "under openbox: client $client, panel at $panel"
n=$(differ "$work/alone.png" "$work/managed.png")
[ "$n" = 0 ] || e2e_fail "the score panel is not at half the client width: $n pixels differ"
# The comparison sees a panel one pixel off.
read -r px0 py0 <<<"$panel"
for dx in -1 1; do
  convert "$work/shot.png" -crop "${panel_w}x${panel_h}+$((px0 + dx))+${py0}" +repage "$work/off.png"
  n=$(differ "$work/alone.png" "$work/off.png")
  [ "$n" != 0 ] || e2e_fail "a panel $dx pixel off would pass unseen"
done
e2e_log "the score panel stands at half the client width"

# The dog: its dark red ears, wherever they are on the screen, lie inside
# the client.
read -r cx cy cw ch <<<"$client"
box=$(convert "$work/shot.png" -fill black +opaque '#7A1010' -format '%@' info: 2>/dev/null)
case "$box" in
  0x0*) e2e_fail "the dog is nowhere on the screen" ;;
esac
read -r bw bh bx by < <(echo "$box" | tr 'x+' '  ')
[ "$bx" -ge "$cx" ] && [ "$by" -ge "$cy" ] &&
  [ $((bx + bw)) -le $((cx + cw)) ] && [ $((by + bh)) -le $((cy + ch)) ] ||
  e2e_fail "the dog ($box) lies outside the field ($client)"
e2e_log "the dog ($box) lies inside the field"

e2e_key "$main" ctrl+x
goodbye=$(e2e_wait_window "Goodbye!")
e2e_key "$goodbye" Return
e2e_expect_exit 0
e2e_stop_wm
e2e_log "ended with status 0, openbox stopped"
