#!/usr/bin/env bash
# The screenshot and disk-image scans of tovlin-cli against find with the same
# predicates, on a generated home of 200,000 files, warm cache, interleaved in one
# hyperfine run each. The item counts are checked against the generator's facts.
#
#   bench/screenshots-dmg.sh [WORKDIR]     (WORKDIR/home is generated when missing)
#
# Goals: the screenshot scan at most 1.2 x find, the disk-image scan at most 1.0 x find
# (wall time; tovlin-cli's also includes starting Qt and recording the scan in the
# settings file, with its fsync).
set -euo pipefail
# The fixture homes are laid out the macos way (~/Library, ~/Movies).
export TOVLIN_HOME_LAYOUT=macos
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/.." && pwd)
WORKDIR=${1:-/tmp/tovlin-bench-screenshots}
FILES=${FILES:-200000}
RUNS=${RUNS:-10}
H="$WORKDIR/home"

command -v hyperfine >/dev/null || { echo "screenshots-dmg.sh: needs hyperfine (apt-get install hyperfine)" >&2; exit 1; }
mkdir -p "$WORKDIR"
[ -f "$H.expected" ] || python3 "$HERE/screenshots-dmg-gen.py" "$H" "$FILES" >/dev/null
cmake --build "$ROOT/build" --target tovlin-cli >/dev/null
CLI="$ROOT/build/cli/tovlin-cli"

# find's equivalents. Screenshots: the six folders; hidden entries and packages are not
# entered; PNG in any case; the three name prefixes with their space; more than 0 bytes.
# Disk images: Downloads; hidden entries skipped, packages entered; .dmg in any case;
# at least 1 byte. -name before -size, so find too stats only the candidates; the C
# locale spares find multibyte name matching (its fastest setting).
cat > "$WORKDIR/find-screenshots.sh" <<SH
#!/bin/sh
cd "$H" && export LC_ALL=C; exec find Desktop Documents Downloads Pictures Movies Music \\
  -name '.*' -prune -o \\
  -type d \\( -iname '*.app' -o -iname '*.bundle' -o -iname '*.framework' -o -iname '*.plugin' \\
     -o -iname '*.kext' -o -iname '*.xpc' -o -iname '*.appex' -o -iname '*.photoslibrary' \\
     -o -iname '*.prefPane' -o -iname '*.qlgenerator' -o -iname '*.mdimporter' -o -iname '*.saver' \\
     -o -iname '*.pkg' -o -iname '*.rtfd' -o -iname '*.xcodeproj' -o -iname '*.playground' \\) -prune -o \\
  -type f \\( -name 'Screenshot *.[pP][nN][gG]' -o -name 'スクリーンショット *.[pP][nN][gG]' \\
     -o -name 'Screen Shot *.[pP][nN][gG]' \\) -size +0c -print
SH
cat > "$WORKDIR/find-dmg.sh" <<SH
#!/bin/sh
export LC_ALL=C; exec find "$H/Downloads" -name '.*' -prune -o ! -type d -iname '*.dmg' -size +0c -print
SH
chmod +x "$WORKDIR"/find-*.sh

check() {  # name, expected key, command...
    local name=$1 key=$2; shift 2
    local expected got
    expected=$(sed -n "s/^$key=//p" "$H.expected")
    got=$("$@" | wc -l)
    if [ "$got" != "$expected" ]; then echo "MISMATCH: $name found $got, expected $expected" >&2; exit 1; fi
    echo "$name: $got items (as expected)"
}
# --json prints one line per item and a summary line.
check "find screenshots" screenshots "$WORKDIR/find-screenshots.sh"
check "find dmg" dmgs "$WORKDIR/find-dmg.sh"
check "tovlin screenshots" screenshots sh -c "HOME='$H' '$CLI' scan screenshots --json | grep -c '\"module\":\"screenshots\",\"name\"' | xargs seq 1"
check "tovlin dmg" dmgs sh -c "HOME='$H' '$CLI' scan dmg --json | grep -c '\"module\":\"dmg\",\"name\"' | xargs seq 1"

export HOME="$H"
for job in screenshots dmg; do
    hyperfine -N --warmup 2 --runs "$RUNS" --export-json "$WORKDIR/$job.json" \
        "$WORKDIR/find-$job.sh" "$CLI scan $job --json" >/dev/null
    python3 - "$WORKDIR/$job.json" "$job" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
find, ours = r[0]["median"], r[1]["median"]
print(f"{sys.argv[2]}: median find {find*1000:.1f} ms, tovlin-cli {ours*1000:.1f} ms, ratio {ours/find:.2f} x find")
PY
done
