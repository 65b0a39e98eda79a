#!/usr/bin/env bash
# Builds the fuzz targets with clang and sanitisers into ./build-fuzz (FUZZ_BUILD_JOBS compile jobs,
# default 4) and fuzzes for FUZZ_SECONDS (default 30) with FUZZ_JOBS processes (default 1), from the
# seeds in fuzz/seeds plus the corpus kept in build-fuzz/corpus, where new inputs are written so the
# next run goes on from them. A crash, leak, timeout, out-of-memory or sanitiser report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang libclang-rt-dev
dir="${FUZZ_BUILD_DIR:-build-fuzz}"
launcher=()
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$PWD")}"
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVREL_FUZZ=ON "${launcher[@]}"
cmake --build "$dir" --target TovrelDocumentFuzzer -- -j"${FUZZ_BUILD_JOBS:-4}"

corpus="$dir/corpus"
mkdir -p "$corpus"
fuzzer=("$dir/fuzz/TovrelDocumentFuzzer" -max_len="${FUZZ_MAX_LEN:-65536}" -timeout=10 -rss_limit_mb=2048
    -dict=fuzz/document.dict -artifact_prefix="$dir/")
jobs="${FUZZ_JOBS:-1}"
if [ "$jobs" -gt 1 ]; then
    # Fork mode merges the starting inputs past any that crash or hang: replay them in one process first.
    "${fuzzer[@]}" -runs=0 "$corpus" fuzz/seeds
    # It also skips timeouts and out-of-memory inputs unless told otherwise; it stops at the first crash.
    fuzzer+=(-fork="$jobs" -ignore_timeouts=0 -ignore_ooms=0)
fi
# Hostile documents are deep or wide trees packed small, or long plain texts: the default 4 KiB
# length limit keeps the latter out of reach.
"${fuzzer[@]}" -max_total_time="${FUZZ_SECONDS:-30}" "$corpus" fuzz/seeds
