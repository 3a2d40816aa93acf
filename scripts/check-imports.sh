#!/usr/bin/env bash
# Checks that the program's includes run one way:
#   shell -> windows (*/ui, widgets) -> system -> subsystems -> model
# It fails when
#   - a file under model/ includes a header of another folder,
#   - a file that is no window (outside every ui/ folder and widgets/)
#     includes a window header,
#   - top-level folders include each other in a ring of any length (a/ ->
#     b/ -> a/, a/ -> b/ -> c/ -> a/, ...), through any of their files, their
#     ui/ folders included; it prints each ring with one include per step.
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
    # Depth-first search over the folder graph in name order: an edge to a
    # folder still on the path closes a ring, which runs from that folder
    # along the path back to it.
    function visit(u, depth,    i, v) {
        state[u] = 1; path[depth] = u
        for (i = 1; i <= n; ++i) {
            v = f[i]
            if (!((u, v) in seen)) continue
            if (!(v in state)) visit(v, depth + 1)
            else if (state[v] == 1) ring(v, depth)
        }
        state[u] = 2
    }
    function ring(v, depth,    k, j, line, steps, next_) {
        for (k = depth; path[k] != v; --k) {}
        line = ""; steps = ""
        for (j = k; j <= depth; ++j) {
            next_ = j < depth ? path[j + 1] : v
            line = line path[j] "/ -> "
            steps = steps "\n    " seen[path[j], next_]
        }
        print "check-imports: folders include each other in a ring: " line v "/" steps
        bad = 1
    }
    END {
        for (i = 1; i <= n; ++i) if (!(f[i] in state)) visit(f[i], 1)
        if (bad) exit 1
        print "check-imports: the includes run one way"
    }' <<<"$edges" >&2
