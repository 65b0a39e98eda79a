#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the renderer need, plus any named as
# arguments; skips what is present.
set -euo pipefail

packages=(
    juce-modules-source cmake ninja-build g++ pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev libcurl4-gnutls-dev
    lilv-utils liblilv-dev lv2-dev xvfb xauth matchbox-window-manager fonts-dejavu-core openssl libx11-dev
    libxtst-dev libxrandr-dev patch xdotool x11-apps python3
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
