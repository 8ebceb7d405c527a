#!/usr/bin/env python3
"""Lays out the user's manual in docs/manual/ as the sample is laid out:

- copies the ready-made template "Fixed Top" into docs/manual/template;
- gives every page a UTF-8 byte-order mark, as the program writes pages;
- writes docs/manual/orivel.ovp from the topic table below.

The context numbers are the manual's map: the program opens the topic of a
window or dialog by its number (src/workspace/help/helpcontexts.h), so a
number stays with its subject when topics move.

Run from anywhere: python3 scripts/assets/make_manual_project.py
"""

import os

from ovpwriter import copy_template, flag, mark_pages, write_project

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

GENERAL = [
    ("Ver", "1"),
    ("Title", TITLE),
    ("RootDir", ""),
    ("Dictionary", "en_US"),
    ("DefaultTopic", "welcome.htm"),
    # The build copies the manual into its own folder and builds it there.
    ("CompiledFile", "<Project_Folder>_output\\orivel.chm"),
    ("CustomTemplate", ""),
    ("DefaultTemplate", flag(True)),
    ("Language", "0x0409"),
    ("Encoding", ENCODING),
    ("DeleteProject", flag(False)),
    ("ViewCompiledFile", flag(False)),
    ("HasChild", "0"),
    ("NoChild", "10"),
    ("HtmlHelpTemplate", TEMPLATE),
    ("HtmlHelpTitle", TITLE),
    ("HtmlHelpTitleSame", flag(True)),
    ("HtmlHelpOutputEncoding", ENCODING),
    ("WebHelpDefault", "welcome.htm"),
    ("WebHelpOutputFolder", "<Project_Folder>_output\\WebHelp\\"),
    ("WebHelpTemplate", TEMPLATE),
    ("WebHelpTitle", TITLE),
    ("WebHelpDefaultSame", flag(True)),
    ("WebHelpTemplateSame", flag(True)),
    ("WebHelpTilteSame", flag(True)),
    ("WebHelpLanguage", "1"),
    ("StartFromRoot", flag(True)),
    ("AutoCollapse", flag(False)),
    ("DrawLines", flag(True)),
    ("SingleHtmlFilename", "orivel.htm"),
    ("SingleHtmlOutputFolder", "<Project_Folder>_output\\SingleHTML\\"),
    ("SingleHtmlTitle", TITLE),
    ("SingleHtmlHasToc", flag(True)),
    ("SingleHtmlSame", flag(True)),
    ("WordFileTitle", TITLE),
    ("WordFileTitleSame", flag(True)),
    ("WordFile", "<Project_Folder>_output\\WordDoc\\orivel.docx"),
    ("PDFfile", "<Project_Folder>_output\\PDF\\orivel.pdf"),
    ("HeadProperties", "1"),
    ("PageProperties", "1"),
    ("RealColorIcon", flag(False)),
    ("ShowIndex", flag(True)),
    ("NavWidth", "270"),
    ("WebFontColor", "#DBEFF9"),
    ("WebBackColor", ""),
    ("WebBackground", "1"),
    ("HHPFolder", ""),
]

CHM_SETTING = [
    ("Top", "50"), ("Left", "50"), ("Height", "700"), ("Width", "1000"), ("PaneWidth", "270"),
    ("DefaultTab", "0"), ("ShowMSDNMenu", flag(False)), ("ShowPanesToolbar", flag(True)),
    ("ShowPane", flag(True)), ("HideToolbar", flag(False)), ("HideToolbarText", flag(False)),
    ("StayOnTop", flag(False)), ("Maximize", flag(False)),
    ("Hide", flag(True)), ("Locate", flag(False)), ("Back", flag(True)), ("bForward", flag(True)),
    ("Stop", flag(False)), ("Refresh", flag(False)), ("Home", flag(True)), ("Print", flag(True)),
    ("Option", flag(True)), ("Jump1", flag(False)),
    ("Jump2", flag(False)), ("AutoShowHide", flag(False)), ("AutoSync", flag(True)), ("Content", flag(True)),
    ("Index", flag(True)), ("Search", flag(True)), ("Favorite", flag(False)), ("UseFolder", flag(False)),
    ("AutoTrack", flag(False)), ("SelectRow", flag(False)), ("PlusMinus", flag(True)),
    ("ShowSelection", flag(True)), ("ShowRoot", flag(True)), ("DrawLines", flag(True)),
    ("AutoExpand", flag(False)), ("RightToLeft", flag(False)), ("LeftScroll", flag(False)),
    ("Border", flag(False)), ("DialogFrame", flag(False)), ("RaisedEdge", flag(False)),
    ("SunkenEdge", flag(False)), ("SavePosition", flag(False)),
    ("ContentsFont", ",8,0"), ("IndexFont", ",8,0"), ("Title", TITLE), ("Language", "0x0409"),
    ("Font", ""), ("DefaultTopic", "welcome.htm"),
]

DOC_SETTING = [
    ("PaperSize", "4"),  # A4
    ("Height", "0"), ("Width", "0"), ("Top", "25"), ("Bottom", "25"), ("Left", "30"), ("Right", "30"),
    ("Cover", flag(True)), ("Header", flag(True)), ("Footer", flag(True)), ("Toc", flag(True)), ("XE", flag(False)),
    ("ShowLevel", "2"), ("TOCCaption", "Contents"), ("TitleNumber", flag(True)), ("AddHint", flag(False)),
    ("HintFormat", "see [Title No.]"), ("StartNewPage", "1"), ("Discard", flag(False)),
    ("Addenda", "Appendix"), ("Panes", "1"), ("Magnification", "2"), ("PageLayout", "0"),
]


def main():
    copy_template(os.path.join(TEMPLATES, "fixedtop"), os.path.join(MANUAL, "template"), ENCODING)
    mark_pages(MANUAL)
    write_project(os.path.join(MANUAL, "orivel.ovp"),
                  (("GENERAL", GENERAL), ("CHMSetting", CHM_SETTING), ("DocSetting", DOC_SETTING)),
                  (CONTENTS, [], TEMPLATE_TOPICS))


if __name__ == "__main__":
    main()
