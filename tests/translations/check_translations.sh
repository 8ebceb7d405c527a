#!/usr/bin/env bash
# The English translation is complete and current. lupdate is run over the
# sources into a copy of translations/orivel_en.ts: any difference means a
# text was added, changed or removed without the .ts being brought up to date
# (scripts/update-translations.sh, then translate). In the .ts itself every
# entry must be finished, with a translation that is not empty; texts whose
# source is already English carry the same text as their translation.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
ts="$repo/translations/orivel_en.ts"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

cp "$ts" "$work/orivel_en.ts"
"$repo/scripts/update-translations.sh" "$work/orivel_en.ts" 2>/dev/null
if ! diff -u "$ts" "$work/orivel_en.ts" >"$work/diff"; then
  grep '^[-+] *<source>' "$work/diff" >&2 || cat "$work/diff" >&2
  fail "translations/orivel_en.ts does not match the texts of the sources; run scripts/update-translations.sh and translate the new texts"
fi

for state in unfinished vanished obsolete; do
  if grep -q "type=\"$state\"" "$ts"; then
    grep -B2 "type=\"$state\"" "$ts" | grep '<source>' >&2 || true
    fail "$(grep -c "type=\"$state\"" "$ts") $state entries in translations/orivel_en.ts"
  fi
done
if grep -Eq '<translation></translation>|<translation/>|<numerusform></numerusform>' "$ts"; then
  fail "empty translations in translations/orivel_en.ts"
fi
sources="$(grep -c '<message' "$ts")"
translations="$(grep -c '<translation' "$ts")"
[[ "$sources" == "$translations" ]] || fail "$sources texts but $translations translations"
echo "$sources texts, all translated"
