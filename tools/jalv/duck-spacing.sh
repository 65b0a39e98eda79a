#!/usr/bin/env bash
# Runs the built LV2 in jalv on JACK's dummy driver, with jack_transport as timebase master at 120 bpm,
# feeds it a constant level and prints the spacing of the ducks it measured (a quarter note at 48 kHz
# is 24000 samples). Installs jalv, JACK and the Python JACK client itself; not part of CI.
# SECONDS_TO_RECORD sets how long the transport plays (default 4).
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh jalv jackd2 python3-jack-client
scripts/build.sh --target Tovrel_LV2 >/dev/null
build="$(realpath "${BUILD_DIR:-build}")"
bundle="$(find "$build/Tovrel_artefacts" -name '*.lv2' -type d | head -n 1)"
export LV2_PATH="$(dirname "$bundle")"
uri="$(lv2ls | head -n 1)"

export JACK_DEFAULT_SERVER="tovrel-jalv-$$"
work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

jackd -n "$JACK_DEFAULT_SERVER" --no-realtime -d dummy -r 48000 -p 512 >"$work/jackd.log" 2>&1 &
pids+=($!)
sleep 2

# jalv and jack_transport read commands from stdin and quit at its end: they get a pipe kept open.
mkfifo "$work/jalv.in" "$work/transport.in"
sleep 100000 >"$work/jalv.in" &
pids+=($!)
jalv -x -n tovrel "$uri" <"$work/jalv.in" >"$work/jalv.log" 2>&1 &
pids+=($!)
(printf 'master\ntempo 120\n'; sleep 100000) >"$work/transport.in" &
pids+=($!)
jack_transport <"$work/transport.in" >"$work/transport.log" 2>&1 &
pids+=($!)
sleep 3

echo "jalv runs $uri from $LV2_PATH on JACK's dummy driver, transport at 120 bpm"
# The Debian interpreter, which sees the Debian JACK module.
/usr/bin/python3 tools/jalv/measure_ducks.py tovrel "${SECONDS_TO_RECORD:-4}"
