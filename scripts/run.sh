#!/usr/bin/env bash
# Installs the dependencies, builds, installs the VST3 and LV2 into the user's plugin folders,
# then renders a generated test signal through the installed VST3 in a real host.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Only what this script installs and runs; scripts/test.sh builds everything.
scripts/build.sh --target Tovrel_VST3 Tovrel_LV2 Tovrel_Standalone tovrel-render
exec scripts/install-and-render.sh
