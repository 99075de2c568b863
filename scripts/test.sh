#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build, the sanitizer build and the fuzz targets.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
"$here/scripts/install-deps.sh"

echo "== build and test"
cmake -S "$here" -B "$here/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$here/build/test" -j "$jobs"
ctest --test-dir "$here/build/test" --output-on-failure -j "$jobs"

echo "== sanitizer build and test (ASan + UBSan)"
cmake -S "$here" -B "$here/build/asan" -DCMAKE_BUILD_TYPE=Debug -DTARVOLO_SANITIZE=ON \
  -DTARVOLO_BUILD_BENCH=OFF > /dev/null
cmake --build "$here/build/asan" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir "$here/build/asan" --output-on-failure -j "$jobs" -LE e2e

if [[ -f "$here/fuzz/run.sh" ]]; then
  echo "== fuzz targets (bounded)"
  "$here/fuzz/run.sh" "$here/build/fuzz"
fi
echo "== all tests passed"
