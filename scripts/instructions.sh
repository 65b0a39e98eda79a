#!/usr/bin/env bash
# Counts the plugin's own instructions per stereo frame with callgrind: the built VST3 in JUCE's hosting
# streams the benchmarks' stereo noise at 48 kHz in blocks of 512, once for a minute and once for
# SHORT_SECONDS; only the plugin's process calls are counted, and the difference of the two runs,
# divided by the frames between them, leaves set-up and the first blocks out. Prints the figure for
# "SYNC" at the defaults and for "AUDIO" one-shot with the band on, and the top five functions of each.
# Not part of CI: it takes a few minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
long="${LONG_SECONDS:-60}"
short="${SHORT_SECONDS:-20}"
command -v valgrind >/dev/null || { echo "needs valgrind (apt-get install valgrind)" >&2; exit 1; }
scripts/build.sh -j"${JOBS:-3}" --target Tovrel_VST3 tovrel-stream >/dev/null
bundle="$build/Tovrel_artefacts/Release/VST3/Tovrel 2.vst3"
[ -d "$bundle" ] || bundle="$(find "$build" -maxdepth 4 -name '*.vst3' -type d | head -1)"
out="$(mktemp -d /tmp/tovrel-instructions-XXXXXX)"
trap 'rm -rf "$out"' EXIT

count() # setting seconds
{
    valgrind --tool=callgrind --callgrind-out-file="$out/$1-$2.out" \
        --toggle-collect='juce::JuceVST3Component::process(*' \
        "$build/tovrel-stream" --plugin="$bundle" --setting="$1" --seconds="$2" >/dev/null 2>&1
    callgrind_annotate --threshold=100 "$out/$1-$2.out" >"$out/$1-$2.txt"
}

for setting in sync audio-band; do
    count "$setting" "$long"
    count "$setting" "$short"
done

python3 - "$out" "$long" "$short" <<'EOF'
import re, sys
folder, long_s, short_s = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
frames = (long_s - short_s) * 48000

def costs(path):
    total, functions = 0, {}
    for line in open(path):
        m = re.match(r'\s*([\d,]+) \([^)]*\)\s+PROGRAM TOTALS', line) or re.match(r'\s*([\d,]+)\s+PROGRAM TOTALS', line)
        if m:
            total = int(m.group(1).replace(',', ''))
            continue
        m = re.match(r'\s*([\d,]+) \([^)]*\)\s+(\S.*?)\s*(\[.*\])?$', line)
        if m and ':' in m.group(2):
            name = m.group(2).split(':', 1)[1]
            functions[name] = functions.get(name, 0) + int(m.group(1).replace(',', ''))
    return total, functions

for setting, title in (('sync', '"SYNC" at the defaults'), ('audio-band', '"AUDIO" one-shot with the band on')):
    long_total, long_functions = costs(f'{folder}/{setting}-{long_s:g}.txt')
    short_total, short_functions = costs(f'{folder}/{setting}-{short_s:g}.txt')
    print(f'{title}: {(long_total - short_total) / frames:.1f} instructions per stereo frame')
    differences = {name: cost - short_functions.get(name, 0) for name, cost in long_functions.items()}
    for name, cost in sorted(differences.items(), key=lambda item: -item[1])[:5]:
        print(f'  {cost / frames:7.1f}  {name[:110]}')
EOF
