#!/usr/bin/env python3
"""Lays out the sample project in sample/:

- copies the two ready-made templates from assets/templates/ into
  sample/template2 (Fixed Top) and sample/template (MSN Style), with the
  charset filled in, as a new project gets them;
- gives every page of the sample a UTF-8 byte-order mark, as the program
  writes pages;
- writes sample/sample.ovp from the topic table below: UTF-16 LE with a
  byte-order mark, CR LF line ends, every key in writing order.

Run from anywhere: python3 scripts/assets/make_sample_project.py
"""

import os

from ovpwriter import copy_template, flag, mark_pages, write_project

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SAMPLE = os.path.join(ROOT, "sample")
TEMPLATES = os.path.join(ROOT, "assets", "templates")

TITLE = "Orivel Sample Help"
ENCODING = "UTF-8"

# (level, title, url, status, keywords, expanded); context numbers follow in
# tree order from 1000, as a new project numbers its topics. Nodes are saved
# collapsed, as a freshly opened project shows them, so reading and saving the
# file again gives the same bytes.
CONTENTS = [
    (0, "Welcome", "welcome.htm", 0, ["Welcome", "Overview", "Outputs"], False),
    (0, "Getting Started", "getting_started.htm", 0, ["Getting started", "Overview"], False),
    (1, "Installing Orivel", "installing.htm", 0,
     ["Installation", "System requirements", "Components/CHM compiler", "Components/LibreOffice",
      "Components/Spelling dictionaries"], False),
    (1, "Creating Your First Project", "first_project.htm", 0,
     ["Projects/Creating", "Projects/Files and folders", "New project wizard", "Importing/CHM files",
      "Importing/HTML folders", "Importing/HTML Help Workshop projects", "Output folders"], False),
    (0, "Working with Topics", "topics.htm", 0, ["Topic tree", "Topics/Sections", "Topics/Kinds"], False),
    (1, "Adding and Arranging Topics", "arranging_topics.htm", 0,
     ["Topic tree", "Topics/Adding", "Topics/Moving", "Topics/Sorting", "Drag and drop"], False),
    (1, "Editing Pages", "editing_pages.htm", 0,
     ["Editor", "Preview", "Hyperlinks", "Pictures", "Spell checking", "Keyboard shortcuts",
      "External editors"], False),
    (1, "Index Keywords and Context Numbers", "keywords.htm", 0,
     ["Index", "Keywords", "Topics/Keywords", "Context numbers", "Bookmarks"], False),
    (1, "Using Templates", "templates.htm", 0,
     ["Templates", "Templates/Buttons#buttons", "Templates/Choosing", "Preview"], False),
    (0, "Building Output", "building.htm", 0,
     ["Building", "Outputs", "Output folders", "Word documents", "PDF files"], False),
    (1, "Compiled HTML Help", "build_chm.htm", 0,
     ["Building/CHM files", "CHM files", "Context numbers", "Encoding"], False),
    (1, "Web Help", "build_webhelp.htm", 0, ["Building/Web Help", "Web Help", "Search"], False),
    (1, "Single HTML File", "build_single.htm", 0, ["Building/Single HTML file", "Single HTML file"], False),
    (0, "Reference", "", 2, [], False),
    (1, "Template Tags", "template_tags.htm", 0,
     ["Templates", "Templates/Tags", "Templates/Buttons#buttons"], False),
    (1, "Command-Line Builds", "command_line.htm", 0,
     ["Command line", "Building/Unattended", "Building/Command line"], False),
    (0, "快速入门", "zh_quickstart.htm", 0, ["快速入门", "Chinese quick start"], False),
]

OUTSIDE = [
    (0, "Glossary", "glossary.htm", 0, ["Glossary"], False),
]

TEMPLATE_TOPICS = [
    (0, "Fixed Top", "template2\\fixedtop.htm", 0, [], False),
    (0, "MSN Style", "template\\msn.htm", 0, [], False),
]

B = flag

