#!/usr/bin/env bash
# A build folder that an earlier version made may hold patched copies of JUCE's files whose patches were dropped
# since: the copied module source would include them before the module's own files. Plants such copies, which do
# not compile, in a new build folder before it is configured, then builds the patched core of the product's library
# and of the hosting tools: both build, and neither includes a planted copy.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT

planted=()
for copies in "$build/patched_juce/juce_core" "$build/tools/host/patched_juce/juce_core"; do
    for file in native/juce_linux_Files.cpp files/juce_File.cpp; do
        mkdir -p "$copies/$(dirname "$file")"
        echo '#error "a copy whose patch was dropped"' >"$copies/$file"
        planted+=("$copies/$file")
    done
done

# Without optimisation: what is checked is which files the module includes.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log"; echo "FAIL: the build folder does not configure"; exit 1; }
mapfile -t objects < <(ninja -C "$build" -t targets all | grep -o '^[^:]*patched_juce/juce_core/juce_core\.cpp\.o')
[ ${#objects[@]} -eq 2 ] || { echo "FAIL: expected two patched cores, found: ${objects[*]}"; exit 1; }
ninja -C "$build" "${objects[@]}" >"$build/build.log" 2>&1 ||
    { grep -E '^FAILED|error' "$build/build.log" | head -n 20; echo "FAIL: the patched cores do not build beside the planted copies"; exit 1; }

for file in "${planted[@]}"; do
    [ ! -e "$file" ] || { echo "FAIL: $file is still in the build folder"; exit 1; }
done
for object in "${objects[@]}"; do
    if ninja -C "$build" -t deps "$object" | grep -q 'patched_juce/juce_core/\(native/juce_linux_Files\|files/juce_File\)\.cpp'; then
        echo "FAIL: $object includes a planted copy"
        exit 1
    fi
done
echo "The patched cores build and include none of the ${#planted[@]} planted copies"
