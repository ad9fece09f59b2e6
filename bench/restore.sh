#!/usr/bin/env bash
# Putting back a large desktop Trash: `tovlin-cli restore --all` and `restore --list` on
# N items (a file each, with its .trashinfo record) for N = 5,000, 20,000 and 100,000,
# beside the floor of the same work: a Python loop doing only the renames back and the
# record removals, nothing checked. Each restore --all runs on a freshly made Trash; every
# item must be back at its place and every record gone, or the script exits 1.
#
#   bench/restore.sh [WORKDIR]        SIZES="5000 20000 100000" RUNS=3
#
# restore --all must grow linearly: 100,000 items in well under 10 s.
set -euo pipefail
export TOVLIN_HOME_LAYOUT=linux
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/.." && pwd)
WORKDIR=${1:-$(mktemp -d)}
SIZES=${SIZES:-"5000 20000 100000"}
RUNS=${RUNS:-3}
CLI=${CLI:-$ROOT/build/cli/tovlin-cli}
command -v python3 >/dev/null || { echo "restore.sh: needs python3" >&2; exit 1; }
[ -x "$CLI" ] || cmake --build "$ROOT/build" --target tovlin-cli >/dev/null
mkdir -p "$WORKDIR"
WORKDIR=$(cd "$WORKDIR" && pwd)

python3 - "$CLI" "$WORKDIR" "$RUNS" $SIZES <<'PY'
import os, shutil, subprocess, sys, time, urllib.parse

cli, workdir, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
sizes = [int(n) for n in sys.argv[4:]]

def make(home, n):
    shutil.rmtree(home, ignore_errors=True)
    files = os.path.join(home, ".local/share/Trash/files")
    info = os.path.join(home, ".local/share/Trash/info")
    os.makedirs(files); os.makedirs(info)
    os.makedirs(os.path.join(home, "Documents"))
    for i in range(n):
        name = f"item-{i:06d}.txt"
        # Ten folders of originals, as a clean of several places would leave them.
        original = os.path.join(home, "Documents", f"folder{i % 10}", name)
        with open(os.path.join(files, name), "w") as f:
            f.write("x")
        with open(os.path.join(info, name + ".trashinfo"), "w") as f:
            f.write("[Trash Info]\nPath=%s\nDeletionDate=2024-05-01T10:%02d:%02d\n"
                    % (urllib.parse.quote(original), (i // 60) % 60, i % 60))

def check(home, n):
    left = os.listdir(os.path.join(home, ".local/share/Trash/files")) + \
           os.listdir(os.path.join(home, ".local/share/Trash/info"))
    back = sum(len(os.listdir(os.path.join(home, "Documents", d)))
               for d in os.listdir(os.path.join(home, "Documents")))
    if left or back != n:
        sys.exit(f"restore.sh: {n} items: {back} back, {len(left)} entries left in the Trash")

def floor(home):
    files = os.path.join(home, ".local/share/Trash/files")
    info = os.path.join(home, ".local/share/Trash/info")
    for name in os.listdir(info):
        item = name[:-len(".trashinfo")]
        with open(os.path.join(info, name)) as f:
            path = urllib.parse.unquote(f.read().split("Path=")[1].split("\n")[0])
        os.makedirs(os.path.dirname(path), exist_ok=True)
        os.rename(os.path.join(files, item), path)
        os.unlink(os.path.join(info, name))

def timed(action):
    start = time.perf_counter()
    action()
    return time.perf_counter() - start

def run(home, *args):
    env = dict(os.environ, HOME=home)
    subprocess.run([cli, *args], env=env, stdout=subprocess.DEVNULL, check=False)

print(f"{'items':>8} {'restore --list':>15} {'restore --all':>14} {'floor':>8} {'ratio':>6}")
for n in sizes:
    home = os.path.join(workdir, f"home{n}")
    make(home, n)
    listing = min(timed(lambda: run(home, "restore", "--list")) for _ in range(runs))
    restore, low = [], []
    for _ in range(runs):
        make(home, n)
        restore.append(timed(lambda: run(home, "restore", "--all")))
        check(home, n)
        make(home, n)
        low.append(timed(lambda: floor(home)))
        check(home, n)
    print(f"{n:>8} {listing:>14.2f}s {min(restore):>13.2f}s {min(low):>7.2f}s {min(restore) / min(low):>6.1f}")
    shutil.rmtree(home, ignore_errors=True)
PY
