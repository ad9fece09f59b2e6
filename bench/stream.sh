#!/usr/bin/env bash
# ItemStream throughput: 1,000,000 small items from a worker to the main thread.
# Goal: under 0.1 s and under 50 MB peak.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cmake --build "$ROOT/build" --target tovlin-bench-stream >/dev/null
for i in 1 2 3; do "$ROOT/build/bench/drivers/tovlin-bench-stream" 1000000; done
