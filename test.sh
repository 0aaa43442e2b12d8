#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests.
#   ./test.sh [--sanitize] [options for ctest, such as -R Scroll]
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

preset=release
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize
    shift
fi

install_packages
build "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
