#!/usr/bin/env bash
# Checks the built package: its control fields and scripts, every file it carries with
# owner and mode, the programs (stripped, still signed, nothing pointing into the build
# tree) and the desktop files, then lintian.
set -uo pipefail
build=$(cd "$1" && pwd)
codesign=$2   # tovlin-codesign of this build
gallery=${3:-}  # tovlin-gallery, when the build has the window
deb=$(ls "$build"/packages/tovlin_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { echo "no package in $build/packages"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Whether this build has the application window (it lands after the rest).
with_app=no
grep -q '^build Tovlin: phony' "$build/build.ninja" && with_app=yes

# --- control -------------------------------------------------------------------------
info=$(dpkg-deb --info "$deb")
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = tovlin ] || fail "Package is '$(field Package)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
version=$(field Version)
if grep -q '^TOVLIN_SIGNING_KEY:FILEPATH=$' "$build/CMakeCache.txt"; then
    [[ $version == *~devkey ]] || fail "a package signed with the development key has version $version"
else
    [[ $version != *devkey* ]] || fail "a release-signed package has version $version"
fi
depends=$(field Depends)
has_dependency() { tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/^ *//; s/ *$//' | grep -Fxq "$1"; }
for needed in libc6 libstdc++6 libqt6core6 libssl3 passwd pkexec; do
    has_dependency "$needed" || fail "Depends lacks $needed: $depends"
done
# Property lists are read and written by our own code.
! has_dependency libplist3 || fail "Depends names libplist3: $depends"
if [ $with_app = yes ]; then
    for needed in libqt6gui6 qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtmultimedia \
                  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel \
                  qt6-image-formats-plugins fonts-noto-cjk; do
        has_dependency "$needed" || fail "Depends lacks $needed: $depends"
    done
fi
grep -q systemd <<<"$(field Recommends)" || fail "Recommends lacks systemd"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
grep -q '^ Description: .\+' <<<"$info" || fail "no Description"
[ "$(field Description | wc -l)" -gt 3 ] || fail "no long description"

dpkg-deb --control "$deb" "$work/control"
for script in postinst prerm postrm; do
    [ -f "$work/control/$script" ] || { fail "no $script"; continue; }
    [ "$(stat -c %a "$work/control/$script")" = 755 ] || fail "$script mode $(stat -c %a "$work/control/$script")"
    sh -n "$work/control/$script" || fail "$script: syntax"
done
grep -q 'groupadd --system "$group"' "$work/control/postinst" || fail "postinst does not create the group"
grep -q 'disable' "$work/control/prerm" || fail "prerm does not disable the socket"

# --- files ---------------------------------------------------------------------------
dpkg-deb --contents "$deb" >"$work/contents"
# "mode owner/group path" for every entry, directories without their trailing slash.
awk '{ path = $6; sub(/\/$/, "", path); print $1, $2, path }' "$work/contents" >"$work/listing"

expect() {  # expect MODE PATH
    local line
    line=$(awk -v p="./$2" '$3 == p' "$work/listing")
    [ -n "$line" ] || { fail "missing $2"; return; }
    [ "${line%% *}" = "$1" ] || fail "$2 has mode ${line%% *}, expected $1"
}
expect -rwxr-xr-x usr/bin/tovlin-cli
for program in TovlinHelper launchctl scutil profiles tovlin-helper-install; do
    expect -rwxr-xr-x "usr/libexec/tovlin/$program"
done
expect -rw-r--r-- lib/systemd/system/com.tovlinsoft.tovlin.helper.socket
expect -rw-r--r-- lib/systemd/system/com.tovlinsoft.tovlin.helper.service
expect -rw-r--r-- usr/share/polkit-1/actions/com.tovlinsoft.tovlin.helper.policy
expect -rw-r--r-- usr/share/man/man1/tovlin-cli.1.gz
expect -rw-r--r-- usr/share/bash-completion/completions/tovlin-cli
expect -rw-r--r-- usr/share/doc/tovlin/copyright
expect -rw-r--r-- usr/share/doc/tovlin/changelog.gz
if [ $with_app = yes ]; then
    expect -rwxr-xr-x usr/bin/Tovlin
    expect -rw-r--r-- usr/share/man/man1/Tovlin.1.gz
    expect -rw-r--r-- usr/share/applications/com.tovlinsoft.tovlin.desktop
    expect -rw-r--r-- usr/share/metainfo/com.tovlinsoft.tovlin.metainfo.xml
    expect -rw-r--r-- usr/share/icons/hicolor/scalable/apps/com.tovlinsoft.tovlin.svg
    for size in 16 22 24 32 48 64 128 256 512; do
        expect -rw-r--r-- "usr/share/icons/hicolor/${size}x${size}/apps/com.tovlinsoft.tovlin.png"
    done
fi
awk '$2 != "root/root" { print "FAIL: not owned by root: " $0 }' "$work/listing" | grep . && failures=$((failures + 1))
# Nothing outside the package's places, no test or build programs.
grep -Ev ' \./(usr/(bin|libexec/tovlin|share)|lib/systemd/system)(/|$)| \.(/usr|/lib|/lib/systemd|/usr/libexec)?$' "$work/listing" \
    | sed 's/^/FAIL: unexpected entry: /' | grep . && failures=$((failures + 1))
grep -E 'testd|_tests|tovlin-codesign|gallery|/usr/local' "$work/listing" \
    | sed 's/^/FAIL: does not belong in the package: /' | grep . && failures=$((failures + 1))

# --- what the files say --------------------------------------------------------------
root=$work/root
dpkg-deb --extract "$deb" "$root"
for program in "$root"/usr/bin/* "$root"/usr/libexec/tovlin/*; do
    if head -c4 "$program" | grep -q ELF; then
        readelf -S "$program" | grep -Eq '\.(symtab|debug_info)' && fail "$program is not stripped"
    fi
done
signed=("$root/usr/bin/tovlin-cli")
[ $with_app = yes ] && signed+=("$root/usr/bin/Tovlin")
"$codesign" verify "${signed[@]}" >"$work/verify" || fail "signatures: $(cat "$work/verify")"
grep -rlF "$build" "$root" | sed 's/^/FAIL: names the build tree: /' | grep . && failures=$((failures + 1))
service=$root/lib/systemd/system/com.tovlinsoft.tovlin.helper.service
grep -qx 'ExecStart=/usr/libexec/tovlin/TovlinHelper' "$service" || fail "service: $(grep ExecStart "$service")"
policy=$root/usr/share/polkit-1/actions/com.tovlinsoft.tovlin.helper.policy
xmllint --noout "$policy" || fail "policy is not well-formed"
grep -q '<annotate key="org.freedesktop.policykit.exec.path">/usr/libexec/tovlin/tovlin-helper-install</annotate>' "$policy" \
    || fail "the policy does not name the installed registration script"
sh -n "$root/usr/libexec/tovlin/tovlin-helper-install" || fail "tovlin-helper-install: syntax"
bash -n "$root/usr/share/bash-completion/completions/tovlin-cli" || fail "completion: syntax"
for page in "$root"/usr/share/man/man1/*.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done
if [ $with_app = yes ]; then
    desktop-file-validate "$root/usr/share/applications/com.tovlinsoft.tovlin.desktop" || fail "desktop entry"
    metainfo=$root/usr/share/metainfo/com.tovlinsoft.tovlin.metainfo.xml
    appstreamcli validate --no-net --pedantic "$metainfo" || fail "metainfo"
    # Every screenshot is a picture the gallery makes.
    if [ -n "$gallery" ]; then
        scenes=$(QT_QPA_PLATFORM=offscreen "$gallery" --list 2>/dev/null)
        shots=$(grep -o 'screenshots/[^<]*\.png' "$metainfo" | sed 's|screenshots/||; s|\.png$||')
        [ -n "$shots" ] || fail "the metadata has no screenshots"
        for shot in $shots; do
            grep -qx "$shot" <<<"$scenes" || fail "screenshot $shot is not a gallery scene"
        done
    fi
fi

# --- lintian -------------------------------------------------------------------------
lintian --fail-on error,warning --display-info "$deb" >"$work/lintian" 2>&1
status=$?
cat "$work/lintian"
[ $status -eq 0 ] || fail "lintian reports errors or warnings"

[ $failures -eq 0 ] && echo "package $(basename "$deb") checked"
[ $failures -eq 0 ]
