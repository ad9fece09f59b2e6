#!/usr/bin/env bash
# The duplicate finder (tovlin-cli scan duplicates --json) against jdupes, the fastest
# of the Debian peers, on the dups/ tree of ../shared/bench/gen-trees.sh: warm cache,
# both in one hyperfine run. The answer is checked against dups.groups and peak memory
# is reported.
#
#   bench/duplicates.sh [WORKDIR]   (WORKDIR holds dups/ and dups.groups; made if missing)
#
# The finder searches the user's folders, so the tree gets a home of its own:
# WORKDIR/dupshome/Documents is a hard-linked copy of dups/ (same inodes, so the same page
# cache and no extra disk). Two packages are added: Downloads/Tool.app and
# Pictures/Photos Library.photoslibrary hold copies of group members and a pair of their
# own; package contents must never be offered.
#
# Knobs: RUNS=10 WARMUP=2, PEERS="jdupes" (add rdfind fdupes rmlint to time them too),
#        CLI=build/cli/tovlin-cli
set -euo pipefail
# The fixture homes are laid out the macos way (~/Library, ~/Movies).
export TOVLIN_HOME_LAYOUT=macos
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/.." && pwd)
WORKDIR=${1:-/tmp/tovlin-bench}
SHARED=${SHARED:-$ROOT/../shared/bench}
RUNS=${RUNS:-10}
WARMUP=${WARMUP:-2}
PEERS=${PEERS:-jdupes}
CLI=${CLI:-$ROOT/build/cli/tovlin-cli}

for tool in hyperfine jdupes python3 /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "duplicates.sh: needs $tool (apt-get install hyperfine jdupes python3 time)" >&2; exit 1; }
done
mkdir -p "$WORKDIR"
WORKDIR=$(cd "$WORKDIR" && pwd)
[ -f "$WORKDIR/dups.groups" ] || TREES=dups "$SHARED/gen-trees.sh" "$WORKDIR" >/dev/null
cmake --build "$ROOT/build" --target tovlin-cli >/dev/null

HOMEDIR="$WORKDIR/dupshome"
if [ ! -d "$HOMEDIR/Documents" ]; then
    rm -rf "$HOMEDIR.tmp"
    mkdir -p "$HOMEDIR.tmp"
    cp -al "$WORKDIR/dups" "$HOMEDIR.tmp/Documents"
    # Package contents: copies of the first member of two groups, and a pair of its own.
    first=$(cut -f3 "$WORKDIR/dups.groups" | sed -n 1p)
    second=$(awk -F'\t' '$1 != "G0" {print $3; exit}' "$WORKDIR/dups.groups")
    mkdir -p "$HOMEDIR.tmp/Downloads/Tool.app/Contents/Resources" \
             "$HOMEDIR.tmp/Pictures/Photos Library.photoslibrary/originals/A"
    cp "$WORKDIR/$first" "$HOMEDIR.tmp/Downloads/Tool.app/Contents/Resources/asset.bin"
    cp "$WORKDIR/$second" "$HOMEDIR.tmp/Pictures/Photos Library.photoslibrary/originals/A/IMG_0001.jpg"
    head -c 1500000 /dev/urandom > "$HOMEDIR.tmp/Pictures/Photos Library.photoslibrary/originals/A/IMG_0002.jpg"
    cp "$HOMEDIR.tmp/Pictures/Photos Library.photoslibrary/originals/A/IMG_0002.jpg" \
       "$HOMEDIR.tmp/Pictures/Photos Library.photoslibrary/originals/IMG_0002 copy.jpg"
    mv "$HOMEDIR.tmp" "$HOMEDIR"
fi
FOLDERS=()
for f in Documents Downloads Desktop Movies Music Pictures; do
    [ -d "$HOMEDIR/$f" ] && FOLDERS+=("$HOMEDIR/$f")
done

