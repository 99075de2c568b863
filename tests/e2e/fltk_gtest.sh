#!/bin/bash
# A GoogleTest program that needs a display, run under an Xvfb of its own.
# Usage: fltk_gtest.sh PROGRAM WMCLOSE OUTDIR (the program's results go to OUTDIR)
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_require_tools
e2e_run_under_xvfb "$0" "$@"

mkdir -p "$3"
exec "$1" --gtest_output="xml:$3/results.xml"
