# The Debian package, made by `cpack --config build/CPackConfig.cmake`
# (scripts/make-deb.sh) from exactly what the install target lays out, under
# /usr. Debian's triggers refresh the desktop, MIME, icon and manual-page
# databases when the package's files arrive, so it has no maintainer scripts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orivel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Orivel developers")
set(CPACK_PACKAGE_CONTACT "${ORIVEL_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ORIVEL_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORIVEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "help authoring tool: CHM, Web Help, single HTML, Word and PDF")
set(CPACK_PACKAGE_DESCRIPTION [[
Orivel keeps a help project as one project file and a folder of HTML topic
pages arranged in a topic tree. Pages are edited in a visual editor, as
source or in a preview, and checked for broken links and spelling.

From the one project it builds a compiled HTML Help file (CHM) with its own
compiler, a Web Help site, a single HTML file, a Word document and a PDF,
in the window or headless from the command line. Projects can be started
from compiled help files, HTML Help projects or folders of HTML pages.]])

# The libraries the program links come from dpkg-shlibdeps (Qt WebEngine's
# with its helper process, which draws the editor and the preview); these are
# what it uses by name. The CJK font keeps Chinese pages and the Chinese
# interface from showing empty boxes. LibreOffice converts the Word document
# into PDF and .doc, Hunspell's dictionaries check spelling, and Qt's own
# Chinese texts name the standard buttons: each serves one feature only.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libreoffice-writer-nogui | libreoffice-writer, hunspell-en-us | hunspell-dictionary, qt6-translations-l10n")

include(CPack)
