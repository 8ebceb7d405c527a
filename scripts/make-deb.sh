#!/usr/bin/env bash
# Makes the Debian package orivel_VERSION_amd64.deb of the build tree in
# OUTPUT_FOLDER (default: build/packages) and prints its path:
#   scripts/make-deb.sh [OUTPUT_FOLDER]
# The package holds what `cmake --install` lays out, under /usr; its rules
# are in packaging/debianpackage.cmake.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORIVEL_BUILD_DIR:-$repo/build}"
out="$(realpath -m "${1:-$build/packages}")"

"$repo/scripts/setup.sh"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >&2
rm -rf "$out/_CPack_Packages"
version="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
echo "$out/orivel_${version}_$(dpkg --print-architecture).deb"
