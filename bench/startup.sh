#!/usr/bin/env bash
# Start-up of tovlin-cli: the libraries it loads and the time of a command that does
# almost nothing else (listing the excluded folders of an empty home), next to a program
# that only loads Qt Core, the floor any Qt program starts from.
#
#   [CLI=path] bench/startup.sh [WORKDIR]
#
# Goal: at most 8 ms of CPU for a command that never talks to the helper.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/.." && pwd)
WORKDIR=${1:-/tmp/tovlin-bench-startup}
RUNS=${RUNS:-50}

command -v hyperfine >/dev/null || { echo "startup.sh: needs hyperfine (apt-get install hyperfine)" >&2; exit 1; }
# CLI=/path/to/tovlin-cli measures another build (an older one, to compare).
if [ -z "${CLI:-}" ]; then
    cmake --build "$ROOT/build" --target tovlin-cli >/dev/null
    CLI="$ROOT/build/cli/tovlin-cli"
fi
mkdir -p "$WORKDIR/home"

# The dynamic loader lists what it would load, and stops.
echo "libraries loaded: $(LD_TRACE_LOADED_OBJECTS=1 "$CLI" | grep -c '=>\|ld-linux')"

cat > "$WORKDIR/floor.cpp" <<'CPP'
#include <QCoreApplication>
int main(int argc, char** argv) { QCoreApplication app(argc, argv); return 0; }
CPP
c++ -O2 -fPIC "$WORKDIR/floor.cpp" -o "$WORKDIR/floor" $(pkg-config --cflags --libs Qt6Core)

export TOVLIN_HOME_LAYOUT=macos
# The usual case besides the first run: a home whose settings file holds a few folders.
rm -rf "$WORKDIR/home-with-settings"
mkdir -p "$WORKDIR/home-with-settings"
for folder in Movies "Virtual Machines" Projects/archive; do
    mkdir -p "$WORKDIR/home-with-settings/$folder"
    HOME="$WORKDIR/home-with-settings" "$CLI" exclude add "$WORKDIR/home-with-settings/$folder" >/dev/null
done

report() {
    python3 - "$1" "$2" <<'PY'
import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    cpu = (r["user"] + r["system"]) * 1000
    print(f"{r['command']}{sys.argv[2]}: median wall {r['median']*1000:.1f} ms, mean CPU {cpu:.1f} ms")
PY
}
export HOME="$WORKDIR/home"
hyperfine -N --warmup 5 --runs "$RUNS" --export-json "$WORKDIR/startup.json" \
    "$WORKDIR/floor" "$CLI exclude list" >/dev/null
report "$WORKDIR/startup.json" ""
HOME="$WORKDIR/home-with-settings" hyperfine -N --warmup 5 --runs "$RUNS" --export-json "$WORKDIR/settings.json" \
    "$CLI exclude list" >/dev/null
report "$WORKDIR/settings.json" " (settings file present)"

# Instructions do not depend on what else the machine is doing: the figure to compare
# when it is busy.
if command -v valgrind >/dev/null; then
    count() { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null | sed -n 's/.*Collected : //p'; }
    floor=$(count "$WORKDIR/floor")
    cli=$(count "$CLI" exclude list)
    settings=$(HOME="$WORKDIR/home-with-settings" count "$CLI" exclude list)
    python3 -c "import sys; f, c, s = map(int, sys.argv[1:]); print(f'instructions: floor {f/1e6:.2f} M, tovlin-cli exclude list {c/1e6:.2f} M ({c/f:.2f} x), with a settings file {s/1e6:.2f} M')" "$floor" "$cli" "$settings"
fi

