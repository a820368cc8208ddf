#!/usr/bin/env bash
# The meter hears a clip as a player does: a mono clip on two speakers, and a clip shorter than its
# window as if it lasted that long. A tone whose peak is at -20 dBFS on both speakers is -20 LUFS.
set -euo pipefail
export LC_ALL=C
meter=$(dirname "$0")/../../tools/loudness
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

faults=0
# expect LUFS CHANNELS SECONDS: measures a 1 kHz tone with its peak at -20 dBFS.
expect() {
    local file=$work/$2-$3.wav measured
    sox -n -r 32000 -c "$2" "$file" synth "$3" sine 1000 gain -20
    measured=$("$meter" "$file")
    if ! awk -v want="$1" '{ exit !($1 - want < 0.3 && want - $1 < 0.3 && $2 < -19.5) }' \
        <<<"$measured"; then
        echo "a tone of $3 s on $2 channels measures $measured, not $1 LUFS" >&2
        faults=1
    fi
}
expect -20 2 2
expect -20 1 2
expect -26 1 0.1 # a quarter of the window
exit $faults
