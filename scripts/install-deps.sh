#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12, when
# missing. A required package that cannot be installed stops the script;
# mold only makes linking faster, so without it the build goes on with the
# default linker.
set -euo pipefail
required=(cmake ninja-build g++ make qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-dejavu-core fonts-liberation poppler-utils xvfb xauth qt6-translations-l10n
          qt6-tools-dev qt6-l10n-tools)
optional=(mold)

missing() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
updated=false
update() { $updated || { $SUDO apt-get update && updated=true; }; }
install() { DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "$@"; }

mapfile -t need < <(missing "${required[@]}")
if [ ${#need[@]} -gt 0 ]; then
  update
  install "${need[@]}"
fi

mapfile -t want < <(missing "${optional[@]}")
if [ ${#want[@]} -gt 0 ]; then
  { update && install "${want[@]}"; } ||
    echo "install-deps: ${want[*]} could not be installed; the build goes on, only linking is slower" >&2
fi
