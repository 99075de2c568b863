#!/bin/bash
# Runs end-to-end tests many times and counts the runs that passed and failed, in three ways:
#   plain  the machine as it is;
#   busy   every core busy with a spinning process beside the tests;
#   slow   the window manager on a clock five times slower (E2E_WM_SLOWDOWN), so that its
#          animations outlast the moment it hands out the focus.
# Each run is one ctest call on the selected tests, one after the other; the output of a failed
# run is kept in OUTDIR.
#   tests/e2e/repeat.sh [-n RUNS] [-R REGEX] [-m plain,busy,slow] [-o OUTDIR] BUILD_DIR
# e.g. tests/e2e/repeat.sh -n 20 -R '^tarvolo_window_manager$' build/test
set -uo pipefail

runs=5 regex= modes=plain,busy,slow out=
while getopts 'n:R:m:o:' option; do
  case $option in
    n) runs=$OPTARG ;;
    R) regex=$OPTARG ;;
    m) modes=$OPTARG ;;
    o) out=$OPTARG ;;
    *) sed -n '2,11p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
build=${1:?usage: repeat.sh [-n RUNS] [-R REGEX] [-m MODES] [-o OUTDIR] BUILD_DIR}
out=${out:-$(mktemp -d)}
mkdir -p "$out"
selection=(-L e2e)
[[ -n $regex ]] && selection+=(-R "$regex")

spinners=()
stop_spinners() {
  ((${#spinners[@]})) && kill "${spinners[@]}" 2>/dev/null
  wait "${spinners[@]}" 2>/dev/null
  spinners=()
}
trap stop_spinners EXIT

summary=()
IFS=, read -r -a wanted <<<"$modes"
for mode in "${wanted[@]}"; do
  slowdown=
  case $mode in
    plain) ;;
    busy)
      for ((core = 0; core < $(nproc); ++core)); do
        bash -c 'while :; do :; done' &
        spinners+=($!)
      done
      ;;
    slow) slowdown=5 ;;
    *) echo "unknown mode $mode (plain, busy, slow)" >&2; exit 2 ;;
  esac
  passed=0 failed=0
  for ((run = 1; run <= runs; ++run)); do
    log=$out/$mode-$run.log
    if E2E_WM_SLOWDOWN=$slowdown ctest --test-dir "$build" "${selection[@]}" --output-on-failure \
      >"$log" 2>&1; then
      ((++passed))
      rm -f "$log"
    else
      ((++failed))
      echo "$mode run $run failed: $(grep -m1 '^FAIL' "$log" || tail -n 1 "$log")" >&2
    fi
  done
  stop_spinners
  summary+=("$(printf '%-6s %3d passed %3d failed' "$mode" "$passed" "$failed")")
  echo "${summary[-1]}" >&2
done
echo "${selection[*]}, $runs runs each (failed runs' output in $out):"
printf '%s\n' "${summary[@]}"
