#!/bin/sh
# Builds the fuzz targets with clang in <builddir> and runs each for a bounded time
# (TARVOLO_FUZZ_SECONDS, 30 by default). Fails when a target finds a crash.
set -eu

if [ $# -ne 1 ]; then
  echo "usage: $0 <builddir>" >&2
  exit 2
fi
# Absolute: each fuzzer works in a temporary directory of its own, so relative corpus and
# artifact paths would point elsewhere.
mkdir -p "$1"
builddir=$(cd "$1" && pwd)
source=$(cd "$(dirname "$0")/.." && pwd)
seconds=${TARVOLO_FUZZ_SECONDS:-30}
targets="profile_fuzz calllog_fuzz"

CC=clang CXX=clang++ cmake -S "$source" -B "$builddir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARVOLO_BUILD_FUZZ=ON -DTARVOLO_BUILD_TESTS=OFF -DTARVOLO_BUILD_BENCH=OFF
# Only the fuzzers and what they link: the rest of the tree is not needed here.
cmake --build "$builddir" -j"$(nproc)" --target $targets

# The files are synced to the disk after every write; in memory (tmpfs) that costs nothing, so
# the bounded time goes to inputs rather than to the disk.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  TMPDIR=/dev/shm
  export TMPDIR
fi

for target in $targets; do
  corpus="$builddir/fuzz/corpus/$target"
  mkdir -p "$corpus"
  case $target in
    profile_fuzz)
      printf '\017\000\000\000\001\000\000\000\000\000\000\000\001\000\000\000\001\000\000\000' \
        > "$corpus/worked-example"
      printf '\003\000\000\000abc\001\000\000\000' > "$corpus/records" ;;
    calllog_fuzz)
      printf '14.03.1997,10:15:30,10:20:45,315,4,0.48 DM,Ort/City Bereich\r\n' \
        > "$corpus/one-call"
      printf ',,10:20:45,315,4,0.48 DM,\r\nhand edited\032' > "$corpus/damaged" ;;
  esac
  echo "== $target for ${seconds}s"
  "$builddir/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$builddir/fuzz/$target-" "$corpus"
done
echo "== no crash found"
