#!/usr/bin/env bash
# Installs the package on a throw-away root, registers and starts the helper, then removes
# and purges the package, checking each step.
#
# The throw-away root is an overlay over this machine's / (changes go to a tmpfs) in
# private mount, PID and cgroup namespaces, with its own systemd as PID 1, booted to an
# empty target. Nothing it does reaches the real root: the namespaces and the tmpfs end
# with the test. Needs root and a kernel that allows the namespaces and overlayfs; where
# the machine refuses, the test is skipped and says why.
set -euo pipefail

if [ "${1:-}" = --boot ]; then
    # Inside the new namespaces: build the root and make systemd its PID 1.
    scratch=$2
    mount -t tmpfs -o mode=0755 tovlin-test "$scratch"
    mkdir "$scratch/upper" "$scratch/work" "$scratch/root"
    mount -t overlay overlay -o "lowerdir=/,upperdir=$scratch/upper,workdir=$scratch/work" "$scratch/root"
    root=$scratch/root
    mount -t proc proc "$root/proc"
    mount -t sysfs -o ro sysfs "$root/sys"
    mount -t cgroup2 cgroup2 "$root/sys/fs/cgroup"
    mount -t tmpfs -o mode=0755 tmpfs "$root/run"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    # A /dev of its own, so nothing in there reaches this machine's terminals.
    mount -t tmpfs -o mode=0755 tmpfs "$root/dev"
    for node in null zero full random urandom tty; do
        touch "$root/dev/$node"
        mount --bind "/dev/$node" "$root/dev/$node"
    done
    touch "$root/dev/console"
    mount --bind /dev/null "$root/dev/console"
    mkdir "$root/dev/pts" "$root/dev/shm"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
    ln -s pts/ptmx "$root/dev/ptmx"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    # Boot to a target that starts nothing by itself.
    cat >"$root/etc/systemd/system/tovlin-test.target" <<'UNIT'
[Unit]
Description=Tovlin package test
DefaultDependencies=no
AllowIsolate=yes
UNIT
    rm -f "$root/etc/machine-id"; echo 0123456789abcdef0123456789abcdef >"$root/etc/machine-id"
    # A machine image may forbid maintainer scripts to start or stop services; a desktop
    # does not.
    rm -f "$root/usr/sbin/policy-rc.d"
    cd "$root"
    export container=tovlin-package-test
    exec chroot "$root" /lib/systemd/systemd --system --unit=tovlin-test.target --log-target=journal
fi

build=$(cd "$1" && pwd)
deb=$(ls "$build"/packages/tovlin_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { echo "no package in $build/packages"; exit 1; }

skip() { echo "SKIPPED: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "needs root for the namespaces, the overlay and systemd"
[ -x /lib/systemd/systemd ] || skip "systemd is not installed"
cgroup2=$(findmnt -n -t cgroup2 -o TARGET | head -1)
[ -n "$cgroup2" ] || skip "this machine has no cgroup2 hierarchy for the test's systemd"

scratch=$(mktemp -d /tmp/tovlin-package-test.XXXXXX)
cgroup=$cgroup2/tovlin-package-test.$$
systemd_pid=
unshare_pid=
cleanup() {
    if [ -n "$systemd_pid" ]; then kill -KILL "$systemd_pid" 2>/dev/null || true; fi
    if [ -n "$unshare_pid" ]; then wait "$unshare_pid" 2>/dev/null || true; fi
    if [ -d "$cgroup" ]; then
        for _ in 1 2 3 4 5 6 7 8 9 10; do
            find "$cgroup" -depth -type d -exec rmdir {} + 2>/dev/null && break
            sleep 0.2
        done
    fi
    rmdir "$scratch" 2>/dev/null || true
}
trap cleanup EXIT

# systemd gets a cgroup of its own (the root of its cgroup namespace).
mkdir "$cgroup" || skip "cannot create a cgroup in $cgroup2"
(
    echo "$BASHPID" >"$cgroup/cgroup.procs"
    exec unshare --mount --pid --cgroup --fork --propagation private bash "$0" --boot "$scratch"
) >"$scratch.log" 2>&1 &
unshare_pid=$!

# The namespace's PID 1 is unshare's child.
for _ in $(seq 50); do
    systemd_pid=$(pgrep -P "$unshare_pid" 2>/dev/null | head -1 || true)
    [ -n "$systemd_pid" ] && break
    kill -0 "$unshare_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$systemd_pid" ]; then
    cat "$scratch.log"
    skip "the machine refused the namespaces or the overlay (see above)"
fi
rm -f "$scratch.log"

# From here on a failed check is counted and the test goes on.
set +e
inside() { nsenter -t "$systemd_pid" -m -p -r -w -- "$@"; }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() {  # check DESCRIPTION EXPECTED ACTUAL
    [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"
}

state=
for _ in $(seq 150); do
    state=$(inside systemctl is-system-running 2>/dev/null || true)
    case $state in running | degraded) break ;; esac
    sleep 0.2
done
case $state in
running | degraded) ;;
*) skip "systemd did not come up in the throw-away root (state '$state')" ;;
esac

