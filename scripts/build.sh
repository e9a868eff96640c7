#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR) with $JOBS jobs (2). Extra arguments go to
# cmake; WERROR=ON makes every compiler warning an error (CI). The build type ($BUILD_TYPE, RelWithDebInfo) and the arguments are kept in the build
# folder: when they differ from the last configuration, cmake configures afresh (a dropped
# -D option must not linger in the cache); what compiled with the same flags is kept.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
# Paths inside the checkout are hashed relative to it, so every checkout of the project shares
# the compiler cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
args=(-G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DVELMARIN_WERROR="${WERROR:-OFF}" "$@")
config="${args[*]}"
stamp="$BUILD_DIR/.configured-with"
if [ ! -f "$BUILD_DIR/build.ninja" ] || [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$config" ]; then
  rm -f "$BUILD_DIR/CMakeCache.txt"
  cmake -S . -B "$BUILD_DIR" "${args[@]}"
  printf '%s' "$config" > "$stamp"
fi
cmake --build "$BUILD_DIR" -j"${JOBS:-2}"
