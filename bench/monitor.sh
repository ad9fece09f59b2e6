#!/usr/bin/env bash
# CPU cost of one system-monitor sample (Google Benchmark). The CPU column is process
# CPU time, user + system, per sample. Goal: well under a millisecond each.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cmake --build "$ROOT/build" --target tovlin-bench-monitor >/dev/null
"$ROOT/build/bench/monitor/tovlin-bench-monitor" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true "$@"
