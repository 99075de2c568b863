# Shared by the end-to-end tests: a virtual display, windows found by title, clicks, keys, the
# window manager's close, screenshots, a pinned date. Source it from a bash test script:
#
#   source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
#   e2e_require_tools
#   e2e_run_under_xvfb "$0" "$@"      # runs the script again inside its own Xvfb; returns there
#   e2e_start out.txt ./program       # in the background; sets E2E_PID
#   win=$(e2e_find_window '^Title')
#   e2e_click "$win" 40 60
#   e2e_wait_for_line out.txt '^COMMAND 901$'
#   e2e_wm_close "$WMCLOSE" "$win"
#   e2e_expect_exit "$E2E_PID" 0
#
# Every function that checks something fails the test through e2e_fail: one message, exit code 1,
# and the test ends there, also when the check runs inside $(...).
# Without a window manager every window opens where the program puts it, and keys go to the
# window under the pointer: e2e_key moves the pointer into the window first. A test that wants a
# real window manager starts one on its display with e2e_start_window_manager.
#
# A click or a key goes out only once its window is ready for it (e2e_wait_ready): shown, at its
# final place and size, and under a window manager active. Window managers animate a window that
# is restored or mapped, and a click into a frame still growing lands on the desktop.

E2E_SCREEN=${E2E_SCREEN:-1024x768x24}
E2E_TIMEOUT=${E2E_TIMEOUT:-10}  # seconds to wait for a window, a line, a process
E2E_LIBFAKETIME=${E2E_LIBFAKETIME:-/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1}

# The centres of the real program's buttons, inside its main window.
startX=35 stopX=91 logX=147 setupX=203 infoX=259 exitX=315 buttonY=134

E2E_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# A failure stops the whole test at once, also from inside $(...), <(...) or a pipe (a subshell,
# whose exit alone would leave the test running on): the subshell says what failed, and the
# test's own shell stops the program and the window manager and ends.
e2e_fail() {
  echo "FAIL: $*" >&2
  e2e_describe_screen >&2
  if ((BASHPID != $$)); then
    kill -USR1 $$
    exit 1
  fi
  e2e_end_test
}

e2e_end_test() {
  if [[ -n ${E2E_PID:-} ]] && kill -0 "$E2E_PID" 2>/dev/null; then
    kill "$E2E_PID" 2>/dev/null
  fi
  e2e_stop_window_manager
  exit 1
}
trap e2e_end_test USR1

# What was on the screen when a test failed: the windows shown, and where the focus was; or why
# the display does not answer.
e2e_describe_screen() {
  [[ -n ${DISPLAY:-} ]] || return 0
  local window refused lock=/tmp/.X${DISPLAY#:}-lock server
  if ! refused=$(xdpyinfo 2>&1 >/dev/null); then
    echo "screen: the display $DISPLAY does not answer: ${refused//$'\n'/ }"
    if server=$(tr -d ' ' 2>/dev/null <"$lock") && [[ -n $server ]]; then
      echo "screen: its server, process $server, $(kill -0 "$server" 2>/dev/null && echo runs ||
        echo "has ended")"
    else
      echo "screen: no server holds the display (no $lock)"
    fi
    return 0
  fi
  echo "screen: the focus on window $(printf '0x%x' "$(xdotool getwindowfocus 2>/dev/null)")"
  xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# /screen: the active window /p'
  for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    echo "screen: shown $(printf '0x%x' "$window") \"$(xdotool getwindowname "$window" 2>/dev/null)\""
  done
  # E2E_OUT, the test's output folder (the test build sets it), keeps a picture of the screen.
  if [[ -n ${E2E_OUT:-} ]] && mkdir -p "$E2E_OUT" && import -window root "$E2E_OUT/failure.png"; then
    echo "screen: as it was in $E2E_OUT/failure.png"
  fi
}

e2e_note() {
  echo "e2e: $*" >&2
}

# The tools every end-to-end test needs (Debian: xvfb xauth xdotool imagemagick).
e2e_require_tools() {
  local tool
  for tool in xvfb-run xauth xdotool import "$@"; do
    command -v "$tool" >/dev/null || e2e_fail "the end-to-end tests need $tool"
  done
}

