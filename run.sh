#!/usr/bin/env bash
# Installs what is missing, builds, starts the local server and opens the game. Arguments go to the game; --game and
# --data go to the server too, and --videos to the server alone. With --server no local one is started.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
    cd "$root"
    source tools/setup.sh
    install_packages
    build release assets reelpath reelpath-server
)

data=${XDG_DATA_HOME:-${HOME:-.}/.local/share}/reelpath
game_options=()
server_options=()
needs_server=true
while (($# > 0)); do
    case $1 in
        --game=* | --data=* | --videos=*)
            set -- "${1%%=*}" "${1#*=}" "${@:2}"
            continue
            ;;
        --game | --data | --videos)
            server_options+=("$1" "${2:?$1 needs a folder}")
            [[ $1 == --videos ]] || game_options+=("$1" "$2")
            [[ $1 != --data ]] || data=$2
            shift
            ;;
        --server | --server=* | --help | -h | --version)
            needs_server=false
            game_options+=("$1")
            ;;
        *) game_options+=("$1") ;;
    esac
    shift
done

if $needs_server; then
    # This process becomes the game, and the kernel stops the server when it ends, however it ends. In a session of its
    # own the server outlasts a Ctrl-C for long enough to take the game's sign-out. If it cannot start, it says why.
    read -r ready < <(exec setsid setpriv --pdeathsig TERM "$root/build/bin/reelpath-server" --port 0 \
        "${server_options[@]}") || exit 1
    python3 -B "$root/tools/platform_identity.py" "$data"
    game_options+=(--server "${ready#listening on }" --ca-file "$data/cert.pem")
fi
exec "$root/build/bin/reelpath" "${game_options[@]}"
