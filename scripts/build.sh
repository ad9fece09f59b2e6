#!/usr/bin/env bash
# Installs what is missing, configures once and builds incrementally into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
launcher=()
if command -v ccache >/dev/null; then
  # Several checkouts of the same tree share one compiler cache.
  export CCACHE_BASEDIR="$(dirname "$PWD")"
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
fi
# Progress lines are dropped; the build's own status decides (pipefail alone would
# also fail when grep has nothing left to print).
status=0
cmake --build build -- -j"$(nproc)" | grep -v '^\[' || status=${PIPESTATUS[0]}
exit "$status"
