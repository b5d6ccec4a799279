#!/usr/bin/env bash
# Configures and builds into build/ (and the sanitizer core build into build-asan/ with --asan).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
# Configured once; after that the build itself runs CMake again whenever a CMakeLists changes.
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build -j "$jobs"
if [ "${1:-}" = "--asan" ]; then
  if [ ! -f build-asan/CMakeCache.txt ]; then
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLINTARO_CORE_ONLY=ON \
      -DLINTARO_SANITIZE=ON >/dev/null
  fi
  cmake --build build-asan -j "$jobs"
fi
