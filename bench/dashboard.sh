#!/usr/bin/env bash
# What the dashboard costs on screen: the real window offscreen (software renderer) with
# both monitors sampling this machine, for 60 s; and the time from one sample to the
# drawn frame. Goal: under 2 % of one core.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cmake --build "$ROOT/build" --target tovlin-bench-dashboard >/dev/null
"$ROOT/build/bench/dashboard/tovlin-bench-dashboard" "$@"
