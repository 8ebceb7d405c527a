#!/usr/bin/env bash
# Brings translations/orivel_en.ts up to date with the texts of the code and
# the .ui files: new texts come in unfinished, texts no longer used are
# dropped, finished translations are kept. Run it after adding or changing a
# text, translate what it reports as unfinished (Qt Linguist or an editor),
# and commit the .ts; the translation test fails until every entry is done.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
ts="${1:-$repo/translations/orivel_en.ts}"
cd "$repo"
"$lupdate" -silent -I src -no-obsolete -locations none -target-language en_US -source-language zh_CN \
  src -ts "$ts"
unfinished="$(grep -c 'type="unfinished"' "$ts" || true)"
echo "$(basename "$ts"): $unfinished unfinished" >&2
