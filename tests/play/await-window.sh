# shellcheck shell=bash
# await_window TITLE [TENTHS]: waits until a window with exactly that title is open, and puts its id
# in $window. Fails at once should the process $game end first, and after TENTHS tenths of a second
# (150 unless given).
await_window() {
    for _ in $(seq "${2:-150}"); do
        window=$(xwininfo -root -tree | awk -v title="\"$1\":" 'index($0, title) {print $1; exit}')
        [ -z "$window" ] || return 0
        # shellcheck disable=SC2154 # the script that sources this sets it
        kill -0 "$game" 2>/dev/null || { echo "the game ended before a window \"$1\" opened"; exit 1; }
        sleep 0.1
    done
    echo "no window \"$1\""
    exit 1
}
