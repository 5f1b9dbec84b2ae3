#!/usr/bin/env bash
# Installs the Debian packages the handbook and its tests need; does nothing when all are present.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-webengine-dev
  libturbojpeg0-dev libjpeg62-turbo-dev
  libinih-dev libbenchmark-dev mold
  clang-14 libclang-rt-14-dev
  fonts-liberation2 fonts-dejavu-core
  xvfb xauth
  python3 python3-pil
  qt6-translations-l10n
  dpkg-dev strace desktop-file-utils appstream lintian man-db procps
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
