#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build, the sanitizer build and the fuzz targets.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
"$here/scripts/install-deps.sh"
"$here/scripts/check-deps.sh"

echo "== source format"
git -C "$here" ls-files -z '*.cpp' '*.h' '*.c' | (cd "$here" && xargs -0 clang-format --dry-run -Werror)

# ctest passes a skipped test as not failed; here a skip is a test that did not run, so it fails.
run_ctest() {
  local log
  log=$(mktemp)
  ctest "$@" --output-on-failure -j "$jobs" 2>&1 | tee "$log"
  local status=${PIPESTATUS[0]}
  if grep -q '(Skipped)' "$log"; then
    echo "FAIL: skipped tests (listed above) must run on every machine" >&2
    status=1
  fi
  rm -f "$log"
  return "$status"
}

echo "== build and test"
cmake -S "$here" -B "$here/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$here/build/test" -j "$jobs"
run_ctest --test-dir "$here/build/test"

echo "== sanitizer build and test (ASan + UBSan)"
cmake -S "$here" -B "$here/build/asan" -DCMAKE_BUILD_TYPE=Debug -DTARVOLO_SANITIZE=ON \
  -DTARVOLO_BUILD_BENCH=OFF > /dev/null
cmake --build "$here/build/asan" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 run_ctest --test-dir "$here/build/asan"

echo "== fuzz targets (bounded)"
"$here/fuzz/run.sh" "$here/build/fuzz"
echo "== all tests passed"
