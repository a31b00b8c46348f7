#!/usr/bin/env bash
# Builds and runs every test: the normal build, then the same suite under AddressSanitizer and UBSan,
# then the fuzzers (clang) for a few seconds each.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default
ctest --preset default
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz
