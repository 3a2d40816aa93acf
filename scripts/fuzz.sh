#!/usr/bin/env bash
# Fuzzes every reader of outside input: builds the targets of fuzz/targets.txt
# with clang's libFuzzer and the address and undefined-behaviour sanitizers in
# ./build-fuzz, then runs each target for the given number of seconds, at most
# six at once, seeded by the test fixtures, fuzz/seeds/ and fuzz/regressions/,
# with the marker words of fuzz/dicts/<target>.dict where there is one.
#
#   scripts/fuzz.sh [seconds] [target ...]     (default 60 seconds, every target;
#                                               JOBS=n limits the build to n jobs)
#
# A finding is kept in build-fuzz/findings/<target>/; copy the input into
# fuzz/regressions/<target>/ so that the replay test keeps trying it. The
# working corpus grows in build-fuzz/corpus/<target>/ from run to run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-60}
shift || true
parallel=6

scripts/install-deps.sh
# clang, and the sanitizer and libFuzzer runtimes it only recommends.
missing=()
for p in clang libclang-rt-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
  -DQUOREL_FUZZ=ON -DQUOREL_TESTS=OFF -DQUOREL_BENCH=OFF >/dev/null
nice -n 5 cmake --build build-fuzz --target fuzz_all --parallel "${JOBS:-$(nproc)}"

# The targets and their fixture globs.
declare -A globs
names=()
while read -r name rest; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  names+=("$name")
  globs[$name]="$rest"
done < fuzz/targets.txt
if [ $# -gt 0 ]; then
  for t in "$@"; do
    [[ -n "${globs[$t]+x}" ]] || { echo "no fuzz target named $t" >&2; exit 2; }
  done
  names=("$@")
fi

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run() {
  local t=$1 seeds=build-fuzz/seeds/$1
  rm -rf "$seeds"
  mkdir -p "$seeds" "build-fuzz/corpus/$t" "build-fuzz/findings/$t" build-fuzz/logs
  local g f i=0
  for g in ${globs[$t]}; do
    for f in $g; do
      [ -f "$f" ] && cp "$f" "$seeds/$((i++))-$(basename "$f")"
    done
  done
  [ -d "fuzz/seeds/$t" ] && cp fuzz/seeds/"$t"/* "$seeds"/ 2>/dev/null || true
  local options=()
  [ -f "fuzz/dicts/$t.dict" ] && options+=(-dict="fuzz/dicts/$t.dict")
  local dirs=("build-fuzz/corpus/$t" "$seeds")
  [ -d "fuzz/regressions/$t" ] && dirs+=("fuzz/regressions/$t")
  local rc=0
  nice -n 10 "build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -timeout=30 \
    -rss_limit_mb=4096 -artifact_prefix="build-fuzz/findings/$t/" "${options[@]}" "${dirs[@]}" >"build-fuzz/logs/$t.log" 2>&1 || rc=$?
  echo "$rc" >"build-fuzz/logs/$t.rc"
}

echo "Fuzzing ${#names[@]} targets for $seconds s each, $parallel at once; logs in build-fuzz/logs/"
for t in "${names[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
  rm -f "build-fuzz/logs/$t.rc"
  run "$t" &
done
wait
failed=()
for t in "${names[@]}"; do
  [ "$(cat "build-fuzz/logs/$t.rc" 2>/dev/null)" = 0 ] || failed+=("$t")
done

printf '\n%-16s %14s  %s\n' target executions result
for t in "${names[@]}"; do
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/logs/$t.log" | grep -o '[0-9]*$' | tail -1 || true)
  result=clean
  if [[ " ${failed[*]} " == *" $t "* ]]; then
    found=$(ls -t "build-fuzz/findings/$t" 2>/dev/null | head -1)
    result="FINDING ${found:+build-fuzz/findings/$t/$found} (see build-fuzz/logs/$t.log)"
  fi
  printf '%-16s %14s  %s\n' "$t" "${execs:-?}" "$result"
done
[ ${#failed[@]} -eq 0 ]
