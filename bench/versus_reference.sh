#!/bin/bash
# The program beside references, in one run under Xvfb; every figure is the median of RUNS runs:
#   launch to a mapped window                     a bare FLTK window with six labels
#   wake-ups a second while metering (no unit     the bare window, whose one-second timer changes
#     ends meanwhile)                               a label
#   call-log window, click to mapped, 100 000     a plain std::getline pass over the same file
#     and 1 000 000 lines
#   memory the call-log window adds (RSS once     the size of the call log
#     mapped, less RSS before the click)
# Each run starts the program afresh in an empty folder (with the call log for the window).
#   bench/versus_reference.sh [BUILD] [RUNS] [SECONDS]
# BUILD: a Release build folder (build/release), RUNS: runs per figure (5), SECONDS: the span over
# which wake-ups are counted (20; a span holds one timer tick more or less, depending on where
# it starts).
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/e2e/e2e_lib.sh"
e2e_require_tools
e2e_run_under_xvfb "$0" "$@"
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath "${1:-$here/build/release}")
runs=${2:-5}
seconds=${3:-20}
tarvolo=$build/meter/tarvolo
xtiming=$build/bench/xtiming
wmclose=$build/tests/e2e/wmclose  # closes a window as a window manager does
export E2E_WINSTATE=$build/tests/e2e/winstate  # tells when a window is ready for a click
bare=$build/bench/bare_window
getlinePass=$build/bench/getline_pass
for program in "$tarvolo" "$xtiming" "$wmclose" "$E2E_WINSTATE" "$bare" "$getlinePass"; do
  [[ -x $program ]] || e2e_fail "missing $program: build the Release tree first"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# Each voluntary switch is one sleep that ended: a wake-up. (Being preempted is none.)
wakeUps() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$1/status"; }
residentKilobytes() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }

# Waits until the process has gone (it was asked to close).
awaitExit() {
  local pid=$1 deadline=$((SECONDS + 20))
  while kill -0 "$pid" 2>/dev/null; do
    ((SECONDS < deadline)) || { kill "$pid"; break; }
    sleep 0.05
  done
  wait "$pid" 2>/dev/null
}

# Starts a program in FOLDER and waits for its window: sets PID, WINDOW and MAPPED (ms).
launch() {
  local folder=$1 title=$2
  shift 2
  local figures
  figures=$(cd "$folder" && "$xtiming" launch "$title" "$@" 2>>"$work/programs.log") ||
    e2e_fail "no window titled $title"
  read -r PID MAPPED WINDOW <<<"$figures"
}

# Wake-ups a second of PID over the next `seconds`.
wakeUpsPerSecond() {
  local before
  before=$(wakeUps "$1")
  sleep "$seconds"
  awk -v w="$(($(wakeUps "$1") - before))" -v s="$seconds" 'BEGIN { printf "%.2f\n", w / s }'
}

# A call log of LINES calls as the meter writes them, in FILE.
writeLog() {
  awk -v lines="$1" 'BEGIN {
    split("Ort/City Bereich,Region 50km,Fernzone,D1,01901(2;3;5)-xxx,Welt III,E-Plus!,Euro I", zone, ",")
    for (call = 0; call < lines; ++call) {
      seconds = 1 + (call * 7919) % 3600; units = 1 + int(seconds / 90)
      name = zone[call % 8 + 1]; gsub(";", ",", name)
      printf "%02d.%02d.1997,%02d:%02d:%02d,%02d:%02d:%02d,%d,%d,%d.%02d DM,%s\r\n",
        1 + call % 28, 1 + call % 12, 8 + call % 12, call % 60, (call * 7) % 60,
        9 + call % 12, (call * 3) % 60, (call * 11) % 60, seconds, units,
        int(units * 12 / 100), (units * 12) % 100, name
    }
  }' >"$2"
}

: >"$work/launch.bare" >"$work/launch.tarvolo" >"$work/wake.bare" >"$work/wake.tarvolo"
echo "launch and wake-ups: $runs runs, wake-ups over $seconds s each" >&2
for ((run = 1; run <= runs; ++run)); do
  mkdir -p "$work/empty$run"
  launch "$work/empty$run" 'Bare FLTK window' "$bare"
  echo "$MAPPED" >>"$work/launch.bare"
  sleep 1
  wakeUpsPerSecond "$PID" >>"$work/wake.bare"
  e2e_wm_close "$wmclose" "$WINDOW"
  awaitExit "$PID"

  launch "$work/empty$run" 'Tarvolo 2.0' "$tarvolo"
  echo "$MAPPED" >>"$work/launch.tarvolo"
  e2e_click "$WINDOW" $startX $buttonY
  sleep 2
  wakeUpsPerSecond "$PID" >>"$work/wake.tarvolo"
  e2e_wm_close "$wmclose" "$WINDOW"
  awaitExit "$PID"
done

# The call-log window from a fresh start: click to mapped, and the memory it adds.
for lines in 100000 1000000; do
  echo "call-log window: $lines lines, $runs runs" >&2
  folder=$work/log$lines
  mkdir -p "$folder"
  writeLog "$lines" "$folder/TARVOKE.DAT"
  : >"$work/getline.$lines" >"$work/open.$lines" >"$work/memory.$lines"
  for ((run = 1; run <= runs; ++run)); do
    "$getlinePass" "$folder/TARVOKE.DAT" >>"$work/getline.$lines"
    launch "$folder" 'Tarvolo 2.0' "$tarvolo"
    sleep 0.5
    before=$(residentKilobytes "$PID")
    read -r opened logWindow < <("$xtiming" click "$WINDOW" $logX $buttonY 'Detail Modus') ||
      e2e_fail "the call-log window did not open"
    echo "$(($(residentKilobytes "$PID") - before))" >>"$work/memory.$lines"
    echo "$opened" >>"$work/open.$lines"
    e2e_wm_close "$wmclose" "$logWindow"
    sleep 0.5
    e2e_wm_close "$wmclose" "$WINDOW"
    awaitExit "$PID"
  done
  stat -c %s "$folder/TARVOKE.DAT" >"$work/size.$lines"
  rm -f "$folder/TARVOKE.DAT"
done

row() {  # figure, program's median, reference's median, unit
  awk -v f="$1" -v p="$2" -v r="$3" -v u="$4" \
    'BEGIN { printf "| %-44s | %10.2f %-3s | %10.2f %-3s | %6.2fx |\n", f, p, u, r, u, p / r }'
}
m() { median <"$work/$1"; }

echo
echo "| figure                                       |     Tarvolo    |   reference    |  ratio  |"
echo "|----------------------------------------------|----------------|----------------|---------|"
row "launch to a mapped window" "$(m launch.tarvolo)" "$(m launch.bare)" ms
row "wake-ups a second while metering" "$(m wake.tarvolo)" "$(m wake.bare)" "/s"
row "call-log window, click to mapped, 100 000" "$(m open.100000)" "$(m getline.100000)" ms
row "call-log window, click to mapped, 1 000 000" "$(m open.1000000)" "$(m getline.1000000)" ms
row "memory the window adds, 1 000 000 lines" "$(awk '{ print $1 / 1024 }' "$work/memory.1000000" | median)" \
  "$(awk '{ print $1 / 1048576 }' "$work/size.1000000")" MB
echo
echo "references: launch and wake-ups a bare FLTK window with six labels and a one-second timer;"
echo "the call-log window a plain std::getline pass over the same file; memory the file's size"
