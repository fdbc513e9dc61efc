#!/usr/bin/env bash
# Usage: sanitize-preset.sh SOURCES. `cmake --preset sanitize` runs on the assets of the default build, and refuses to
# configure before they are baked, since every test that draws would then fail as if the game were at fault.
source "$(dirname "$0")/expect.sh"
sources=$1

# A clone of the sources that has never been built.
mkdir "$scratch/clone"
for entry in "$sources"/*; do ln -s "$entry" "$scratch/clone/"; done
rm -f "$scratch/clone/build"

for assets in missing empty; do
    [[ $assets == missing ]] || mkdir -p "$scratch/clone/build/assets"
    status=0
    (cd "$scratch/clone" && cmake --preset sanitize) >"$scratch/output" 2>"$scratch/errors" || status=$?
    ((status != 0)) || fail "with the assets folder $assets, the build was configured: $(cat "$scratch/output")"
    said=$(tr -s ' \n' '  ' <"$scratch/errors")  # CMake breaks the message into lines.
    [[ $said == *"there are no baked assets in $scratch/clone/build/assets: run scripts/test first"* ]] ||
        fail "with the assets folder $assets, cmake $(ended "$status"), and wrote: $(cat "$scratch/errors")"
    [[ ! -e $scratch/clone/build/sanitize/build.ninja ]] || fail "with the assets folder $assets, a build was written"
done
