#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Tarvolo need.
# Skips apt-get when everything is already there; uses sudo when not root.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libfltk1.3-dev libasound2-dev libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth xdotool libfaketime faketime sox imagemagick x11-utils openbox icewm libxtst-dev
  util-linux
)
if [[ "${1:-}" == "--run-only" ]]; then
  packages=(build-essential cmake pkg-config libfltk1.3-dev libasound2-dev libx11-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
