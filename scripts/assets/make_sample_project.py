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

from ovpwriter import copy_template, mark_pages, project_settings, write_project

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
    # The pages are written in British English.
    settings = project_settings(TITLE, "sample", "en_GB", "welcome.htm", "template2\\fixedtop.htm", ENCODING,
                                view_compiled=True)
    write_project(os.path.join(SAMPLE, "sample.ovp"), settings, numbered((CONTENTS, OUTSIDE, TEMPLATE_TOPICS)))


if __name__ == "__main__":
    main()
