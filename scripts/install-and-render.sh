#!/usr/bin/env bash
# The run command's steps after the build: installs the built VST3 into ~/.vst3 and the LV2 into ~/.lv2, then
# renders a generated test signal through the installed VST3 in a real host into OUT. ARTEFACTS_DIR names another
# folder of built plugins (a sanitiser build's, for one).
set -euo pipefail
cd "$(dirname "$0")/.."
artefacts="${ARTEFACTS_DIR:-${BUILD_DIR:-build}/Tovrel_artefacts/Release}"
out="${OUT:-$PWD/out/tovrel-render.wav}"
mkdir -p "$HOME/.vst3" "$HOME/.lv2"
rm -rf "$HOME/.vst3/Tovrel 2.vst3" "$HOME/.lv2/Tovrel 2.lv2"
cp -r "$artefacts/VST3/Tovrel 2.vst3" "$HOME/.vst3/"
cp -r "$artefacts/LV2/Tovrel 2.lv2" "$HOME/.lv2/"
echo "Installed: $HOME/.vst3/Tovrel 2.vst3 and $HOME/.lv2/Tovrel 2.lv2"
"${BUILD_DIR:-build}/tovrel-render" --plugin="$HOME/.vst3/Tovrel 2.vst3" --out="$out"
