#!/usr/bin/env bash
# The programs built here take the names a user's system hands them. The run command's install and render for
# a home folder named in UTF-8, writing into an output folder so named; the renderer started from a working
# folder whose name holds overlong pairs; the standalone started with a home whose user-dirs.dirs names its
# folders with such pairs (JUCE's String overflowed on each). Argument: the build folder.
set -euo pipefail
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}
overlong=p$(for _ in $(seq 24); do printf '\xc0\xaf'; done)

home="$scratch/José"
out="$scratch/outé/r.wav"
mkdir -p "$home"
if ! HOME="$home" BUILD_DIR="$build" OUT="$out" "$root/scripts/install-and-render.sh" >"$scratch/render.log" 2>&1; then
    cat "$scratch/render.log" >&2
    fail "the run command's render for the home $home"
fi
[ -s "$out" ] || fail "no render at $out"
[ -d "$home/.vst3/Tovrel 2.vst3" ] || fail "the VST3 is not installed in $home/.vst3"
[ ! -e "$scratch/outÃ©" ] || fail "the output went to a folder named as Latin-1 reads its name"

work="$scratch/$overlong"
mkdir "$work"
if ! (cd "$work" && "$build/tovrel-render" --plugin="$build/Tovrel_artefacts/Release/VST3/Tovrel 2.vst3" \
    --out=r.wav >"$scratch/render.log" 2>&1); then
    cat "$scratch/render.log" >&2
    fail "the renderer started from a working folder named with overlong pairs"
fi
[ -s "$work/r.wav" ] || fail "no render in the working folder named with overlong pairs"

# The standalone reads user-dirs.dirs for its settings' folder as it starts: it runs until it is stopped.
standaloneHome="$scratch/home"
mkdir -p "$standaloneHome/.config"
printf 'XDG_CONFIG_HOME="$HOME/%s"\nXDG_DOCUMENTS_DIR="$HOME/%s"\nXDG_DESKTOP_DIR="$HOME/%s"\n' \
    "$overlong" "$overlong" "$overlong" >"$standaloneHome/.config/user-dirs.dirs"
status=0
HOME="$standaloneHome" TOVREL_DISABLE_OPENGL=1 timeout 10 \
    "$build/Tovrel_artefacts/Release/Standalone/Tovrel 2" >"$scratch/standalone.log" 2>&1 || status=$?
if [ "$status" -ne 124 ]; then
    cat "$scratch/standalone.log" >&2
    fail "the standalone with overlong pairs in user-dirs.dirs ended with status $status before it was stopped"
fi

[ "$failures" -eq 0 ]
