#!/usr/bin/env bash
# Sets everything up and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" build
if [[ -x "$root/build/app/quenmoral" ]]; then
  exec "$root/build/app/quenmoral"
fi
echo "Everything is built; the application shell does not exist yet, so there is no program to start."