GENERAL = [
    ("Ver", "1"),
    ("Title", TITLE),
    ("RootDir", ""),
    ("Dictionary", "en_GB"),  # the pages are written in British English
    ("DefaultTopic", "welcome.htm"),
    ("CompiledFile", "<Project_Folder>_output\\HTML Help\\sample.chm"),
    ("CustomTemplate", ""),
    ("DefaultTemplate", B(True)),
    ("Language", "0x0409"),
    ("Encoding", ENCODING),
    ("DeleteProject", B(False)),
    ("ViewCompiledFile", B(True)),
    ("HasChild", "0"),
    ("NoChild", "10"),
    ("HtmlHelpTemplate", "template2\\fixedtop.htm"),
    ("HtmlHelpTitle", TITLE),
    ("HtmlHelpTitleSame", B(True)),
    ("HtmlHelpOutputEncoding", ENCODING),
    ("WebHelpDefault", "welcome.htm"),
    ("WebHelpOutputFolder", "<Project_Folder>_output\\WebHelp\\"),
    ("WebHelpTemplate", "template2\\fixedtop.htm"),
    ("WebHelpTitle", TITLE),
    ("WebHelpDefaultSame", B(True)),
    ("WebHelpTemplateSame", B(True)),
    ("WebHelpTilteSame", B(True)),
    ("WebHelpLanguage", "1"),
    ("StartFromRoot", B(True)),
    ("AutoCollapse", B(False)),
    ("DrawLines", B(True)),
    ("SingleHtmlFilename", "sample.htm"),
    ("SingleHtmlOutputFolder", "<Project_Folder>_output\\SingleHTML\\"),
    ("SingleHtmlTitle", TITLE),
    ("SingleHtmlHasToc", B(True)),
    ("SingleHtmlSame", B(True)),
    ("WordFileTitle", TITLE),
    ("WordFileTitleSame", B(True)),
    ("WordFile", "<Project_Folder>_output\\WordDoc\\sample.docx"),
    ("PDFfile", "<Project_Folder>_output\\PDF\\sample.pdf"),
    ("HeadProperties", "1"),
    ("PageProperties", "1"),
    ("RealColorIcon", B(False)),
    ("ShowIndex", B(True)),
    ("NavWidth", "270"),
    ("WebFontColor", "#DBEFF9"),
    ("WebBackColor", ""),
    ("WebBackground", "1"),
    ("HHPFolder", ""),
]

CHM_SETTING = [
    ("Top", "50"), ("Left", "50"), ("Height", "650"), ("Width", "900"), ("PaneWidth", "270"),
    ("DefaultTab", "0"), ("ShowMSDNMenu", B(False)), ("ShowPanesToolbar", B(True)),
    ("ShowPane", B(True)), ("HideToolbar", B(False)), ("HideToolbarText", B(False)),
    ("StayOnTop", B(False)), ("Maximize", B(False)),
    # toolbar: Hide, Back, Forward, Home, Print, Options
    ("Hide", B(True)), ("Locate", B(False)), ("Back", B(True)), ("bForward", B(True)),
    ("Stop", B(False)), ("Refresh", B(False)), ("Home", B(True)), ("Print", B(True)),
    ("Option", B(True)), ("Jump1", B(False)),
    ("Jump2", B(False)), ("AutoShowHide", B(False)), ("AutoSync", B(True)), ("Content", B(True)),
    ("Index", B(True)), ("Search", B(True)), ("Favorite", B(True)), ("UseFolder", B(False)),
    ("AutoTrack", B(False)), ("SelectRow", B(False)), ("PlusMinus", B(True)),
    ("ShowSelection", B(True)), ("ShowRoot", B(True)), ("DrawLines", B(True)),
    ("AutoExpand", B(False)), ("RightToLeft", B(False)), ("LeftScroll", B(False)),
    ("Border", B(False)), ("DialogFrame", B(False)), ("RaisedEdge", B(False)),
    ("SunkenEdge", B(False)), ("SavePosition", B(False)),
    ("ContentsFont", ",8,0"), ("IndexFont", ",8,0"), ("Title", TITLE), ("Language", "0x0409"),
    ("Font", ""), ("DefaultTopic", "welcome.htm"),
]

DOC_SETTING = [
    ("PaperSize", "4"),  # index 4 of the paper list: A4
    ("Height", "0"), ("Width", "0"), ("Top", "25"), ("Bottom", "25"), ("Left", "30"), ("Right", "30"),
    ("Cover", B(True)), ("Header", B(True)), ("Footer", B(True)), ("Toc", B(True)), ("XE", B(False)),
    ("ShowLevel", "2"), ("TOCCaption", "Contents"), ("TitleNumber", B(True)), ("AddHint", B(False)),
    ("HintFormat", "see [Title No.]"), ("StartNewPage", "1"), ("Discard", B(False)),
    ("Addenda", "Appendix"), ("Panes", "1"), ("Magnification", "2"), ("PageLayout", "0"),
]


def copy_templates():
    for source, target in (("fixedtop", "template2"), ("msn", "template")):
        copy_template(os.path.join(TEMPLATES, source), os.path.join(SAMPLE, target), ENCODING)


def numbered(sections):
    """Context numbers follow in tree order from 1000 for the contents and
    the pages outside it; templates have none."""
    number = 1000
    result = []
    for kind, section in enumerate(sections):
        topics = []
        for topic in section:
            context = ""
            if kind < 2:
                context = str(number)
                number += 1
            topics.append(topic + (context,))
        result.append(topics)
    return result


def main():
    copy_templates()
    mark_pages(SAMPLE)
    write_project(os.path.join(SAMPLE, "sample.ovp"),
                  (("GENERAL", GENERAL), ("CHMSetting", CHM_SETTING), ("DocSetting", DOC_SETTING)),
                  numbered((CONTENTS, OUTSIDE, TEMPLATE_TOPICS)))


if __name__ == "__main__":
    main()
