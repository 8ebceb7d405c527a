#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer in build-fuzz/ and runs one
# of them for the given number of seconds (default 60), starting from the
# test fixtures and the sample; the corpus grows in build-fuzz/corpus/TARGET:
#   scripts/fuzz.sh [SECONDS] [TARGET]
# TARGET: projectreader (default), chmimport, pagedistill, htmltodocx,
# pastecleaner, pagelinks, searchwords, pagewords.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
target="${2:-projectreader}"
# shellcheck source=scripts/fuzz-common.sh
source "$repo/scripts/fuzz-common.sh"
"$repo/scripts/setup.sh" >/dev/null
fuzz_configure
cmake --build "$fuzz_build" --target "${target}_fuzzer"
corpus="$fuzz_build/corpus/$target"
fuzz_seed "$target" "$corpus"
# shellcheck disable=SC2046
cd "$fuzz_build" && "./bin/${target}_fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
  $(fuzz_dictionary "$target") "$corpus"
