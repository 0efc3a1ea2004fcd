#!/usr/bin/env bash
# Under an X server: runs a command that is to stop with a message box, waits for the box, takes a picture of the
# screen, closes the box with the Return key as a player would, and exits with the command's own status. Prints
# "box shown" once the box was there; a command that ends or lingers without one is killed after 60 s.
# Usage: message-box.sh TITLE SHOT COMMAND...
title=$1 shot=$2
"${@:3}" &
program=$!
trap 'kill -KILL $program 2>/dev/null' EXIT

# The box's name is UTF-8, which xdotool's search does not read. A window may go between the listing and the look at
# it: xwininfo's complaint about that is no line of the program's.
find_box() {
    xwininfo -root -children 2>/dev/null | sed -n "s/^ *\(0x[0-9a-f]*\) \"$title\".*/\1/p"
}

deadline=$((SECONDS + 60))
until box=$(find_box) && [ -n "$box" ] && xwininfo -id "$box" 2>/dev/null | grep -q IsViewable; do
    kill -0 $program 2>/dev/null && [ $SECONDS -lt $deadline ] || { wait $program; exit $?; }
    sleep 0.1
done
# Its text is drawn on the first exposure, just after it shows.
sleep 0.5
import -window root "$shot"
echo "box shown"

xdotool key --window "$box" Return 2>/dev/null
while kill -0 $program 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || exit 124
    sleep 0.1
done
wait $program