# Runs the calling script again under a fresh Xvfb and exits with its exit code; inside that run
# it returns at once. Call it as: e2e_run_under_xvfb "$0" "$@"
e2e_run_under_xvfb() {
  if [[ -n ${E2E_INSIDE_XVFB:-} ]]; then
    return 0
  fi
  local script=$1
  shift
  # Tests that run side by side look for a free display from different numbers (xvfb-run -a
  # moves on to the next number when a server fails to start). -noreset: by default the server
  # starts afresh when its last client leaves, and a client that connects in that moment (the
  # window manager while the test polls for it, the next program after one ends) is refused.
  local status=0
  e2e_collect_sanitizer_reports
  E2E_INSIDE_XVFB=1 xvfb-run -n $((100 + RANDOM % 400)) -a -s "-noreset -screen 0 $E2E_SCREEN" \
    bash "$script" "$@" || status=$?
  e2e_check_sanitizer_reports || status=1
  exit "$status"
}

# A program of a sanitizer build reports into a file of its own in E2E_SANITIZER_DIR, a folder
# that every user the test runs programs as may write, and the test fails on any report after
# its run: a report does not always change an exit code that the test checks (an error report
# ends a program with 1, as the loss of the X server does), nor reach an output that the test
# reads. The folder also holds the suppressions for the leaks of the font libraries, where
# "nobody" can read them: a clone in a closed folder cannot be read by that user. A program that
# is no sanitizer build reads none of this.
e2e_collect_sanitizer_reports() {
  E2E_SANITIZER_DIR=$(mktemp -d) || e2e_fail "cannot make a folder for sanitizer reports"
  cp "$E2E_LIB_DIR/lsan.supp" "$E2E_SANITIZER_DIR/" &&
    chmod 0644 "$E2E_SANITIZER_DIR/lsan.supp" && chmod 1777 "$E2E_SANITIZER_DIR" ||
    e2e_fail "cannot prepare $E2E_SANITIZER_DIR for sanitizer reports"
  local reports="log_path=$E2E_SANITIZER_DIR/report"
  export E2E_SANITIZER_DIR
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}$reports"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}$reports:print_stacktrace=1"
  export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}$reports:suppressions=$E2E_SANITIZER_DIR/lsan.supp:print_suppressions=0"
}

# Prints every report in E2E_SANITIZER_DIR under a FAIL line (and keeps it in E2E_OUT), then
# removes the folder; fails when there was one.
e2e_check_sanitizer_reports() {
  local report reported=0
  for report in "$E2E_SANITIZER_DIR"/report.*; do
    [[ -e $report ]] || continue
    reported=1
    echo "FAIL: a sanitizer report, in ${report##*/}:" >&2
    cat "$report" >&2
    if [[ -n ${E2E_OUT:-} ]] && mkdir -p "$E2E_OUT"; then
      cp "$report" "$E2E_OUT/sanitizer-${report##*/}"
    fi
  done
  rm -rf "$E2E_SANITIZER_DIR"
  ((!reported))
}

