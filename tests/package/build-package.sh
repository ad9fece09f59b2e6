#!/usr/bin/env bash
# Builds the Debian package from the build tree into <build>/packages/ (replacing an
# older one), as `cmake --build build --target package` does.
set -euo pipefail
build=$(cd "$1" && pwd)
cpack=$2
rm -f "$build"/packages/tovlin_*.deb
cd "$build"
"$cpack" -G DEB --config CPackConfig.cmake >cpack.log 2>&1 || { cat cpack.log; exit 1; }
ls "$build"/packages/tovlin_*.deb
