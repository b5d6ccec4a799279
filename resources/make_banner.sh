#!/bin/sh
# Redraws banner.png beside this script from make_banner.cpp (needs Qt 6 Gui and pkg-config).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
c++ -std=c++20 -O1 -fPIC "$here/make_banner.cpp" -o "$tmp/make_banner" \
    $(pkg-config --cflags --libs Qt6Gui)
"$tmp/make_banner" "$here/banner.png"
