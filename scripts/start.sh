#!/usr/bin/env bash
# Sets everything up and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" build
# The calculator starts the computer-algebra program from the device root.
if [[ -x "$root/build/cas/quenmoral-cas-install" ]]; then
  "$root/build/cas/quenmoral-cas-install"
fi
exec "$root/build/app/quenmoral"
