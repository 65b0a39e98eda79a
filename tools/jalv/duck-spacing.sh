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
. tools/jalv/jalv-session.sh
start_jalv_session "$uri" "$(mktemp -d)"

echo "jalv runs $uri from $LV2_PATH on JACK's dummy driver, transport at 120 bpm"
# The Debian interpreter, which sees the Debian JACK module.
/usr/bin/python3 tools/jalv/measure_ducks.py tovrel "${SECONDS_TO_RECORD:-4}"
