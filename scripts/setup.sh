#!/usr/bin/env bash
# Brings a Debian 12 machine to a built tree: installs the packages the build
# and the tests need when they are missing, then configures and builds.
# Idempotent; safe to run before every command. Quiet unless something happens.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORIVEL_BUILD_DIR:-$repo/build}"

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools
  qt6-webengine-dev qt6-webchannel-dev libqt6webenginecore6-bin
  libicu-dev libchm-dev libqpdf-dev libzip-dev zlib1g-dev
  # Readers we do not write check the compiled help files we write: libmspack
  # decompresses them on its own, python3-chm runs chmlib's full-text search.
  libmspack-dev python3-chm
  # Spell checking: the engine and Debian's English dictionaries; other
  # dictionary packages show up in the list once installed.
  libhunspell-dev hunspell-en-us hunspell-en-gb
  # chmcmd, for the tests only: a second compiler whose files the import must
  # read, and the peer of the compiler benchmarks. Orivel compiles on its own.
  fp-utils-3.2.2
  p7zip-full
  # The PDF build converts the written .docx with LibreOffice; the tests read
  # the PDF back with poppler's tools.
  libreoffice-writer-nogui poppler-utils
  # The editing engine finds no Chinese glyphs in the fallback font Debian
  # pulls in, so Chinese pages would show as empty boxes without this one.
  fonts-wqy-microhei
  # The Word and PDF builds ask for Calibri and Cambria, Word's own fonts;
  # these free ones have the same metrics, so the PDF keeps the settings'
  # fonts and line breaks instead of a substitute's.
  fonts-crosextra-carlito fonts-crosextra-caladea
  # The English interface: lupdate and lrelease, their CMake rules, and Qt's
  # own Chinese texts for standard buttons.
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # The installation test validates the desktop entry and the project file type.
  desktop-file-utils shared-mime-info
  # The Debian package: CPack finds the programs with file and their
  # dependencies with dpkg-shlibdeps; lintian and appstreamcli check it.
  dpkg-dev lintian appstream file
)

# shellcheck source=scripts/debian-packages.sh
source "$repo/scripts/debian-packages.sh"
install_missing_packages "${packages[@]}"

if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
fi
cmake --build "$build" --parallel >&2
