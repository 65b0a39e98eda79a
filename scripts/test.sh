#!/usr/bin/env bash
# Installs the dependencies, builds, and runs every test (GUI tests under a virtual X display).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd "${BUILD_DIR:-build}"
xvfb-run -a -s '-screen 0 1280x800x24' \
    sh -c 'matchbox-window-manager -use_titlebar no >/dev/null 2>&1 & sleep 1; ctest --output-on-failure -j"$(nproc)"'
