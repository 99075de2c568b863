#!/bin/bash
# The real screen under Xvfb: the probe's controls turn clicks and keys into the core's messages,
# a disabled control and the owner of a modal window take no input, the window manager's close
# ends the program with exit code 0. Keeps screenshots of the probe and of the program's windows.
#
# usage: fltk_probe_test.sh PROBE WMCLOSE OUTPUT_FOLDER

source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_require_tools xwininfo
e2e_run_under_xvfb "$0" "$@"

probe=$1
wmclose=$2
out=$3
log=$out/fltk_probe.out
mkdir -p "$out"

# Where the probe made control ID: "left top width height" in its frame.
place() {
  awk -v id="$1" '$1 == "PLACE" && $2 == id { print $3, $4, $5, $6; exit }' "$log"
}

# Clicks the middle of control ID in WINDOW.
click_control() {
  local window=$1 id=$2 left top width height
  read -r left top width height < <(place "$id")
  [[ -n $height ]] || e2e_fail "the probe reported no control $id"
  e2e_click "$window" $((left + width / 2)) $((top + height / 2))
}

# ---- every control kind
e2e_start "$log" "$probe"
e2e_wait_for_line "$log" '^READY$'
dialog=$(e2e_find_window '^Probe$')
details=$(e2e_find_window '^Probe Container$')
[[ $(e2e_title "$dialog") == Probe ]] || e2e_fail "the dialog's title reads '$(e2e_title "$dialog")'"

# Push buttons, with text and with a picture, give their command.
click_control "$dialog" 902
e2e_wait_for_line "$log" '^COMMAND 902$'
click_control "$dialog" 101
e2e_wait_for_line "$log" '^COMMAND 101$'

# A click on the second item of the list selects it (items are about 15 pixels high), so does
# the Down key the third; Enter in the list is the list's own.
read -r left top width height < <(place 903)
e2e_click "$dialog" $((left + 20)) $((top + 24))
e2e_wait_for_line "$log" '^SELECT 903 1$'
e2e_key "$dialog" Down
e2e_wait_for_line "$log" '^SELECT 903 2$'
e2e_key "$dialog" Return
e2e_wait_for_line "$log" '^ENTER 903$'

# A disabled button gives nothing: the next click's command comes alone.
click_control "$dialog" 907
click_control "$dialog" 902
e2e_wait_for_line "$log" '^COMMAND 902$' 2
e2e_expect_no_line "$log" '^COMMAND 907$'

# The core toggles a check box, on a click and on its mnemonic (Alt+C for "~Check").
click_control "$dialog" 905
e2e_wait_for_line "$log" '^CHECK 905 1$'
e2e_key "$dialog" alt+c
e2e_wait_for_line "$log" '^CHECK 905 0$'

# The spin field takes digits up to its limit of three; Up and the down arrow step it.
read -r left top width height < <(place 906)
e2e_click "$dialog" $((left + 10)) $((top + height / 2))
e2e_key "$dialog" End
e2e_type "$dialog" 7x34
e2e_wait_for_line "$log" '^TEXT 906 573$'
e2e_expect_no_line "$log" '^TEXT 906 .*[^0-9]'
e2e_expect_no_line "$log" '^TEXT 906 [0-9]{4}'
e2e_key "$dialog" Up
e2e_wait_for_line "$log" '^TEXT 906 574$'
e2e_click "$dialog" $((left + width - 6)) $((top + height * 3 / 4))
e2e_wait_for_line "$log" '^TEXT 906 573$' 2

# Enter in the spin field presses the default button; Escape gives the cancel command.
e2e_key "$dialog" Return
e2e_wait_for_line "$log" '^COMMAND 901$'
e2e_key "$dialog" Escape
e2e_wait_for_line "$log" '^COMMAND 2$'

# A click on the second row of the details view selects it (frame 2, heading 22, rows 18).
e2e_click "$details" 40 $((2 + 22 + 18 + 9))
e2e_wait_for_line "$log" '^ROW 951 1$'

# True when WINDOW_A stands above WINDOW_B (without a window manager, the frames are the root's
# children, listed top first).
stands_above() {
  local order
  order=$(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }')
  [[ $(grep -nx "$(printf '0x%x' "$1")" <<<"$order" | cut -d: -f1) -lt \
    $(grep -nx "$(printf '0x%x' "$2")" <<<"$order" | cut -d: -f1) ]]
}

# A message box is modal: its owner takes neither clicks nor keys until it is answered, and the
# timer messages keep coming meanwhile. A click on the owner brings the box to the front.
click_control "$dialog" 908
e2e_wait_for_line "$log" '^COMMAND 908$'
box=$(e2e_find_window '^Probe Message$')
e2e_wait_for_line "$log" '^TICK 3$'
e2e_move "$box" 470 250
e2e_screenshot "$out/fltk_probe.png"
xdotool windowraise "$dialog"
e2e_wait_until "the dialog raised over its message box" stands_above "$dialog" "$box"
click_control "$dialog" 902
e2e_wait_until "the message box back over the waiting dialog after a click" \
  stands_above "$box" "$dialog"
e2e_key "$dialog" Escape
click_control "$box" 1
e2e_wait_for_line "$log" '^MESSAGEBOX 1$'
e2e_wait_window_gone '^Probe Message$'
click_control "$dialog" 902
e2e_wait_for_line "$log" '^COMMAND 902$' 3
(($(grep -c '^COMMAND 902$' "$log") == 3)) || e2e_fail "the owner of the message box took a click"
(($(grep -c '^COMMAND 2$' "$log") == 1)) || e2e_fail "the owner of the message box took a key"

# The window manager's close ends the program.
e2e_wm_close "$wmclose" "$dialog"
e2e_wait_for_line "$log" '^CLOSE 900$'
e2e_expect_exit "$E2E_PID" 0

# ---- the program's own windows, to look at
e2e_start "$out/fltk_program_windows.out" "$probe" program
main=$(e2e_find_window '^Tarvolo 2\.0')
e2e_find_window '^Detail Modus$' >/dev/null
[[ $(e2e_title "$main") == 'Tarvolo 2.0 [0.48 DM]' ]] ||
  e2e_fail "the main window's title reads '$(e2e_title "$main")'"
sleep 0.3
e2e_screenshot "$out/fltk_program_windows.png"
e2e_wm_close "$wmclose" "$main"
e2e_expect_exit "$E2E_PID" 0

echo "PASS: screenshots in $out/fltk_probe.png and $out/fltk_program_windows.png"
