#!/usr/bin/env bash
# Runs a command on an X server of its own and exits with the command's status. The command finds the server's
# process in X_SERVER_PID.
# Usage: x-server.sh WIDTHxHEIGHTxDEPTH COMMAND...
#
# Tests that start servers side by side must not race for a display number, so the server picks a free one itself
# and says which once it takes connections. It listens on no network port and lets in only holders of its cookie.
# It never resets: a server resets whenever its last client leaves, and then drops any client that was still
# connecting. A test that looks at the screen while the game closes its window and opens a box met that now and then.
#
# A test's timeout kills every process below the test at once, this script too, and nothing of it could clean up.
# So the server runs under a keeper that has left that tree: when its pipe from this script closes, however the
# script ended, the keeper stops the server and removes the scratch folder.
set -u

if [ "${1:-}" = --keeper ]; then
    scratch=$2 screen=$3
    # The server writes its number once it takes connections; the keeper passes it on to the script, with the
    # server's process for a test that makes the display go away.
    Xvfb -displayfd 3 -nolisten tcp -noreset -auth "$scratch/cookie" -screen 0 "$screen" \
        3>"$scratch/number" </dev/null >/dev/null 2>"$scratch/log" &
    server=$!
    read -r display <"$scratch/number" && echo "$display $server"
    cat <&0 >/dev/null &
    script=$!
    wait -n $server $script
    # A server that ended by itself could not start: what it said goes to the script in place of a number.
    kill -0 $server 2>/dev/null || tail -n 3 "$scratch/log" | tr "\n" " "
    kill -TERM $server $script 2>/dev/null
    wait $server
    rm -rf "$scratch"
    exit 0
fi

screen=$1
shift
scratch=$(mktemp -d "${TMPDIR:-/tmp}/brennock-x-XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
# One entry for any display, as the number is not known before the server starts.
{ printf '\377\377\0\0\0\0\0\022MIT-MAGIC-COOKIE-1\0\020' && head -c 16 /dev/urandom; } >"$scratch/cookie" &&
    mkfifo "$scratch/hold" "$scratch/said" "$scratch/number" || exit 1

# Each side opens the pipes in the same order, so that neither waits for the other for ever.
setsid -f bash "$0" --keeper "$scratch" "$screen" <"$scratch/hold" >"$scratch/said" 2>/dev/null &
exec {hold}>"$scratch/hold" {said}<"$scratch/said"
# The keeper closes its end only once it has cleaned up: the next test finds nothing of this one.
trap 'exec {hold}>&-; cat <&$said >/dev/null' EXIT

if ! read -r -t 60 display server <&$said || [[ ! "$display $server" =~ ^[0-9]+\ [0-9]+$ ]]; then
    echo "x-server.sh: the X server did not start: ${display:-it said nothing in 60 s} $server" >&2
    exit 1
fi

env -u WAYLAND_DISPLAY DISPLAY=":$display" XAUTHORITY="$scratch/cookie" X_SERVER_PID=$server "$@" {hold}>&- {said}<&- &
command=$!
trap 'kill -TERM $command 2>/dev/null' INT TERM HUP
# A signal ends a wait early; the command is then on its way out.
wait $command
status=$?
while kill -0 $command 2>/dev/null; do
    wait $command
    status=$?
done
exit $status