# Starts a program in the background with its standard output and error in FILE; sets E2E_PID.
# With --file-size-limit=BYTES the program runs under that limit (ulimit -f), and its output
# reaches FILE through a pipe: the limit cuts what a program writes into files, and a message cut
# by the test's own limit says nothing.
#   e2e_start [--file-size-limit=BYTES] FILE PROGRAM [ARGUMENTS...]
e2e_start() {
  local limit=
  if [[ $1 == --file-size-limit=* ]]; then
    limit=${1#*=}
    shift
  fi
  e2e_launch "$limit" "$@"
}

# Starts a program like e2e_start, with the local date and time pinned by libfaketime, e.g.
#   e2e_start_at '@1997-03-14 10:15:30 x10' FILE PROGRAM ...
# ("x10": the clock runs ten times as fast.) NO_FAKE_STAT keeps fontconfig from rescanning. A
# sanitizer build's runtime (E2E_SANITIZER_RUNTIME, which the test build sets) must come first
# among the libraries, so it is preloaded ahead of libfaketime.
e2e_start_at() {
  local when=$1 output=$2
  shift 2
  [[ -e $E2E_LIBFAKETIME ]] || e2e_fail "libfaketime is not installed ($E2E_LIBFAKETIME)"
  e2e_launch "" "$output" env \
    LD_PRELOAD="${E2E_SANITIZER_RUNTIME:+$E2E_SANITIZER_RUNTIME:}$E2E_LIBFAKETIME" \
    FAKETIME="$when" NO_FAKE_STAT=1 "$@"
}

# Runs COMMAND in the background under the file-size limit LIMIT ("" for none) with its output in
# FILE; sets E2E_PID, and what the checks that wait for it need to say what it printed.
#   e2e_launch LIMIT FILE COMMAND [ARGUMENTS...]
e2e_launch() {
  local limit=$1 output=$2 pipe
  shift 2
  E2E_OUTPUT=$output E2E_OUTPUT_READER=
  if [[ -z $limit ]]; then
    "$@" >"$output" 2>&1 &
    E2E_PID=$!
  else
    exec {pipe}> >(e2e_copy_output "$output")
    E2E_OUTPUT_READER=$!
    # A sanitizer report would go into a file of its own, which the limit cuts: it goes to the
    # pipe instead.
    env ASAN_OPTIONS="${ASAN_OPTIONS:-}:log_path=stderr" \
      UBSAN_OPTIONS="${UBSAN_OPTIONS:-}:log_path=stderr" \
      LSAN_OPTIONS="${LSAN_OPTIONS:-}:log_path=stderr" \
      prlimit --fsize="$limit" -- "$@" >&"$pipe" 2>&1 &
    E2E_PID=$!
    exec {pipe}>&-
  fi
  E2E_OUTPUT_OF=$E2E_PID
}

# Copies a limited program's output from the pipe into FILE; a sanitizer report in it is kept
# with the others.
e2e_copy_output() {
  cat >"$1"
  if [[ -n ${E2E_SANITIZER_DIR:-} ]] && grep -qE '^==[0-9]+==ERROR: |runtime error: ' "$1"; then
    cp "$1" "$E2E_SANITIZER_DIR/report.${1##*/}"
  fi
}

# Whether the process runs: it has not ended, and is no zombie that waits for its parent.
e2e_running() {
  local stat
  { stat=$(<"/proc/$1/stat"); } 2>/dev/null || return 1
  stat=${stat##*) }
  [[ ${stat:0:1} != [ZX] ]]
}

# Whether the program that the test started last (E2E_PID) has ended, and all it printed is in
# its output file.
e2e_program_ended() {
  [[ -n ${E2E_PID:-} ]] && ! e2e_running "$E2E_PID" &&
    { [[ -z ${E2E_OUTPUT_READER:-} ]] || ! e2e_running "$E2E_OUTPUT_READER"; }
}

# Fails when the program that the test started last has ended before WHAT came, with what it or
# its launcher printed.   e2e_expect_program_runs WHAT
e2e_expect_program_runs() {
  e2e_program_ended || return 0
  local printed="(its output is not known)"
  if [[ ${E2E_OUTPUT_OF:-} == "$E2E_PID" && -n ${E2E_OUTPUT:-} ]]; then
    printed="it printed: $(cat "$E2E_OUTPUT" 2>&1)"
    [[ $printed != 'it printed: ' ]] || printed="it printed nothing"
  fi
  e2e_fail "the program (process $E2E_PID) ended before $1; $printed"
}

# Prints the id of the first visible window whose title matches the extended REGEX.
#   e2e_find_window REGEX [SECONDS]
# Fails at once when the program that the test started last ends before the window shows.
e2e_find_window() {
  local regex=$1 seconds=${2:-$E2E_TIMEOUT} found deadline=$((SECONDS + ${2:-$E2E_TIMEOUT}))
  until found=$(xdotool search --onlyvisible --name "$regex" 2>/dev/null | head -n 1)
    [[ -n $found ]]; do
    e2e_expect_program_runs "a window titled /$regex/ showed"
    ((SECONDS < deadline)) || e2e_fail "no window titled /$regex/ within ${seconds}s"
    sleep 0.05
  done
  echo "$found"
}

# Prints the ids of the visible windows whose title matches REGEX, other than EXCEPT (message
# boxes share the main window's title).   e2e_other_windows EXCEPT REGEX
e2e_other_windows() {
  xdotool search --onlyvisible --name "$2" 2>/dev/null | grep -vx "$1"
}

# Prints the id of the newest visible window titled like REGEX other than EXCEPT, once there is
# one.   e2e_find_other_window EXCEPT REGEX
e2e_find_other_window() {
  e2e_wait_until "a window titled /$2/ beside window $1" e2e_other_windows "$1" "$2" >/dev/null
  e2e_other_windows "$1" "$2" | tail -n 1
}

# Waits until no visible window's title matches REGEX.
e2e_wait_window_gone() {
  local regex=$1 seconds=${2:-$E2E_TIMEOUT} deadline=$((SECONDS + ${2:-$E2E_TIMEOUT}))
  while xdotool search --onlyvisible --name "$regex" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || e2e_fail "a window titled /$regex/ is still open after ${seconds}s"
    sleep 0.1
  done
}

# Waits until WINDOW is no longer shown (a message box answered, a dialog closed).
e2e_wait_hidden() {
  e2e_wait_until "window $1 hidden" e2e_is_hidden "$1"
}

e2e_is_hidden() {
  e2e_read_window_state "$1"
  [[ ${E2E_WINDOW_STATE[0]} != viewable ]]
}

e2e_title() {
  xdotool getwindowname "$1" || e2e_fail "cannot read the title of window $1"
}

# Clicks button 1 at X, Y pixels from the top left of the window's inside, once the window is
# ready (e2e_wait_ready). Under a window manager ACTIVE is the window that must be active before
# the click: the window itself unless given (a click on a window that a modal one blocks names
# the modal one).   e2e_click WINDOW X Y [ACTIVE]
e2e_click() {
  local window=$1 x=$2 y=$3
  e2e_wait_ready "$window" "${4:-$window}"
  xdotool mousemove --window "$window" "$x" "$y" click 1 || e2e_fail "cannot click in window $window"
}

# Sends keys (xdotool key names: Return, Escape, alt+o, Up) to the window, with the pointer in it,
# once the window is ready and (under a window manager) active.
e2e_key() {
  local window=$1
  shift
  e2e_wait_ready "$window"
  xdotool mousemove --window "$window" 1 1 key "$@" || e2e_fail "cannot send keys to window $window"
}

# Types TEXT into whatever has the keyboard focus in the window (pointer in the window), once the
# window is ready and (under a window manager) active.
e2e_type() {
  local window=$1 text=$2
  e2e_wait_ready "$window"
  xdotool mousemove --window "$window" 1 1 type --delay 20 "$text" ||
    e2e_fail "cannot type into window $window"
}

# Moves a window to X, Y on the screen (new windows all open where the program asks, so a modal
# window may cover another one's controls) and waits until it stands still there.
e2e_move() {
  timeout "$E2E_TIMEOUT" xdotool windowmove --sync "$1" "$2" "$3" || e2e_fail "cannot move window $1"
  e2e_wait_ready "$1" ""
}

# Sizes a window to WIDTH x HEIGHT pixels and waits until it has that size and stands still.
e2e_resize() {
  timeout "$E2E_TIMEOUT" xdotool windowsize --sync "$1" "$2" "$3" || e2e_fail "cannot size window $1"
  e2e_wait_ready "$1" ""
}

# The close of a window manager (the WM_DELETE_WINDOW message), sent with the wmclose helper.
#   e2e_wm_close WMCLOSE WINDOW
e2e_wm_close() {
  "$1" "$2" || e2e_fail "wmclose could not close window $2"
}

e2e_screenshot() {
  import -window root "$1" || e2e_fail "cannot take a screenshot into $1"
}

# Waits until a line of FILE matches the extended REGEX; the optional COUNT asks for that many
# matching lines.   e2e_wait_for_line FILE REGEX [COUNT]
e2e_wait_for_line() {
  local file=$1 regex=$2 count=${3:-1} deadline=$((SECONDS + E2E_TIMEOUT)) found ended
  while :; do
    # Looked at before the file: what a program that has ended printed is all in it by then.
    ended=0
    e2e_program_ended && ended=1
    # A file not made yet has no lines.
    found=$(grep -scE -- "$regex" "$file")
    ((${found:-0} < count)) || return 0
    if ((SECONDS >= deadline)); then
      echo "--- $file:" >&2
      cat "$file" >&2
      e2e_fail "no line /$regex/ (x$count) in $file within ${E2E_TIMEOUT}s"
    fi
    if ((ended)); then
      cat "$file" >&2
      e2e_fail "the program ended while waiting for /$regex/"
    fi
    sleep 0.05
  done
}

# Waits until COMMAND succeeds; WHAT says what was awaited when it does not.
#   e2e_wait_until WHAT COMMAND [ARGUMENTS...]
e2e_wait_until() {
  local what=$1 deadline=$((SECONDS + E2E_TIMEOUT))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || e2e_fail "$what not within ${E2E_TIMEOUT}s"
    sleep 0.05
  done
}

# Fails when FILE has a line matching the extended REGEX.
e2e_expect_no_line() {
  local file=$1 regex=$2
  if grep -qE -- "$regex" "$file"; then
    e2e_fail "unexpected line /$regex/ in $file: $(grep -E -- "$regex" "$file" | head -n 1)"
  fi
}

# Waits for the process to end and checks its exit code.   e2e_expect_exit PID CODE
e2e_expect_exit() {
  local pid=$1 expected=$2 deadline=$((SECONDS + E2E_TIMEOUT)) code
  while kill -0 "$pid" 2>/dev/null; do
    if ((SECONDS >= deadline)); then
      e2e_fail "process $pid still runs after ${E2E_TIMEOUT}s"
    fi
    sleep 0.05
  done
  code=0
  wait "$pid" || code=$?
  ((code == expected)) || e2e_fail "process $pid ended with $code, expected $expected"
}

# Starts a window manager on the test's display (its settings and cache in a folder of their own)
# and waits until it has taken the screen and maps windows; sets E2E_WM_PID. Its output goes to
# FILE. openbox, a light EWMH window manager, by default; icewm, which also follows the Motif
# hints, on request. E2E_WM_SLOWDOWN=N runs the manager on a clock N times slower (libfaketime): a
# slow desktop, whose animations outlast the moment it hands out the focus.
#   e2e_start_window_manager FILE [openbox|icewm]
e2e_start_window_manager() {
  local output=$1 manager=${2:-openbox} home problem deadline=$((SECONDS + E2E_TIMEOUT))
  local -a command=("$manager")
  [[ $manager == openbox ]] && command+=(--sm-disable)
  command -v "$manager" >/dev/null || e2e_fail "the window manager tests need $manager"
  if [[ -n ${E2E_WM_SLOWDOWN:-} ]]; then
    # The manager's clock runs that many times slower: its animations take that much longer.
    [[ -e $E2E_LIBFAKETIME ]] || e2e_fail "libfaketime is not installed ($E2E_LIBFAKETIME)"
    command=(env LD_PRELOAD="$E2E_LIBFAKETIME" NO_FAKE_STAT=1
      FAKETIME="+0 x$(awk -v n="$E2E_WM_SLOWDOWN" 'BEGIN { print 1 / n }')" "${command[@]}")
  fi
  home=$(mktemp -d)
  HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
    "${command[@]}" >"$output" 2>&1 &
  E2E_WM_PID=$!
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    kill -0 "$E2E_WM_PID" 2>/dev/null || e2e_fail "the window manager ended: $(cat "$output")"
    ((SECONDS < deadline)) || e2e_fail "the window manager did not start within ${E2E_TIMEOUT}s"
    sleep 0.05
  done
  # Having taken the screen, openbox may still miss a window mapped in its first moments: the
  # wmready helper waits until it has framed and mapped one of the helper's own (waking it while
  # it waits), and withdraws it again.
  [[ -x ${E2E_WMREADY:-} ]] ||
    e2e_fail "E2E_WMREADY does not name the wmready helper: '${E2E_WMREADY:-}'"
  if ! problem=$("$E2E_WMREADY" "$((deadline > SECONDS ? deadline - SECONDS : 1))" 2>&1); then
    kill -0 "$E2E_WM_PID" 2>/dev/null || e2e_fail "the window manager ended: $(cat "$output")"
    e2e_fail "${problem//$'\n'/ }; the output of $manager:
$(cat "$output")"
  fi
}

e2e_stop_window_manager() {
  if [[ -n ${E2E_WM_PID:-} ]]; then
    kill "$E2E_WM_PID" 2>/dev/null
    wait "$E2E_WM_PID" 2>/dev/null
    E2E_WM_PID=
  fi
  return 0
}

# The window's state as the window manager keeps it: Normal, Iconic, or Withdrawn for none.
e2e_wm_state() {
  local state
  state=$(xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p')
  echo "${state:-Withdrawn}"
}

# Waits until the window manager keeps WINDOW in STATE.   e2e_wait_wm_state WINDOW STATE
e2e_wait_wm_state() {
  local window=$1 state=$2 deadline=$((SECONDS + E2E_TIMEOUT))
  until [[ $(e2e_wm_state "$window") == "$state" ]]; do
    ((SECONDS < deadline)) ||
      e2e_fail "window $window is $(e2e_wm_state "$window"), not $state, after ${E2E_TIMEOUT}s"
    sleep 0.05
  done
}

# Waits until WINDOW has the keyboard focus and is the window manager's active window, shown at
# its final place and size: where the focus ends after a step. Only under a window manager.
e2e_wait_focus() {
  [[ -n ${E2E_WM_PID:-} ]] || e2e_fail "e2e_wait_focus needs a window manager"
  e2e_wait_ready "$1" "$1"
}

# Waits until WINDOW is ready for a click or a key: shown, wholly let through by its frame (a
# window manager that animates a restore grows the frame from a bar to its size around the
# window, and hands out the focus at the start), its place and size the same on two looks in a
# row, and under a window manager ACTIVE (WINDOW unless given; "" for none) has the focus and is
# the active window.   e2e_wait_ready WINDOW [ACTIVE]
e2e_wait_ready() {
  local window=$1 active=${2-$1} deadline=$((SECONDS + E2E_TIMEOUT)) seen= waiting
  local state x y width height shownWidth shownHeight focus activeNow
  while :; do
    e2e_read_window_state "$window"
    read -r state x y width height shownWidth shownHeight focus activeNow <<<"${E2E_WINDOW_STATE[*]}"
    if [[ $state != viewable ]]; then
      waiting="it is $state"
    elif ((shownWidth != width || shownHeight != height)); then
      waiting="its frame lets through only ${shownWidth}x$shownHeight of ${width}x$height"
    elif [[ "$x $y $width $height" != "$seen" ]]; then
      waiting="its place and size still change (${width}x$height at $x,$y)"
    elif [[ -n ${E2E_WM_PID:-} && -n $active ]] && ((focus != active || activeNow != active)); then
      waiting="window $active is not active (the focus is with $focus, the active window $activeNow)"
    else
      return 0
    fi
    seen="$x $y $width $height"
    ((SECONDS < deadline)) || e2e_fail "window $window is not ready after ${E2E_TIMEOUT}s: $waiting"
    sleep 0.05
  done
}

# What the winstate helper reads of WINDOW, into the array E2E_WINDOW_STATE: STATE X Y WIDTH
# HEIGHT SHOWN_WIDTH SHOWN_HEIGHT FOCUS ACTIVE (see winstate.c). Read in the calling shell, not in
# $(...): a helper that cannot read fails the test at once, with what the helper said.
# E2E_WINSTATE names the helper; the test build sets it.
e2e_read_window_state() {
  local output pattern='^(viewable|unviewable|unmapped|gone)( -?[0-9]+){8}$'
  [[ -x ${E2E_WINSTATE:-} ]] || e2e_fail "E2E_WINSTATE does not name the winstate helper: '${E2E_WINSTATE:-}'"
  output=$("$E2E_WINSTATE" "$1" 2>&1) ||
    e2e_fail "winstate could not read window $1: ${output//$'\n'/ }"
  [[ ${output##*$'\n'} =~ $pattern ]] ||
    e2e_fail "winstate gave no state of window $1: ${output//$'\n'/ }"
  read -r -a E2E_WINDOW_STATE <<<"${output##*$'\n'}"
}

# Starts a program like e2e_start, as another user than root: root writes through any file's
# rights, so a case with a file the program may not write runs the program as "nobody". The
# current folder and everything in it become nobody's (as a user owns their own files), and the
# program runs from a copy there, beside the display's cookie: the folders above, the clone's
# among them, may be closed to nobody (a clone in root's home, or made under umask 077). Without
# root it starts as the user running the test. Sets E2E_PID.
#   e2e_start_as_user [--file-size-limit=BYTES] FILE PROGRAM [ARGUMENTS...]
e2e_start_as_user() {
  local limit=
  if [[ $1 == --file-size-limit=* ]]; then
    limit=${1#*=}
    shift
  fi
  local output=$1 program=$2
  shift 2
  if ((EUID != 0)); then
    e2e_launch "$limit" "$output" "$program" "$@"
    return
  fi
  command -v setpriv >/dev/null || e2e_fail "the end-to-end tests need setpriv (util-linux)"
  # By names relative to the folder, which nobody may reach only from inside.
  local uid gid cookie=.Xauthority-user copy=.as-user/${program##*/}
  uid=$(id -u nobody) && gid=$(id -g nobody) || e2e_fail "no user \"nobody\" to run the program as"
  if [[ -n ${XAUTHORITY:-} ]]; then
    cp "$XAUTHORITY" "$cookie" || e2e_fail "cannot copy the display's cookie"
  fi
  mkdir -p "${copy%/*}" && cp "$program" "$copy" || e2e_fail "cannot copy $program into $PWD"
  chown -R "$uid:$gid" . || e2e_fail "cannot hand $PWD to nobody"
  e2e_launch "$limit" "$output" env XAUTHORITY="$cookie" \
    setpriv --reuid="$uid" --regid="$gid" --clear-groups "./$copy" "$@"
}

# Waits until the process is idle: in one second it wakes at most 3 times (its threads' voluntary
# context switches) and runs at most 50 ms. An idle meter sleeps in the toolkit's wait and wakes
# about once a second at most (the tick of a running call, and the new title once a unit); a
# process that polls wakes more often, and one that spins runs all the time.
#   e2e_wait_idle PID
e2e_wait_idle() {
  local pid=$1 deadline=$((SECONDS + E2E_TIMEOUT)) before after wakes ticks tick
  local maxWakes=3 maxMilliseconds=50
  tick=$(getconf CLK_TCK)
  while :; do
    before=$(e2e_process_activity "$pid") || e2e_fail "process $pid has ended"
    sleep 1
    after=$(e2e_process_activity "$pid") || e2e_fail "process $pid has ended"
    wakes=$((${after% *} - ${before% *})) ticks=$((${after#* } - ${before#* }))
    # Fewer than none: a thread that had woken ended meanwhile, and the second says nothing.
    ((wakes < 0 || wakes > maxWakes || ticks * 1000 > maxMilliseconds * tick)) || return 0
    ((SECONDS < deadline)) || e2e_fail "process $pid is not idle after ${E2E_TIMEOUT}s: in its" \
      "last second it woke $wakes times (at most $maxWakes) and ran $((ticks * 1000 / tick)) ms" \
      "(at most $maxMilliseconds)"
  done
}

# Prints "WAKES TICKS" of the process: the voluntary context switches of all its threads, and the
# processor time it has used, in clock ticks. Fails when the process has ended.
e2e_process_activity() {
  local task status wakes=0 stat switches=$'(^|\n)voluntary_ctxt_switches:[[:space:]]*([0-9]+)'
  { stat=$(<"/proc/$1/stat"); } 2>/dev/null || return 1
  # The fields after the name in parentheses: the state, then utime and stime as the 12th and 13th.
  read -r -a stat <<<"${stat##*) }"
  [[ ${stat[0]} != [ZX] ]] || return 1
  # Each file in one read: the kernel writes it afresh for every read, and a line read in pieces
  # may come apart where a count has grown by a digit meanwhile. A thread gone since is left out.
  for task in /proc/"$1"/task/*/status; do
    { status=$(<"$task"); } 2>/dev/null || continue
    [[ $status =~ $switches ]] && wakes=$((wakes + BASH_REMATCH[2]))
  done
  echo "$wakes $((stat[11] + stat[12]))"
}
