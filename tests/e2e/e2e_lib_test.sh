#!/bin/bash
# The end-to-end library itself, each case a script of its own that sources it:
#   1. a failing step stops the test at once with one FAIL line and exit code 1, also from inside
#      $(...), <(...) or a pipe, and the program the test started is ended;
#   2. e2e_wait_idle accepts a sleeping process, and not one that wakes 100 times a second (in a
#      thread of its own), nor one that spins, nor one that has ended;
#   3. e2e_start_window_manager returns once the manager maps windows, also one that maps only when
#      woken (as openbox in its first moments), and leaves the desktop as it found it: no client,
#      nothing active, the focus in no client; a manager that never maps fails the start with one
#      message and its output.
# Usage: e2e_lib_test.sh WAKER WMCLOSE OUTDIR, with E2E_LAZYWM naming the lazywm helper
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_require_tools xprop openbox icewm
e2e_run_under_xvfb "$0" "$@"

waker=$1
lazywm=${E2E_LAZYWM:?E2E_LAZYWM names the lazywm helper}
out=$3
lib=$E2E_LIB_DIR/e2e_lib.sh
mkdir -p "$out"
cd "$(mktemp -d)" || e2e_fail "no folder to work in"

# A winstate that cannot read, and one that answers nonsense.
printf '#!/bin/sh\necho "winstate: cannot open the display" >&2\nexit 1\n' >broken-winstate
printf '#!/bin/sh\necho "what window?"\n' >confused-winstate
chmod +x broken-winstate confused-winstate

# Runs SCRIPT in a shell of its own that sources the library, with E2E_TIMEOUT=TIMEOUT and no
# picture of the screen at its failures; its standard error goes to $case.err, its exit code to
# $status.   run_case CASE TIMEOUT SCRIPT
run_case() {
  local name=$1 timeout=$2 script=$3
  status=0
  E2E_TIMEOUT=$timeout E2E_OUT= bash -c "source '$lib'; $script" 2>"$out/$name.err" || status=$?
}

