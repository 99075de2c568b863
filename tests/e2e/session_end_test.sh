#!/bin/bash
# The real program under Xvfb at the ends of a session, with odd files in place of its own, and
# under what it may be started with (closed descriptors, a file-size limit, another's lock):
#   1. SIGTERM after a change in Setup: the change is in the profile, exit code 0;
#   2. SIGHUP with Setup open during a logged call: Setup closes unconfirmed, the call is not
#      logged, the profile is written as loaded, exit code 0;
#   3. the X server goes away after a change in Setup: the change is in the profile, exit code 1;
#      with a profile the program may not write (as another user than root), the text on standard
#      error says it was not saved;
#   4. a named pipe as the profile and a link to /dev/zero as the call log: the window shows, the
#      call-log window opens empty, and the end reports the profile it cannot write;
#   5. a named pipe as the call log: Stop reports the line it cannot write;
#   6. a profile the program may not write (run as another user than root): SIGTERM and SIGHUP
#      end the program without a box, the text on standard error, exit code 2;
#   7. the same profile after Exit: the box waits for OK, and a signal while it is open ends the
#      program as in 6;
#   8. a file-size limit that the next log line passes: Stop reports the line it cannot write, the
#      log keeps its whole lines, and the program goes on;
#   9. a file-size limit below the profile's size: Exit reports the profile it cannot write, and
#      the profile is as it was;
#  10. started with standard input, output and error closed, under a font configuration that
#      warns on standard error: the three are /dev/null, and the idle program sleeps;
#  11. stray bytes written into the program's signal pipe: it sleeps again, and still ends on
#      SIGTERM;
#  12. another program keeps the call log locked: Stop appends the call all the same, and SIGTERM
#      ends the program while the lock is still kept;
#  13. a call log the program may only write (as another user than root), its last line without
#      CR LF: the new line starts on a line of its own;
#  14. a profile the program may not write, and standard error a pipe whose reader has gone (as
#      `tarvolo 2>&1 | logger` after logger ended): SIGTERM still ends the program with exit code 2;
#  15. a closed standard input, and /dev/null cannot be opened: the program says so and ends.
# Usage: session_end_test.sh TARVOLO WMCLOSE OUTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_require_tools od Xvfb prlimit flock setpriv unshare mount
e2e_run_under_xvfb "$0" "$@"

