#!/usr/bin/env bash
# The programs built here take the names a user's system hands them. The run command's install and render for
# a home folder named in UTF-8, writing into an output folder so named; the renderer started from a working
# folder whose name holds overlong pairs; the standalone started with a home whose user-dirs.dirs names its
# folders with such pairs (JUCE's String overflowed on each). Arguments: the build folder and the folder of its
# plugins and standalone (Tovrel_artefacts/<configuration>).
set -euo pipefail
build=$(cd "$1" && pwd)
artefacts=$(cd "$2" && pwd)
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
if ! HOME="$home" BUILD_DIR="$build" ARTEFACTS_DIR="$artefacts" OUT="$out" "$root/scripts/install-and-render.sh" \
    >"$scratch/render.log" 2>&1; then
    cat "$scratch/render.log" >&2
    fail "the run command's render for the home $home"
fi
[ -s "$out" ] || fail "no render at $out"
[ -d "$home/.vst3/Tovrel 2.vst3" ] || fail "the VST3 is not installed in $home/.vst3"
[ ! -e "$scratch/outÃ©" ] || fail "the output went to a folder named as Latin-1 reads its name"

work="$scratch/$overlong"
mkdir "$work"
if ! (cd "$work" && "$build/tovrel-render" --plugin="$artefacts/VST3/Tovrel 2.vst3" \
    --out=r.wav >"$scratch/render.log" 2>&1); then
    cat "$scratch/render.log" >&2
    fail "the renderer started from a working folder named with overlong pairs"
fi
[ -s "$work/r.wav" ] || fail "no render in the working folder named with overlong pairs"

# As it starts, the standalone reads user-dirs.dirs for its settings' folder, lists the audio devices that
# ~/.asoundrc describes, reads the font folders JUCE_FONT_PATH names and takes its arguments: with overlong
# pairs in each, it runs until it is stopped, and Save FXP and Load FXP work.
standaloneHome="$scratch/home"
mkdir -p "$standaloneHome/.config"
printf 'XDG_CONFIG_HOME="$HOME/%s"\nXDG_DOCUMENTS_DIR="$HOME/%s"\nXDG_DESKTOP_DIR="$HOME/%s"\n' \
    "$overlong" "$overlong" "$overlong" >"$standaloneHome/.config/user-dirs.dirs"
printf 'pcm.named {\n    type null\n    hint {\n        show on\n        description "%s"\n    }\n}\n' \
    "$overlong" >"$standaloneHome/.asoundrc"
HOME="$standaloneHome" JUCE_FONT_PATH="$scratch/$overlong" TOVREL_DISABLE_OPENGL=1 \
    "$artefacts/Standalone/Tovrel 2" "$overlong" >"$scratch/standalone.log" 2>&1 &
standalone=$!
scale=${TOVREL_HOST_TIME_SCALE:-1}
pause() { sleep "$(echo "$1 * $scale" | bc -l)"; }
# Waits up to 20 s (stretched) for the file.
appears() {
    for _ in $(seq $((40 * scale))); do
        [ -s "$1" ] && return 0
        sleep 0.5
    done
    return 1
}
# Real pointer and key events: the window manager shows the window, and the file dialog over it, at the
# screen's top left. The main menu's Load FXP and Save FXP are the third and fourth rows the keys reach.
presetDialog() {
    xdotool mousemove 589 74 click 1
    pause 1
    for _ in $(seq "$1"); do
        xdotool key Down
        pause 0.2
    done
    xdotool key Return
    pause 2
}
# The wave a preset file holds: its document, packed behind "#zip#", stores it as "usedWave".
usedWave() {
    python3 -c '
import re, sys, zlib
data = open(sys.argv[1], "rb").read()
packed = data[data.index(b"#zip#"):]
document = zlib.decompressobj().decompress(packed[packed.index(b"\x78"):])
print(re.search(rb"usedWave\x00value\x00\x01\x05\x01(.)", document, re.S).group(1)[0])' "$1" 2>/dev/null
}
# The name typed into the dialog's file box, then Return.
saveAs() {
    presetDialog 4
    xdotool mousemove 650 737 click 1 key ctrl+a type "$1"
    pause 1
    xdotool key Return
    appears "$standaloneHome/$1" || fail "Save FXP of the standalone wrote no $1 in its home"
    pause 2
}
pause 5
# The documents folder user-dirs.dirs names is not there under its decoded name: the dialogs open in the home
# folder. Saved with the last wave chosen (Last.fxp), then with the first (First.fxp); Last.fxp loaded and
# saved again (Loaded.fxp) holds the last wave.
xdotool mousemove 575 345 click 1
pause 1
saveAs Last.fxp
xdotool mousemove 239 315 click 1
pause 1
saveAs First.fxp
presetDialog 3
xdotool mousemove 650 737 click 1 type "Last.fxp"
pause 1
xdotool key Return
pause 2
saveAs Loaded.fxp
for saved in Last:15 First:0 Loaded:15; do
    wave=$(usedWave "$standaloneHome/${saved%%:*}.fxp")
    [ "$wave" = "${saved##*:}" ] || fail "the standalone's ${saved%%:*}.fxp holds wave '$wave', not ${saved##*:}"
done
if kill -0 "$standalone" 2>/dev/null; then
    kill "$standalone"
    wait "$standalone" 2>/dev/null || true
else
    status=0
    wait "$standalone" || status=$?
    cat "$scratch/standalone.log" >&2
    fail "the standalone with overlong pairs in its home, its font path and its argument ended with status $status"
fi

# A home whose name is not UTF-8, which JUCE names with U+FFFD in place of its bytes: another folder beside it.
# Started with HOME such a folder, the standalone (its preferences not saved, and saying so) makes nothing beside
# it and runs until it is stopped; stopped by Ctrl+C (SIGINT), it quits as a user quits it, where JUCE saves its
# own settings.
homes="$scratch/homes"
latin1Home="$homes/caf$(printf '\351')"
mkdir -p "$latin1Home"
HOME="$latin1Home" TOVREL_DISABLE_OPENGL=1 "$artefacts/Standalone/Tovrel 2" >"$scratch/latin1-home.log" 2>&1 &
latin1Standalone=$!
pause 5
if kill -0 "$latin1Standalone" 2>/dev/null; then
    kill -INT "$latin1Standalone"
    for _ in $(seq $((40 * scale))); do
        kill -0 "$latin1Standalone" 2>/dev/null || break
        sleep 0.5
    done
    if kill -0 "$latin1Standalone" 2>/dev/null; then
        kill "$latin1Standalone"
        fail "the standalone with a Latin-1 home did not quit on Ctrl+C"
    fi
    wait "$latin1Standalone" 2>/dev/null || true
else
    status=0
    wait "$latin1Standalone" || status=$?
    cat "$scratch/latin1-home.log" >&2
    fail "the standalone with a Latin-1 home ended with status $status"
fi
beside=$(cd "$homes" && ls -A)
[ "$beside" = "$(basename "$latin1Home")" ] || fail "beside the standalone's Latin-1 home: $(echo "$beside" | cat -v | tr '\n' ' ')"

[ "$failures" -eq 0 ]
