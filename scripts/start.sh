#!/usr/bin/env bash
# Sets up, builds and starts Lintaro.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Lintaro on a virtual X server (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1024x768x24" build/lintaro
fi
exec build/lintaro
