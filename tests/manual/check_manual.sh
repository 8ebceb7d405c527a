#!/usr/bin/env bash
# The user's manual is a fixture of our own tools: the project check finds no
# error or warning in it, the spelling check no unknown word (with the
# manual's word list of product terms as the custom dictionary), and the
# outputs the build does not make already (single HTML file, Word document)
# build from it. The build itself makes its CHM file and Web Help.
set -euo pipefail
orivel="$1"
manual="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

report="$(headless "$orivel" --check "$manual/orivel.ovp")" || fail "the project check found errors:"$'\n'"$report"
summary="$(tail -n 1 <<<"$report")"
[[ "$summary" == "0 errors, 0 warnings,"* ]] || fail "the project check reports:"$'\n'"$report"

# The custom dictionary is looked for in the shared data folders, then the
# user's: here only the manual's word list.
mkdir -p "$work/shared/Quenrid/Orivel" "$work/home"
cp "$manual/orivel-words.dic" "$work/shared/Quenrid/Orivel/custom.dic"
unknown="$(XDG_DATA_DIRS="$work/shared" XDG_DATA_HOME="$work/home" headless "$orivel" --check-spelling "$manual/orivel.ovp")" \
  || fail "unknown words (add product terms to orivel-words.dic, in lower case):"$'\n'"$unknown"

cp -r "$manual" "$work/orivel"
headless "$orivel" "$work/orivel/orivel.ovp" /sd >"$work/build.log" 2>&1 || { cat "$work/build.log" >&2; fail "the manual did not build"; }
[[ -s "$work/orivel_output/SingleHTML/orivel.htm" ]] || fail "no single HTML file"
[[ -s "$work/orivel_output/WordDoc/orivel.docx" ]] || fail "no Word document"
echo "the manual checks clean and builds"
