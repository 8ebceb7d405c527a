#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR) and checks the installed
# tree: the program and its program folder with the user's manual, the
# desktop entry (validated), the project file type (compiled with
# update-mime-database, recognised by name and by content), the icons, the
# manual page, the AppStream metadata and the documents, and that the
# installed program builds a copy of the installed sample with no source tree
# in reach. tests/package/ checks the metadata.
set -euo pipefail
build="$1"
cmake="${2:-cmake}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

DESTDIR="$work/stage" "$cmake" --install "$build" --prefix /opt/orivel >/dev/null
root="$work/stage/opt/orivel"

for path in bin/orivel lib/orivel/orivel lib/orivel/options.ini lib/orivel/new.htm lib/orivel/newtemp.htm \
            lib/orivel/singleb.htm lib/orivel/singlehtml.htm lib/orivel/templates lib/orivel/webhelp/index.htm \
            lib/orivel/sample/sample.ovp lib/orivel/dicts lib/orivel/translations/orivel_en.qm \
            lib/orivel/manual/WebHelp/index.htm lib/orivel/manual/orivel.chm lib/orivel/manual/contexts.txt \
            share/applications/orivel.desktop \
            share/mime/packages/orivel.xml share/man/man1/orivel.1.gz share/metainfo/com.quenrid.Orivel.metainfo.xml \
            share/doc/orivel/copyright share/doc/orivel/changelog.gz; do
  [[ -e "$root/$path" ]] || fail "$path is not installed"
done
for size in 16 24 32 48 64 128 256; do
  [[ -f "$root/share/icons/hicolor/${size}x${size}/apps/orivel.png" ]] || fail "no ${size}px icon"
done
[[ "$(readlink "$root/bin/orivel")" == ../lib/orivel/orivel ]] || fail "bin/orivel does not lead to the program"
# Every shipped asset is installed.
(cd "$(dirname "$0")/../../assets"
 find . -type f | while read -r file; do
   [[ -f "$root/lib/orivel/$file" ]] || { echo "FAILED: asset $file is not installed" >&2; exit 1; }
 done)

desktop-file-validate "$root/share/applications/orivel.desktop" || fail "the desktop entry is not valid"
grep -qx 'MimeType=application/x-orivel-project;' "$root/share/applications/orivel.desktop" \
  || fail "the desktop entry does not open project files"

mkdir -p "$work/mime/mime/packages"
cp "$root/share/mime/packages/orivel.xml" "$work/mime/mime/packages/"
update-mime-database "$work/mime/mime" || fail "update-mime-database refused the type"
grep -q '^50:application/x-orivel-project:\*\.ovp$' "$work/mime/mime/globs2" || fail "no *.ovp glob"
grep -q 'application/x-orivel-project' "$work/mime/mime/magic" || fail "no content rule"
if command -v gio >/dev/null; then
  cp "$root/lib/orivel/sample/sample.ovp" "$work/no-extension"
  type="$(XDG_DATA_DIRS="$work/mime:/usr/share" gio info -a standard::content-type "$work/no-extension" \
          | sed -n 's/.*standard::content-type: //p')"
  [[ "$type" == application/x-orivel-project ]] || fail "a project file without its extension is $type"
fi

# The installed program on a copy of the installed sample, from another folder.
cp -r "$root/lib/orivel/sample" "$work/sample"
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/bin/orivel" sample/sample.ovp /s >/dev/null) \
  || fail "the installed program did not build the sample"
[[ -f "$work/sample_output/SingleHTML/sample.htm" ]] || fail "no single HTML file from the installed program"
echo "installed tree complete"
