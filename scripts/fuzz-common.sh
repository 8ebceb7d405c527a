# The fuzzing tree, its targets and their seeds, shared by scripts/fuzz.sh
# (long runs by hand) and scripts/fuzz-and-sanitize.sh (the test suite's
# short runs and the sanitizer tests). Sourced; $repo is the repository.

fuzz_build="${ORIVEL_FUZZ_BUILD_DIR:-$repo/build-fuzz}"
fuzz_targets=(projectreader chmimport pagedistill htmltodocx pastecleaner pagelinks searchwords pagewords)

# Installs clang with its sanitizer and fuzzer runtime and configures the tree.
fuzz_configure() {
  # shellcheck source=scripts/debian-packages.sh
  source "$repo/scripts/debian-packages.sh"
  install_missing_packages clang libclang-rt-14-dev
  [[ -f "$fuzz_build/build.ninja" ]] ||
    CC=clang CXX=clang++ cmake -S "$repo" -B "$fuzz_build" -G Ninja -DORIVEL_FUZZ=ON \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
}

# Copies the seed inputs of a target into a corpus folder: the test fixtures
# and the sample's pages of the kind the target reads.
fuzz_seed() {
  local target="$1" corpus="$2"
  mkdir -p "$corpus"
  case "$target" in
    projectreader) cp -n "$repo"/tests/project/data/*.ovp "$repo"/sample/sample.ovp "$corpus"/ ;;
    chmimport) cp -n "$repo"/tests/text/data/*.chm "$corpus"/ ;;
    pagedistill | htmltodocx | searchwords | pagewords)
      cp -n "$repo"/sample/*.htm "$repo"/tests/text/data/pages/*.htm "$repo"/fuzz/seeds/*.htm "$corpus"/ ;;
    pastecleaner) cp -n "$repo"/tests/text/data/paste/*.html "$repo"/fuzz/seeds/*.htm "$corpus"/ ;;
    pagelinks) cp -n "$repo"/sample/*.htm "$repo"/sample/*.css "$repo"/fuzz/seeds/*.htm "$corpus"/ ;;
    *) echo "unknown fuzz target: $target" >&2; return 2 ;;
  esac
}

# The libFuzzer dictionary of a target, as an option (none for the project reader).
fuzz_dictionary() {
  case "$1" in
    chmimport) echo "-dict=$repo/fuzz/chm.dict" ;;
    projectreader) ;;
    *) echo "-dict=$repo/fuzz/html.dict" ;;
  esac
}
