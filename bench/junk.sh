#!/usr/bin/env bash
# The junk scan (tovlin-cli scan junk --json) against du -sb over the same folders, on a
# large cache folder: the 300,000-file meta/ tree of ../shared/bench/gen-trees.sh as the
# user's Library/Caches (a hard-linked copy: same inodes, no extra disk), warm cache,
# both in one hyperfine run. Every offered size is checked against an independent walk.
#
#   bench/junk.sh [WORKDIR]     (WORKDIR holds meta/; made if missing)
#
# The two do not count the same thing: du counts every file and the folders themselves;
# the junk scan counts the visible regular files below each top-level entry (a top-level
# file by its own size). The comparison is of the time to walk the same tree.
set -euo pipefail
# The fixture homes are laid out the macos way (~/Library, ~/Movies).
export TOVLIN_HOME_LAYOUT=macos
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/.." && pwd)
WORKDIR=${1:-/tmp/tovlin-bench}
SHARED=${SHARED:-$ROOT/../shared/bench}
RUNS=${RUNS:-10}
WARMUP=${WARMUP:-2}
CLI=${CLI:-$ROOT/build/cli/tovlin-cli}

for tool in hyperfine python3; do
    command -v "$tool" >/dev/null || { echo "junk.sh: needs $tool (apt-get install hyperfine python3)" >&2; exit 1; }
done
mkdir -p "$WORKDIR"
WORKDIR=$(cd "$WORKDIR" && pwd)
[ -f "$WORKDIR/meta.expected" ] || TREES=meta "$SHARED/gen-trees.sh" "$WORKDIR" >/dev/null
cmake --build "$ROOT/build" --target tovlin-cli >/dev/null

HOMEDIR="$WORKDIR/junkhome"
if [ ! -d "$HOMEDIR/Library/Caches" ]; then
    rm -rf "$HOMEDIR.tmp"
    mkdir -p "$HOMEDIR.tmp/Library/Logs"
    cp -al "$WORKDIR/meta" "$HOMEDIR.tmp/Library/Caches"
    head -c 123456 /dev/zero > "$HOMEDIR.tmp/Library/Logs/app.log"
    mv "$HOMEDIR.tmp" "$HOMEDIR"
fi

OUT="$WORKDIR/junk.jsonl"
HOME="$HOMEDIR" "$CLI" scan junk --json > "$OUT"
python3 - "$HOMEDIR" "$OUT" <<'PY'
import json, os, stat, sys
home, out = sys.argv[1], sys.argv[2]
def visible_bytes(d):
    total = 0
    for root, dirs, files in os.walk(d):
        dirs[:] = [x for x in dirs if not x.startswith(".")]
        for f in files:
            if f.startswith("."):
                continue
            st = os.lstat(os.path.join(root, f))
            if stat.S_ISREG(st.st_mode):
                total += st.st_size
    return total
items = [json.loads(l) for l in open(out)]
summary = items.pop()
bad = 0
for i in items:
    st = os.lstat(i["path"])
    want = visible_bytes(i["path"]) if stat.S_ISDIR(st.st_mode) else st.st_size
    if want != i["size"]:
        bad += 1
        print(f"MISMATCH {i['path']}: {i['size']} != {want}", file=sys.stderr)
entries = sum(len(os.listdir(os.path.join(home, "Library", r))) for r in ("Caches", "Logs"))
print(f"{len(items)} of {entries} entries offered, {summary['totalSize']} bytes; sizes checked")
sys.exit(1 if bad or summary.get("error") else 0)
PY

hyperfine -N --warmup "$WARMUP" --runs "$RUNS" --output=null --export-json "$WORKDIR/junk.json" \
    "env HOME=$HOMEDIR $CLI scan junk --json" \
    "du -sb $HOMEDIR/Library/Caches $HOMEDIR/Library/Logs"
python3 - "$WORKDIR/junk.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
ours, du = r[0]["median"], r[1]["median"]
print(f"median: junk scan {ours:.3f} s, du -sb {du:.3f} s, ratio {ours / du:.2f} x du")
PY
