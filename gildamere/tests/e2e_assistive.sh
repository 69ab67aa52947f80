#!/usr/bin/env bash
# gildamere acted on by assistive technology, as a screen reader does over
# the AT-SPI bus: the Toggle of "Cheats" ticks the box the game holds, so
# that Ctrl+M then adds 100; the Toggle of "Auto" makes the next spin start
# by itself; the password field's accessible text opens the money box, the
# money field's keeps out letters, and OK writes what the field shows.
# Runs on a private session bus of its own, on which the accessibility bus
# starts when the program asks for it.
if [ -z "${E2E_OWN_BUS:-}" ]; then
  E2E_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
. "$(dirname "$0")/../../tests/e2e/lib.sh"
program="$1"
at() { /usr/bin/python3 "$(dirname "$0")/../../tests/e2e/assistive.py" "$E2E_APP_PID" "$@"; }

# Waits until `at ARGS` prints the wanted line.
at_wait() {
  local want="$1" deadline=$((SECONDS + E2E_TIMEOUT))
  shift
  while [ $SECONDS -lt $deadline ]; do
    if at "$@" | grep -xF -- "$want" >/dev/null; then return 0; fi
    sleep 0.1
  done
  e2e_fail "'$*' never gave '$want'"
}

# A password of the test's own, so that none of the program's shows here.
config="$(mktemp -d)"
mkdir -p "$config/tellmoor"
printf 'mnypwd=open sesame\n' >"$config/tellmoor/gildamere.conf"
export XDG_CONFIG_HOME="$config"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

e2e_start_display
e2e_launch "$program"
e2e_wait_window "Gildamere 2.0" >/dev/null
main=$(e2e_wait_window "Gildamere")
e2e_wait_gone "Gildamere 2.0"
e2e_log "game window shown"

at_wait 0 checked "check box" Cheats
at toggle "check box" Cheats
at_wait 1 checked "check box" Cheats
e2e_key "$main" ctrl+m
at_wait 125 labels Gildamere
e2e_log "Cheats toggled: Ctrl+M gives \$125"

at toggle "check box" Auto
at_wait 1 checked "check box" Auto
at press "push button" "Spin!!!"
at_wait 0 enabled "push button" "Spin!!!"
at_wait 1 enabled "push button" "Spin!!!"
# Nothing is pressed now: with Auto ticked the next spin starts by itself.
at_wait 0 enabled "push button" "Spin!!!"
at toggle "check box" Auto
at_wait 0 checked "check box" Auto
e2e_log "Auto toggled: the next spin started by itself"

e2e_key "$main" ctrl+F1
e2e_wait_window "Password" >/dev/null
at settext 0 "open sesame"
at_wait 1 enabled "push button" OK
at settext 1 "12abc"
at_wait 100 text 1
at settext 1 "12"
at_wait 12 text 1
at press "push button" OK
e2e_wait_gone "Password"
at_wait 12 labels Gildamere
e2e_log "the money field kept out \"12abc\" and OK wrote 12"

at press "push button" Exit
e2e_expect_exit 0
rm -rf "$config"
e2e_log "ended with status 0"
