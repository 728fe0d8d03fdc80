#!/usr/bin/env bash
# Installs what the client needs on a Debian machine, builds it with the sanitizers
# and runs the whole test suite.  Run as root (or with sudo) on a fresh machine.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build pkg-config openssl libssl-dev libcurl4-openssl-dev
          libcpp-httplib-dev nlohmann-json3-dev libpugixml-dev libgtest-dev libgmock-dev libbenchmark-dev libboost-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  $SUDO apt-get install -y "${missing[@]}"
fi
[ "${INSTALL_ONLY:-0}" = 1 ] && exit 0  # tools/run.sh installs through this list too

build=${BUILD_DIR:-build/test}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGC_SANITIZE=ON
jobs=${JOBS:-$(nproc)}
cmake --build "$build" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300
