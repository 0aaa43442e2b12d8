#!/usr/bin/env bash
# Installs what is missing, builds, and opens the game. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
    cd "$root"
    source tools/setup.sh
    install_packages
    build release assets reelpath
)
exec "$root/build/bin/reelpath" "$@"
