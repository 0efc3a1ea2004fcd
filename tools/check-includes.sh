#!/usr/bin/env bash
# Fails the build when an include points the wrong way: game -> engine, platform -> engine, app -> all.
cd "$(dirname "$0")/../src"
game=(core data battle towers screens robots net sdk)
libraries='SDL|box2d|recast|Recast|Detour|curl|openssl'
status=0

refuse() {
    if grep -rnE "^#include [\"<]($1)" "${@:3}"; then
        echo "error: $2" >&2
        status=1
    fi
}

any_game=$(IFS='|' && echo "${game[*]}")
refuse "($any_game|app|platform)/" "the engine knows nothing of what is built on it" engine
refuse "($any_game|app)/" "the platform knows nothing of the game" platform
refuse "app/|platform/|httplib|$libraries" "the game reaches the platform and the libraries through the engine" "${game[@]}"
exit $status