# Splits a row of a table of cases at " # " into the array "field" ("-" for an empty one).
split_row() {
  local row=$1
  field=()
  while [[ $row == *' # '* ]]; do
    field+=("${row%% # *}")
    row=${row#* # }
  done
  field+=("$row")
  local i
  for i in "${!field[@]}"; do
    [[ ${field[i]} != - ]] || field[i]=
  done
}

# The FAIL lines of a case.
fail_lines() { grep '^FAIL' "$out/$1.err"; }

process_gone() { [[ ! -e /proc/$1 || $(cut -d ' ' -f 3 "/proc/$1/stat" 2>/dev/null) == Z ]]; }

# --- 1. a failure stops the test at once
#   case # the failing step (a program runs beside it) # the one FAIL line
failures=(
  "wait ready # E2E_WINSTATE=./broken-winstate e2e_wait_ready 4242 # winstate could not read window 4242: winstate: cannot open the display"
  "wait hidden # E2E_WINSTATE=./broken-winstate e2e_wait_hidden 4242 # winstate could not read window 4242: winstate: cannot open the display"
  "nonsense # E2E_WINSTATE=./confused-winstate e2e_wait_ready 4242 # winstate gave no state of window 4242: what window?"
  "title # title=\$(e2e_title 4242) # cannot read the title of window 4242"
  "command substitution # x=\$(e2e_fail 'inside \$(...)') # inside \$(...)"
  "process substitution # read -r x < <(e2e_fail 'inside <(...)') # inside <(...)"
  "pipe # e2e_fail 'left of a pipe' | cat # left of a pipe"
)
for failure in "${failures[@]}"; do
  split_row "$failure"
  name=${field[0]} step=${field[1]} message=${field[2]}
  e2e_note "a failure stops the test: $name"
  run_case "stop-${name// /-}" 30 "e2e_start /dev/null sleep 1000; echo \$E2E_PID >program.pid
    $step
    echo 'went on after the failure' >&2"
  err=$out/stop-${name// /-}.err
  ((status == 1)) || e2e_fail "$name: exit code $status, not 1: $(cat "$err")"
  [[ $(fail_lines "stop-${name// /-}") == "FAIL: $message" ]] ||
    e2e_fail "$name: not one FAIL line '$message': $(cat "$err")"
  ! grep -q 'went on' "$err" || e2e_fail "$name: the test went on after the failure"
  e2e_wait_until "$name: the test's program ended" process_gone "$(<program.pid)"
done

# --- 2. idle: a sleeping process is; one that wakes often, spins or has ended is not
#   case # the process # the FAIL line, none for an idle process
processes=(
  "sleeping # sleep 1000 # -"
  "waking in a thread # $waker 100 # FAIL: process [0-9]+ is not idle after 3s: in its last second it woke [0-9]+ times \(at most 3\)"
  "spinning # bash -c 'while :; do :; done' # FAIL: process [0-9]+ is not idle after 3s: .* and ran [0-9]+ ms \(at most 50\)"
  "ended # true # FAIL: process [0-9]+ has ended"
)
for process in "${processes[@]}"; do
  split_row "$process"
  name=${field[0]} command=${field[1]} message=${field[2]}
  e2e_note "idle: $name"
  # The process is the test's program: a failure ends it.
  run_case "idle-${name// /-}" 3 "e2e_start /dev/null $command
    [[ '$name' != ended ]] || wait \$E2E_PID
    e2e_wait_idle \$E2E_PID
    kill \$E2E_PID"
  err=$out/idle-${name// /-}.err
  if [[ -z $message ]]; then
    ((status == 0)) && ! fail_lines "idle-${name// /-}" >/dev/null ||
      e2e_fail "$name: not idle: $(cat "$err")"
  else
    ((status == 1)) && [[ $(fail_lines "idle-${name// /-}") =~ ^$message ]] ||
      e2e_fail "$name: not /$message/ (exit code $status): $(cat "$err")"
  fi
done

# --- 3. the window manager: started once it maps windows, the desktop left as it was
desktop_untouched() {
  local clients active focus
  clients=$(xprop -root _NET_CLIENT_LIST 2>/dev/null)
  [[ $clients != *0x* ]] ||
    e2e_fail "$1: the window manager keeps a client: $clients"
  active=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null)
  [[ $active == *'not found'* || $active == *'# 0x0' ]] ||
    e2e_fail "$1: a window is active: $active"
  focus=$(xdotool getwindowfocus 2>/dev/null)
  [[ -z $focus ]] || ! xprop -id "$focus" WM_STATE 2>/dev/null | grep -q 'window state' ||
    e2e_fail "$1: the focus is in client $focus"
  ! xprop -root _TARVOLO_E2E_WAKE 2>/dev/null | grep -q '=' ||
    e2e_fail "$1: the root window keeps the helper's property"
}

#   case # manager # E2E_WM_SLOWDOWN
managers=(
  "openbox # openbox # -"
  "openbox on a slow desktop # openbox # 5"
  "icewm # icewm # -"
  "a manager that maps once woken # $lazywm woken # -"
)
for manager in "${managers[@]}"; do
  split_row "$manager"
  name=${field[0]} command=${field[1]} slowdown=${field[2]}
  e2e_note "window manager: $name"
  # The lazy manager is a program with an argument: a script of its own stands for it.
  if [[ $command == *' '* ]]; then
    printf '#!/bin/sh\nexec %s\n' "$command" >lazy-manager
    chmod +x lazy-manager
    command=$PWD/lazy-manager
  fi
  run_case "wm-${name// /-}" 10 "E2E_WM_SLOWDOWN='$slowdown' \
    e2e_start_window_manager '$out/wm-${name// /-}.out' '$command'
    echo \$E2E_WM_PID >manager.pid"
  ((status == 0)) || e2e_fail "$name: $(cat "$out/wm-${name// /-}.err")"
  desktop_untouched "$name"
  kill "$(<manager.pid)"
  e2e_wait_until "$name: the manager ended" process_gone "$(<manager.pid)"
  xprop -root -remove _NET_SUPPORTING_WM_CHECK
done

e2e_note "window manager: one that never maps"
printf '#!/bin/sh\nexec %s never\n' "$lazywm" >stuck-manager
chmod +x stuck-manager
run_case wm-stuck 3 "e2e_start_window_manager '$out/wm-stuck.out' '$PWD/stuck-manager'"
((status == 1)) || e2e_fail "a manager that never maps: exit code $status"
[[ $(fail_lines wm-stuck) == 'FAIL: wmready: the window manager did not map a window within '*'s: it is not viewable, not framed, WM_STATE Withdrawn; the output of '*'stuck-manager:' ]] ||
  e2e_fail "a manager that never maps: $(cat "$out/wm-stuck.err")"
grep -q '^lazywm: has taken the screen; maps windows never$' "$out/wm-stuck.err" ||
  e2e_fail "a manager that never maps: no output of the manager: $(cat "$out/wm-stuck.err")"
e2e_note "passed"
