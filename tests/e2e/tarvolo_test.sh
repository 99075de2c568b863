#!/bin/bash
# The real program in a real window under Xvfb, pinned to Friday 14 March 1997 10:15:30 with the
# clock running ten times as fast (zone 0 has units of 90 seconds then):
#   1. a first start in an empty folder leaves an empty profile; a logged call from Start to Stop
#      costs what its duration gives, in the title and in the call log; the window manager's close
#      ends the run with exit code 0, and a profile written beforehand is saved unchanged;
#   2. Setup changes a switch, Exit during a running call ends the run: no log line for that call,
#      the changed settings in the profile.
# Usage: tarvolo_test.sh TARVOLO WMCLOSE OUTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_require_tools od
e2e_run_under_xvfb "$0" "$@"

tarvolo=$1
wmclose=$2
out=$3
pinned='@1997-03-14 10:15:30 x10'
mkdir -p "$out"

hexdump() { od -An -tx1 -v "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

# --- 1. first start, a logged call, the window manager's close
first=$(mktemp -d)
cd "$first"
e2e_start_at "$pinned" "$out/tarvolo-first.out" "$tarvolo"
main=$(e2e_find_window '^Tarvolo 2\.0')
[[ $(e2e_title "$main") == 'Tarvolo 2.0 [0.00 DM]' ]] || e2e_fail "start-up title: $(e2e_title "$main")"
[[ -f TARVOKE.INI && ! -s TARVOKE.INI ]] || e2e_fail "the first start leaves an empty profile"
e2e_wm_close "$wmclose" "$main"
e2e_expect_exit "$E2E_PID" 0
[[ $(hexdump TARVOKE.INI) == "$(printf '00 %.0s' {1..19})00" ]] ||
  e2e_fail "profile after the first run: $(hexdump TARVOKE.INI)"

# A profile written beforehand: call log on, everything else off.
printf '\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\1\0\0\0' > TARVOKE.INI
e2e_start_at "$pinned" "$out/tarvolo-call.out" "$tarvolo"
main=$(e2e_find_window '^Tarvolo 2\.0')
e2e_click "$main" $startX $buttonY
sleep 12  # about 120 seconds of the call: a second unit
e2e_screenshot "$out/tarvolo-running.png"
e2e_click "$main" $stopX $buttonY
e2e_wait_for_line TARVOKE.DAT $'\r$'
title=$(e2e_title "$main")
line=$(head -c 200 TARVOKE.DAT | tr -d '\r\n')
[[ $(tail -c 2 TARVOKE.DAT | od -An -tx1 | tr -d ' \n') == 0d0a ]] || e2e_fail "no CR LF at the end"
[[ $(wc -l < TARVOKE.DAT) -eq 1 ]] || e2e_fail "more than one line: $(cat TARVOKE.DAT)"
pattern='^14\.03\.1997,10:1[5-9]:[0-9]{2},10:[0-9]{2}:[0-9]{2},([0-9]+),([0-9]+),([0-9]+\.[0-9]{2}) DM,Ort/City Bereich$'
[[ $line =~ $pattern ]] || e2e_fail "call-log line: $line"
seconds=${BASH_REMATCH[1]} units=${BASH_REMATCH[2]} cost=${BASH_REMATCH[3]}
(( seconds >= 91 )) || e2e_fail "the call was metered for only $seconds seconds"
(( units == 1 + seconds / 90 )) || e2e_fail "$units units for $seconds seconds"
expected=$(printf '%d.%02d' $((units * 12 / 100)) $((units * 12 % 100)))
[[ $cost == "$expected" ]] || e2e_fail "cost $cost for $units units"
[[ $title == "Tarvolo 2.0 [$cost DM]" ]] || e2e_fail "title '$title' after a call of $cost DM"
e2e_note "logged: $line"

e2e_wm_close "$wmclose" "$main"
e2e_expect_exit "$E2E_PID" 0
[[ $(hexdump TARVOKE.INI) == '00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00' ]] ||
  e2e_fail "the profile written beforehand, after the run: $(hexdump TARVOKE.INI)"

# --- 2. Setup, then Exit during a running call
e2e_start_at "$pinned" "$out/tarvolo-setup.out" "$tarvolo"
main=$(e2e_find_window '^Tarvolo 2\.0')
e2e_click "$main" $setupX $buttonY
setup=$(e2e_find_window '^Setup$')
e2e_move "$setup" 500 100
e2e_click "$setup" 30 72   # "Ton je Einheit"
e2e_key "$setup" Return    # OK is the default button
e2e_wait_window_gone '^Setup$'
e2e_click "$main" $startX $buttonY
sleep 1
e2e_click "$main" $exitX $buttonY
e2e_expect_exit "$E2E_PID" 0
[[ $(hexdump TARVOKE.INI) == '00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 01 00 00 00' ]] ||
  e2e_fail "profile after Setup: $(hexdump TARVOKE.INI)"
[[ $(wc -l < TARVOKE.DAT) -eq 1 ]] || e2e_fail "a call ended by Exit was logged"
e2e_note "passed"
