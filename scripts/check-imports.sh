#!/usr/bin/env bash
# Checks that the program's includes run one way:
#   shell -> windows (*/ui, widgets) -> system -> subsystems -> model
# It fails when
#   - a file under model/ includes a header of another folder,
#   - a file that is no window (outside every ui/ folder and widgets/)
#     includes a window header,
#   - two top-level folders include each other (through any of their files).
# Usage: scripts/check-imports.sh [source folder]. tests/ and bench/ may
# include anything and are not checked.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# "file<TAB>included path" for every quoted include of a program folder.
folders=$(find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' ! -name 'build*' ! -name tests ! -name bench \
              ! -name scripts -printf '%f\n' | sort)
edges=$(for d in $folders; do
            grep -rH --include='*.cpp' --include='*.h' -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+/' "$d" || true
        done | sed -E 's/^([^:]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1\t\2/')

awk -F'\t' -v folders="$folders" '
    BEGIN { n = split(folders, f, "\n"); for (i = 1; i <= n; ++i) known[f[i]] = 1 }
    function top(path) { return substr(path, 1, index(path, "/") - 1) }
    function window(path) { return path ~ /\/ui\// || path ~ /^widgets\// }
    {
        from = top($1); to = top($2)
        if (!(to in known)) next
        if (from == "model" && to != "model") {
            print "check-imports: " $1 " includes " $2 ": model/ is the ground floor and includes no other folder"
            bad = 1
        }
        if (!window($1) && window($2)) {
            print "check-imports: " $1 " includes the window header " $2 " but is no window"
            bad = 1
        }
        if (from != to && !((from, to) in seen)) seen[from, to] = $1 " includes " $2
    }
    END {
        for (pair in seen) {
            split(pair, p, SUBSEP)
            if (p[1] < p[2] && ((p[2], p[1]) in seen)) {
                print "check-imports: " p[1] "/ and " p[2] "/ include each other: " seen[p[1], p[2]] ", and " seen[p[2], p[1]]
                bad = 1
            }
        }
        if (bad) exit 1
        print "check-imports: the includes run one way"
    }' <<<"$edges" >&2
