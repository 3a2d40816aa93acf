#!/usr/bin/env bash
# Runs scripts/check-imports.sh on small folder trees built here: a tree whose
# folders include each other in a ring must fail and name that ring, an
# acyclic one must pass.
# Usage: check_imports_test.sh <path of check-imports.sh>
set -uo pipefail
checker=${1:?path of check-imports.sh}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# case <name> <expected: pass | the ring line> <file:included header>...
case_() {
    local name=$1 expected=$2 tree="$work/$1" edge file
    shift 2
    for edge in "$@"; do
        file=$tree/${edge%%:*}
        mkdir -p "$(dirname "$file")"
        printf '#include "%s"\n' "${edge#*:}" >>"$file"
    done
    local out rc
    out=$("$checker" "$tree" 2>&1); rc=$?
    if [[ $expected == pass ]]; then
        if [[ $rc -ne 0 ]]; then
            echo "FAIL $name: refused an acyclic tree:"; echo "$out"; failures=$((failures + 1))
        fi
    elif [[ $rc -eq 0 ]]; then
        echo "FAIL $name: passed, expected the ring $expected"; failures=$((failures + 1))
    elif ! grep -qxF "check-imports: folders include each other in a ring: $expected" <<<"$out"; then
        echo "FAIL $name: did not name the ring $expected:"; echo "$out"; failures=$((failures + 1))
    fi
}

case_ three_ring 'a/ -> b/ -> c/ -> a/' \
    a/A.cpp:b/B.h  b/B.cpp:c/C.h  c/C.cpp:a/A.h
case_ pair 'a/ -> b/ -> a/' \
    a/A.cpp:b/B.h  b/B.cpp:a/A.h
# A window's include counts for its folder.
case_ ring_through_a_window 'a/ -> b/ -> c/ -> a/' \
    a/ui/W.cpp:b/B.h  b/B.cpp:c/C.h  c/C.cpp:a/A.h
# The dead end c/ is walked first and is no part of the ring.
case_ ring_past_a_dead_end 'a/ -> b/ -> d/ -> a/' \
    a/A.cpp:b/B.h  b/B.cpp:c/C.h  b/B.cpp:d/D.h  d/D.cpp:a/A.h  c/C.cpp:model/M.h  model/M.cpp:model/M.h
case_ four_ring_entered_midway 'b/ -> c/ -> d/ -> e/ -> b/' \
    a/A.cpp:b/B.h  b/B.cpp:c/C.h  c/C.cpp:d/D.h  d/D.cpp:e/E.h  e/E.cpp:b/B.h
# Diamond and long chain: folders reached twice, never on the path twice.
case_ acyclic pass \
    a/A.cpp:b/B.h  a/A.cpp:c/C.h  b/B.cpp:d/D.h  c/C.cpp:d/D.h  d/D.cpp:model/M.h \
    a/ui/W.cpp:c/ui/V.h  c/ui/V.cpp:d/D.h  e/E.cpp:a/A.h  e/E.cpp:model/M.h  model/M.cpp:model/M.h

if [[ $failures -ne 0 ]]; then
    echo "$failures case(s) failed"; exit 1
fi
echo "check_imports_test: every case as expected"
