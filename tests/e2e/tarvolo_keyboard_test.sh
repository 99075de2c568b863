#!/bin/bash
# The real program from the keyboard under Xvfb, with the call log on: the zone list's keys,
# without a window manager: End, Page Up, Home, Page Down, a typed letter, the same letter again
# (as a capital too), and round to the first such zone; each selects the zone in which the next
# call is logged.
# Usage: tarvolo_keyboard_test.sh TARVOLO WMCLOSE OUTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_require_tools
e2e_run_under_xvfb "$0" "$@"

tarvolo=$1
wmclose=$2
out=$3
mkdir -p "$out"

# Button centres inside the main window; the zone list's scroll bar: a click on its upper arrow
# gives the list the keys without choosing a zone.
startX=35 stopX=91 buttonY=134
zoneScrollX=334 zoneScrollY=14

lines() { if [[ -f TARVOKE.DAT ]]; then wc -l < TARVOKE.DAT; else echo 0; fi; }

# A call from Start to Stop; prints the zone it is logged in. Stop takes a press once the call has
# started: it is pressed until the call is logged (a press while it is disabled does nothing).
call() {
  local before deadline=$((SECONDS + E2E_TIMEOUT))
  before=$(lines)
  e2e_click "$main" $startX $buttonY
  until (($(lines) > before)); do
    ((SECONDS < deadline)) || e2e_fail "no call logged within ${E2E_TIMEOUT}s"
    e2e_click "$main" $stopX $buttonY
    sleep 0.05
  done
  tail -n 1 TARVOKE.DAT | tr -d '\r' | sed 's/.*,//'
}

# Sends KEY to the zone list and checks the zone of the next call.   zone_key KEY ZONE
zone_key() {
  local key=$1 expected=$2 zone
  e2e_click "$main" $zoneScrollX $zoneScrollY
  e2e_key "$main" "$key"
  zone=$(call)
  [[ $zone == "$expected" ]] || e2e_fail "$key: the call was logged in '$zone', not '$expected'"
  e2e_note "$key: $zone"
}

e2e_note "the zone list's keys"
cd "$(mktemp -d)"
printf '\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\1\0\0\0' > TARVOKE.INI  # the call log on
e2e_start "$out/tarvolo-keyboard-zones.out" "$tarvolo"
main=$(e2e_find_window '^Tarvolo 2\.0') || exit 1
# The list shows six zones: a page is five.
zone_key End '01908-xxx'
zone_key Prior '01803-xxx'
zone_key Home 'Ort/City Bereich'
zone_key Next 'C-Netz (Mobilbox)'
zone_key e 'E-Plus!'
zone_key shift+e 'Euro I'
zone_key e 'Euro II'
zone_key e 'E-Plus!'
import -window "$main" "$out/tarvolo-keyboard-zones.png" || e2e_fail "no screenshot"
e2e_wm_close "$wmclose" "$main"
e2e_expect_exit "$E2E_PID" 0

echo "PASS: the zone list's keys"
