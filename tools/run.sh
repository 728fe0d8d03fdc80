#!/usr/bin/env bash
# Installs what the client needs on a Debian machine (as tools/test.sh does),
# builds the program in Release and runs it; arguments go to the program, so
#   bash tools/run.sh --scenario=newuser
# plays the new player's road against the embedded development server.
set -euo pipefail
cd "$(dirname "$0")/.."

INSTALL_ONLY=1 bash tools/test.sh

build=${RELEASE_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
jobs=${JOBS:-$(nproc)}
cmake --build "$build" --target gameclient_app -j "$jobs"
exec "$build/gameclient" "$@"
