#!/usr/bin/env bash
# Fails on every include under src/ that goes up the order of folders (README, developer notes): a file
# includes only its own folder and the folders below it. Takes another tree's root as its argument.
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"

# Bottom to top.
order=(resources shell services state document audio ui wave_editor editor instance)

status=0
for folder in src/*/; do
    folder=$(basename "$folder")
    if [[ " ${order[*]} " != *" $folder "* ]]; then
        echo "src/$folder: a folder with no place in the order of folders (scripts/check-layers.sh)"
        status=1
    fi
done

grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[A-Za-z_]+/' src |
    awk -v order="${order[*]}" '
        BEGIN { count = split(order, names, " "); for (i = 1; i <= count; ++i) rank[names[i]] = i }
        {
            split($0, location, ":")
            split(location[1], path, "/")
            header = $0
            sub(/^[^"]*"/, "", header)
            sub(/".*/, "", header)
            included = header
            sub(/\/.*/, "", included)
            if ((included in rank) && rank[included] > rank[path[2]]) {
                print location[1] ":" location[2] ": \"" header "\" goes up from " path[2] " to " included
                upward = 1
            }
        }
        END { exit upward }' || status=1

exit "$status"
