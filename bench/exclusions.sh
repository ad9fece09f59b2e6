#!/usr/bin/env bash
# What excluded folders cost a scan (see bench/drivers/exclusions.cpp): 100,000 items,
# no excluded folder against 1 to 256 that match nothing, and one that matches.
# Goal: one excluded folder that matches nothing ≤ 1.1 × none; flat in their number.
#
#   bench/exclusions.sh [WORKDIR]     (WORKDIR/home is generated when missing)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
WORKDIR=${1:-/tmp/tovlin-bench-exclusions}
mkdir -p "$WORKDIR"
cmake --build "$ROOT/build" --target tovlin-bench-exclusions >/dev/null
"$ROOT/build/bench/drivers/tovlin-bench-exclusions" "$WORKDIR" "${FOLDERS:-100}" "${RUNS:-9}"
