#!/usr/bin/env bash
# The test suite's fuzzing and sanitizer step (./test.sh runs it last):
# builds the fuzz targets and the core's test programs with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz/, runs each
# fuzz target for ORIVEL_FUZZ_SECONDS (default 30) from its seeds, then the
# core's test programs. A find or a sanitizer report fails the step; the
# input that found it is printed (base64) in the log.
#   scripts/fuzz-and-sanitize.sh
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${ORIVEL_FUZZ_SECONDS:-30}"
# shellcheck source=scripts/fuzz-common.sh
source "$repo/scripts/fuzz-common.sh"
fuzz_configure

# The test programs that run without the editing engine or the window.
core_tests=(text_tests project_tests distill_tests output_tests export_tests import_tests check_tests spell_tests
  workspace_tests chmwriter_tests chmwriter_property)
targets=()
for target in "${fuzz_targets[@]}"; do targets+=("${target}_fuzzer"); done
cmake --build "$fuzz_build" --target "${targets[@]}" "${core_tests[@]}" >&2

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$repo/fuzz/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

# Two fuzzers at a time, one per core; each from a fresh copy of its seeds.
fuzz_one() {
  local target="$1" corpus="$work/corpus-$1" artifacts="$work/found-$1/"
  fuzz_seed "$target" "$corpus"
  mkdir -p "$artifacts"
  # shellcheck disable=SC2046
  if "$fuzz_build/bin/${target}_fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$artifacts" $(fuzz_dictionary "$target") "$corpus" \
      >"$work/$target.log" 2>&1; then
    echo "fuzz $target: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/$target.log" | grep -o '[0-9]*$') runs, no find"
  else
    echo "fuzz $target: FOUND A FAULT"
    tail -n 60 "$work/$target.log"
    for input in "$artifacts"*; do
      [[ -f "$input" ]] || continue
      echo "input $(basename "$input") (base64):"
      base64 -w 76 "$input" | head -c 20000
      echo
    done
    return 1
  fi
}
pending=()
for target in "${fuzz_targets[@]}"; do
  fuzz_one "$target" >"$work/$target.report" &
  pending+=($!)
  if ((${#pending[@]} == 2)); then
    wait "${pending[0]}" || failed=1
    pending=("${pending[1]}")
  fi
done
for pid in "${pending[@]}"; do wait "$pid" || failed=1; done
cat "$work"/*.report

# The core's tests under the sanitizers; the property test with fewer sets.
for program in "${core_tests[@]}"; do
  args=()
  [[ $program == chmwriter_property ]] && args=(300)
  if (cd "$fuzz_build" && "./bin/$program" "${args[@]}" >"$work/$program.log" 2>&1); then
    echo "sanitized $program: passed"
  else
    echo "sanitized $program: FAILED"
    tail -n 80 "$work/$program.log"
    failed=1
  fi
done
exit "$failed"
