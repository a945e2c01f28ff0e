#!/usr/bin/env bash
# Installs the Debian packages the build, the demo and the tests need; skips what is there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang libclang-rt-14-dev
  qt6-base-dev qt6-base-private-dev libgl-dev libvulkan-dev libx11-dev libxtst-dev libxdamage-dev libxext-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libqt6opengl6-dev
  qt6-declarative-dev qt6-declarative-dev-tools qml6-module-qtqml qml6-module-qtqml-models
  qml6-module-qtqml-workerscript qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-layouts
  qml6-module-qtquick-templates qml6-module-qtquick-controls qml6-module-qttest
  fonts-liberation
  libgtest-dev libgmock-dev libbenchmark-dev valgrind
  xvfb xauth x11-utils x11-xserver-utils x11-xkb-utils xdotool imagemagick
  at-spi2-core python3-pyatspi dbus dbus-x11
  orca speech-dispatcher python3-speechd openbox
  python3-dev python3-pyqt6 pyqt6-dev sip-tools python3-sipbuild python3-pytest python3-pytestqt
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
