#!/usr/bin/env bash
# Installs the Debian packages Lintaro needs, only those that are missing. When nothing is
# missing it does nothing and prints nothing, and needs no root. `--list` prints the packages.
set -euo pipefail

# Real package names only (not names that another package merely provides): each is checked
# with dpkg-query.
packages=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-svg-dev qt6-base-dev-tools
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  libicu-dev libuchardet-dev
  xvfb xauth fonts-dejavu-core fonts-liberation2
  libglib2.0-dev desktop-file-utils appstream xdotool x11-utils
  dbus-daemon at-spi2-core
  libcups2-dev cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils
  libhunspell-dev hunspell-en-us hunspell-sl
  libmpv-dev libqt6opengl6-dev ffmpeg
  dpkg-dev file binutils man-db lintian
)

if [ "${1:-}" = "--list" ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

# One query for all of them; a package counts only when dpkg has it installed ("ii").
declare -A installed=()
while read -r status name; do
  if [ "$status" = "ii" ]; then installed[$name]=1; fi
done < <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${packages[@]}" 2>/dev/null || true)

missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then sudo="sudo"; else
    echo "These packages are missing and this is not root: ${missing[*]}" >&2
    exit 1
  fi
fi
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
