#!/usr/bin/env bash
# Sets up, builds and starts Tarvolo in the current directory (its profile and call log live there).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/install-deps.sh" --run-only
"$here/scripts/check-deps.sh" --run-only
cmake -S "$here" -B "$here/build/release" -DCMAKE_BUILD_TYPE=Release \
  -DTARVOLO_BUILD_TESTS=OFF -DTARVOLO_BUILD_BENCH=OFF > /dev/null
cmake --build "$here/build/release" --target tarvolo -j "$(nproc)"
exec "$here/build/release/meter/tarvolo"
