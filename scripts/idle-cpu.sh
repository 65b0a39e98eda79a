#!/usr/bin/env bash
# Idle CPU of the standalone's open editor at 100 % and 200 % zoom, with OpenGL left to the plugin and with it
# turned off (TOVREL_DISABLE_OPENGL=1), under a virtual display (Xvfb, whose OpenGL is Mesa's software
# renderer). Prints per case the share of one core the idle window took over MEASURE_SECONDS (default 20),
# measured after SETTLE_SECONDS (default 5). BUILD_DIR names the build to measure (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
app="${BUILD_DIR:-build}/Tovrel_artefacts/Release/Standalone/Tovrel 2"
[ -x "$app" ] || { echo "No standalone at $app: build first (scripts/build.sh)" >&2; exit 1; }
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s '-screen 0 1280x800x24' "$0" "$@"
fi
matchbox-window-manager -use_titlebar no >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null || true' EXIT
sleep 1

settle="${SETTLE_SECONDS:-5}"
measure="${MEASURE_SECONDS:-20}"
ticks=$(getconf CLK_TCK)

# User and system clock ticks of the process and all its threads.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

for zoom in 100 200; do
    for opengl in allowed off; do
        home=$(mktemp -d)
        mkdir -p "$home/.config/Preferences"
        # The update check is marked as just done, so the window asks no server while it is measured.
        cat >"$home/.config/Preferences/com.morvane.Tovrel2.plist" <<PLIST
<plist version="1.0"><dict>
<key>Scaling</key><string>$zoom</string>
<key>LastUpdateCheck2.0.9</key><string>$(date +%s)</string>
<key>LastUpdateCheckWorked2.0.9</key><string>Y</string>
</dict></plist>
PLIST
        disable=""
        [ "$opengl" = off ] && disable=1
        HOME="$home" TOVREL_DISABLE_OPENGL="$disable" "$app" >/dev/null 2>&1 &
        pid=$!
        sleep "$settle"
        start=$(cpu_ticks "$pid")
        sleep "$measure"
        end=$(cpu_ticks "$pid")
        kill "$pid"
        wait "$pid" 2>/dev/null || true
        rm -rf "$home"
        awk -v used=$((end - start)) -v ticks="$ticks" -v seconds="$measure" -v zoom="$zoom" -v gl="$opengl" \
            'BEGIN { printf "zoom %3d %%, OpenGL %-7s: %5.1f %% of one core\n", zoom, gl, 100 * used / ticks / seconds }'
    done
done