label=com.tovlinsoft.tovlin.helper
socket=/run/$label
# A user with settings and a Trash, which nothing of the package may touch.
inside useradd --create-home --shell /bin/sh tovlin-tester
home=/home/tovlin-tester
inside runuser -u tovlin-tester -- sh -c "
    mkdir -p $home/.config $home/.local/share/Trash/files $home/.local/share/Trash/info
    echo 'language = fr' >$home/.config/com.tovlinsoft.tovlin.conf
    echo kept >$home/.local/share/Trash/files/old.txt
    printf '[Trash Info]\nPath=$home/old.txt\nDeletionDate=2026-01-01T00:00:00\n' >$home/.local/share/Trash/info/old.txt.trashinfo"
user_files() { inside sh -c "cd $home && find . -type f -exec sha256sum {} + | sort"; }
before=$(user_files)

echo "== install"
# The throw-away root is this machine's, so the package's dependencies must be installed
# here (scripts/setup.sh does); dpkg is not allowed to fetch anything.
missing=$(dpkg-deb --field "$deb" Depends | tr ',' '\n' | sed 's/(.*//; s/|.*//; s/^ *//; s/ *$//' \
    | while read -r package; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || echo "$package"
    done)
[ -z "$missing" ] || { fail "dependencies not installed on this machine (scripts/setup.sh): $missing"; exit 1; }
nsenter -t "$systemd_pid" -m -- cp "$deb" "$scratch/root/var/tmp/tovlin.deb"
inside dpkg -i /var/tmp/tovlin.deb || { fail "dpkg -i"; exit 1; }
check "group" tovlin-helper "$(inside getent group tovlin-helper | cut -d: -f1)"
check "socket before registration" disabled "$(inside systemctl is-enabled $label.socket || true)"
inside test -e $socket && fail "the socket is there before registration"

echo "== register through pkexec and the package's polkit action, as the application does"
# polkit lets the tester through for this one action (there is nobody to type a password);
# pkexec finds the action only when its exec.path names the program it runs.
inside sh -c 'cat >/etc/polkit-1/rules.d/50-tovlin-test.rules' <<'RULES'
polkit.addRule(function(action, subject) {
    if (action.id == "com.tovlinsoft.tovlin.helper.register" && subject.user == "tovlin-tester")
        return polkit.Result.YES;
});
RULES
inside systemctl start polkit.service || fail "polkit did not start"
inside pkaction --verbose --action-id com.tovlinsoft.tovlin.helper.register | grep -q "helper, which removes" \
    || fail "polkit does not show the action's message"
inside runuser -u tovlin-tester -- pkexec /usr/libexec/tovlin/tovlin-helper-install install || fail "registration"
check "socket after registration" enabled "$(inside systemctl is-enabled $label.socket || true)"
check "socket unit" active "$(inside systemctl is-active $label.socket || true)"
check "socket file" "socket root tovlin-helper 660" "$(inside stat -c '%F %U %G %a' $socket 2>&1)"
inside id -nG tovlin-tester | grep -qw tovlin-helper || fail "the registering user is not in tovlin-helper"

echo "== the helper starts on the first connection"
inside python3 -c "
import socket
s = socket.socket(socket.AF_UNIX)
s.connect('$socket')
s.close()" || fail "cannot connect to $socket"
for _ in $(seq 50); do
    [ "$(inside systemctl is-active $label.service || true)" = active ] && break
    sleep 0.1
done
check "helper service" active "$(inside systemctl is-active $label.service || true)"
[ "$(inside systemctl is-active $label.service || true)" = active ] || inside journalctl --no-pager -u $label.service | tail -20

echo "== tovlin-cli from the installed path"
modules=$(inside runuser -u tovlin-tester -- env HOME=$home /usr/bin/tovlin-cli modules --json) || fail "tovlin-cli modules"
grep -q devCache <<<"$modules" || fail "tovlin-cli modules printed: $modules"

echo "== reinstall keeps the registration"
inside dpkg -i /var/tmp/tovlin.deb >/dev/null || fail "dpkg -i again"
check "socket after reinstall" enabled "$(inside systemctl is-enabled $label.socket || true)"
check "socket file after reinstall" "socket root tovlin-helper 660" "$(inside stat -c '%F %U %G %a' $socket 2>&1)"

echo "== remove"
inside dpkg -r tovlin || fail "dpkg -r"
check "socket unit after removal" inactive "$(inside systemctl is-active $label.socket || true)"
check "helper after removal" inactive "$(inside systemctl is-active $label.service || true)"
inside test -e $socket && fail "the socket is still there"
left=$(inside sh -c "find /etc/systemd /lib/systemd /usr/lib/systemd -name '$label*'" || true)
[ -z "$left" ] || fail "units left behind: $left"
inside systemctl list-unit-files "$label*" --no-legend | grep . && fail "systemd still knows the units"
inside getent group tovlin-helper && fail "the group is still there"
inside test -e /usr/bin/tovlin-cli && fail "tovlin-cli is still there"
check "user's files after removal" "$before" "$(user_files)"

echo "== purge"
inside dpkg -P tovlin || fail "dpkg -P"
inside test -e /var/lib/tovlin && fail "/var/lib/tovlin is still there"
check "package state" "" "$(inside dpkg-query -W -f='${db:Status-Abbrev}' tovlin 2>/dev/null || true)"
check "user's files after purge" "$before" "$(user_files)"

[ $failures -eq 0 ] && echo "installed, registered, started, removed and purged on a throw-away root"
[ $failures -eq 0 ]
