#!/bin/bash
# The real program under icewm, a window manager that follows the Motif hints (openbox keeps a
# minimise button on every window whatever it is told): what the window manager offers for each
# window follows the window's frame flags.
#   - Setup, product information and a message box: no minimise, no sizing;
#   - the main window: minimise, no sizing; the call-log window, a standard frame: both.
# Usage: tarvolo_wm_actions_test.sh TARVOLO WMCLOSE OUTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_require_tools xprop
e2e_run_under_xvfb "$0" "$@"

tarvolo=$1
wmclose=$2
out=$3
mkdir -p "$out"

# The window manager's offer for WINDOW, once it has made one:
#   expect_actions WINDOW MINIMISE SIZING   (yes|no each)
expect_actions() {
  local window=$1 minimise=$2 sizing=$3 name actions offered deadline=$((SECONDS + E2E_TIMEOUT))
  name=$(e2e_title "$window")
  until actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS) && [[ $actions == *ACTION_MOVE* ]]; do
    ((SECONDS < deadline)) || e2e_fail "$name: the window manager offers nothing: $actions"
    sleep 0.05
  done
  offered=$([[ $actions == *_NET_WM_ACTION_MINIMIZE* ]] && echo yes || echo no)
  [[ $offered == "$minimise" ]] || e2e_fail "$name: minimise offered: $offered ($actions)"
  offered=$([[ $actions == *_NET_WM_ACTION_RESIZE* ]] && echo yes || echo no)
  [[ $offered == "$sizing" ]] || e2e_fail "$name: sizing offered: $offered ($actions)"
}

# Opens the window of BUTTON, checks the offer and closes it as the window manager would.
#   check_owned BUTTONX TITLE-REGEX MINIMISE SIZING
check_owned() {
  local button=$1 title=$2 window
  e2e_click "$main" "$button" $buttonY
  window=$(e2e_find_window "$title") || exit 1
  expect_actions "$window" "$3" "$4"
  e2e_wm_close "$wmclose" "$window"
  e2e_wait_window_gone "$title"
}

e2e_start_window_manager "$out/tarvolo-wm-icewm.out" icewm
cd "$(mktemp -d)"
# The call log on, and a folder where the log should be: Stop then shows the log's error box.
printf '\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\1\0\0\0' > TARVOKE.INI
mkdir TARVOKE.DAT
e2e_start "$out/tarvolo-wm-icewm-program.out" "$tarvolo"
main=$(e2e_find_window '^Tarvolo 2\.0') || exit 1
expect_actions "$main" yes no

check_owned $setupX '^Setup$' no no
check_owned $infoX '^Produkt Information$' no no
check_owned $logX '^Detail Modus$' yes yes

e2e_click "$main" $startX $buttonY
e2e_click "$main" $stopX $buttonY
box=$(e2e_find_other_window "$main" '^Tarvolo 2\.0') || exit 1  # the log's error box
expect_actions "$box" no no
e2e_screenshot "$out/tarvolo-wm-icewm.png"
e2e_wm_close "$wmclose" "$box"

e2e_click "$main" $exitX $buttonY
e2e_expect_exit "$E2E_PID" 0
e2e_stop_window_manager
e2e_note "passed"
