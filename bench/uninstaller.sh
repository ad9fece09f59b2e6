#!/usr/bin/env bash
# scanApplications (read, measure and sort every application bundle) against du -sb over
# the same bundles, warm cache, interleaved in one hyperfine run.
#
#   bench/uninstaller.sh [WORKDIR]     (WORKDIR/apps holds 200 generated bundles; made if missing)
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/.." && pwd)
WORKDIR=${1:-/tmp/tovlin-bench-uninstaller}
RUNS=${RUNS:-10}
APPS=${APPS:-200}

command -v hyperfine >/dev/null || { echo "uninstaller.sh: needs hyperfine (apt-get install hyperfine)" >&2; exit 1; }
if [ ! -d "$WORKDIR/apps" ]; then
    mkdir -p "$WORKDIR/apps.tmp"
    python3 "$HERE/uninstaller-gen.py" "$WORKDIR/apps.tmp" "$APPS"
    mv "$WORKDIR/apps.tmp" "$WORKDIR/apps"
fi
cmake --build "$ROOT/build" --target tovlin-bench-uninstaller >/dev/null
DRIVER="$ROOT/build/bench/uninstaller/tovlin-bench-uninstaller"

files=$(find "$WORKDIR/apps" | wc -l)
read -r count total < <("$DRIVER" "$WORKDIR/apps")
echo "bundles: $count, entries: $files, measured: $total bytes"
[ "$count" = "$APPS" ] || { echo "MISMATCH: found $count of $APPS bundles" >&2; exit 1; }

hyperfine -N --warmup 2 --runs "$RUNS" --export-json "$WORKDIR/uninstaller.json" \
    "du -sb $WORKDIR/apps" "$DRIVER $WORKDIR/apps"
python3 - "$WORKDIR/uninstaller.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
du, ours = r[0]["median"], r[1]["median"]
print(f"median: du -sb {du:.3f} s, scanApplications {ours:.3f} s, ratio {ours/du:.2f} x du")
PY
