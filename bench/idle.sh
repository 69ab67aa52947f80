#!/usr/bin/env bash
# Measures a game sitting idle under Xvfb: the CPU time it takes over 10
# seconds (IDLE_SECONDS) as a share of one core, and its peak resident
# memory.
#   bench/idle.sh kestrune [build/release]
# kestrune is measured with its mission board open, quennet and gildamere
# with their game windows open, wendlecast with its cards on the floor after one scatter,
# pindrake with its chase running untouched. bare_chase (built in bench/)
# is a bare Qt program moving two widgets on a 50 ms and a 10 ms timer over
# a maximised window: the yardstick for pindrake.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game="${1:?usage: bench/idle.sh <game> [build dir]}"
build="${2:-$here/../build/release}"
program="$build/$game/$game"
[ "$game" = bare_chase ] && program="$build/bench/bare_chase"
[ -x "$program" ] || { echo "no program at $program (build it first)" >&2; exit 2; }

. "$here/../tests/e2e/lib.sh"
E2E_TIMEOUT=30
e2e_start_display

QT_QPA_PLATFORM=xcb /usr/bin/time -v -o /tmp/idle-$game-$$.time "$program" &
E2E_APP_PID=$!
sleep 0.5
pid=$(pgrep -P "$E2E_APP_PID" -x "$game" || echo "$E2E_APP_PID")

case "$game" in
  kestrune)
    main=$(e2e_wait_window "Kestrune")
    # "Mission" lies at 480, 480 twips, 975 x 855.
    e2e_click_twips "$main" 967 907 3150
    e2e_wait_window "Mission" >/dev/null
    ;;
  quennet)
    e2e_wait_window "Quennet! V1.0" >/dev/null
    ;;
  wendlecast)
    main=$(e2e_wait_window "Wendlecast!!!")
    # "Start" lies at 0, 3840 twips, 1215 x 495; the client is 4335 high.
    e2e_click_twips "$main" 607 4087 4335
    sleep 1  # the scatter's second
    ;;
  pindrake)
    e2e_wait_window "Pindrake" >/dev/null
    ;;
  bare_chase)
    e2e_wait_window "Bare chase" >/dev/null
    ;;
  gildamere)
    e2e_wait_window "Gildamere" >/dev/null
    ;;
  *) echo "no idle scene for $game" >&2; exit 2 ;;
esac
sleep 1  # let the first look end and the window settle

ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
start=$(cpu)
t0=$(date +%s.%N)
sleep "${IDLE_SECONDS:-10}"
end=$(cpu)
t1=$(date +%s.%N)
hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")

kill "$pid"
wait "$E2E_APP_PID" 2>/dev/null || true
E2E_APP_PID=

awk -v s="$start" -v e="$end" -v t0="$t0" -v t1="$t1" -v hz="$ticks" -v hwm="$hwm" -v g="$game" \
  'BEGIN { cpu = (e - s) / hz; wall = t1 - t0;
           printf "%s idle: %.2f s CPU over %.1f s = %.2f %% of one core; peak RSS %.1f MiB\n",
                  g, cpu, wall, 100 * cpu / wall, hwm / 1024 }'
grep -E "Maximum resident" "/tmp/idle-$game-$$.time" || true
