#!/usr/bin/env bash
# The games as a player runs them, each beside a bare Qt 6 Widgets window
# started in the same run under Xvfb 1280x1024:
#   - start: from the fork to the first mapped window (bench_map_wait),
#     the median of STARTS rounds of starts (each program once a round),
#   - CPU at rest: the share of one core over REST seconds with the main
#     window open (kestrune with its mission board open),
#   - peak RSS at the end of the rest,
# the last two the median of RUNS runs; each also as the median of every
# round's ratio to the bare window of the same round.
#   bench/play.sh [build dir]          (default build/release)
#   STARTS=31 RUNS=5 REST=10 GAMES="kestrune quennet" bench/play.sh
# Not a test gate: a busy machine moves the figures.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="$(cd "${1:-$root/build/release}" && pwd)"
RUNS="${RUNS:-5}"
STARTS="${STARTS:-31}"
REST="${REST:-10}"

map_wait="$build/bench/bench_map_wait"
bare="$build/bench/bench_bare_qt"
for f in "$map_wait" "$bare"; do
  [ -x "$f" ] || { echo "no $f (build the bench targets first)" >&2; exit 2; }
done

# The games of the tree, each where the build made its program.
if [ -z "${GAMES:-}" ]; then
  GAMES="$(bash "$root/scripts/games.sh" | tr '\n' ' ')"
fi
programs=(bare)
for g in $GAMES; do
  if [ -x "$build/$g/$g" ]; then programs+=("$g"); else echo "skipping $g: not built" >&2; fi
done

. "$root/tests/e2e/lib.sh"
. "$here/scenes.sh"
E2E_TIMEOUT=30
e2e_start_display
work="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$work"' EXIT
# A private runtime folder, as a desktop session has one.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

program_file() { if [ "$1" = bare ]; then echo "$bare"; else echo "$build/$1/$1"; fi; }

# CPU time of every thread of a process, in nanoseconds.
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d\n", s }'
}

# Brings a program to the window it rests in.
scene() {
  local name="$1" pid="$2" first="$3" main ids deadline
  case "$name" in
    bare) ;;
    *)
      if bench_scene "$name"; then return 0; fi
      # Past the splash: a shown window that is not the first one mapped.
      deadline=$((SECONDS + E2E_TIMEOUT))
      while [ $SECONDS -lt $deadline ]; do
        ids=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true)
        if [ -n "$ids" ] && ! printf '%s\n' $ids | grep -qx "$first"; then return 0; fi
        sleep 0.05
      done
      e2e_fail "$name did not get past its first window"
      ;;
  esac
}

# One run of one program: with `start`, appends its start in ms to
# <name>.start and ends it; else brings it to rest and appends
# "cpu_percent rss_kib" to <name>.
measure() {
  local name="$1" what="${2:-all}" fifo="$work/fifo" pid win ms c0 c1 t0 t1 hwm
  rm -f "$fifo"
  mkfifo "$fifo"
  QT_QPA_PLATFORM=xcb "$map_wait" "$(program_file "$name")" >"$fifo" &
  E2E_APP_PID=$!
  exec 3<"$fifo"
  read -r -t "$E2E_TIMEOUT" pid win ms <&3 || e2e_fail "$name mapped no window"
  exec 3<&-
  if [ "$what" = all ]; then
    scene "$name" "$pid" "$win"
    sleep 1  # let the first look end and the window settle
    c0=$(cpu_ns "$pid")
    t0=$(date +%s%N)
    sleep "$REST"
    c1=$(cpu_ns "$pid")
    t1=$(date +%s%N)
    hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    awk -v c0="$c0" -v c1="$c1" -v t0="$t0" -v t1="$t1" -v hwm="$hwm" \
      'BEGIN { printf "%.3f %d\n", 100 * (c1 - c0) / (t1 - t0), hwm }' >>"$work/$name"
  else
    echo "$ms" >>"$work/$name.start"
  fi
  kill "$pid" 2>/dev/null || true
  wait "$E2E_APP_PID" 2>/dev/null || true
  E2E_APP_PID=
}

# Warm the page cache first, unmeasured.
for p in "${programs[@]}"; do measure "$p" start; done
for p in "${programs[@]}"; do rm -f "$work/$p.start"; done
for round in $(seq 1 "$STARTS"); do
  for p in "${programs[@]}"; do measure "$p" start; done
done
for run in $(seq 1 "$RUNS"); do
  for p in "${programs[@]}"; do
    measure "$p"
    printf 'run %d %-10s %s\n' "$run" "$p" "$(tail -n 1 "$work/$p")" >&2
  done
done

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) exit; if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
range() { sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%g-%g", lo, hi }'; }
col() { awk -v c="$2" '{ print $c }' "$work/$1"; }
# Each round's figure over the bare window's in the same round (the
# machine's load drifts between rounds, less within one):
#   ratios <figures file> <column> <the bare window's file> <least bare figure>
ratios() {
  paste -d ' ' <(col "$1" "$2") <(col "$3" "$2") |
    awk -v floor="$4" '$2 >= floor { print $1 / $2 }' | median
}
shown() { if [ -n "$1" ]; then printf '%.2fx' "$1"; else echo -; fi; }

echo
printf 'Xvfb 1280x1024: start over %d rounds, CPU at rest over %d s and peak RSS over %d runs;\n' "$STARTS" "$REST" "$RUNS"
echo "medians; each ratio is the median of every round's ratio to the bare window's"
printf '%-10s | %-20s | %-6s | %-13s | %-6s | %-12s | %-6s\n' program "start ms (range)" ratio "CPU at rest %" ratio "peak RSS MiB" ratio
printf -- '-----------+----------------------+--------+---------------+--------+--------------+-------\n'
for p in "${programs[@]}"; do
  printf '%-10s | %-20s | %-6s | %-13s | %-6s | %-12s | %-6s\n' "$p" \
    "$(printf '%.1f' "$(col "$p.start" 1 | median)") ($(col "$p.start" 1 | range))" \
    "$(shown "$(ratios "$p.start" 1 bare.start 0.001)")" \
    "$(printf '%.3f' "$(col "$p" 1 | median)")" "$(shown "$(ratios "$p" 1 bare 0.01)")" \
    "$(awk -v m="$(col "$p" 2 | median)" 'BEGIN { printf "%.1f", m / 1024 }')" "$(shown "$(ratios "$p" 2 bare 1)")"
done
