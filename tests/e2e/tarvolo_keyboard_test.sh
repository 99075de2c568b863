#!/bin/bash
# The real program from the keyboard under Xvfb, with the call log on:
#   1. a fresh start, without a window manager, the focus on Start: End, Page Down and Down, then
#      (with the last zone selected) Home, Page Up and Up leave the zone list where it stands,
#      its selected zone shown, and Enter starts a call in that zone; End in the list shows the
#      last zone on the bottom row;
#   2. the zone list's keys, without a window manager: End, Page Up, Home, Page Down, a typed
#      letter, the same letter again (as a capital too), and round to the first such zone; each
#      selects the zone in which the next call is logged;
#   3. without a window manager, Space after Start ends the call and Space after Stop starts the
#      next one, whichever way the focus came to Start: at a fresh start, Right then Left, Right
#      then Shift+Tab, or a click on Start;
#   4. under icewm, with a modal window open, every way back to the main window brings the modal
#      window forward with the focus: the task bar's restore of the minimised main window and a
#      map of it after a minimise (Setup), the task bar's activation of the main window (product
#      information), a key in the main window while the call-log window is minimised (which stays
#      minimised until then), and an alarm box that came while the main window was minimised.
# Usage: tarvolo_keyboard_test.sh TARVOLO WMCLOSE OUTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_require_tools xprop icewm
e2e_run_under_xvfb "$0" "$@"

tarvolo=$1
wmclose=$2
out=$3
mkdir -p "$out"

# The zone list's scroll bar: a click on its upper arrow gives the list the keys without choosing
# a zone.
zoneScrollX=334 zoneScrollY=14
# The middle of the zone list's top row, and the height of a row: the list shows six zones.
zoneRowX=240 zoneRowY=17 zoneRowHeight=15

lines() { if [[ -f TARVOKE.DAT ]]; then wc -l < TARVOKE.DAT; else echo 0; fi; }
title_is() { [[ $(e2e_title "$main") == "$1" ]]; }
# The shown windows titled like the main window, other than the main window: message boxes.
boxes() { e2e_other_windows "$main" '^Tarvolo 2\.0'; }
no_boxes() { ! boxes >/dev/null; }

