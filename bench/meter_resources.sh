#!/bin/bash
# What the real program costs on a desktop: time from launch to a mapped window, CPU and wake-ups
# while idle and while a call is metered, peak memory. Runs the program under Xvfb.
#   bench/meter_resources.sh [TARVOLO] [SECONDS]
# TARVOLO defaults to build/release/meter/tarvolo, SECONDS (per phase) to 30.
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/e2e/e2e_lib.sh"
e2e_require_tools
e2e_run_under_xvfb "$0" "$@"

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tarvolo=$(realpath "${1:-$here/build/release/meter/tarvolo}")
# Tells when a window is ready for a click; built beside the program.
export E2E_WINSTATE=${E2E_WINSTATE:-$(dirname "$tarvolo")/../tests/e2e/winstate}
seconds=${2:-30}
ticksPerSecond=$(getconf CLK_TCK)

cpuTicks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Each voluntary switch is one sleep that ended: a wake-up. (Being preempted is none.)
wakeUps() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$1/status"; }

# CPU share and wake-ups per second of PID over the next `seconds`.
measure() {
  local pid=$1 ticks0 wakes0
  ticks0=$(cpuTicks "$pid")
  wakes0=$(wakeUps "$pid")
  sleep "$seconds"
  awk -v t="$(( $(cpuTicks "$pid") - ticks0 ))" -v w="$(( $(wakeUps "$pid") - wakes0 ))" \
    -v s="$seconds" -v hz="$ticksPerSecond" \
    'BEGIN { printf "%.2f %% CPU, %.1f wake-ups/s", 100 * t / hz / s, w / s }'
}

cd "$(mktemp -d)"
launched=$(date +%s%N)
e2e_start "$PWD/tarvolo.out" "$tarvolo"
until window=$(xdotool search --onlyvisible --name '^Tarvolo 2\.0' 2>/dev/null | head -n 1) &&
  [[ -n $window ]]; do
  sleep 0.005
done
mapped=$(date +%s%N)
echo "start-up to a mapped window: $(( (mapped - launched) / 1000000 )) ms"
sleep 1

echo "idle for ${seconds} s:    $(measure "$E2E_PID")"
e2e_click "$window" 35 134
echo "metering for ${seconds} s: $(measure "$E2E_PID")"
echo "peak memory: $(awk '/^VmHWM/ {print $2, $3}' "/proc/$E2E_PID/status")"

e2e_click "$window" 315 134
e2e_expect_exit "$E2E_PID" 0
