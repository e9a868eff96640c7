#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs the tests,
# $JOBS at a time (2). Leak detection is on; scripts/lsan.supp names the only leaks let
# through: what the Firebird client and its engine keep for the life of the process.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# exported before the build: it runs vqmakedb, itself built with the sanitizers
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
BUILD_DIR=build-asan BUILD_TYPE=Debug bash scripts/build.sh -DVELMARIN_SANITIZE=ON
cd build-asan
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"${JOBS:-2}" "$@"
