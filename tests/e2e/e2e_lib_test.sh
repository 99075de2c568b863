#!/bin/bash
# The end-to-end library itself, each case a script of its own that sources it:
#   1. a failing step stops the test at once with one FAIL line and exit code 1, also from inside
#      $(...), <(...) or a pipe, and the program the test started is ended;
#   2. e2e_wait_idle accepts a sleeping process, and not one that wakes 100 times a second (in a
#      thread of its own), nor one that spins, nor one that has ended;
#   3. e2e_start_window_manager returns once the manager maps windows, also one that maps only when
#      woken (as openbox in its first moments), and leaves the desktop as it found it: no client,
#      nothing active, the focus in no client; a manager that never maps fails the start with one
#      message and its output;
#   4. a program that ends before its window shows, or never could start, fails the wait for the
#      window at once with what it or its launcher printed, also under a file-size limit that the
#      message outgrows, and as another user with the program in a folder closed to that user;
#   5. a sanitizer report fails the test after its run, though the test saw nothing wrong: from a
#      program started as usual, as another user, and under a file-size limit (in the sanitizer
#      build a real report of E2E_SANITIZER_FAULT; else a stand-in that writes one as the
#      sanitizer does).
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
# $status (124 when it still ran after CUT seconds, if given).   run_case CASE TIMEOUT SCRIPT [CUT]
run_case() {
  local name=$1 timeout=$2 script=$3 cut=()
  [[ -z ${4:-} ]] || cut=(timeout "$4")
  status=0
  E2E_TIMEOUT=$timeout E2E_OUT= "${cut[@]}" bash -c "source '$lib'; $script" 2>"$out/$name.err" ||
    status=$?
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

# --- 4. a program that ends before its window shows
# A program in a folder closed to every other user (mktemp's mode), which says who runs it.
closed=$(mktemp -d)
printf '#!/bin/sh\necho "a message longer than ten bytes, from $(id -un)" >&2\nexit 3\n' \
  >"$closed/early-end"
chmod +x "$closed/early-end"
me=$(id -un)
other=$me
((EUID != 0)) || other=nobody
#   case # how the program starts # what the FAIL line says it printed (a pattern)
early=(
  "ends # e2e_start out.txt $closed/early-end # a message longer than ten bytes, from $me"
  "ends under a file-size limit # e2e_start --file-size-limit=10 out.txt $closed/early-end # a message longer than ten bytes, from $me"
  "never could start # e2e_start out.txt ./no-such-program # .*no-such-program: No such file or directory"
  "as another user # e2e_start_as_user --file-size-limit=10 out.txt $closed/early-end # a message longer than ten bytes, from $other"
)
for case in "${early[@]}"; do
  split_row "$case"
  name=${field[0]} start=${field[1]} printed=${field[2]}
  e2e_note "a program that ends before its window: $name"
  # A wait for the window until its time is up would be cut after 20 s.
  run_case "early-${name// /-}" 1000 "cd \$(mktemp -d -p .) || exit 2
    $start
    window=\$(e2e_find_window '^Never\$')" 20
  err=$out/early-${name// /-}.err
  ((status == 1)) || e2e_fail "$name: exit code $status, not 1: $(cat "$err")"
  [[ $(fail_lines "early-${name// /-}") =~ ^'FAIL: the program (process '[0-9]+') ended before a window titled /^Never$/ showed; it printed: '$printed$ ]] ||
    e2e_fail "$name: not a FAIL line with '$printed': $(cat "$err")"
done

# --- 5. a sanitizer report fails the test
if [[ -n ${E2E_SANITIZER_FAULT:-} ]]; then
  reporter=$E2E_SANITIZER_FAULT report='ERROR: AddressSanitizer: heap-buffer-overflow'
  reporterFrame='in readPastTheEnd'
else
  # Writes a report where the sanitizer would: the file that log_path names, with the process id
  # after it, or standard error.
  reporter=$PWD/stand-in-reporter report='ERROR: AddressSanitizer: stand-in report'
  reporterFrame='in standIn'
  printf '%s\n' '#!/bin/bash' 'path=${ASAN_OPTIONS##*log_path=}' 'path=${path%%:*}' \
    'message="==$$==ERROR: AddressSanitizer: stand-in report"$'"'"'\n    #0 0x1 in standIn'"'" \
    'if [[ $path == stderr ]]; then echo "$message" >&2; else echo "$message" >"$path.$$"; fi' \
    >"$reporter"
  chmod +x "$reporter"
fi
#   case # how the program starts
reporting=(
  "as usual # e2e_start out.txt $reporter"
  "as another user # e2e_start_as_user out.txt $reporter"
  "under a file-size limit # e2e_start_as_user --file-size-limit=10 out.txt $reporter"
)
for case in "${reporting[@]}"; do
  split_row "$case"
  name=${field[0]} start=${field[1]}
  e2e_note "a sanitizer report fails the test: $name"
  # An end-to-end test of its own, under an Xvfb of its own, that waits for the program and
  # passes.
  printf '%s\n' "source '$lib'" 'e2e_run_under_xvfb "$0"' 'cd "$(mktemp -d)" || exit 2' "$start" \
    'while e2e_running "$E2E_PID"; do sleep 0.05; done' 'sleep 0.5' >reporting-test.sh
  status=0
  env -u E2E_INSIDE_XVFB E2E_OUT= bash reporting-test.sh 2>"$out/report-${name// /-}.err" ||
    status=$?
  err=$out/report-${name// /-}.err
  ((status == 1)) || e2e_fail "$name: exit code $status, not 1: $(cat "$err")"
  grep -q '^FAIL: a sanitizer report, in report\.' "$err" && grep -qF "$report" "$err" &&
    grep -qF "$reporterFrame" "$err" || e2e_fail "$name: no report of the fault: $(cat "$err")"
done
e2e_note "passed"
