#!/usr/bin/env python3
"""Lays out the user's manual in docs/manual/ as the sample is laid out:

- copies the ready-made template "Fixed Top" into docs/manual/template;
- gives every page a UTF-8 byte-order mark, as the program writes pages;
- writes docs/manual/orivel.ovp from the topic table below.

The context numbers are the manual's map: the program opens the topic of a
window or dialog by its number (src/help/helpcontexts.h), so a
number stays with its subject when topics move.

Run from anywhere: python3 scripts/assets/make_manual_project.py
"""

import os

from ovpwriter import copy_template, mark_pages, project_settings, write_project

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
MANUAL = os.path.join(ROOT, "docs", "manual")
TEMPLATES = os.path.join(ROOT, "assets", "templates")

TITLE = "Orivel User's Manual"
ENCODING = "UTF-8"
TEMPLATE = "template\\fixedtop.htm"

# (level, title, url, status, keywords, expanded, context number); nodes are
# saved collapsed, so reading and saving the file again gives the same bytes.
CONTENTS = [
    (0, "Welcome", "welcome.htm", 0,
     ["Welcome", "Overview", "Help/Contents", "Help/How to use", "Help/About Orivel", "Context help"],
     False, "10"),
    (0, "Getting Started", "getting_started.htm", 0,
     ["Getting started", "Projects/Creating", "Projects/Opening", "Projects/Saving", "New Project wizard",
      "Start window", "Recent projects"], False, "20"),
    (1, "Installing Orivel", "installing.htm", 0,
     ["Installation", "Packages", "Program folder", "LibreOffice"], False, "30"),
    (0, "The Main Window", "main_window.htm", 0,
     ["Main window", "Menus", "Toolbars", "Status bar"], False, "100"),
    (1, "Topics and the Topic Tree", "topic_tree.htm", 0,
     ["Topic tree", "Topics/Adding", "Topics/Moving", "Topics/Deleting", "Topics/Sorting", "Add New Topic",
      "Drag and drop", "Default topic"], False, "110"),
    (1, "The Topic Bar and Topic Options", "topic_bar.htm", 0,
     ["Topic bar", "Topic Options", "Keywords", "Index", "Context numbers", "Icons"], False, "120"),
    (0, "Editing Pages", "editing.htm", 0,
     ["Editor", "Formatting", "Source tab", "Preview", "Pasting", "External editors", "Font dialog"],
     False, "200"),
    (1, "Tables", "tables.htm", 0,
     ["Tables", "Insert Table", "Table properties", "Cell properties"], False, "210"),
    (1, "Pictures, Links and Bookmarks", "links.htm", 0,
     ["Pictures", "Image properties", "Hyperlinks", "Insert Hyperlink", "Bookmarks", "Choose a Topic",
      "Page properties"], False, "220"),
    (1, "Find and Replace", "find_replace.htm", 0,
     ["Find", "Replace", "Find and Replace in Project"], False, "230"),
    (1, "Checking Spelling", "spelling.htm", 0,
     ["Spelling", "Spelling Options", "Dictionaries", "Custom dictionary"], False, "240"),
    (1, "Page Templates", "templates.htm", 0,
     ["Templates", "Templates/Tags", "Templates/Buttons", "Apply Template"], False, "250"),
    (0, "Building Outputs", "building.htm", 0,
     ["Building", "Build Help Files", "Build window", "Outputs", "Output folders"], False, "300"),
    (1, "Project Settings", "settings.htm", 0,
     ["Project Settings", "Encoding", "Default icons"], False, "310"),
    (1, "Compiled HTML Help (CHM)", "output_chm.htm", 0,
     ["CHM files", "Building/CHM files", "Visual CHM Designer", "HTML Help Workshop project"], False, "320"),
    (1, "Web Help", "output_webhelp.htm", 0,
     ["Web Help", "Building/Web Help", "Search"], False, "330"),
    (1, "Single HTML File", "output_single.htm", 0,
     ["Single HTML file", "Building/Single HTML file"], False, "340"),
    (1, "Word Document", "output_word.htm", 0,
     ["Word documents", "Building/Word documents", "Heading Styles"], False, "350"),
    (1, "PDF File", "output_pdf.htm", 0,
     ["PDF files", "Building/PDF files"], False, "360"),
    (0, "Importing Help Files", "importing.htm", 0,
     ["Importing", "Importing/CHM files", "Importing/HTML Help Workshop projects", "Importing/HTML folders"],
     False, "400"),
    (0, "Checking a Project", "project_check.htm", 0,
     ["Project check", "Broken links", "Check Project"], False, "410"),
    (0, "The Command Line", "command_line.htm", 0,
     ["Command line", "Exit codes", "Building/Command line"], False, "420"),
    (0, "Options and Languages", "options.htm", 0,
     ["Environment Options", "Interface language", "Font list", "External editors"], False, "430"),
    (0, "Keyboard Shortcuts", "keys.htm", 0, ["Keyboard shortcuts", "Keys"], False, "440"),
    (0, "Troubleshooting", "", 2, [], False, ""),
    (1, "CHM Files That Do Not Work", "chm_not_working.htm", 0,
     ["CHM files/Not working", "Troubleshooting", "Blocked files", "Network drives"], False, "500"),
]

TEMPLATE_TOPICS = [
    (0, "Fixed Top", TEMPLATE, 0, [], False, ""),
]

def main():
    copy_template(os.path.join(TEMPLATES, "fixedtop"), os.path.join(MANUAL, "template"), ENCODING)
    mark_pages(MANUAL)
    # Built by the build in a copy of its own (scripts/build-manual.cmake).
    settings = project_settings(TITLE, "orivel", "en_US", "welcome.htm", TEMPLATE, ENCODING, view_compiled=False)
    write_project(os.path.join(MANUAL, "orivel.ovp"), settings, (CONTENTS, [], TEMPLATE_TOPICS))


if __name__ == "__main__":
    main()
