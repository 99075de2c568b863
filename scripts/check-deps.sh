#!/usr/bin/env bash
# Checks that everything the build and the tests use is on this machine, before CMake runs, and
# names the Debian package that brings what is missing. It is a list of its own, apart from the
# install list, so that a package missing from that list fails here and clearly.
#   check-deps.sh            what the tests need (the default)
#   check-deps.sh --run-only what building and running the program needs
set -euo pipefail

# kind (command, or file as a pattern), what, Debian package
run_needs=(
  "command c++ build-essential"
  "command make build-essential"
  "command cmake cmake"
  "file /usr/include/FL/Fl.H libfltk1.3-dev"
  "file /usr/lib/*/libfltk.so libfltk1.3-dev"
  "file /usr/include/alsa/asoundlib.h libasound2-dev"
  "file /usr/include/X11/Xlib.h libx11-dev"
)
test_needs=(
  "file /usr/include/gtest/gtest.h libgtest-dev"
  "file /usr/include/gmock/gmock.h libgmock-dev"
  "file /usr/include/benchmark/benchmark.h libbenchmark-dev"
  "command clang++ clang"
  "file /usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a libclang-rt-14-dev"
  "command clang-format clang-format"
  "command xvfb-run xvfb"
  "command xauth xauth"
  "command xdotool xdotool"
  "command xprop x11-utils"
  "command openbox openbox"
  "command icewm icewm"
  "command faketime faketime"
  "file /usr/lib/*/faketime/libfaketime.so.1 libfaketime"
  "command sox sox"
  "command import imagemagick"
  "file /usr/include/X11/extensions/XTest.h libxtst-dev"
  "command setpriv util-linux"
)

needs=("${run_needs[@]}")
[[ "${1:-}" == "--run-only" ]] || needs+=("${test_needs[@]}")

missing=0
for need in "${needs[@]}"; do
  read -r kind what package <<<"$need"
  case $kind in
    command) command -v "$what" >/dev/null && continue ;;
    file) compgen -G "$what" >/dev/null && continue ;;
  esac
  echo "missing: $what (Debian package $package); add it to scripts/install-deps.sh" >&2
  missing=1
done
exit "$missing"
