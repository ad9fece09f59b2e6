#!/usr/bin/env bash
# Sets up, builds and starts Tovlin's window. Without a display it says so and runs the
# smart scan (the junk scan) on the command line instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/Tovlin "$@"
fi
echo "run: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the window cannot open;" \
     "running the smart scan on the command line instead." >&2
exec build/cli/tovlin-cli scan junk "$@"
