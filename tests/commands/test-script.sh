#!/usr/bin/env bash
# Usage: test-script.sh SOURCES. scripts/test makes warnings errors under CI, and turns that off again without it.
source "$(dirname "$0")/expect.sh"
sources=$1

# Stand-ins for cmake and ctest, which write down how they were called.
mkdir "$scratch/bin"
for tool in cmake ctest; do
    printf '#!/bin/sh\necho "%s $*" >>"%s"\n' "$tool" "$scratch/calls" >"$scratch/bin/$tool"
    chmod +x "$scratch/bin/$tool"
done

# configured ENV...: how scripts/test, run with that environment, set warnings as errors.
configured() {
    rm -f "$scratch/calls"
    env "$@" PATH="$scratch/bin:$PATH" "$sources/scripts/test" >/dev/null
    grep '^cmake --preset default ' "$scratch/calls" | grep -o -- '-DCMAKE_COMPILE_WARNING_AS_ERROR=[A-Z]*' || true
}

# The cache keeps a setting that the next run leaves out, so a run without CI must turn it off itself.
said=$(configured CI=true)
[[ $said == -DCMAKE_COMPILE_WARNING_AS_ERROR=ON ]] || fail "under CI, scripts/test configured with '$said'"
said=$(configured -u CI)
[[ $said == -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF ]] || fail "without CI, scripts/test configured with '$said'"
