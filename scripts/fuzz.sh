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
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
    { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$p"; }
done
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
