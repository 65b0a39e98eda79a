#!/usr/bin/env bash
# The programs built here take the names a user's system hands them. The run command's install and render for
# a home folder named in UTF-8, writing into an output folder so named; the renderer started from a working
# folder whose name holds overlong pairs; the standalone started with a home whose user-dirs.dirs names its
# folders with such pairs (JUCE's String overflowed on each); the tools given names that are not UTF-8, writes the
# system refuses and durations out of range; the standalone started with a home whose name is not UTF-8.
# Arguments: the build folder and the folder of its plugins and standalone (Tovrel_artefacts/<configuration>).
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

# The tools write at the bytes they are given or fail with the system's reason, and never report another path: a
# Latin-1 "é" (not UTF-8) names the render, an existing folder for it and the screenshot tool's working folder
# under a relative --out; a plugin so named is refused, though a U+FFFD sibling holds one; a TMPDIR so named is
# refused before the screenshot tool makes its temporary home there.
tools="$scratch/tools"
latin=$(printf '\xe9')
replaced=$(printf '\xef\xbf\xbd')
bundle="$artefacts/VST3/Tovrel 2.vst3"
mkdir -p "$tools/caf$latin" "$tools/w$latin" "$tools/t$latin" "$tools/plug$replaced"
ln -s "$bundle" "$tools/plug$replaced/Tovrel 2.vst3"
touch "$tools/file" "$tools/fich$latin"
# Runs a tool with its output and error output kept in $scratch/tool.out and $scratch/tool.err.
tool() { "$@" >"$scratch/tool.out" 2>"$scratch/tool.err"; }
told() {
    cat "$scratch/tool.out" "$scratch/tool.err" >&2
    fail "$@"
}
# The render reads back: 4 bars at 120 BPM of stereo at 48 kHz.
readsBackAsRender() {
    python3 -c 'import sys, wave
w = wave.open(sys.argv[1])
sys.exit((w.getnframes(), w.getnchannels(), w.getframerate()) != (384000, 2, 48000))' "$1" 2>/dev/null
}
# A whole PNG of the width and height given.
readsBackAsPng() {
    python3 -c 'import struct, sys
data = open(sys.argv[1], "rb").read()
whole = data.startswith(b"\x89PNG\r\n\x1a\n") and data.endswith(b"IEND\xaeB`\x82")
sys.exit(not whole or struct.unpack(">II", data[16:24]) != (int(sys.argv[2]), int(sys.argv[3])))' "$@" 2>/dev/null
}

for target in "sortie-$latin.wav" "caf$latin/r.wav"; do
    tool "$build/tovrel-render" --plugin="$bundle" --out="$tools/$target" || told "the render into $target"
    readsBackAsRender "$tools/$target" || fail "no render reads back at $tools/$target"
    grep -qxF "Output: $tools/$target" "$scratch/tool.out" || told "the renderer reported another output"
done

# The gallery and the bank generator, given the path alone: the picture reads back as the gallery's size, and the
# bank's check at the same bytes finds what the default waves give.
gallery=$build/tools/gallery/TovrelGallery
makeBank=$build/tools/bank/TovrelMakeBank
for target in "galerie-$latin.png" "caf$latin/g.png"; do
    tool "$gallery" "$tools/$target" || told "the gallery into $target"
    readsBackAsPng "$tools/$target" 604 456 || fail "no 604 x 456 gallery reads back at $tools/$target"
done
for target in "banque-$latin.fxb" "caf$latin/b.fxb"; do
    tool "$makeBank" "$tools/$target" || told "the bank into $target"
    [ -s "$tools/$target" ] || fail "no bank at $tools/$target"
    tool "$makeBank" --check "$tools/$target" || told "the check of the bank at $tools/$target"
done
# A bank the check cannot read, or that is another file, fails naming the path it was given.
while IFS='|' read -r checked reason; do
    if tool "$makeBank" --check "$checked"; then
        told "the check passed $checked"
    fi
    grep -qxF "$reason" "$scratch/tool.err" || told "the check of $checked gave no reason"
done <<CHECKED
$tools/none$latin.fxb|Could not read $tools/none$latin.fxb: No such file or directory
$tools/caf$latin|Could not read $tools/caf$latin: Is a directory
$tools/galerie-$latin.png|$tools/galerie-$latin.png is not what the default waves give; rewrite it with TovrelMakeBank $tools/galerie-$latin.png
CHECKED

