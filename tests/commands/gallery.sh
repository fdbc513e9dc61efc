#!/usr/bin/env bash
# Usage: gallery.sh GALLERY. `gallery DIR GAME` takes one game's pictures, and refuses a name that is no game.
source "$(dirname "$0")/expect.sh"
gallery=$1
pictures=$scratch/pictures

for game in puzzle pop-it 'tile pair' Water; do
    refuses 2 "no game \"$game\"; the games are frame popit tangram tilepair trade water" "$gallery" "$pictures" "$game"
    [[ ! -e $pictures ]] || fail "gallery made a folder for \"$game\""
done

"$gallery" "$pictures" frame >"$scratch/written"
[[ -s $scratch/written && $(sort "$scratch/written") == "$(ls -d "$pictures"/*)" ]] ||
    fail "what it printed is not what it wrote: $(cat "$scratch/written")"
shopt -s extglob
while read -r picture; do
    [[ $picture == "$pictures"/frame-*-@(phone|tall).png ]] || fail "not one of the frame's pictures: $picture"
done <"$scratch/written"

# A picture that cannot be written says why.
rm -r "$pictures"
mkdir -p "$pictures/frame-splash-phone.png"
refuses 1 "gallery: cannot write $pictures/frame-splash-phone.png: Is a directory" "$gallery" "$pictures" frame
