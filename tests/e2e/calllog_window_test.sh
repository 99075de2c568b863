#!/bin/bash
# The real call-log window under Xvfb:
#   1. it has the keys when it opens: Down selects the first row and then the next, End the last
#      (scrolled into view), Home the first again, and Page Down acts on every press;
#   2. narrowed and scrolled sideways, the column lines below the last row stand where the columns'
#      lines stand in the heading;
#   3. under an address-space limit that the rows of a long log exceed, the window opens with the
#      rows it could hold while a call is metered, and the call is logged at Stop.
# Usage: calllog_window_test.sh TARVOLO WMCLOSE OUTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_require_tools convert compare identify awk
e2e_run_under_xvfb "$0" "$@"

tarvolo=$1
wmclose=$2
out=$3
mkdir -p "$out"

# Rows of the view (frame 2, heading 22, rows 18 pixels).
headingBottom=24 rowHeight=18 firstColumnX=4

# CALLS lines of the call log, one a minute from 10:00 on 14 March 1997.
writeLog() {
  awk -v calls="$1" 'BEGIN {
    for (call = 0; call < calls; ++call) {
      printf "14.03.1997,%02d:%02d:00,%02d:%02d:30,30,1,0.12 DM,Ort/City Bereich\r\n",
        10 + int(call / 60) % 14, call % 60, 10 + int(call / 60) % 14, call % 60
    }
  }' >TARVOKE.DAT
}

shoot() { import -window "$1" "$2" || e2e_fail "cannot take a screenshot of window $1"; }

# The y of every pixel drawn selected (dark) in the first column of an image, below the heading.
selectedLines() {
  convert "$1" -crop "1x$(identify -format %h "$1")+$firstColumnX+0" +repage -depth 8 txt:- |
    awk -F'[(),:]' -v top=$headingBottom 'NR > 1 && $2 > top && $4 + $5 + $6 < 400 { print $2 }'
}

# Whether the row in view slot SLOT (0 at the top, unscrolled) is drawn selected.
slotSelected() {
  selectedLines "$1" | grep -qx $((headingBottom + $2 * rowHeight + rowHeight / 2))
}

# Whether any row in view is drawn selected.
anyRowSelected() {
  [[ -n $(selectedLines "$1") ]]
}

differ() { ! compare -metric AE "$1" "$2" null: 2>/dev/null; }

# Shoots WINDOW into FILE until CHECK holds: the program draws in its own time, more slowly on a
# busy machine.   shootUntil WINDOW FILE WHAT CHECK [ARGUMENTS...]
shootUntil() {
  local window=$1 file=$2 what=$3 deadline=$((SECONDS + E2E_TIMEOUT))
  shift 3
  until shoot "$window" "$file" && "$@"; do
    ((SECONDS < deadline)) || e2e_fail "$what (within ${E2E_TIMEOUT}s; last picture $file)"
    sleep 0.1
  done
}

# Whether the heading of the view in an image is drawn (its column lines are dark).
headingDrawn() { [[ -n $(darkColumns "$1" 4) ]]; }

# Whether WINDOW is drawn and stands still: its heading drawn, two pictures in a row alike.
# Leaves the last picture in FILE.   steady WINDOW FILE
steady() {
  shoot "$1" "${2%.png}-previous.png" && sleep 0.1 && shoot "$1" "$2" && ! differ "${2%.png}-previous.png" "$2" &&
    headingDrawn "$2"
}

# Whether two pictures of WINDOW in a row are alike and differ from BEFORE: a change has been
# drawn to its end. Leaves the last picture in FILE.   settledAfter WINDOW BEFORE FILE
settledAfter() {
  shoot "$1" "${3%.png}-previous.png" && differ "$2" "${3%.png}-previous.png" && shoot "$1" "$3" && ! differ "${3%.png}-previous.png" "$3"
}

openLog() {
  e2e_click "$main" $logX $buttonY
  log=$(e2e_find_window '^Detail Modus$')
  e2e_move "$log" 370 20
}

# The x of every dark pixel in row Y of an image, between the frame's edges.
darkColumns() {
  local width
  width=$(identify -format %w "$1")
  convert "$1" -crop "${width}x1+0+$2" +repage -depth 8 txt:- |
    awk -F'[(),:]' -v w="$width" 'NR > 1 && $1 > 2 && $1 < w - 3 && $4 + $5 + $6 < 600 { print $1 }'
}

