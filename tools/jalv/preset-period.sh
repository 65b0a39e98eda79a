#!/usr/bin/env bash
# Runs the built LV2 in console jalv on a JACK dummy server of its own, with jack_transport as timebase
# master at 120 bpm, feeds it a constant level while the transport rolls, sends jalv `preset <uri>` for a
# preset saved by lilv_state_save (loop length 1/2) and checks that the ducks, a quarter note
# apart before, come a half note apart after it. Exits 77 (skipped) where jalv, JACK or the Python JACK client
# is missing; installs nothing.
# Usage: preset-period.sh <TovrelLv2PresetWriter> <LV2 bundle directory> <plugin uri>
set -euo pipefail
writer="$1"
bundle="$2"
uri="$3"
here="$(cd "$(dirname "$0")" && pwd)"

for tool in jalv jackd jack_transport; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import jack' 2>/dev/null || { echo "skipped: the Python JACK client is not installed"; exit 77; }

work="$(mktemp -d)"
. "$here/jalv-session.sh"

preset="urn:tovrel:test:half"
"$writer" "$work/presets/half.lv2" "$preset" "$uri:param01=0.6666667"
export LV2_PATH="$(dirname "$bundle"):$work/presets"
export JACK_DEFAULT_SERVER="tovrel-preset-$$"

start_jalv_session "$uri" "$work"

if ! /usr/bin/python3 "$here/preset_period.py" tovrel "$work/jalv.in" "$preset"; then
    echo "--- jalv's output"
    cat "$work/jalv.log"
    exit 1
fi
