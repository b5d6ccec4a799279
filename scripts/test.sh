#!/usr/bin/env bash
# Sets up, builds and runs every test: the full suite, then the core suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the Debian package's check (which builds
# the package in Release into build-package/). Exits non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh --asan
export QT_QPA_PLATFORM=offscreen
status=0
ctest --test-dir build --output-on-failure -j 2 || status=1
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j 2 || status=1
echo "Checking the Debian package"
tests/package/check_package.sh || status=1
exit $status
