#!/usr/bin/env bash
# Checks the layers of the source tree:
# - code without widgets (src/<folder>/*.h|cpp) includes no window header (*/ui/*);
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

[ $status -eq 0 ] && echo "Layers: no window header in core code, no cycle between window folders."
exit $status
