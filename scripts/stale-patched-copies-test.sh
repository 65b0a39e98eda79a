#!/usr/bin/env bash
# A build folder that an earlier version made may hold patched copies of JUCE's files whose patches were dropped
# since: the copied module source would include them before the module's own files. Plants such copies, which do
# not compile, in a new build folder before it is configured, then builds the patched core of the product's library
# and of the hosting tools: both build, and neither includes a planted copy. The build folder's path holds "[", "]"
# and "?", and the folder that this path names when read as a pattern keeps its files. So does the checkout's, and
# every source and resource in it is found.
# Then a patch that no longer applies fails its step and leaves no copy: one made by the hunks that applied would
# pass for current once the patch is restored with its old time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The sources are copied: the last check breaks a patch.
source="$work/checkout [1]?"
mkdir "$source"
cp -r "$root"/{CMakeLists.txt,cmake,patches,src,tests,tools,bench} "$source"
build="$work/Tovrel [2]?"
other="$work/Tovrel 2x"

planted=()
for folder in patched_juce/juce_core tools/host/patched_juce/juce_core; do
    for file in native/juce_linux_Files.cpp files/juce_File.cpp; do
        mkdir -p "$build/$folder/$(dirname "$file")" "$other/$folder/$(dirname "$file")"
        echo '#error "a copy whose patch was dropped"' >"$build/$folder/$file"
        echo 'a file of another build folder' >"$other/$folder/$file"
        planted+=("$folder/$file")
    done
done

# Without optimisation: what is checked is which files the module includes.
cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log"; echo "FAIL: the build folder does not configure"; exit 1; }
for file in "${planted[@]}"; do
    [ -e "$other/$file" ] || { echo "FAIL: configuring $build removed $other/$file"; exit 1; }
done
# The build names each source, in its rules or in a batch that includes it, and each resource it embeds.
sources=$(cd "$source" && find src tests tools bench -type f \( -name '*.cpp' -o -path 'src/resources/*' \( \
    -name '*.svg' -o -name '*.fxb' -o -name '*.txt' -o -name '*.ttf' \) \) | LC_ALL=C sort)
named=$(cd "$build" && find . -path '*/Unity/*.cxx' -exec cat build.ninja {} + | grep -oF -f <(echo "$sources") |
    LC_ALL=C sort -u)
missing=$(comm -23 <(echo "$sources") <(echo "$named"))
[ -z "$missing" ] || { echo "FAIL: the build of the checkout at $source misses:" $missing; exit 1; }
mapfile -t objects < <(ninja -C "$build" -t targets all | grep -o '^[^:]*patched_juce/juce_core/juce_core\.cpp\.o')
[ ${#objects[@]} -eq 2 ] || { echo "FAIL: expected two patched cores, found: ${objects[*]}"; exit 1; }
ninja -C "$build" "${objects[@]}" >"$work/build.log" 2>&1 ||
    { grep -E '^FAILED|error' "$work/build.log" | head -n 20; echo "FAIL: the patched cores do not build beside the planted copies"; exit 1; }

for file in "${planted[@]}"; do
    [ ! -e "$build/$file" ] || { echo "FAIL: $build/$file is still in the build folder"; exit 1; }
done
for object in "${objects[@]}"; do
    if ninja -C "$build" -t deps "$object" | grep -q 'patched_juce/juce_core/\(native/juce_linux_Files\|files/juce_File\)\.cpp'; then
        echo "FAIL: $object includes a planted copy"
        exit 1
    fi
done
echo "The patched cores build and include none of the ${#planted[@]} planted copies; $other keeps its files"

# Both copies of String's patch, whose last hunk's first context line is no longer in JUCE's file.
copies=(patched_juce/juce_core/text/juce_String.cpp tools/host/patched_juce/juce_core/text/juce_String.cpp)
patch_file="$source/patches/juce/juce_String.cpp.patch"
cp "$build/${copies[0]}" "$work/patched"
cp -p "$patch_file" "$work/saved.patch"
last=$(grep -n '^@@' "$patch_file" | tail -n 1 | cut -d: -f1)
awk -v last="$last" 'NR > last && !changed && /^[ -]/ { $0 = $0 " (changed)"; changed = 1 } 1' \
    "$work/saved.patch" >"$patch_file"
for copy in "${copies[@]}"; do
    listed=$(ls -A "$(dirname "$build/$copy")")
    if ninja -C "$build" "$copy" >"$work/patch.log" 2>&1; then
        echo "FAIL: $copy is made from a patch whose last hunk no longer applies"
        exit 1
    fi
    grep -q 'hunks\? FAILED' "$work/patch.log" ||
        { cat "$work/patch.log"; echo "FAIL: the failed step of $copy does not show patch's output"; exit 1; }
    [ ! -e "$build/$copy" ] || { echo "FAIL: the patch failed and left $copy"; exit 1; }
    [ "$(ls -A "$(dirname "$build/$copy")")" = "$(grep -vxF "$(basename "$copy")" <<<"$listed")" ] ||
        { ls -A "$(dirname "$build/$copy")"; echo "FAIL: the patch of $copy failed and left the files above"; exit 1; }
done
cp -p "$work/saved.patch" "$patch_file"
for copy in "${copies[@]}"; do
    ninja -C "$build" "$copy" >"$work/patch.log" 2>&1 ||
        { cat "$work/patch.log"; echo "FAIL: the restored patch of $copy does not apply"; exit 1; }
    cmp -s "$build/$copy" "$work/patched" ||
        { echo "FAIL: once its patch is restored with its old time, $copy is not the patched file"; exit 1; }
done
echo "A patch that no longer applies leaves no copy, and restored with its old time it patches anew"