# A call from Start (or KEY) to Stop; prints the zone it is logged in. Stop takes a press once the
# call has started: it is pressed until the call is logged (a press while it is disabled does
# nothing).   call [KEY]
call() {
  local before deadline=$((SECONDS + E2E_TIMEOUT))
  before=$(lines)
  if [[ -n ${1:-} ]]; then
    e2e_key "$main" "$1"
  else
    e2e_click "$main" $startX $buttonY
  fi
  until (($(lines) > before)); do
    ((SECONDS < deadline)) || e2e_fail "no call logged within ${E2E_TIMEOUT}s"
    e2e_click "$main" $stopX $buttonY
    sleep 0.05
  done
  tail -n 1 TARVOKE.DAT | tr -d '\r' | cut -d, -f7-  # a zone's name may hold commas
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

# Checks that the next call, started with Start or KEY, is logged in ZONE; WHAT says what led
# there.   expect_call ZONE WHAT [KEY]
expect_call() {
  local expected=$1 what=$2 zone
  zone=$(call "${3:-}")
  [[ $zone == "$expected" ]] || e2e_fail "$what: the call was logged in '$zone', not '$expected'"
  e2e_note "$what: $zone"
}

# Clicks row ROW of the zone list (0 the top row) and checks that the next call is logged in ZONE:
# the list shows ZONE on that row.   zone_on_row ROW ZONE
zone_on_row() {
  e2e_click "$main" $zoneRowX $((zoneRowY + zoneRowHeight * $1))
  expect_call "$2" "the zone list's row $1"
}

# --- 1. the focus on Start at a fresh start
e2e_note "the keys with the focus on Start"
cd "$(mktemp -d)"
printf '\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\1\0\0\0' > TARVOKE.INI  # the call log on
e2e_start "$out/tarvolo-keyboard-focus.out" "$tarvolo"
main=$(e2e_find_window '^Tarvolo 2\.0') || exit 1
e2e_key "$main" End Next Down
expect_call 'Ort/City Bereich' "End, Page Down and Down on Start, then Enter" Return
zone_on_row 1 'Region 50km'
# The list at its start: the arrow leaves it there. End shows the last six zones, the last one on
# the bottom row.
e2e_click "$main" $zoneScrollX $zoneScrollY
e2e_key "$main" End
zone_on_row 0 '01803-xxx'
# The arrow gives the list the keys again (a row up), End selects the last zone and Tab takes the
# focus on to Start.
e2e_click "$main" $zoneScrollX $zoneScrollY
e2e_key "$main" End Tab Home Prior Up
expect_call '01908-xxx' "Home, Page Up and Up on Start, then Enter" Return
zone_on_row 0 '01803-xxx'
import -window "$main" "$out/tarvolo-keyboard-focus.png" || e2e_fail "no screenshot"
e2e_wm_close "$wmclose" "$main"
e2e_expect_exit "$E2E_PID" 0

# --- 2. the zone list's keys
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

# --- 3. the focus after Start and after Stop
e2e_note "Space after Start and after Stop"
cd "$(mktemp -d)"
printf '\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\1\0\0\0' > TARVOKE.INI  # the call log on
e2e_start "$out/tarvolo-keyboard-space.out" "$tarvolo"
main=$(e2e_find_window '^Tarvolo 2\.0') || exit 1

# Fails when the call-log view has opened: Space went to its button.   no_log_view WHAT
no_log_view() {
  ! xdotool search --onlyvisible --name '^Detail Modus$' >/dev/null ||
    e2e_fail "$1: Space opened the call-log view: the focus was on its button"
}
logged_since() {
  no_log_view "$1"
  (($(lines) > $2))
}

# Presses Space and waits until the program has taken it: a Space that ends the call ("stop")
# logs it, one that starts a call leaves the program sleeping between the meter's ticks.
#   space WHAT start|stop
space() {
  local what=$1 ends=$2 before
  before=$(lines)
  e2e_key "$main" space
  if [[ $ends == stop ]]; then
    e2e_wait_until "$what: a call logged" logged_since "$what" "$before"
  else
    e2e_wait_idle "$E2E_PID"
    no_log_view "$what"
    ((before == $(lines))) || e2e_fail "$what: Space ended a call instead of starting one"
  fi
}

#   way # the keys that bring the focus to Start, "click" for a click on Start (which starts the
#   call), none at a fresh start
ways=(
  "a fresh start # -"
  "Right, then Left # Right Left"
  "Right, then Shift+Tab # Right shift+Tab"
  "a click on Start # click"
)
for way in "${ways[@]}"; do
  name=${way%% # *} keys=${way#* # }
  e2e_note "Space after Start and after Stop: $name"
  if [[ $keys == click ]]; then
    e2e_click "$main" $startX $buttonY
    e2e_wait_idle "$E2E_PID"
  else
    [[ $keys == - ]] || e2e_key "$main" $keys
    space "$name, then Space" start
  fi
  space "$name, Space after Start" stop
  space "$name, Space after Stop" start
  space "$name, Space after Start and Stop" stop
done
e2e_wm_close "$wmclose" "$main"
e2e_expect_exit "$E2E_PID" 0

# --- 4. back to the modal window under icewm
e2e_start_window_manager "$out/tarvolo-keyboard-icewm.out" icewm
cd "$(mktemp -d)"
# An alarm message a minute into a call, the call log on; the clock runs ten times as fast.
printf '\1\0\0\0\0\0\0\0\1\0\0\0\0\0\0\0\1\0\0\0' > TARVOKE.INI
e2e_start_at '@1997-03-14 10:15:30 x10' "$out/tarvolo-keyboard-icewm-program.out" "$tarvolo"
main=$(e2e_find_window '^Tarvolo 2\.0') || exit 1
e2e_wait_ready "$main"

# Opens the modal window of BUTTON; prints its id once it has the focus.
open_modal() {
  local button=$1 title=$2 window
  e2e_click "$main" "$button" $buttonY
  window=$(e2e_find_window "$title") || exit 1
  e2e_wait_focus "$window"
  echo "$window"
}

# Minimises the main window as its title bar's button would.
minimise_main() {
  xdotool windowminimize "$main"
  e2e_wait_wm_state "$main" Iconic
}

e2e_note "Setup: the main window restored from the task bar"
setup=$(open_modal $setupX '^Setup$')
minimise_main
xdotool windowactivate "$main"  # what the task bar sends
e2e_wait_wm_state "$main" Normal
e2e_wait_focus "$setup"

e2e_note "Setup: the main window mapped again after a minimise"
minimise_main
xdotool windowmap "$main"
e2e_wait_wm_state "$main" Normal
e2e_wait_wm_state "$setup" Normal
e2e_wait_focus "$setup"
e2e_key "$setup" Return  # Setup's OK
e2e_wait_window_gone '^Setup$'
e2e_wait_ready "$main"

e2e_note "product information: the main window activated from the task bar"
info=$(open_modal $infoX '^Produkt Information$')
xdotool windowactivate "$main"
e2e_wait_focus "$info"
e2e_key "$info" Return  # its OK
e2e_wait_window_gone '^Produkt Information$'
e2e_wait_ready "$main"

e2e_note "the call-log window minimised, then a key in the main window"
log=$(open_modal $logX '^Detail Modus$')
xdotool windowminimize "$log"
e2e_wait_wm_state "$log" Iconic
e2e_wait_focus "$main"  # handed on by the window manager: the call-log window stays minimised
[[ $(e2e_wm_state "$log") == Iconic ]] || e2e_fail "the minimised call-log window came back by itself"
e2e_key "$main" a
e2e_wait_wm_state "$log" Normal
e2e_wait_focus "$log"
e2e_wm_close "$wmclose" "$log"
e2e_wait_window_gone '^Detail Modus$'
e2e_wait_ready "$main"

e2e_note "the alarm box that came while the main window was minimised"
e2e_click "$main" $startX $buttonY
e2e_wait_until "a call started" title_is 'Tarvolo 2.0 [0.12 DM]'
minimise_main
no_boxes || e2e_fail "the alarm box came before the main window was minimised"
box=$(E2E_TIMEOUT=20 e2e_find_other_window "$main" '^Tarvolo 2\.0') || exit 1
xdotool windowactivate "$main"
e2e_wait_wm_state "$main" Normal
e2e_wait_focus "$box"
e2e_screenshot "$out/tarvolo-keyboard-alarm.png"
e2e_key "$box" Return  # the box's OK
e2e_wait_until "the alarm box gone after its OK" no_boxes
e2e_wait_ready "$main"
e2e_click "$main" $stopX $buttonY
e2e_wait_for_line TARVOKE.DAT 'Ort/City Bereich'
e2e_click "$main" $exitX $buttonY
e2e_expect_exit "$E2E_PID" 0
e2e_stop_window_manager
e2e_note "passed"
