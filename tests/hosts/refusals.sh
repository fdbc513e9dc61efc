#!/usr/bin/env bash
# Usage: refusals.sh GAME. Whatever keeps the game from starting gets one clear line and status 1.
set -euo pipefail

game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$scratch XDG_RUNTIME_DIR=$scratch

# refuses WORDS COMMAND...: with no time limit of its own; a game that does not refuse runs into the test's.
refuses() {
    local status=0
    "${@:2}" 2>"$scratch/errors" || status=$?
    if [[ $status != 1 || $(wc -l <"$scratch/errors") != 1 ]] || ! grep -qF -- "$1" "$scratch/errors"; then
        echo "${*:2}: expected status 1 and one line with '$1', got status $status and: $(cat "$scratch/errors")"
        exit 1
    fi
}

refuses 'unknown option "--fast"' "$game" --fast
refuses '--size needs a value' "$game" --verbose --size
refuses '--data-dir needs a value' "$game" --data-dir ''
for size in 540 540x 0x960 540x-960 540x960x2 540x99999999999; do
    refuses "\"$size\"" "$game" --size "$size"
done

touch "$scratch/file"
mkdir -p "$scratch/taken/settings.db"
refuses "cannot use the data folder $scratch/file/data" "$game" --data-dir "$scratch/file/data"
refuses "cannot use the data folder $scratch/taken: $scratch/taken/settings.db is a folder, where the game keeps a file; move it away" \
    "$game" --data-dir "$scratch/taken"

install -D "$game" "$scratch/bin/brisquel"
refuses "the assets are missing from $scratch/assets" "$scratch/bin/brisquel"

# With no display of any kind, and whatever the display libraries would say of why they found none.
for setting in "XDG_RUNTIME_DIR=$scratch WAYLAND_DISPLAY=none" '-u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY'; do
    read -ra settings <<<"$setting"
    refuses 'there is no display to open a window on; to run the game unseen, start it under xvfb-run -a' \
        env -u SDL_VIDEODRIVER "${settings[@]}" SDL_KMSDRM_DEVICE_INDEX=99 DISPLAY= "$game"
done

help=$("$game" --help)
[[ $help == *'--data-dir DIR  where progress is kept, made if missing'* ]]
