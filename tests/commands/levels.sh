#!/usr/bin/env bash
# Usage: levels.sh LEVELS SOURCES. `levels generate GAME FILE` writes FILE whole, and leaves it as it was on a failure.
source "$(dirname "$0")/expect.sh"
levels=$1
sources=$2
table=$scratch/Classes/TangramTable.cpp
mkdir "$scratch/Classes"

"$levels" generate tangram "$table"
cmp "$table" "$sources/Classes/TangramTable.cpp" || fail "the new table is not the committed one"

# A disk that fills up: files may grow to 1 KiB, and a write past that fails instead of killing the writer.
echo 'the old table' >"$table"
refuses 1 "cannot write $table" bash -c 'ulimit -f 1; trap "" XFSZ; exec "$@"' - "$levels" generate tangram "$table"
[[ $(cat "$table") == 'the old table' ]] || fail "a failed write changed the old table"
[[ $(ls "$scratch/Classes") == TangramTable.cpp ]] || fail "a failed write left a file behind: $(ls "$scratch/Classes")"

