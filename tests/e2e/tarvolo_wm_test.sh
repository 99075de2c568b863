#!/bin/bash
# The real program under a real window manager (openbox) in Xvfb, pinned to Friday 14 March 1997
# 10:15:30 with the clock running five times as fast, an alarm box after one minute of a call (12
# seconds) and the call log on. A first run, before any call:
#   - the main window opens beside the pointer, with the program's class and icon;
#   - Setup belongs to the main window, and a minimised Setup comes back with it, with the focus.
# A second run, with the focus where a fresh start puts it:
#   - two Enters start a call and leave it running;
#   - the alarm box, the call-log window and product information belong to the main window;
#   - a minimised call-log window comes back with the main window, with the focus;
#   - Setup's OK under the alarm box takes Setup off the screen at once;
#   - the call runs on through all of it, and Stop logs it.
# Belonging means transient for the main window and modal, and no minimise and no sizing offered
# where the window's flags have none.
# openbox keeps a minimise button on every window whatever it is told, and minimises a transient
# window together with its owner instead: the test reads the hints the program gives with xprop,
# and what the window manager makes of them where it follows them.
# Usage: tarvolo_wm_test.sh TARVOLO WMCLOSE OUTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_require_tools xprop openbox od
e2e_run_under_xvfb "$0" "$@"

tarvolo=$1
wmclose=$2
out=$3
pinned='@1997-03-14 10:15:30 x5'
mkdir -p "$out"

# A check box and OK inside Setup.
setupToneX=30 setupToneY=72 setupOkX=45 setupOkY=204

