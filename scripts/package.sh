#!/usr/bin/env bash
# Builds the program in Release into build-package/ and makes the Debian package
# build-package/lintaro_<version>_<arch>.deb with CPack, then prints the package's path.
# Installs nothing outside build-package/ and needs no root once the build packages are there.
set -euo pipefail
cd "$(dirname "$0")/.."
# Standard output carries only the package's path: what set-up says goes to standard error.
scripts/setup.sh >&2
build=build-package
jobs=$(nproc 2>/dev/null || echo 2)
log=$build/package.log
mkdir -p "$build"
# Release, with the hardening that Debian builds its packages with (dpkg-buildflags: fortified
# C library calls, stack protector, format checks, read-only relocations bound at start), and
# without the tests, which a package does not carry. ccache keeps the objects for the next run.
{
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLINTARO_BUILD_TESTS=OFF \
    -DLINTARO_DEBIAN_PACKAGE=ON \
    "-DCMAKE_CXX_FLAGS=-D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat -Werror=format-security" \
    "-DCMAKE_EXE_LINKER_FLAGS=-Wl,-z,relro -Wl,-z,now"
  cmake --build "$build" -j "$jobs"
  rm -f "$build"/lintaro_*.deb
  (cd "$build" && cpack -G DEB)
} >"$log" 2>&1 || { cat "$log" >&2; echo "package.sh: the build failed" >&2; exit 1; }
debs=("$build"/lintaro_*.deb)
[ -f "${debs[0]}" ] || { cat "$log" >&2; echo "package.sh: CPack made no package" >&2; exit 1; }
echo "${debs[0]}"