folder=$(mktemp -d)
cd "$folder"

# --- 1. the keys
writeLog 60
e2e_start "$out/calllog-keys.out" "$tarvolo"
main=$(e2e_find_window '^Tarvolo 2\.0')
openLog
shootUntil "$log" opened.png "the call-log window is not drawn" steady "$log" opened.png
anyRowSelected opened.png && e2e_fail "a row is selected before any key"
e2e_key "$log" Down
shootUntil "$log" down1.png "Down did not select the first row" slotSelected down1.png 0
e2e_key "$log" Down
movedOn() { slotSelected down2.png 1 && ! slotSelected down2.png 0; }
shootUntil "$log" down2.png "Down did not move on" movedOn
e2e_key "$log" End
atEnd() { ! slotSelected end.png 0 && anyRowSelected end.png && differ down2.png end.png; }
shootUntil "$log" end.png "End did not select the last row and bring it into view" atEnd
e2e_key "$log" ctrl+Home
shootUntil "$log" home.png "Ctrl+Home did not select the first row" slotSelected home.png 0
e2e_key "$log" Next
shootUntil "$log" page1.png "the first Page Down changed nothing" settledAfter "$log" home.png page1.png
e2e_key "$log" Next
shootUntil "$log" page2.png "the second Page Down changed nothing" settledAfter "$log" page1.png page2.png
cp page2.png "$out/calllog-keys.png"
e2e_wm_close "$wmclose" "$log"
e2e_wait_window_gone '^Detail Modus$'

# --- 2. the column lines below the rows, narrowed and scrolled sideways
writeLog 3
openLog
e2e_resize "$log" 260 200
shootUntil "$log" unscrolled.png "the narrowed call-log window is not drawn" steady "$log" unscrolled.png
# Two clicks on the scroll bar's right arrow: a few pixels, not to a column's start.
e2e_click "$log" 250 190
e2e_click "$log" 250 190
shootUntil "$log" narrow.png "the view did not scroll sideways" settledAfter "$log" unscrolled.png narrow.png
cp narrow.png "$out/calllog-narrow.png"
heading=$(darkColumns narrow.png 4 | tr '\n' ' ')
below=$(darkColumns narrow.png $((headingBottom + 3 * rowHeight + 30)) | tr '\n' ' ')
[[ -n $heading ]] || e2e_fail "no column line in the heading"
[[ $heading == "$below" ]] || e2e_fail "column lines at x = $heading in the heading, $below below the rows"
e2e_wm_close "$wmclose" "$log"
e2e_wait_window_gone '^Detail Modus$'
# What the program needs once its windows have been up, to set the limit from.
used=$(awk '/^VmSize/ { print $2 }' "/proc/$E2E_PID/status")
e2e_wm_close "$wmclose" "$main"
e2e_expect_exit "$E2E_PID" 0

# --- 3. a log too large for the memory there is, during a call
writeLog 300000
printf '\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\1\0\0\0' >TARVOKE.INI  # call log on
limit=$((used + 40 * 1024))  # kilobytes: the rows of this log need more
(
  ulimit -v "$limit"
  exec "$tarvolo"
) >"$out/calllog-limit.out" 2>&1 &
E2E_PID=$!
main=$(e2e_find_window '^Tarvolo 2\.0')
e2e_click "$main" $startX $buttonY
openLog
sleep 2 # two seconds of the call with the window open
e2e_wm_close "$wmclose" "$log"
e2e_wait_window_gone '^Detail Modus$'
e2e_click "$main" $stopX $buttonY
logged() { (($(wc -l <TARVOKE.DAT) > 300000)); }
e2e_wait_until "the call logged at Stop" logged
last=$(tail -n 1 TARVOKE.DAT | tr -d '\r')
[[ $last =~ ^[0-9.]+,[0-9:]+,[0-9:]+,([0-9]+),1,0\.12\ DM,Ort/City\ Bereich$ ]] ||
  e2e_fail "no call logged after the window: $last"
((BASH_REMATCH[1] >= 2)) || e2e_fail "the meter counted ${BASH_REMATCH[1]} seconds"
e2e_wm_close "$wmclose" "$main"
e2e_expect_exit "$E2E_PID" 0

echo "PASS: screenshots in $out/calllog-keys.png and $out/calllog-narrow.png"
