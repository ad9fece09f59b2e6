#!/usr/bin/env bash
# Fuzzes the readers of what others write (tests/fuzz/) with libFuzzer, one target after
# the other, each for a bounded time. Not part of CI.
#
#   bench/fuzz.sh [SECONDS] [TARGET...]     default 600 seconds, every target
#
# Targets: helperWire propertyList settingsFile dockerOutput systemToolOutput
#          photoCatalogue securityFiles
#
# Builds a separate clang tree (build-fuzz/) with AddressSanitizer and UBSan, installing
# clang and its runtime libraries first when they are missing. Each target starts from its
# saved inputs (tests/fuzz/fuzz-regressions/<target>/) and keeps its growing corpus in
# build-fuzz/corpus/<target>/. Crashing inputs land in build-fuzz/crashers/<target>/;
# copy each one, once fixed, into the target's fuzz-regressions folder so the ordinary
# test run replays it for good. The fuzzers run at the lowest priority: the machine is
# shared.
set -euo pipefail

seconds="${1:-600}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(helperWire propertyList settingsFile dockerOutput systemToolOutput photoCatalogue securityFiles)
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"

bash "$root/scripts/setup-fuzz.sh"

launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$(dirname "$root")"
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja "${launcher[@]}" \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTOVLIN_FUZZ=ON \
    -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" >/dev/null
fi
nice -n 19 ninja -C "$build" -j2 "${targets[@]/#/fuzz-}"

# Qt's own allocations at exit are not ours to chase.
export ASAN_OPTIONS="detect_leaks=0:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for target in "${targets[@]}"; do
  folder="$(printf '%s' "$target" | sed 's/\([A-Z]\)/-\L\1/g')"   # helperWire -> helper-wire
  corpus="$build/corpus/$target"
  crashers="$build/crashers/$target"
  mkdir -p "$corpus" "$crashers"
  cp -n "$root/tests/fuzz/fuzz-regressions/$folder"/* "$corpus"/ 2>/dev/null || true
  echo "== $target: $seconds s" >&2
  nice -n 19 "$build/tests/fuzz/fuzz-$target" "$corpus" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$crashers/" -print_final_stats=1 2>&1 | tee "$build/fuzz-$target.log" \
    | grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::average_exec_per_sec|==[0-9]+==ERROR|SUMMARY|artifact_prefix|Test unit written)' || true
done
