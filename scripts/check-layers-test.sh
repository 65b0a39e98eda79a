#!/usr/bin/env bash
# Tests scripts/check-layers.sh on a copy of src/: it passes on the tree as it is, and fails, naming the file
# and the line, once a file of the lowest code folder includes one of the top folder.
set -euo pipefail
cd "$(dirname "$0")/.."
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r src "$copy/src"

scripts/check-layers.sh "$copy" || { echo "FAIL: the check rejects the tree as it is"; exit 1; }

file=src/shell/Worker.cpp
echo '#include "instance/ProductFactory.h"' >>"$copy/$file"
line=$(wc -l <"$copy/$file")
if output=$(scripts/check-layers.sh "$copy"); then
    echo "FAIL: the check passes an include from shell up to instance"
    exit 1
fi
grep -qF "$file:$line: \"instance/ProductFactory.h\"" <<<"$output" ||
    { echo "FAIL: the check does not name $file:$line; it said:"; echo "$output"; exit 1; }
echo "The check passes the tree and names an upward include at $file:$line"
