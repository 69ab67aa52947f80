#!/usr/bin/env bash
# Every program started where no display can be reached says why in one
# line on standard error and ends with status 1: no abort, no core dump.
set -uo pipefail
fail=0
check() {
  local program="$1" how="$2"
  shift 2
  local err status name
  name="$(basename "$program")"
  err="$(mktemp)"
  env "$@" "$program" 2>"$err" </dev/null >/dev/null
  status=$?
  if [ "$status" -ne 1 ]; then
    echo "FAIL: $name with $how ended with status $status" >&2
    fail=1
  elif [ "$(wc -l <"$err")" -ne 1 ] || ! grep -q "^$name: " "$err"; then
    echo "FAIL: $name with $how said:" >&2
    cat "$err" >&2
    fail=1
  else
    echo "ok: $name with $how: $(cat "$err")"
  fi
  rm -f "$err"
}
for program in "$@"; do
  check "$program" "no DISPLAY" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
  # A display number that no server serves.
  check "$program" "an unreachable display" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987
  check "$program" "xcb and an unreachable display" -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb DISPLAY=:987
done
exit $fail