wmclose=$2
out=$3
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program from a folder closed to every other user, as in a clone in root's home: what runs
# as another user must not depend on where the program stands.
mkdir -m 0700 "$work/closed" && cp "$1" "$work/closed/" || e2e_fail "cannot copy $1 into $work"
tarvolo=$work/closed/${1##*/}
# A fresh folder of its own for each run of the program.
fresh() {
  local folder
  folder=$(mktemp -d -p "$work")
  cd "$folder" || e2e_fail "cannot enter $folder"
}

hexdump() { od -An -tx1 -v "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
profileOf() { # five settings as the profile's hex bytes
  local value
  for value in "$@"; do printf '%02x 00 00 00 ' "$value"; done | sed 's/ $//'
}
writeProfile() {
  local value
  for value in "$@"; do printf "\\x$(printf %02x "$value")\\0\\0\\0"; done >TARVOKE.INI
}

# Opens Setup from the main window and switches "Ton je Einheit".
#   switchTonePerUnit MAIN CONFIRM   (CONFIRM 1: OK is pressed; 0: Setup stays open)
switchTonePerUnit() {
  local main=$1 confirm=$2 setup
  e2e_click "$main" $setupX $buttonY
  setup=$(e2e_find_window '^Setup$')
  e2e_move "$setup" 500 100
  e2e_click "$setup" 30 72
  if ((confirm)); then
    e2e_key "$setup" Return
    e2e_wait_window_gone '^Setup$'
  fi
}

# --- 1. SIGTERM after a change in Setup
fresh
writeProfile 0 0 0 0 0
e2e_start "$out/term.out" "$tarvolo"
main=$(e2e_find_window '^Tarvolo 2\.0')
switchTonePerUnit "$main" 1
kill -TERM "$E2E_PID"
e2e_expect_exit "$E2E_PID" 0
[[ $(hexdump TARVOKE.INI) == "$(profileOf 0 0 0 1 0)" ]] ||
  e2e_fail "profile after SIGTERM: $(hexdump TARVOKE.INI)"

# --- 2. SIGHUP with Setup open during a logged call
fresh
writeProfile 0 0 0 0 1
e2e_start "$out/hup.out" "$tarvolo"
main=$(e2e_find_window '^Tarvolo 2\.0')
e2e_click "$main" $startX $buttonY
switchTonePerUnit "$main" 0
kill -HUP "$E2E_PID"
e2e_expect_exit "$E2E_PID" 0
[[ $(hexdump TARVOKE.INI) == "$(profileOf 0 0 0 0 1)" ]] ||
  e2e_fail "profile after SIGHUP: $(hexdump TARVOKE.INI)"
[[ ! -e TARVOKE.DAT ]] || e2e_fail "a call ended by SIGHUP was logged: $(cat TARVOKE.DAT)"

# --- 3. the X server goes away, with a profile that can be written and one that cannot
notSaved='^CFG-Datei konnte nicht erstellt werden\.$'
for profileRights in 0644 0444; do
  fresh
  writeProfile 0 0 0 0 0
  chmod "$profileRights" TARVOKE.INI
  # A server of its own, on a free display that it writes into the file when it is ready.
  Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>display \
    >"$out/lost-xvfb-$profileRights.out" 2>&1 &
  server=$!
  E2E_PID=$server
  e2e_wait_for_line display '^[0-9]+$'
  (
    export DISPLAY=:$(<display)
    if [[ $profileRights == 0644 ]]; then
      e2e_start "$out/lost-$profileRights.out" "$tarvolo"
    else
      e2e_start_as_user "$out/lost-$profileRights.out" "$tarvolo"
    fi
    main=$(e2e_find_window '^Tarvolo 2\.0')
    switchTonePerUnit "$main" 1
    kill -TERM "$server"
    e2e_expect_exit "$E2E_PID" 1
  ) || exit 1
  wait "$server" 2>/dev/null
  if [[ $profileRights == 0644 ]]; then
    [[ $(hexdump TARVOKE.INI) == "$(profileOf 0 0 0 1 0)" ]] ||
      e2e_fail "profile after the X server went: $(hexdump TARVOKE.INI)"
    e2e_expect_no_line "$out/lost-$profileRights.out" "$notSaved"
  else
    [[ $(hexdump TARVOKE.INI) == "$(profileOf 0 0 0 0 0)" ]] ||
      e2e_fail "the read-only profile changed after the X server went: $(hexdump TARVOKE.INI)"
    e2e_wait_for_line "$out/lost-$profileRights.out" "$notSaved"
  fi
done

# --- 4. a pipe as the profile, a link to /dev/zero as the call log
fresh
mkfifo TARVOKE.INI
ln -s /dev/zero TARVOKE.DAT
e2e_start "$out/not-files.out" "$tarvolo"
main=$(e2e_find_window '^Tarvolo 2\.0' 3) # as soon as usual: nothing waits for the pipe
e2e_click "$main" $logX $buttonY
logwindow=$(e2e_find_window '^Detail Modus$')
e2e_wm_close "$wmclose" "$logwindow"
e2e_wait_window_gone '^Detail Modus$'
e2e_click "$main" $exitX $buttonY
box=$(e2e_find_other_window "$main" '') || exit 1
e2e_screenshot "$out/not-files.png"
e2e_key "$box" Return
e2e_expect_exit "$E2E_PID" 0
[[ -p TARVOKE.INI ]] || e2e_fail "the profile pipe was replaced"

# --- 5. a pipe as the call log
fresh
writeProfile 0 0 0 0 1
mkfifo TARVOKE.DAT
e2e_start "$out/pipelog.out" "$tarvolo"
main=$(e2e_find_window '^Tarvolo 2\.0')
e2e_click "$main" $startX $buttonY
sleep 0.3
e2e_click "$main" $stopX $buttonY
box=$(e2e_find_other_window "$main" '') || exit 1
e2e_screenshot "$out/pipe-as-log.png"
e2e_key "$box" Return
e2e_wait_hidden "$box"
e2e_click "$main" $exitX $buttonY
e2e_expect_exit "$E2E_PID" 0

# --- 6. a profile that may not be written, and the session ends
for signal in TERM HUP; do
  fresh
  writeProfile 0 0 0 0 1
  chmod 0444 TARVOKE.INI
  e2e_start_as_user "$out/readonly-$signal.out" "$tarvolo"
  e2e_find_window '^Tarvolo 2\.0' >/dev/null
  kill -"$signal" "$E2E_PID"
  e2e_expect_exit "$E2E_PID" 2
  e2e_wait_for_line "$out/readonly-$signal.out" "$notSaved"
  [[ $(hexdump TARVOKE.INI) == "$(profileOf 0 0 0 0 1)" ]] ||
    e2e_fail "the read-only profile changed: $(hexdump TARVOKE.INI)"
done

# --- 7. the same after Exit: the box waits, and a signal ends the program all the same
fresh
writeProfile 0 0 0 0 0
chmod 0444 TARVOKE.INI
e2e_start_as_user "$out/readonly-exit.out" "$tarvolo"
main=$(e2e_find_window '^Tarvolo 2\.0')
e2e_click "$main" $exitX $buttonY
box=$(e2e_find_other_window "$main" '') || exit 1
e2e_screenshot "$out/readonly-exit.png"
kill -TERM "$E2E_PID"
e2e_expect_exit "$E2E_PID" 2
e2e_wait_for_line "$out/readonly-exit.out" "$notSaved"

# --- 8. a file-size limit (ulimit -f) that the next log line passes
fresh
writeProfile 0 0 0 0 1
for ((line = 0; line < 66; line++)); do
  printf '14.03.1997,10:15:30,10:20:45,315,4,0.48 DM,Ort/City Bereich\r\n'
done >TARVOKE.DAT
cp TARVOKE.DAT original.DAT
e2e_start --file-size-limit=$(($(stat -c %s TARVOKE.DAT) + 30)) "$out/fsize-log.out" "$tarvolo"
main=$(e2e_find_window '^Tarvolo 2\.0')
e2e_click "$main" $startX $buttonY
e2e_find_window '^Tarvolo 2\.0 \[0\.12 DM\]$' >/dev/null
e2e_click "$main" $stopX $buttonY
box=$(e2e_find_other_window "$main" '') || exit 1
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program ended at Stop: $(tail -c 80 TARVOKE.DAT | od -c)"
e2e_key "$box" Return
e2e_wait_hidden "$box"
cmp -s TARVOKE.DAT original.DAT || e2e_fail "the log changed: $(tail -c 80 TARVOKE.DAT | od -c)"
e2e_click "$main" $exitX $buttonY
e2e_expect_exit "$E2E_PID" 0
[[ $(hexdump TARVOKE.INI) == "$(profileOf 0 0 0 0 1)" ]] ||
  e2e_fail "profile after the size limit: $(hexdump TARVOKE.INI)"

# --- 9. a file-size limit below the profile's 20 bytes (as another user than root: the toolkit
# rewrites root's preferences at every start, which must not be cut)
fresh
e2e_start_as_user --file-size-limit=10 "$out/fsize-profile.out" "$tarvolo"
main=$(e2e_find_window '^Tarvolo 2\.0')
e2e_click "$main" $exitX $buttonY
box=$(e2e_find_other_window "$main" '') || exit 1
e2e_key "$box" Return
e2e_expect_exit "$E2E_PID" 0
[[ ! -s TARVOKE.INI ]] || e2e_fail "the profile that was not saved changed: $(hexdump TARVOKE.INI)"

# --- 10. standard input, output and error closed, and a library that warns on standard error
fresh
printf '%s\n' '<?xml version="1.0"?>' \
  '<fontconfig><include>/etc/fonts/fonts.conf</include><unknown-element/></fontconfig>' \
  >warning-fonts.conf
FONTCONFIG_FILE=$PWD/warning-fonts.conf "$tarvolo" <&- >&- 2>&- &
E2E_PID=$!
main=$(e2e_find_window '^Tarvolo 2\.0')
for standard in 0 1 2; do
  [[ $(readlink "/proc/$E2E_PID/fd/$standard") == /dev/null ]] ||
    e2e_fail "descriptor $standard is $(readlink "/proc/$E2E_PID/fd/$standard"), not /dev/null"
done
e2e_wait_idle "$E2E_PID"

# --- 11. stray bytes in the signal pipe: the pipe whose two ends the program holds
pipeEnds=$(for end in /proc/"$E2E_PID"/fd/*; do
  [[ $(readlink "$end") == pipe:* ]] && echo "$(readlink "$end") ${end##*/}"
done | sort | awk '$1 == previous { print last, $2 } { previous = $1; last = $2 }')
[[ $pipeEnds =~ ^[0-9]+\ [0-9]+$ ]] || e2e_fail "no signal pipe among the descriptors: $pipeEnds"
for end in $pipeEnds; do
  [[ $(sed -n 's/^flags:\t//p' "/proc/$E2E_PID/fdinfo/$end") == *1 ]] && writeEnd=$end
done
[[ -n ${writeEnd:-} ]] || e2e_fail "no write end among the signal pipe's descriptors $pipeEnds"
printf 'not a signal' >"/proc/$E2E_PID/fd/$writeEnd"
e2e_wait_idle "$E2E_PID"
kill -TERM "$E2E_PID"
e2e_expect_exit "$E2E_PID" 0

# --- 12. the call log locked by another program (this script, on descriptor 9, opened only now
# so that the program does not inherit it)
fresh
writeProfile 0 0 0 0 1
e2e_start "$out/locked-log.out" "$tarvolo"
main=$(e2e_find_window '^Tarvolo 2\.0')
e2e_click "$main" $startX $buttonY
e2e_find_window '^Tarvolo 2\.0 \[0\.12 DM\]$' >/dev/null
exec 9>>TARVOKE.DAT
flock 9 || e2e_fail "cannot lock the call log"
e2e_click "$main" $stopX $buttonY
e2e_wait_for_line TARVOKE.DAT 'Ort/City Bereich'
kill -TERM "$E2E_PID"
e2e_expect_exit "$E2E_PID" 0
[[ $(<TARVOKE.DAT) =~ ^[0-9.]+,[0-9:]+,[0-9:]+,[0-9]+,[0-9]+,[0-9.]+\ DM,Ort/City\ Bereich$'\r'$ ]] ||
  e2e_fail "the call log under another's lock: $(od -c TARVOKE.DAT)"
exec 9>&-

# --- 13. a call log that may only be written, its last line without its line end
fresh
writeProfile 0 0 0 0 1
printf '14.03.1997,10:15:30,10:20:45,315,4,0.48 DM,Ort/City Bereich' >TARVOKE.DAT
chmod 0200 TARVOKE.DAT
e2e_start_as_user "$out/write-only-log.out" "$tarvolo"
main=$(e2e_find_window '^Tarvolo 2\.0')
e2e_click "$main" $startX $buttonY
e2e_find_window '^Tarvolo 2\.0 \[0\.12 DM\]$' >/dev/null
e2e_click "$main" $stopX $buttonY
e2e_click "$main" $exitX $buttonY
e2e_expect_exit "$E2E_PID" 0
chmod u+r TARVOKE.DAT # for the test to read it, also where it runs as the log's owner
mapfile -t logLines <TARVOKE.DAT
((${#logLines[@]} == 2)) &&
  [[ ${logLines[0]} == $'14.03.1997,10:15:30,10:20:45,315,4,0.48 DM,Ort/City Bereich\r' ]] &&
  [[ ${logLines[1]} =~ ^[0-9.]+,[0-9:]+,[0-9:]+,[0-9]+,1,0\.12\ DM,Ort/City\ Bereich$'\r'$ ]] ||
  e2e_fail "the write-only call log: $(od -c TARVOKE.DAT)"

# --- 14. a profile that may not be written, and standard error a pipe whose reader has gone
fresh
writeProfile 0 0 0 0 1
chmod 0444 TARVOKE.INI
mkfifo errors
e2e_start_as_user errors "$tarvolo"
exec 8<errors # the reader meets the program at the pipe, and leaves at once
exec 8<&-
e2e_find_window '^Tarvolo 2\.0' >/dev/null
kill -TERM "$E2E_PID"
e2e_expect_exit "$E2E_PID" 2
[[ $(hexdump TARVOKE.INI) == "$(profileOf 0 0 0 0 1)" ]] ||
  e2e_fail "the read-only profile changed: $(hexdump TARVOKE.INI)"

# --- 15. standard input closed, and /dev/null cannot be opened in its place: a read-only /dev/null
# in a mount namespace of the program's own
fresh
: >read-only-null
unshareOptions=(--mount)
((EUID == 0)) || unshareOptions+=(--map-root-user)
e2e_start "$out/no-null.out" unshare "${unshareOptions[@]}" bash -c \
  'mount --bind "$1" /dev/null && mount -o remount,bind,ro /dev/null && exec "$2" <&-' \
  - "$PWD/read-only-null" "$tarvolo"
e2e_expect_exit "$E2E_PID" 1
e2e_wait_for_line "$out/no-null.out" '^tarvolo: cannot open /dev/null for a closed standard descriptor: '
