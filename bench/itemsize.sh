#!/usr/bin/env bash
# itemSize against du -sb on the 300,000-file tree of ../shared/bench/gen-trees.sh, warm
# cache, interleaved in one hyperfine run, and its sum checked against the tree's facts.
#
#   bench/itemsize.sh [WORKDIR]     (WORKDIR holds meta/ and meta.expected; made if missing)
#   COLD=1 bench/itemsize.sh        (as root: also with the page cache dropped before each run)
#   META_FILES=400000 ...           (the size of a tree made here)
#
# itemSize counts the non-hidden regular files below the folder; links count nothing and
# are not followed. That is bytes_visible of meta.expected.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/.." && pwd)
WORKDIR=${1:-/tmp/tovlin-bench}
SHARED=${SHARED:-$ROOT/../shared/bench}
RUNS=${RUNS:-10}

command -v hyperfine >/dev/null || { echo "itemsize.sh: needs hyperfine (apt-get install hyperfine)" >&2; exit 1; }
[ -f "$WORKDIR/meta.expected" ] || TREES=meta "$SHARED/gen-trees.sh" "$WORKDIR" >/dev/null
cmake --build "$ROOT/build" --target tovlin-bench-itemsize >/dev/null
DRIVER="$ROOT/build/bench/drivers/tovlin-bench-itemsize"

expected=$(sed -n 's/^bytes_visible=//p' "$WORKDIR/meta.expected")
got=$("$DRIVER" "$WORKDIR/meta" | cut -f1)
if [ "$got" != "$expected" ]; then
    echo "MISMATCH: itemSize=$got bytes_visible=$expected" >&2
    exit 1
fi
echo "itemSize sum matches bytes_visible ($got)"

hyperfine -N --warmup 2 --runs "$RUNS" --export-json "$WORKDIR/itemsize.json" \
    "du -sb $WORKDIR/meta" "$DRIVER $WORKDIR/meta"
python3 - "$WORKDIR/itemsize.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
du, ours = r[0]["median"], r[1]["median"]
print(f"median: du -sb {du:.3f} s, itemSize {ours:.3f} s, ratio {ours/du:.2f} x du")
PY

# A cold cache: the walk waits on the disk, and what counts is how many reads it keeps
# in flight. Dropping the cache needs root and slows everything else on the machine.
if [ "${COLD:-0}" = 1 ]; then
    hyperfine -N --runs "${COLD_RUNS:-5}" --prepare 'sh -c "sync; echo 3 > /proc/sys/vm/drop_caches"' \
        --export-json "$WORKDIR/itemsize-cold.json" "du -sb $WORKDIR/meta" "$DRIVER $WORKDIR/meta"
    python3 - "$WORKDIR/itemsize-cold.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
du, ours = r[0]["median"], r[1]["median"]
print(f"cold median: du -sb {du:.3f} s, itemSize {ours:.3f} s, ratio {ours/du:.2f} x du")
PY
fi
