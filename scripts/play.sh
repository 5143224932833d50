#!/usr/bin/env bash
# The play command: installs what is missing, builds the release game and starts it in a
# window; without a display it plays itself headless instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: the game plays itself headless (--autoplay)."
  exec build/release/app/offroad --autoplay "$@"
fi
exec build/release/app/offroad "$@"
