#!/usr/bin/env bash
# Checks the layers of the source tree:
# - code without widgets (src/<folder>/*.h|cpp) includes no window header (*/ui/*);
# - it includes only its own folder's headers and those of the core libraries
#   it links (src/CMakeLists.txt), named by folder;
# - only the main window's own folder includes Form1.h and Form2.h; other windows go
#   through the main-window facade;
# - the window folders of the subsystems include one another without a cycle.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0

core_hits=$(grep -nE '#include "[a-z]+/ui/' src/*/*.h src/*/*.cpp 2>/dev/null || true)
if [ -n "$core_hits" ]; then
    echo "Code without widgets includes a window header:"
    echo "$core_hits"
    status=1
fi

# The core libraries each one links, as src/CMakeLists.txt says: "settings
# platform" for target_link_libraries(settings_core PUBLIC platform_core).
declare -A links=()
while read -r lib deps; do
    links[$lib]=$deps
done < <(sed -nE 's/^target_link_libraries\(([a-z]+)_core PUBLIC ([a-z_ ]+)\)$/\1 \2/p' src/CMakeLists.txt |
         sed -E 's/_core//g')

# The folders whose headers code in src/<folder>/ may include: its own and
# those of every library it links, directly or through another.
reachable() {
    local seen=" $1 " queue=("$1") lib dep
    while [ ${#queue[@]} -gt 0 ]; do
        lib=${queue[0]}
        queue=("${queue[@]:1}")
        for dep in ${links[$lib]:-}; do
            if [[ $seen != *" $dep "* ]]; then
                seen+="$dep "
                queue+=("$dep")
            fi
        done
    done
    echo "$seen"
}

# An include by a bare or relative name ("Options.h", "../settings/Options.h")
# would pass by the folder check, so every one names its folder.
graph_hits=""
for dir in src/*/; do
    sub=$(basename "$dir")
    [ "$sub" = app ] && continue
    allowed=$(reachable "$sub")
    while IFS=: read -r file line path; do
        folder=${path%%/*}
        if [[ $path != */* || $path == *..* || $path == ./* ]]; then
            graph_hits+="$file:$line: \"$path\" is not named by its folder under src/"$'\n'
        elif [[ $allowed != *" $folder "* ]]; then
            graph_hits+="$file:$line: \"$path\" ($sub does not link $folder)"$'\n'
        fi
    done < <(grep -HnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*"' "$dir"*.h "$dir"*.cpp 2>/dev/null |
             sed -E 's/:[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)"$/:\1/')
done
if [ -n "$graph_hits" ]; then
    echo "Code without widgets includes a header of a library it does not link:"
    printf '%s' "$graph_hits"
    status=1
fi

form_hits=$(grep -rnE '#include "pyramid/ui/Form[12]\.h"' src --include='*.h' --include='*.cpp' |
            grep -v '^src/pyramid/ui/' || true)
if [ -n "$form_hits" ]; then
    echo "Form1.h or Form2.h included outside src/pyramid/ui/:"
    echo "$form_hits"
    status=1
fi

# One edge "from to" for every include of another subsystem's window header.
edges=$(grep -rnoE '#include "[a-z]+/ui/' src/*/ui --include='*.h' --include='*.cpp' |
        sed -E 's#^src/([a-z]+)/ui/[^:]*:[0-9]+:\#include "([a-z]+)/ui/#\1 \2#' |
        awk '$1 != $2' | sort -u)
if [ -n "$edges" ] && ! echo "$edges" | tsort >/dev/null 2>/tmp/check_layers.$$; then
    echo "The window folders include one another in a cycle:"
    cat /tmp/check_layers.$$
    echo "$edges"
    status=1
fi
rm -f /tmp/check_layers.$$

[ $status -eq 0 ] && echo "Layers: no window header in core code, core includes follow the links, no cycle between window folders."
exit $status
