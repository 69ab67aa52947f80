#!/usr/bin/env bash
# Measures a game sitting idle under Xvfb: the CPU time it takes over 10
# seconds (IDLE_SECONDS) as a share of one core, and its peak resident
# memory.
#   bench/idle.sh kestrune [build/release]
# Each program rests in its scene of bench/scenes.sh; bare_chase is built in
# bench/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: bench/idle.sh <game> [build dir]   (a game of the tree, or bare_chase)" >&2
  exit 2
fi
game="$1"
build="${2:-$here/../build/release}"
program="$build/$game/$game"
[ "$game" = bare_chase ] && program="$build/bench/bare_chase"
[ -x "$program" ] || { echo "no program at $program (build it first)" >&2; exit 2; }

. "$here/../tests/e2e/lib.sh"
. "$here/scenes.sh"
E2E_TIMEOUT=30
e2e_start_display
work="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$work"' EXIT
# A private runtime folder, as a desktop session has one.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

QT_QPA_PLATFORM=xcb /usr/bin/time -v -o "$work/time" "$program" &
E2E_APP_PID=$!
sleep 0.5
pid=$(pgrep -P "$E2E_APP_PID" -x "$game" || echo "$E2E_APP_PID")

bench_scene "$game" || { echo "no idle scene for $game" >&2; exit 2; }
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
grep -E "Maximum resident" "$work/time" || true