hexdump() { od -An -tx1 -v "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

title_is() { [[ $(e2e_title "$main") == "$1" ]]; }

# The shown windows titled like the main window, other than the main window: message boxes.
boxes() { e2e_other_windows "$main" '^Tarvolo 2\.0'; }
no_boxes() { ! boxes >/dev/null; }

# Checks what the program tells the window manager of a frame, and what the window manager makes
# of the sizing:   expect_frame WINDOW normal|dialog OWNER|none MINIMISE SIZING (yes|no each)
expect_frame() {
  local window=$1 kind=$2 owner=$3 minimise=$4 sizing=$5 name owned hints actions
  name=$(e2e_title "$window")
  [[ $(xprop -id "$window" WM_CLASS) == *'"tarvolo", "Tarvolo"' ]] ||
    e2e_fail "$name: $(xprop -id "$window" WM_CLASS)"
  xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || e2e_fail "$name has no icon"
  xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q "_NET_WM_WINDOW_TYPE_${kind^^}\$" ||
    e2e_fail "$name: $(xprop -id "$window" _NET_WM_WINDOW_TYPE), not $kind"
  owned=$(xprop -id "$window" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
  if [[ $owner == none ]]; then
    [[ -z $owned ]] || e2e_fail "$name is transient for $owned"
  else
    [[ -n $owned ]] && ((owned == owner)) || e2e_fail "$name is not transient for its owner"
  fi
  # Motif hints: flags, functions (2 resize, 8 minimise), decorations (32 minimise button).
  read -r -a hints < <(xprop -id "$window" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
  [[ $(((hints[1] & 8) && (hints[2] & 32) ? 1 : 0)) == $([[ $minimise == yes ]] && echo 1 || echo 0) ]] ||
    e2e_fail "$name: minimise should be $minimise (Motif hints ${hints[*]})"
  [[ $(((hints[1] & 2) ? 1 : 0)) == $([[ $sizing == yes ]] && echo 1 || echo 0) ]] ||
    e2e_fail "$name: sizing should be $sizing (Motif hints ${hints[*]})"
  actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
  [[ ($actions == *_NET_WM_ACTION_RESIZE* && $sizing == yes) ||
    ($actions != *_NET_WM_ACTION_RESIZE* && $sizing == no) ]] ||
    e2e_fail "$name: the window manager's actions do not follow the sizing: $actions"
}

expect_modal() {
  xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL ||
    e2e_fail "$(e2e_title "$1") is not marked modal"
}

# Asks the window manager to minimise WINDOW (as its button would), then brings the main window
# back (as a task bar would): WINDOW comes back with the focus. A transient window may go down
# with the main window, never alone.
minimise_and_come_back() {
  local window=$1 name
  name=$(e2e_title "$window")
  xdotool windowminimize "$window"
  e2e_wait_wm_state "$window" Iconic
  [[ $(e2e_wm_state "$main") == Iconic ]] || e2e_fail "$name went down without the main window"
  xdotool windowactivate "$main"
  e2e_wait_wm_state "$window" Normal
  e2e_wait_wm_state "$main" Normal
  e2e_wait_focus "$window"
}

e2e_start_window_manager "$out/tarvolo-wm-openbox.out"
cd "$(mktemp -d)"
printf '\1\0\0\0\0\0\0\0\1\0\0\0\0\0\0\0\1\0\0\0' > TARVOKE.INI

# The first run: the main window and Setup, before any call (the alarm comes a minute into one).
xdotool mousemove 500 400
e2e_start_at "$pinned" "$out/tarvolo-wm-setup.out" "$tarvolo"
main=$(e2e_find_window '^Tarvolo 2\.0') || exit 1

# --- the main window: 49 pixels right of and 142 above the pointer (its template's offset)
e2e_note "the main window"
e2e_wait_focus "$main"
position=$(xwininfo -id "$main" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }')
[[ $position == '549 94' ]] || e2e_fail "the main window stands at $position, not beside the pointer"
expect_frame "$main" normal none yes no

# --- Setup: owned, modal, no minimise; a minimise request does not lose it
e2e_note "Setup"
e2e_click "$main" $setupX $buttonY
setup=$(e2e_find_window '^Setup$') || exit 1
expect_frame "$setup" dialog "$main" no no
expect_modal "$setup"
e2e_wait_focus "$setup"
e2e_click "$main" $setupX $buttonY "$setup"  # the waiting main window hands the click to Setup
e2e_wait_focus "$setup"
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')  # bottom first
[[ " $stacking " == *" $(printf '0x%x' "$main") "*"$(printf '0x%x' "$setup") "* ]] ||
  e2e_fail "the main window stands above Setup: $stacking"
minimise_and_come_back "$setup"
e2e_wm_close "$wmclose" "$setup"
e2e_wait_window_gone '^Setup$'
e2e_wm_close "$wmclose" "$main"
e2e_expect_exit "$E2E_PID" 0

# The second run: a call, with the focus where a fresh start puts it.
e2e_start_at "$pinned" "$out/tarvolo-wm.out" "$tarvolo"
main=$(e2e_find_window '^Tarvolo 2\.0') || exit 1

# --- two Enters: the first starts the call, the second finds Start disabled and does nothing,
# also after a click beside the controls
e2e_note "two Enters"
e2e_key "$main" Return
e2e_wait_until "a call started by Enter" title_is 'Tarvolo 2.0 [0.12 DM]'
e2e_key "$main" Return
e2e_click "$main" 346 3
e2e_key "$main" Return

# --- the alarm box opens over Setup a minute into the call; Setup's OK takes Setup away at once
e2e_note "the alarm box over Setup"
e2e_click "$main" $setupX $buttonY
setup=$(e2e_find_window '^Setup$') || exit 1
# The program takes its input in order: the Enters came before the click that opened Setup.
[[ ! -e TARVOKE.DAT ]] || e2e_fail "a second Enter ended the call: $(cat TARVOKE.DAT)"
E2E_TIMEOUT=20 e2e_wait_until "the alarm box a minute into the call" boxes >/dev/null
box=$(boxes | head -n 1)
expect_frame "$box" dialog "$main" no no
expect_modal "$box"
e2e_screenshot "$out/tarvolo-wm-alarm.png"
e2e_click "$setup" $setupToneX $setupToneY "$box"
e2e_click "$setup" $setupOkX $setupOkY
e2e_wait_window_gone '^Setup$' 1
[[ $(e2e_wm_state "$box") == Normal ]] || e2e_fail "the alarm box went with Setup"
read -r boxWidth boxHeight < <(xwininfo -id "$box" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
e2e_click "$box" $((boxWidth / 2)) $((boxHeight - 30))
e2e_wait_until "the alarm box gone after its OK" no_boxes
e2e_wait_focus "$main"

# --- the call-log window: owned and modal, yet a standard frame that may be minimised and sized
e2e_note "the call-log window"
e2e_click "$main" $logX $buttonY
log=$(e2e_find_window '^Detail Modus$') || exit 1
expect_frame "$log" normal "$main" yes yes
expect_modal "$log"
minimise_and_come_back "$log"
e2e_wm_close "$wmclose" "$log"
e2e_wait_window_gone '^Detail Modus$'
e2e_wait_focus "$main"

# --- product information: owned, modal, no minimise; Enter is its OK
e2e_note "product information"
e2e_click "$main" $infoX $buttonY
info=$(e2e_find_window '^Produkt Information$') || exit 1
expect_frame "$info" dialog "$main" no no
expect_modal "$info"
e2e_key "$info" Return
e2e_wait_window_gone '^Produkt Information$'

# --- the call ran on through all of it: Stop logs it, Exit saves Setup's change
e2e_note "the call ran on through all of it"
e2e_wait_focus "$main"
e2e_click "$main" $stopX $buttonY
e2e_wait_for_line TARVOKE.DAT 'Ort/City Bereich'
line=$(tr -d '\r' < TARVOKE.DAT)
[[ $(wc -l < TARVOKE.DAT) -eq 1 && $line =~ ^14\.03\.1997,10:1[5-9]:[0-9]{2},[0-9:]+,([0-9]+), ]] ||
  e2e_fail "call log: $line"
((BASH_REMATCH[1] >= 60)) || e2e_fail "the call ran only ${BASH_REMATCH[1]} seconds: $line"
e2e_click "$main" $exitX $buttonY
e2e_expect_exit "$E2E_PID" 0
[[ $(hexdump TARVOKE.INI) == '01 00 00 00 00 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00' ]] ||
  e2e_fail "profile after Setup: $(hexdump TARVOKE.INI)"
e2e_stop_window_manager
e2e_note "passed: $line"
