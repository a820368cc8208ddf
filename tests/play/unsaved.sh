#!/usr/bin/env bash
# unsaved.sh GAME: plays on a disk that takes nothing, and sees that closing the game waits and tries
# again, that closing it once more gives up with a window that says what was lost, and that the
# game then exits with 1.
set -eu
folder=$(mktemp -d)
exec 3> >(cat >"$folder/errors")
# The limit is the game's alone: what it writes to standard error goes to the pipe.
(
    ulimit -f 0
    exec env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --save "$folder/save" 2>&3
) &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$folder"' EXIT

source "$(dirname "$0")/await-window.sh"

await_window Tessaroon
sleep 1
kill -TERM $game
sleep 1
kill -0 $game || { echo "closed at once with unsaved changes"; exit 1; }
kill -TERM $game
await_window "Tessaroon could not save"
xdotool windowfocus --sync "$window" key Return
status=0
wait $game || status=$?
exec 3>&-
sleep 0.2
[ $status -eq 1 ] || { echo "exited with $status"; exit 1; }
grep -q "closed without saving .* to the wallet" "$folder/errors" || { cat "$folder/errors"; exit 1; }
