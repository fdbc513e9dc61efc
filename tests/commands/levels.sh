#!/usr/bin/env bash
# Usage: levels.sh LEVELS SOURCES. `levels generate GAME FILE` writes FILE whole, and leaves it as it was on a failure.
source "$(dirname "$0")/expect.sh"
levels=$1
sources=$2
mkdir "$scratch/new" "$scratch/old"

# Side by side, since each run generates the table afresh.
"$levels" generate tangram "$scratch/new/TangramTable.cpp" >"$scratch/said" &
fresh=$!

# A disk that fills up: files may grow to 1 KiB, and a write past that fails instead of killing the writer.
table=$scratch/old/TangramTable.cpp
echo 'the old table' >"$table"
refuses 1 "cannot write $table: File too large" \
    bash -c 'ulimit -f 1; trap "" XFSZ; exec "$@"' - "$levels" generate tangram "$table"
[[ $(cat "$table") == 'the old table' ]] || fail "a failed write changed the old table"
[[ ! -s $scratch/output ]] || fail "a failed write said: $(cat "$scratch/output")"
[[ $(ls "$scratch/old") == TangramTable.cpp ]] || fail "a failed write left a file behind: $(ls "$scratch/old")"

status=0
wait "$fresh" || status=$?
((status == 0)) || fail "levels generate tangram, into a new file, $(ended "$status")"
cmp "$scratch/new/TangramTable.cpp" "$sources/Classes/TangramTable.cpp" || fail "the new table is not the committed one"
[[ $(cat "$scratch/said") == "wrote 318 levels in 6 modes to $scratch/new/TangramTable.cpp" ]] ||
    fail "levels generate tangram said: '$(cat "$scratch/said")'"
