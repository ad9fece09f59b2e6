#!/usr/bin/env bash
# Fuzzes the security checks that read hostile files (launch-item property lists and
# extension manifests) with libFuzzer for a bounded time. Not part of CI.
#
#   bench/fuzz-security.sh [SECONDS]        default 120
#
# Builds a separate clang tree (build-fuzz/) with AddressSanitizer and UBSan. Crashing
# inputs land in bench/fuzz-security/crashers/; copy each one into
# tests/security/fuzz-regressions/ so the ordinary test run replays it for good.
set -euo pipefail

seconds="${1:-120}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
work="$root/bench/fuzz-security"

if ! command -v clang++ >/dev/null 2>&1; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "fuzz-security: installing clang" >&2
  $sudo apt-get install -y -qq --no-install-recommends clang >/dev/null
fi

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOVLIN_FUZZ=ON \
  -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" >/dev/null
ninja -C "$build" -j2 fuzz-security

corpus="$build/fuzz-security-corpus"
mkdir -p "$corpus" "$work/crashers"
cp -n "$work"/seeds/* "$corpus"/ 2>/dev/null || true
cp -n "$root"/tests/security/fuzz-regressions/* "$corpus"/ 2>/dev/null || true

# Qt's own allocations at exit are not ours to chase.
export ASAN_OPTIONS="detect_leaks=0:allocator_may_return_null=1"
"$build/bench/fuzz-security/fuzz-security" "$corpus" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -artifact_prefix="$work/crashers/" -print_final_stats=1
