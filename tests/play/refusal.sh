#!/usr/bin/env bash
# refusal.sh GAME: starts the game on a damaged save, and sees that the refusal is shown in a window
# as well as on standard error, and that the game exits with 1 once the window is closed.
set -eu
folder=$(mktemp -d)
printf 'password: a\nsalt: b\n' >"$folder/settings.yaml"
echo "not a save" >"$folder/save.db"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --save "$folder" 2>"$folder/errors" &
game=$!
source "$(dirname "$0")/await-window.sh"
trap end_game EXIT

await_window Tessaroon 100
grep -q "save.db: this save is damaged" "$folder/errors"
xdotool windowfocus --sync "$window" key Return
status=0
wait $game || status=$?
[ $status -eq 1 ] || { echo "exited with $status"; exit 1; }