if tool sh -c 'cd "$1" && shift && exec "$@"' - "$tools/w$latin" "$build/tovrel-screenshot" \
    --plugin="$bundle" --out=rel-shots; then
    for shot in 100:604:308 200:1208:616; do
        IFS=: read -r zoom width height <<<"$shot"
        png="$tools/w$latin/rel-shots/editor-$zoom.png"
        readsBackAsPng "$png" "$width" "$height" || fail "no $width x $height picture reads back at $png"
        grep -qxF "$png ($width x $height)" "$scratch/tool.out" || told "the screenshot tool reported another picture"
    done
else
    told "the screenshot tool from the working folder $tools/w$latin"
fi

if tool env TMPDIR="$tools/t$latin" "$build/tovrel-screenshot" --plugin="$bundle" --out="$tools/shots"; then
    told "the screenshot tool took TMPDIR=$tools/t$latin"
fi
grep -qF "$tools/t$latin is not named in UTF-8" "$scratch/tool.err" || told "no reason for refusing TMPDIR"
[ ! -e "$tools/shots" ] && [ -z "$(ls -A "$tools/t$latin")" ] || fail "the refused screenshot tool made files"

if tool "$build/tovrel-render" --plugin="$tools/plug$latin/Tovrel 2.vst3" --out="$tools/decoy.wav"; then
    told "the renderer loaded a plugin other than $tools/plug$latin"
fi
grep -qF "is not UTF-8" "$scratch/tool.err" || told "no reason for refusing the plugin $tools/plug$latin"
[ ! -e "$tools/decoy.wav" ] || fail "the renderer wrote a render of another plugin"

# A write that the system refuses, with its reason. The hosting tools take --out beside the plugin, the others
# the path alone.
while IFS='|' read -r program out written reason; do
    case $program in
    tovrel-*) given=("$build/$program" --plugin="$bundle" --out="$out") ;;
    *) given=("$program" "$out") ;;
    esac
    if tool "${given[@]}"; then
        told "${program##*/} reported success writing $written"
    fi
    grep -qxF "Could not write $written: $reason" "$scratch/tool.err" || told "${program##*/} gave no reason for $written"
done <<REFUSED
tovrel-render|$tools/file/r.wav|$tools/file/r.wav|Not a directory
tovrel-render|/dev/full|/dev/full|No space left on device
tovrel-screenshot|$tools/file|$tools/file/editor-100.png|Not a directory
$gallery|$tools/fich$latin/g.png|$tools/fich$latin/g.png|Not a directory
$makeBank|$tools/fich$latin/b.fxb|$tools/fich$latin/b.fxb|Not a directory
$makeBank|/dev/full|/dev/full|No space left on device
REFUSED

# The stream refuses a duration of no whole block or of more blocks than an int counts, and takes one of a block.
for seconds in inf 1e300 2147483648 1e-9; do
    status=0
    tool "$build/tovrel-stream" --plugin="$bundle" --setting=sync --seconds="$seconds" || status=$?
    [ "$status" -eq 2 ] && grep -q "^usage: tovrel-stream" "$scratch/tool.err" &&
        grep -qF -- "--seconds=$seconds is no number" "$scratch/tool.err" ||
        told "the stream of $seconds s ended with status $status"
done
tool "$build/tovrel-stream" --plugin="$bundle" --setting=sync --seconds=0.02 || told "the stream of 0.02 s"

made=$(LC_ALL=C find "$tools" -name "*$replaced*" ! -name "plug$replaced")
[ -z "$made" ] || fail "names with U+FFFD were made: $made"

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
# Waits up to the seconds given (stretched) for the command after them to succeed.
within() {
    local tries=$(($1 * 2 * scale))
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.5
    done
    return 1
}
# The screen as xwd writes it, read by Python: rgb(x, y) of a point.
readScreen='
import struct, sys
data = sys.stdin.buffer.read()
header = struct.unpack(">25I", data[:100])
size, order, bits, stride, colours = header[0], header[7], header[11], header[12], header[19]
pixels = data[size + 12 * colours:]
assert bits == 32
def rgb(x, y):
    at = y * stride + 4 * x
    value = int.from_bytes(pixels[at:at + 4], "little" if order == 0 else "big")
    return value >> 16 & 255, value >> 8 & 255, value & 255
