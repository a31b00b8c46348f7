#!/usr/bin/env bash
# Builds and runs every test: the normal build (gcc), then the same suite under AddressSanitizer and
# UBSan (clang), whose build also holds the fuzzers, each run for a few seconds among its tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default
# As many tests at once as there are cores, so that each test's time is its own.
jobs=$(nproc)
ctest --preset default -j "$jobs"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize -j "$jobs"
