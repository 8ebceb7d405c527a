# This version's release: its date and what it brings, for the AppStream
# metadata, the package's changelog and the manual page. The version number
# itself is project()'s in the top CMakeLists.txt.
set(ORIVEL_RELEASE_DATE "2026-12-18")

# One note per item; each stays under 72 characters, since the package's
# changelog takes them as lines.
set(ORIVEL_RELEASE_NOTES
  "Installs as a Debian package, with AppStream data for software centres"
  "Builds CHM (with its own compiler), Web Help, single HTML, Word and PDF"
  "Imports compiled help files, HTML Help projects and folders of pages"
  "Checks a project's links and spelling from the command line"
  "English and Chinese interface")