'
# Whether the process shows a window of that name.
shows() { xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" >/dev/null 2>&1; }
hides() { ! shows "$@"; }
ended() { ! kill -0 "$1" 2>/dev/null; }
# The standalone's window, once it shows: a sanitiser's build takes many seconds to start. False as soon as
# the standalone ended.
shownOrEnded() { shows "$1" 'Tovrel 2' || ended "$1"; }
windowShows() { within 60 shownOrEnded "$1" && shows "$1" 'Tovrel 2'; }
# Stops a standalone by Ctrl+C (SIGINT), as a user quits it, where JUCE saves its own settings: it must have
# shown its window, run until then and quit with status 0. Its log is shown where it did not.
stopByCtrlC() {
    local standalone=$1 log=$2 what=$3 stopped status=0
    if windowShows "$standalone"; then
        kill -INT "$standalone"
        if within 20 ended "$standalone"; then
            stopped="on Ctrl+C"
        else
            kill "$standalone"
            stopped="when killed, not quitting on Ctrl+C,"
        fi
    else
        kill "$standalone" 2>/dev/null || true
        stopped="before its window showed"
    fi
    wait "$standalone" || status=$?
    if [ "$stopped" != "on Ctrl+C" ] || [ "$status" -ne 0 ]; then
        cat "$log" >&2
        fail "the standalone $what ended $stopped with status $status"
    fi
}
# Whether the process's window of that title shows at least that many lines of bright text within the columns and
# rows given (first, past the last). Read from the screen, where the window shows.
showsLines() {
    local process=$1 title=$2 least=$3 window X Y WIDTH HEIGHT SCREEN lines
    shift 3
    window=$(xdotool search --onlyvisible --pid "$process" --name "^$title\$" | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$')"
    lines=$(xwd -silent -root | python3 -c "$readScreen"'
left, top, width, height, x0, x1, y0, y1 = map(int, sys.argv[1:])
def bright(x, y):
    return min(rgb(left + x, top + y)) > 180
lines, inLine = 0, False
for y in range(y0, min(height, y1)):
    ink = any(bright(x, y) for x in range(x0, min(width, x1)))
    lines += ink and not inLine
    inLine = ink
print(lines)' "$X" "$Y" "$WIDTH" "$HEIGHT" "$@") && [ "$lines" -ge "$least" ]
}
# Real pointer and key events: the window manager shows the window, and the file dialog over it, at the
# screen's top left. The main menu's Load FXP and Save FXP are the third and fourth rows the keys reach. Each
# step waits for what the one before shows: the menu, then the dialog of that title.
openMenu() {
    xdotool mousemove 589 74 click 1
    within 20 shows "$standalone" menu
}
presetDialog() {
    openMenu || fail "the standalone's main menu did not show"
    xdotool key $(printf 'Down %.0s' $(seq "$1")) Return
    within 20 shows "$standalone" "$2" || fail "the standalone's dialog '$2' did not show"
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
# The name typed into the dialog's file box, at y = 736 of the dialog filling the screen, then Return once the box
# shows it.
choose() {
    xdotool mousemove 650 737 click 1 key ctrl+a type "$2"
    within 20 showsLines "$standalone" "$1" 1 45 400 728 746 || fail "the file box of '$1' shows nothing typed"
    xdotool key Return
    within 20 hides "$standalone" "$1" || fail "the standalone's dialog '$1' stayed open"
}
# Clicks the wave button at that point until it shows chosen (yellow at its corner): a click as a menu closes
# may be taken by the menu.
chooseWave() {
    chosenWave() {
        xwd -silent -root | python3 -c "$readScreen"'
r, g, b = rgb(int(sys.argv[1]) - 14, int(sys.argv[2]) - 6)
sys.exit(not (r > 200 and g > 160 and b < 120))' "$1" "$2"
    }
    clickedAndChosen() { chosenWave "$@" || { xdotool mousemove "$1" "$2" click 1 && false; }; }
    within 20 clickedAndChosen "$1" "$2" || fail "the wave at $1, $2 was not chosen"
}
saveAs() {
    presetDialog 4 'Save Preset File'
    choose 'Save Preset File' "$1"
    within 20 test -s "$standaloneHome/$1" || fail "Save FXP of the standalone wrote no $1 in its home"
}
if windowShows "$standalone"; then
    # Clicks reach the editor's controls once its deferred start has built them: a click before that opens no menu.
    openMenu || openMenu || openMenu || fail "the standalone's main menu did not show"
    xdotool key Escape
    within 20 hides "$standalone" menu || fail "the standalone's main menu did not close"
    # The documents folder user-dirs.dirs names is not there under its decoded name: the dialogs open in the home
    # folder. Saved with the last wave chosen (Last.fxp), then with the first (First.fxp); Last.fxp loaded and
    # saved again (Loaded.fxp) holds the last wave.
    chooseWave 575 345
    saveAs Last.fxp
    chooseWave 239 315
    saveAs First.fxp
    presetDialog 3 'Load Preset File'
    choose 'Load Preset File' Last.fxp
    saveAs Loaded.fxp
    for saved in Last:15 First:0 Loaded:15; do
        wave=$(usedWave "$standaloneHome/${saved%%:*}.fxp")
        [ "$wave" = "${saved##*:}" ] || fail "the standalone's ${saved%%:*}.fxp holds wave '$wave', not ${saved##*:}"
    done
fi
stopByCtrlC "$standalone" "$scratch/standalone.log" "with overlong pairs in its home, its font path and its argument"

# The standalone's Options, "Save current state..." then "Load a saved state...", with the listed Latin-1
# "Presets \xA9 2009.fxp" picked in ~/Documents, which JUCE's dialog names with U+FFFD in place of the byte. Each
# is refused with an alert that gives the reason below its message; the file stays as it was, nothing is written
# beside it and no state file is remembered.
stateHome="$scratch/state-home"
mkdir -p "$stateHome/Documents"
picked="Presets $(printf '\251') 2009.fxp"
printf kept >"$stateHome/Documents/$picked"
HOME="$stateHome" TOVREL_DISABLE_OPENGL=1 "$artefacts/Standalone/Tovrel 2" >"$scratch/state.log" 2>&1 &
stateStandalone=$!
# The menu opens with its first row, under the pointer, highlighted.
optionsMenu() {
    xdotool mousemove 38 14 click 1
    within 20 shows "$stateStandalone" menu && xdotool mousemove 125 25
}
# Chooses the Options menu's item the keys reach in that many rows ("Save current state..." the first, "Load a
# saved state..." the second), picks the first row of the dialog of that title, and expects
# the alert of that title.
stateFile() {
    local item=$1 dialog=$2 alert=$3
    optionsMenu || { fail "the standalone's Options menu did not show"; return; }
    xdotool key $(printf 'Down %.0s' $(seq "$item")) Return
    within 20 shows "$stateStandalone" "$dialog" || { fail "the standalone's dialog '$dialog' did not show"; return; }
    # The dialog lists the folder's entries from y = 84 and shows the one clicked in its file box; an alert's title,
    # message and reason start at x = 81, right of its icon.
    within 20 showsLines "$stateStandalone" "$dialog" 1 54 300 84 104 || { fail "'$dialog' listed nothing"; return; }
    xdotool mousemove 100 94 click 1
    within 20 showsLines "$stateStandalone" "$dialog" 1 45 400 728 746 ||
        { fail "'$dialog' took no click on its first row"; return; }
    xdotool key Return
    within 20 shows "$stateStandalone" "$alert" ||
        { fail "$dialog of the listed Latin-1 name gave no '$alert'"; return; }
    within 10 showsLines "$stateStandalone" "$alert" 3 81 120 0 100000 ||
        fail "'$alert' shows no reason below its message"
    xdotool key Return
    within 20 hides "$stateStandalone" "$alert" || fail "'$alert' stayed open"
}
if windowShows "$stateStandalone"; then
    stateFile 1 'Save current state' 'Error whilst saving'
    stateFile 2 'Load a saved state' 'Error whilst loading'
fi
stopByCtrlC "$stateStandalone" "$scratch/state.log" "saving and loading its state"
documents=$(cd "$stateHome/Documents" && ls -A)
[ "$documents" = "$picked" ] ||
    fail "the state files wrote beside the pick: $(echo "$documents" | cat -v | tr '\n' ' ')"
[ "$(cat "$stateHome/Documents/$picked")" = kept ] || fail "the state files wrote over the refused pick"
! grep -rqs lastStateFile "$stateHome/.config" || fail "the standalone remembers a refused state file"

# A home whose name is not UTF-8, which JUCE names with U+FFFD in place of its bytes: another folder beside it.
# Started with HOME such a folder, the standalone (its preferences not saved, and saying so) makes nothing beside
# it and runs until it is stopped.
homes="$scratch/homes"
latin1Home="$homes/caf$(printf '\351')"
mkdir -p "$latin1Home"
HOME="$latin1Home" TOVREL_DISABLE_OPENGL=1 "$artefacts/Standalone/Tovrel 2" >"$scratch/latin1-home.log" 2>&1 &
stopByCtrlC $! "$scratch/latin1-home.log" "with a Latin-1 home"
beside=$(cd "$homes" && ls -A)
[ "$beside" = "$(basename "$latin1Home")" ] || fail "beside the standalone's Latin-1 home: $(echo "$beside" | cat -v | tr '\n' ' ')"

[ "$failures" -eq 0 ]
