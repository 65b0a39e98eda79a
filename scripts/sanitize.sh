#!/usr/bin/env bash
# Builds the tests with AddressSanitizer + UndefinedBehaviorSanitizer into ./build-asan and, separately,
# with ThreadSanitizer into ./build-tsan, and runs every test of each under a virtual X display as the test
# script does. Any sanitiser report fails the run. SANITIZE_BUILDS picks the builds (default "asan tsan");
# the suppressions in scripts/sanitizers/ name only what is not ours.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
suppressions="$PWD/scripts/sanitizers"
launcher=()
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$PWD")}"
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$suppressions/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="suppressions=$suppressions/ubsan.supp:print_stacktrace=1:halt_on_error=1"
# Mesa's drivers are built without frame pointers: the tests that make an OpenGL context unwind each
# allocation fully (slow), so that the leak suppressions see the JUCE frames below the driver's.
opengl_tests="OpenGlContext"
export TSAN_OPTIONS="suppressions=$suppressions/tsan.supp:second_deadlock_stack=1:halt_on_error=1"

build_and_test() {
    local dir="$1" sanitizers="$2"
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVREL_SANITIZE="$sanitizers" "${launcher[@]}"
    cmake --build "$dir" --target TovrelTests TovrelHostTests TovrelLilvTests TovrelMakeBank TovrelGallery -- -j"${SANITIZE_JOBS:-4}"
    (cd "$dir" && xvfb-run -a -s '-screen 0 1280x800x24' sh -c '
        matchbox-window-manager -use_titlebar no >/dev/null 2>&1 & sleep 1
        ctest --output-on-failure --timeout 900 -j"${SANITIZE_TEST_JOBS:-4}" -E "$0" &&
            ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0" ctest --output-on-failure --timeout 900 -R "$0"' \
        "$opengl_tests")
}

for build in ${SANITIZE_BUILDS:-asan tsan}; do
    case "$build" in
        asan) build_and_test build-asan address,undefined ;;
        tsan) build_and_test build-tsan thread ;;
        *) echo "unknown sanitiser build: $build" >&2; exit 2 ;;
    esac
done
