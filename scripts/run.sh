#!/usr/bin/env bash
# Sets up, builds and runs Tovlin's main job: a scan of the current user's developer caches.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec build/cli/tovlin-cli scan devCache "$@"
