#!/usr/bin/env bash
# Makes the Debian package velmarin_<version>_<arch>.deb in build/ with cpack: the program,
# its help files, its translations (built into the program), the schema, the desktop entry and
# its icons, with the run-time packages it needs declared. Install it with
#   sudo apt install ./build/velmarin_*.deb      (or dpkg -i, then apt -f install)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR="${BUILD_DIR:-build}"
WERROR="${WERROR:-ON}" bash scripts/build.sh
(cd "$BUILD_DIR" && cpack -G DEB)
ls -1 "$BUILD_DIR"/velmarin_*.deb
