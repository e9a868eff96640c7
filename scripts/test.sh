#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite headless.
# LONG=1 then also runs the long suites: the tests of several workstations on a Firebird
# server of our own (scripts/test-server.sh) and the crash tests, embedded and on the server
# (scripts/crash-test.sh). See RELIABILITY.md.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
(cd "${BUILD_DIR:-build}" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 "$@")
if [ -n "${LONG:-}" ]; then
  bash scripts/test-server.sh
  bash scripts/crash-test.sh
  SERVER=1 bash scripts/crash-test.sh
fi
