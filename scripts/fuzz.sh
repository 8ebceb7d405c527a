#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer in build-fuzz/ and runs the
# project file reader's fuzzer for the given number of seconds (default 60),
# starting from the project files among the test fixtures.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
"$repo/scripts/setup.sh" >/dev/null
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
    { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$p"; }
done
build="$repo/build-fuzz"
[[ -f "$build/build.ninja" ]] ||
  CC=clang CXX=clang++ cmake -S "$repo" -B "$build" -G Ninja -DORIVEL_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target projectreader_fuzzer
corpus="$build/corpus/projectreader"
mkdir -p "$corpus"
cp -n "$repo"/tests/project/data/*.ovp "$corpus"/
cd "$build" && ./bin/projectreader_fuzzer -max_total_time="$seconds" -max_len=65536 -timeout=10 "$corpus"
