#!/usr/bin/env bash
# Start-up of tovlin-cli: the libraries it loads and the time of a command that does
# almost nothing else (listing the excluded folders of an empty home), next to a program
# that only loads Qt Core, the floor any Qt program starts from.
#
#   bench/startup.sh [WORKDIR]
#
# Goal: at most 8 ms of CPU for a command that never talks to the helper.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/.." && pwd)
WORKDIR=${1:-/tmp/tovlin-bench-startup}
RUNS=${RUNS:-50}

command -v hyperfine >/dev/null || { echo "startup.sh: needs hyperfine (apt-get install hyperfine)" >&2; exit 1; }
cmake --build "$ROOT/build" --target tovlin-cli >/dev/null
CLI="$ROOT/build/cli/tovlin-cli"
mkdir -p "$WORKDIR/home"

# The dynamic loader lists what it would load, and stops.
echo "libraries loaded: $(LD_TRACE_LOADED_OBJECTS=1 "$CLI" | grep -c '=>\|ld-linux')"

cat > "$WORKDIR/floor.cpp" <<'CPP'
#include <QCoreApplication>
int main(int argc, char** argv) { QCoreApplication app(argc, argv); return 0; }
CPP
c++ -O2 -fPIC "$WORKDIR/floor.cpp" -o "$WORKDIR/floor" $(pkg-config --cflags --libs Qt6Core)

export HOME="$WORKDIR/home" TOVLIN_HOME_LAYOUT=macos
hyperfine -N --warmup 5 --runs "$RUNS" --export-json "$WORKDIR/startup.json" \
    "$WORKDIR/floor" "$CLI exclude list" >/dev/null
python3 - "$WORKDIR/startup.json" <<'PY'
import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    cpu = (r["user"] + r["system"]) * 1000
    print(f"{r['command']}: median wall {r['median']*1000:.1f} ms, mean CPU {cpu:.1f} ms")
PY

# Instructions do not depend on what else the machine is doing: the figure to compare
# when it is busy.
if command -v valgrind >/dev/null; then
    count() { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null | sed -n 's/.*Collected : //p'; }
    floor=$(count "$WORKDIR/floor")
    cli=$(count "$CLI" exclude list)
    python3 -c "import sys; f, c = int(sys.argv[1]), int(sys.argv[2]); print(f'instructions: floor {f/1e6:.2f} M, tovlin-cli exclude list {c/1e6:.2f} M ({c/f:.2f} x)')" "$floor" "$cli"
fi