# One probe run: the answer and the peak memory.
OUT="$WORKDIR/duplicates.jsonl"
HOME="$HOMEDIR" /usr/bin/time -f "%M" -o "$WORKDIR/duplicates.rss" "$CLI" scan duplicates --json > "$OUT"
python3 - "$WORKDIR" "$OUT" <<'PY'
import json, os, stat, sys
work, out = sys.argv[1], sys.argv[2]
home = os.path.join(work, "dupshome")
PACKAGES = {"app", "bundle", "framework", "plugin", "kext", "xpc", "appex", "photoslibrary", "prefpane",
            "qlgenerator", "mdimporter", "saver", "pkg", "rtfd", "xcodeproj", "playground"}

# Walk order as the finder walks: folders in their fixed order, then depth first in
# listing order; hidden names skipped, packages and links not entered.
rank = {}
def walk(d):
    try:
        entries = list(os.scandir(d))
    except OSError:
        return
    for e in entries:
        if e.name.startswith("."):
            continue
        rank.setdefault(e.path, len(rank))
        if e.is_dir(follow_symlinks=False):
            ext = e.name.rsplit(".", 1)[-1].lower() if "." in e.name[1:] else ""
            if ext not in PACKAGES:
                walk(e.path)
for f in ["Documents", "Downloads", "Desktop", "Movies", "Music", "Pictures"]:
    walk(os.path.join(home, f))

groups = {}
for line in open(os.path.join(work, "dups.groups")):
    g, size, rel = line.rstrip("\n").split("\t")
    assert rel.startswith("dups/")
    groups.setdefault(g, []).append((os.path.join(home, "Documents", rel[5:]), int(size)))

items = [json.loads(l) for l in open(out)]
summary = items.pop()
offered = {i["path"]: i for i in items}
problems = []
if summary.get("error"):
    problems.append(f"scan failed: {summary['error']}")
if len(offered) != len(items):
    problems.append("a path was offered twice")
expected = {}
for g, members in groups.items():
    members.sort(key=lambda m: rank[m[0]])
    for p, size in members[1:]:
        expected[p] = size
    if members[0][0] in offered:
        problems.append(f"{g}: the first copy found was offered: {members[0][0]}")
for p, size in expected.items():
    if p not in offered:
        problems.append(f"missing: {p}")
    elif offered[p]["size"] != size:
        problems.append(f"wrong size for {p}: {offered[p]['size']} != {size}")
for p in offered:
    if p not in expected:
        problems.append(f"offered but not a redundant copy: {p}")
for p in problems[:20]:
    print("MISMATCH", p, file=sys.stderr)
if problems:
    sys.exit(1)
print(f"answer matches dups.groups: {len(groups)} groups, {len(expected)} copies offered, "
      f"{sum(expected.values())} bytes; the first copy in walk order kept in every group")
PY
echo "peak memory (max RSS): $(cat "$WORKDIR/duplicates.rss") KB"

COMMANDS=("env HOME=$HOMEDIR $CLI scan duplicates --json")
NAMES=("tovlin")
for peer in $PEERS; do
    command -v "$peer" >/dev/null || { echo "skipping $peer (not installed)"; continue; }
    case $peer in
        jdupes) COMMANDS+=("jdupes -q -r -A -X size+=:1M ${FOLDERS[*]}") ;;
        fdupes) COMMANDS+=("fdupes -q -r -G 1048575 ${FOLDERS[*]}") ;;
        rdfind) COMMANDS+=("rdfind -dryrun true -ignoreempty true -minsize 1048576 -outputname /dev/null ${FOLDERS[*]}") ;;
        rmlint) COMMANDS+=("rmlint -o summary:/dev/null -T df --size 1M ${FOLDERS[*]}") ;;
        *) echo "unknown peer $peer" >&2; exit 2 ;;
    esac
    NAMES+=("$peer")
done
# Folder names have no spaces (the packages do, but they are inside the folders).
hyperfine -N --warmup "$WARMUP" --runs "$RUNS" --output=null --export-json "$WORKDIR/duplicates.json" "${COMMANDS[@]}"
python3 - "$WORKDIR/duplicates.json" "${NAMES[@]}" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
names = sys.argv[2:]
ours = results[0]["median"]
for name, r in zip(names, results):
    print(f"median {name:8s} {r['median']:.3f} s  (mean {r['mean']:.3f} ± {r['stddev']:.3f})")
for name, r in zip(names[1:], results[1:]):
    print(f"ratio: tovlin / {name} = {ours / r['median']:.2f}")
PY
