#!/usr/bin/env bash
# Renews the pictures of the real windows in the user's manual
# (docs/manual/images): the English-interface test shows every window and
# dialog offscreen and leaves a picture of each (ORIVEL_GRAB_FOLDER); the
# manual's pictures are copied from those. Run it after changing a window,
# look at the pictures (git diff --stat docs/manual/images) and commit them.
#   scripts/renew-manual-pictures.sh [BUILD_DIR]
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$repo/build}"
grabs="$(mktemp -d)"
trap 'rm -rf "$grabs"' EXIT

cmake --build "$build" --target interfacelanguage_tests --parallel 2 >/dev/null
(cd "$build" && QT_QPA_PLATFORM=offscreen ORIVEL_GRAB_FOLDER="$grabs" bin/interfacelanguage_tests \
   --gtest_filter='EnglishInterface.TheMainWindow*:EnglishInterface.TheDialogs*' >/dev/null) \
  || { echo "the English-interface test failed; the pictures were not renewed" >&2; exit 1; }

# manual picture <- the test's picture (a window with pages: one per page, -1, -2 ...)
pictures=(
  mainwindow=mainwindow-1 topicoptions=mainwindow-4 projectcheck=projectcheck-1
  start=start newproject=newproject addtopic=addtopic-1 applytemplate=applytemplate selecttopic=selecttopic
  build=build-1 output=output settings=settings-1 settings-chm=settings-2 settings-webhelp=settings-3
  settings-word=settings-4 designer=designer-1 headings=headings options=options-1
  table=table cell=cell picture=picture hyperlink=hyperlink bookmark=bookmark font=font
  projectfind=projectfind spellchecker=spellchecker spellingoptions=spellingoptions about=about
)
for pair in "${pictures[@]}"; do
  name="${pair%%=*}"
  grab="$grabs/${pair#*=}.png"
  [[ -f "$grab" ]] || { echo "the test left no picture ${pair#*=}.png" >&2; exit 1; }
  cp "$grab" "$repo/docs/manual/images/$name.png"
done
echo "renewed ${#pictures[@]} pictures in docs/manual/images"
