#!/usr/bin/env bash
# Configures and builds into ./build (incremental when it already exists).
# ZUZEZIZU_WERROR=ON in the environment turns warnings into errors.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUZEZIZU_WERROR="${ZUZEZIZU_WERROR:-OFF}" >/dev/null
cmake --build build -j"$(nproc)"
