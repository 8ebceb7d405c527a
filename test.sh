#!/usr/bin/env bash
# Runs the whole test suite; exits non-zero on any failure.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$repo/scripts/setup.sh"
"$repo/scripts/setup-browser-tests.sh"
(cd "${ORIVEL_BUILD_DIR:-$repo/build}" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)")
# The fuzz targets for a short run each, and the core's tests under the sanitizers.
"$repo/scripts/fuzz-and-sanitize.sh"
