#!/usr/bin/env bash
# Builds the tests with AddressSanitizer + UndefinedBehaviorSanitizer into ./build-asan and, separately,
# with ThreadSanitizer into ./build-tsan, and runs every test of each under a virtual X display as the test
# script does. Any sanitiser report fails the run. Every pass runs, whatever failed before it; the run ends
# with a line per failed pass and fails if any did. SANITIZE_BUILDS picks the builds (default "asan tsan");
# the suppressions in scripts/sanitizers/ name only what is not ours. Options given in LSAN_OPTIONS,
# UBSAN_OPTIONS or TSAN_OPTIONS come after the script's own and win (print_suppressions=1 lists the
# suppressions each test used).
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2
scripts/install-deps.sh xsettingsd || exit 2
suppressions="$PWD/scripts/sanitizers"
xsettings="$PWD/scripts/sanitizers/xsettings.conf"
launcher=()
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$PWD")}"
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

export LSAN_OPTIONS="suppressions=$suppressions/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="suppressions=$suppressions/ubsan.supp:print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export TSAN_OPTIONS="suppressions=$suppressions/tsan.supp:second_deadlock_stack=1:halt_on_error=1${TSAN_OPTIONS:+:$TSAN_OPTIONS}"

# Mesa unloads its software driver when JUCE closes the display, before the leak check runs: the leaks of
# the driver's own state then show without a module to suppress them by. Preloaded, it stays, and what it
# holds stays reachable.
mesa_driver="/usr/lib/$(gcc -print-multiarch)/dri/swrast_dri.so"
# The tests' waits for what may take a while stretch by TOVREL_HOST_TIME_SCALE: AddressSanitizer runs the
# code about twice as slow.
asan_environment=(ASAN_OPTIONS="detect_leaks=1:verify_asan_link_order=0" LD_PRELOAD="$mesa_driver"
    TOVREL_HOST_TIME_SCALE=2)

# Under ThreadSanitizer the plugin's UI runs 5 to 15 times slower. The tests wait four times as long. Those
# that drive the hosted editor or the standalone with real pointer events are still at the mercy of that pace:
# they run for reports only, their results are not held.
paced_tests="BuiltEditor(Preset|Zenity|Kdialog)?Test\.|BuiltPrograms\.TakeTheNamesOfAUsersSystem"
tsan_environment=(TOVREL_HOST_TIME_SCALE=4)

build() {
    local dir="$1" sanitizers="$2"
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVREL_SANITIZE="$sanitizers" "${launcher[@]}" &&
        cmake --build "$dir" --target TovrelTests TovrelHostTests TovrelLilvTests TovrelMakeBank TovrelGallery \
            Tovrel_Standalone tovrel-render tovrel-screenshot tovrel-stream -- -j"${SANITIZE_JOBS:-4}"
}

# Runs the command under a virtual display with a window manager. JUCE asks gsettings for the theme and
# the scale unless an XSETTINGS manager answers: a fork a sanitiser's child can hang in, spinning on.
on_display() {
    xvfb-run -a -s '-screen 0 1280x800x24' sh -c '
        matchbox-window-manager -use_titlebar no >/dev/null 2>&1 &
        xsettingsd -c "$0" >/dev/null 2>&1 &
        sleep 1
        exec "$@"' "$xsettings" "$@"
}

test_asan() {
    (cd build-asan && on_display env "${asan_environment[@]}" \
        ctest --output-on-failure --timeout 900 -j"${SANITIZE_TEST_JOBS:-4}")
}

test_tsan() {
    (cd build-tsan && on_display env "${tsan_environment[@]}" \
        ctest --output-on-failure --timeout 900 -j"${SANITIZE_TEST_JOBS:-4}" -E "$paced_tests")
}

# Fails only on a ThreadSanitizer report.
test_tsan_paced() {
    local log
    log="$(mktemp)"
    (cd build-tsan && on_display env "${tsan_environment[@]}" \
        ctest --output-on-failure --timeout 900 -R "$paced_tests" >"$log" 2>&1)
    local reported=0
    grep -q "WARNING: ThreadSanitizer" "$log" && reported=1 && cat "$log"
    rm -f "$log"
    return "$reported"
}

failures=()

# Runs one pass; a failed one is noted with the tests that failed in it, and the run goes on.
pass() {
    local name="$1" dir="$2"
    shift 2
    local listed="$dir/Testing/Temporary/LastTestsFailed.log"
    [ -n "$dir" ] && rm -f "$listed"
    echo "=== $name"
    local started=$SECONDS
    if "$@"; then
        echo "=== $name: passed in $((SECONDS - started)) s"
        return 0
    fi
    local line="$name failed after $((SECONDS - started)) s"
    [ -n "$dir" ] && [ -s "$listed" ] && line+=": $(cut -d: -f2- "$listed" | paste -sd ' ')"
    echo "=== $line"
    failures+=("$line")
    return 1
}

for name in ${SANITIZE_BUILDS:-asan tsan}; do
    case "$name" in
        asan)
            pass "asan build" "" build build-asan address,undefined &&
                pass "asan tests" build-asan test_asan
            ;;
        tsan)
            pass "tsan build" "" build build-tsan thread &&
                { pass "tsan tests" build-tsan test_tsan; pass "tsan paced tests (reports only)" "" test_tsan_paced; }
            ;;
        *) echo "unknown sanitiser build: $name" >&2; exit 2 ;;
    esac
done

if [ ${#failures[@]} -gt 0 ]; then
    printf 'FAILED: %s\n' "${failures[@]}"
    exit 1
fi
echo "Every sanitiser pass passed, in $SECONDS s."
