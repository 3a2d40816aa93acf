#!/usr/bin/env bash
# Runs scripts/install-deps.sh against a stand-in package query and package
# manager: a required package that cannot be installed stops it, mold that
# cannot be installed does not, and nothing missing asks the manager for
# nothing.
# Usage: install_deps_test.sh <path of install-deps.sh>
set -uo pipefail
script=${1:?path of install-deps.sh}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The stand-ins: dpkg-query reports every package installed but those named
# in $work/missing; apt-get logs its call and exits with the code that
# $work/apt-rc gives its command ("update" or "install"); sudo and id let the
# script run as it would as root.
mkdir -p "$work/bin"
cat >"$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
p=${!#}
grep -qxF "$p" "$STUB_DIR/missing" && exit 1
printf 'install ok installed'
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/usr/bin/env bash
echo "apt-get $*" >>"$STUB_DIR/log"
read -r update install <"$STUB_DIR/apt-rc"
[[ $1 == update ]] && exit "$update"
exit "$install"
STUB
printf '#!/usr/bin/env bash\nexec "$@"\n' >"$work/bin/sudo"
printf '#!/usr/bin/env bash\necho 0\n' >"$work/bin/id"
chmod +x "$work/bin/"*

# case <name> <missing packages, blank-separated> <exit codes of "apt-get update" and
#       "apt-get install"> <expected exit: 0 | fail> <expected apt-get calls> [a text the output must hold]
case_() {
    local name=$1 missing=$2 apt_rc=$3 expected=$4 calls=$5 said=${6:-}
    tr ' ' '\n' <<<"$missing" >"$work/missing"
    echo "$apt_rc" >"$work/apt-rc"
    : >"$work/log"
    local out rc
    out=$(STUB_DIR=$work PATH="$work/bin:$PATH" bash "$script" 2>&1); rc=$?
    if [[ $expected == 0 && $rc -ne 0 ]]; then
        echo "FAIL $name: exit $rc, expected 0:"; echo "$out"; failures=$((failures + 1))
    elif [[ $expected == fail && $rc -eq 0 ]]; then
        echo "FAIL $name: exit 0, expected a failure"; failures=$((failures + 1))
    fi
    local got
    got=$(cut -d' ' -f2 "$work/log" | paste -sd' ')
    if [[ $got != "$calls" ]]; then
        echo "FAIL $name: apt-get calls '$got', expected '$calls'"; failures=$((failures + 1))
    fi
    if [[ -n $said ]] && ! grep -qF "$said" <<<"$out"; then
        echo "FAIL $name: did not say '$said':"; echo "$out"; failures=$((failures + 1))
    fi
}

slower='mold could not be installed; the build goes on, only linking is slower'
case_ nothing_missing '' '0 0' 0 ''
case_ mold_missing_archive_unreachable 'mold' '100 100' 0 'update' "$slower"
case_ mold_missing_install_fails 'mold' '0 100' 0 'update install' "$slower"
case_ mold_missing_installed 'mold' '0 0' 0 'update install'
case_ required_missing_archive_unreachable 'cmake mold' '100 100' fail 'update'
case_ required_missing_install_fails 'qt6-base-dev mold' '0 100' fail 'update install'
case_ required_and_mold_missing 'cmake mold' '0 0' 0 'update install install'

if [[ $failures -ne 0 ]]; then
    echo "$failures case(s) failed"; exit 1
fi
echo "install_deps_test: every case as expected"
