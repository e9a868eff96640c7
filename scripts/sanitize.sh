#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs the tests,
# $JOBS at a time (2).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# the Firebird client keeps its character-set converters for the life of the process:
# leak reports would only name those (the build runs vqmakedb, so this comes first)
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
BUILD_DIR=build-asan BUILD_TYPE=Debug bash scripts/build.sh -DVELMARIN_SANITIZE=ON
cd build-asan
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"${JOBS:-2}" "$@"
