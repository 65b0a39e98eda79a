#!/usr/bin/env bash
# Builds the fuzz targets with clang and sanitisers into ./build-fuzz and runs each for a short while
# (FUZZ_SECONDS, default 30) from its seeds. A crash, leak, timeout or sanitiser report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang libclang-rt-dev
dir="${FUZZ_BUILD_DIR:-build-fuzz}"
launcher=()
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$PWD")}"
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVREL_FUZZ=ON "${launcher[@]}"
cmake --build "$dir" --target TovrelDocumentFuzzer -- -j"${FUZZ_JOBS:-4}"

corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
"$dir/fuzz/TovrelDocumentFuzzer" -max_total_time="${FUZZ_SECONDS:-30}" -timeout=10 -rss_limit_mb=2048 \
    -dict=fuzz/document.dict -artifact_prefix="$dir/" "$corpus" fuzz/seeds
