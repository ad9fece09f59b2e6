#!/usr/bin/env bash
# Installs the Debian packages Tovlin builds and tests against. Idempotent: when every
# package is present it does nothing and returns at once.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libqt6sql6-sqlite
  libssl-dev libsqlite3-dev libicu-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 util-linux openssl
  dpkg-dev lintian appstream desktop-file-utils man-db librsvg2-bin libxml2-utils
  systemd passwd pkexec
  libglib2.0-bin
  # The window: Qt Quick and its controls, video, CJK text and the icon font.
  qt6-declarative-dev qt6-declarative-dev-tools
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qtquick-shapes
  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel
  qt6-multimedia-dev qml6-module-qtmultimedia
  fonts-noto-cjk fonts-material-design-icons-iconfont
  # What the package needs at run time beyond its libraries (its install test checks).
  qt6-qpa-plugins qt6-image-formats-plugins libqt6svg6
  # Screenshots of the real window without a display.
  xvfb
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "setup: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
