# Helpers for end-to-end runs of a program under Xvfb, driven with xdotool.
# Source this file; call e2e_start_display first.

set -euo pipefail

E2E_TIMEOUT="${E2E_TIMEOUT:-20}"

e2e_log() { printf 'e2e: %s\n' "$*" >&2; }
e2e_fail() {
  e2e_log "FAIL: $*"
  e2e_shot "/tmp/e2e-failure-$$.png" || true
  exit 1
}

# Starts a private Xvfb display and points DISPLAY at it. Xvfb picks a free
# display number itself, so runs in parallel do not collide.
e2e_start_display() {
  local numfile
  numfile="$(mktemp)"
  # A runtime folder of the run's own, as a desktop session gives one.
  E2E_RUNTIME="$(mktemp -d)"
  chmod 700 "$E2E_RUNTIME"
  export XDG_RUNTIME_DIR="$E2E_RUNTIME"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numfile" >/dev/null 2>&1 &
  E2E_XVFB_PID=$!
  trap e2e_cleanup EXIT
  local i n
  for i in $(seq 1 200); do
    # Xvfb writes the number and a newline once it is ready.
    if [ "$(wc -l <"$numfile")" -ge 1 ]; then
      n="$(tr -dc '0-9' <"$numfile")"
      export DISPLAY=":$n"
      if xdpyinfo >/dev/null 2>&1; then
        rm -f "$numfile"
        return 0
      fi
    fi
    sleep 0.05
  done
  rm -f "$numfile"
  e2e_fail "no display could be started"
}

# Waits for the display server to go: one that is still closing holds its
# display number, and the next run's program could reach the dying server.
e2e_cleanup() {
  if [ -n "${E2E_APP_PID:-}" ]; then kill "$E2E_APP_PID" 2>/dev/null || true; fi
  e2e_stop_wm
  if [ -n "${E2E_XVFB_PID:-}" ]; then
    kill "$E2E_XVFB_PID" 2>/dev/null || true
    wait "$E2E_XVFB_PID" 2>/dev/null || true
  fi
  if [ -n "${E2E_RUNTIME:-}" ]; then rm -rf "$E2E_RUNTIME"; fi
}

# Starts openbox on the display and waits until it manages windows. Its
# settings and cache go to a directory of its own, so the run reads and
# leaves nothing in the user's home; e2e_stop_wm (or the cleanup) stops it.
e2e_start_wm() {
  E2E_WM_HOME="$(mktemp -d)"
  XDG_CONFIG_HOME="$E2E_WM_HOME" XDG_CACHE_HOME="$E2E_WM_HOME" XDG_DATA_HOME="$E2E_WM_HOME" \
    openbox --sm-disable >/dev/null 2>&1 &
  E2E_WM_PID=$!
  local deadline=$((SECONDS + E2E_TIMEOUT))
  while [ $SECONDS -lt $deadline ]; do
    kill -0 "$E2E_WM_PID" 2>/dev/null || e2e_fail "openbox did not start"
    # It names its check window on the root once it is in charge.
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      return 0
    fi
    sleep 0.05
  done
  e2e_fail "openbox did not take the display"
}

e2e_stop_wm() {
  if [ -n "${E2E_WM_PID:-}" ]; then
    kill "$E2E_WM_PID" 2>/dev/null || true
    wait "$E2E_WM_PID" 2>/dev/null || true
    E2E_WM_PID=
  fi
  if [ -n "${E2E_WM_HOME:-}" ]; then
    rm -rf "$E2E_WM_HOME"
    E2E_WM_HOME=
  fi
}

# Starts the program in the background.
e2e_launch() {
  QT_QPA_PLATFORM=xcb "$@" &
  E2E_APP_PID=$!
}

# Waits for a shown window whose title matches the regex exactly; prints its id.
e2e_wait_window() {
  local title="$1" deadline=$((SECONDS + E2E_TIMEOUT)) id
  while [ $SECONDS -lt $deadline ]; do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.05
  done
  e2e_fail "no window titled '$title' appeared"
}

# Waits until no shown window's title matches the regex.
e2e_wait_gone() {
  local title="$1" deadline=$((SECONDS + E2E_TIMEOUT))
  while [ $SECONDS -lt $deadline ]; do
    if ! xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "window '$title' is still shown"
}

# The client area's top-left corner within a window's X frame, given the
# client height in twips: whatever lies above it (a menu bar) is the
# difference in height. Prints "dx dy" in pixels.
e2e_client_origin() {
  local id="$1" client_h=$(($2 / 15)) h
  h=$(xdotool getwindowgeometry "$id" | awk '/Geometry/ {split($2, g, "x"); print g[2]}')
  echo "0 $((h - client_h))"
}

# Clicks at a point of a window's client area, in twips (15 to a pixel);
# the fourth argument is the client height in twips.
e2e_click_twips() {
  local id="$1" x=$(($2 / 15)) y=$(($3 / 15)) dx dy
  read -r dx dy < <(e2e_client_origin "$id" "$4")
  xdotool mousemove --window "$id" $((x + dx)) $((y + dy)) click 1
}

# The colour of one pixel of a window's client area, at twips x, y, as
# "r,g,b" (0-255); the fourth argument is the client height in twips.
e2e_pixel_twips() {
  local id="$1" x=$(($2 / 15)) y=$(($3 / 15)) dx dy wx wy
  read -r dx dy < <(e2e_client_origin "$id" "$4")
  eval "$(xdotool getwindowgeometry --shell "$id")"
  wx=$((X + x + dx))
  wy=$((Y + y + dy))
  import -window root -crop "1x1+${wx}+${wy}" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p' | head -n 1
}

# Types keys into a window: gives it the focus, then types through XTEST,
# as a keyboard would.
e2e_key() {
  local id="$1"
  shift
  xdotool windowfocus --sync "$id" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers "$@"
}

# Waits for the program to end and checks its exit status.
e2e_expect_exit() {
  local want="$1" deadline=$((SECONDS + E2E_TIMEOUT)) status
  while [ $SECONDS -lt $deadline ]; do
    if ! kill -0 "$E2E_APP_PID" 2>/dev/null; then
      set +e
      wait "$E2E_APP_PID"
      status=$?
      set -e
      E2E_APP_PID=
      [ "$status" -eq "$want" ] || e2e_fail "exit status $status, expected $want"
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "the program did not end"
}

e2e_shot() { import -window root "$1" >/dev/null 2>&1; }
