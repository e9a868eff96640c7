#!/usr/bin/env bash
# The tests of several workstations on a Firebird server: installs Debian's server package
# when missing (its own service is never started), builds, starts a server of our own on
# 127.0.0.1 (scripts/fbserver.sh: its own configuration, users and folders in /tmp), runs the
# tests labelled "server" against it, and stops and removes it, whatever the outcome.
# Extra arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/fbserver.sh install
bash scripts/build.sh
fbserver="$PWD/scripts/fbserver.sh"
root="$(bash "$fbserver" create)"
trap 'bash "$fbserver" remove "$root"' EXIT
set -a
# shellcheck disable=SC1091
. "$root/env"
set +a
cd "${BUILD_DIR:-build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -V -L server "$@"
