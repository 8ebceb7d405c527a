#!/usr/bin/env bash
# Makes the Debian package from the build tree as scripts/make-deb.sh does and
# checks it as Debian's tools do: the package holds exactly what the install
# target lays out; the package, its changelog, the AppStream metadata, the
# manual page and `orivel --version` name one version; the dependencies come
# from the linked libraries plus the font, LibreOffice and the dictionaries
# are recommended; the metadata and
# the desktop entry validate; lintian finds no error and no warning beyond
# those tests/package/lintian-kept lists with the reason for each.
set -euo pipefail
build="$1"
cmake="$2"
cpack="$3"
version="$4"
source_dir="$5"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

"$cpack" --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack did not make the package"; }
deb="$work/out/orivel_${version}_amd64.deb"
[[ -f "$deb" ]] || fail "no $(basename "$deb") in: $(ls "$work/out")"

# The package holds what the install target lays out, no more and no less.
DESTDIR="$work/stage" "$cmake" --install "$build" --prefix /usr >/dev/null
(cd "$work/stage" && find . -mindepth 1 | sed 's#^\./##' | sort) >"$work/installed"
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's#^\./##; s#/$##; /^$/d' | sort >"$work/packaged"
diff -u "$work/installed" "$work/packaged" >&2 || fail "the package's files differ from the install target's"
dpkg-deb -x "$deb" "$work/root"
root="$work/root/usr"

# One version everywhere.
[[ "$(dpkg-deb -f "$deb" Version)" == "$version" ]] || fail "the package is version $(dpkg-deb -f "$deb" Version)"
said="$(env -u DISPLAY -u WAYLAND_DISPLAY "$build/bin/orivel" --version)"
[[ "$said" == "Orivel v$version" ]] || fail "orivel --version says \"$said\""
[[ "$(zcat "$root/share/doc/orivel/changelog.gz" | head -1)" == "orivel ($version) stable; urgency=medium" ]] \
  || fail "the changelog's first entry is not $version"
zcat "$root/share/man/man1/orivel.1.gz" | head -1 | grep -qF "\"Orivel $version\"" \
  || fail "the manual page names another version"
metainfo="$(echo "$root"/share/metainfo/*.metainfo.xml)"
[[ -f "$metainfo" ]] || fail "no AppStream metadata in share/metainfo"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata has no release $version"

# Dependencies: the linked libraries (through dpkg-shlibdeps) and the helper
# process and font named in the package's rules; LibreOffice and the
# dictionaries are recommended.
depends="$(dpkg-deb -f "$deb" Depends)"
for need in libc6 libqt6core6 libqt6widgets6 libqt6webenginecore6 libqt6webenginecore6-bin libhunspell-1.7-0 \
            libqpdf29 libzip4 libchm1 libicu72 fonts-wqy-microhei; do
  grep -qE "(^|[ ,|])$need( |,|$)" <<<"$depends" || fail "Depends lacks $need: $depends"
done
recommends="$(dpkg-deb -f "$deb" Recommends)"
for want in libreoffice-writer-nogui hunspell-dictionary; do
  grep -qF "$want" <<<"$recommends" || fail "Recommends lacks $want: $recommends"
done

# The desktop's and the software centre's validators.
desktop-file-validate "$root/share/applications/orivel.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$metainfo" >&2 || fail "appstreamcli refused the metadata"
appstreamcli validate-tree --no-net "$work/root" >&2 || fail "appstreamcli refused the installed tree"
# Each screenshot the metadata names is kept in the repository, the size
# stated its own.
grep -o '<image[^>]*>[^<]*</image>' "$metainfo" >"$work/images"
[[ -s "$work/images" ]] || fail "the metadata shows no screenshot"
while read -r image; do
  shot="$source_dir/packaging/screenshots/$(sed 's#</image>##; s#.*/##' <<<"$image")"
  [[ -f "$shot" ]] || fail "no $shot for $image"
  size="$(file -b "$shot" | sed -n 's/.*, \([0-9]*\) x \([0-9]*\),.*/width="\1" height="\2"/p')"
  grep -qF "$size" <<<"$image" || fail "$image: the picture is $size"
done <"$work/images"

# lintian: no error; of the warnings only the kept ones.
kept="$( (grep -v -e '^#' -e '^$' "$source_dir/tests/package/lintian-kept" || true) | paste -sd, -)"
lintian --fail-on error,warning ${kept:+--suppress-tags "$kept"} --tag-display-limit 0 "$deb" >&2 \
  || fail "lintian found errors or warnings"
echo "package $(basename "$deb") checked"
