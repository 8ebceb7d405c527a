#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer in build-fuzz/ and runs one
# of them for the given number of seconds (default 60), starting from the
# test fixtures:
#   scripts/fuzz.sh [SECONDS] [projectreader|chmimport|pagedistill]
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
target="${2:-projectreader}"
"$repo/scripts/setup.sh" >/dev/null
# shellcheck source=scripts/debian-packages.sh
source "$repo/scripts/debian-packages.sh"
install_missing_packages clang libclang-rt-14-dev
build="$repo/build-fuzz"
[[ -f "$build/build.ninja" ]] ||
  CC=clang CXX=clang++ cmake -S "$repo" -B "$build" -G Ninja -DORIVEL_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target "${target}_fuzzer"
corpus="$build/corpus/$target"
mkdir -p "$corpus"
case "$target" in
  projectreader) cp -n "$repo"/tests/project/data/*.ovp "$corpus"/ ;;
  chmimport) cp -n "$repo"/tests/text/data/*.chm "$corpus"/ ;;
  pagedistill) cp -n "$repo"/sample/*.htm "$corpus"/ ;;
  *) echo "unknown fuzz target: $target" >&2; exit 2 ;;
esac
cd "$build" && "./bin/${target}_fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=10 "$corpus"
