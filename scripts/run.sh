#!/usr/bin/env bash
# Installs the dependencies, builds, installs the VST3 and LV2 into the user's plugin folders,
# then renders a generated test signal through the installed VST3 in a real host.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Only what this script installs and runs; scripts/test.sh builds everything.
scripts/build.sh --target Tovrel_VST3 Tovrel_LV2 Tovrel_Standalone tovrel-render
artefacts="${BUILD_DIR:-build}/Tovrel_artefacts/Release"
mkdir -p "$HOME/.vst3" "$HOME/.lv2"
rm -rf "$HOME/.vst3/Tovrel 2.vst3" "$HOME/.lv2/Tovrel 2.lv2"
cp -r "$artefacts/VST3/Tovrel 2.vst3" "$HOME/.vst3/"
cp -r "$artefacts/LV2/Tovrel 2.lv2" "$HOME/.lv2/"
echo "Installed: $HOME/.vst3/Tovrel 2.vst3 and $HOME/.lv2/Tovrel 2.lv2"
"${BUILD_DIR:-build}/tovrel-render" --plugin="$HOME/.vst3/Tovrel 2.vst3" --out="${OUT:-$PWD/out/tovrel-render.wav}"
