#!/usr/bin/env python3
"""Checks the shipped assets and the sample project:

- every file a page or style sheet refers to exists, and bookmarks exist;
- picture sizes given in pages match the pictures;
- templates, blank pages and the catalogue have what the program needs;
- the Web Help folder has every page with its tags, its scripts' entry
  points and every picture the build copies;
- sample pages are UTF-8 with a byte-order mark and declare utf-8;
- sample.ovp has the project-file form, and its topics point at pages that
  exist; no sample page or picture is left unused.

Run from anywhere: python3 scripts/assets/check_assets.py
Prints each problem and exits with status 1 when there is any.
"""

import configparser
import os
import re
import struct
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
SAMPLE = os.path.join(ROOT, "sample")
WEBHELP = os.path.join(ASSETS, "webhelp")
# Files of a Web Help site that the build writes beside the frame pages.
WEBHELP_SITE_FILES = {"data.js", "back.jpg"}

problems = []


def problem(path, text):
    problems.append("%s: %s" % (os.path.relpath(path, ROOT), text))


def read_text(path):
    with open(path, "rb") as f:
        data = f.read()
    return data.decode("utf-8-sig")


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


TAG = re.compile(r"<[a-zA-Z][^<>]*>")
ATTR = re.compile(r"""\b(src|href|background)\s*=\s*("([^"]*)"|'([^']*)'|([^\s>]+))""", re.IGNORECASE)
URL = re.compile(r"""url\(\s*["']?([^"')]+)["']?\s*\)""", re.IGNORECASE)


def is_local(ref):
    low = ref.lower()
    return ref and not ref.startswith("#") and "($" not in ref and \
        not re.match(r"^[a-z][a-z0-9+.-]*:", low)


def anchors(path):
    text = read_text(path)
    return set(re.findall(r"""\b(?:name|id)\s*=\s*["']?([^"'\s>]+)""", text, re.IGNORECASE))


def check_reference(source, ref, used):
    ref = ref.strip()
    if not is_local(ref):
        return
    if os.path.dirname(source) == WEBHELP and ref.split("?")[0] in WEBHELP_SITE_FILES:
        return
    target, _, fragment = ref.partition("#")
    target = target.split("?")[0].replace("\\", "/")
    path = os.path.normpath(os.path.join(os.path.dirname(source), target))
    if not os.path.isfile(path):
        problem(source, "refers to missing file " + ref)
        return
    used.add(path)
    if fragment and path.lower().endswith((".htm", ".html")) and fragment not in anchors(path):
        problem(source, "refers to missing bookmark " + ref)


def check_page_references(path, used):
    # Script bodies are code, not markup: their strings are no references.
    text = re.sub(r"(<script\b[^>]*>).*?(</script>)", r"\1\2", read_text(path), flags=re.IGNORECASE | re.DOTALL)
    for tag in TAG.findall(text):
        for match in ATTR.finditer(tag):
            ref = match.group(3) or match.group(4) or match.group(5) or ""
            check_reference(path, ref, used)
        if tag.lower().startswith("<img"):
            check_picture_size(path, tag)
        for match in URL.finditer(tag):
            check_reference(path, match.group(1), used)
    for style in re.findall(r"<style[^>]*>(.*?)</style>", text, re.IGNORECASE | re.DOTALL):
        for match in URL.finditer(style):
            check_reference(path, match.group(1), used)


def check_picture_size(page, tag):
    src = re.search(r"""src\s*=\s*["']([^"']+)""", tag, re.IGNORECASE)
    width = re.search(r"""width\s*=\s*["']?(\d+)""", tag, re.IGNORECASE)
    height = re.search(r"""height\s*=\s*["']?(\d+)""", tag, re.IGNORECASE)
    if not src or not (width or height) or not is_local(src.group(1)):
        return
    path = os.path.normpath(os.path.join(os.path.dirname(page), src.group(1)))
    if not os.path.isfile(path) or not path.lower().endswith(".png"):
        return
    size = png_size(path)
    if width and int(width.group(1)) != size[0] or height and int(height.group(1)) != size[1]:
        problem(page, "%s is %dx%d, the page says %sx%s" % (
            src.group(1), size[0], size[1], width and width.group(1), height and height.group(1)))


def check_css_references(path, used):
    for match in URL.finditer(read_text(path)):
        check_reference(path, match.group(1), used)


def walk(folder, extensions):
    for base, _, files in os.walk(folder):
        for name in sorted(files):
            if name.lower().endswith(extensions):
                yield os.path.join(base, name)


def check_references(folder):
    used = set()
    for path in walk(folder, (".htm", ".html")):
        check_page_references(path, used)
    for path in walk(folder, (".css",)):
        check_css_references(path, used)
    return used


# ---- templates, blank pages and catalogue -------------------------------------

CONTENT_TYPE = re.compile(r"""<meta\s+http-equiv\s*=\s*["']?Content-Type["']?\s+content\s*=\s*["']text/html;\s*charset=([^"']+)["']""",
                          re.IGNORECASE)


def check_ascii(path):
    with open(path, "rb") as f:
        data = f.read()
    if any(b > 127 for b in data):
        problem(path, "is not plain ASCII (it is read before its charset is known)")


def check_template(path, charset_tag="($charset$)"):
    check_ascii(path)
    text = read_text(path)
    meta = CONTENT_TYPE.search(text)
    if not meta or meta.group(1) != charset_tag:
        problem(path, "has no Content-Type meta with charset=" + charset_tag)
    for tag in ("($title$)", "($content$)", "($navigation$)"):
        if tag not in text:
            problem(path, "lacks " + tag)
    folder = os.path.dirname(path)
    extension = None
    for base in ("btn_prev_n", "btn_next_n"):
        match = re.search(r"""<img src="%s(\.[a-z]+)"[^>]*>""" % base, text)
        if not match:
            problem(path, "has no button picture " + base + " without a folder")
            continue
        extension = extension or match.group(1)
        if match.group(1) != extension:
            problem(path, "buttons of different picture types")
    for base in ("btn_prev_n", "btn_next_n", "btn_prev_g", "btn_next_g"):
        if extension and not os.path.isfile(os.path.join(folder, base + extension)):
            problem(path, "lacks the picture " + base + extension)


def check_catalogue():
    templates = os.path.join(ASSETS, "templates")
    ini = configparser.ConfigParser(interpolation=None)
    ini.optionxform = str
    ini.read(os.path.join(templates, "templates.ini"), encoding="utf-8-sig")
    n = 1
    while ini.has_section("Template%d" % n):
        section = ini["Template%d" % n]
        folder = os.path.join(templates, section.get("Path", ""))
        page = os.path.join(folder, section.get("FileName", "index.htm"))
        if not os.path.isfile(page):
            problem(templates, "Template%d: missing page %s" % (n, page))
        else:
            check_template(page)
        img = os.path.join(templates, section.get("Img", ""))
        if not os.path.isfile(img) or png_size(img) is None:
            problem(templates, "Template%d: missing preview picture %s" % (n, img))
        n += 1
    if n < 3:
        problem(templates, "the catalogue should list both ready-made templates")
    for name in ("new.htm", "newtemp.htm"):
        path = os.path.join(ASSETS, name)
        check_ascii(path)
        meta = CONTENT_TYPE.search(read_text(path))
        if not meta or meta.group(1) != "($CHARSET$)":
            problem(path, "has no Content-Type meta with charset=($CHARSET$)")


# ---- sample project -------------------------------------------------------------

GENERAL_KEYS = """Ver Title RootDir Dictionary DefaultTopic CompiledFile CustomTemplate DefaultTemplate
Language Encoding DeleteProject ViewCompiledFile HasChild NoChild HtmlHelpTemplate HtmlHelpTitle
HtmlHelpTitleSame HtmlHelpOutputEncoding WebHelpDefault WebHelpOutputFolder WebHelpTemplate
WebHelpTitle WebHelpDefaultSame WebHelpTemplateSame WebHelpTilteSame WebHelpLanguage StartFromRoot
AutoCollapse DrawLines SingleHtmlFilename SingleHtmlOutputFolder SingleHtmlTitle SingleHtmlHasToc
SingleHtmlSame WordFileTitle WordFileTitleSame WordFile PDFfile HeadProperties PageProperties
RealColorIcon ShowIndex NavWidth WebFontColor WebBackColor WebBackground HHPFolder""".split()
CHM_KEYS = """Top Left Height Width PaneWidth DefaultTab ShowMSDNMenu ShowPanesToolbar ShowPane
HideToolbar HideToolbarText StayOnTop Maximize Hide Locate Back bForward Stop Refresh Home Print
Option Jump1 Jump2 AutoShowHide AutoSync Content Index Search Favorite UseFolder AutoTrack
SelectRow PlusMinus ShowSelection ShowRoot DrawLines AutoExpand RightToLeft LeftScroll Border
DialogFrame RaisedEdge SunkenEdge SavePosition ContentsFont IndexFont Title Language Font
DefaultTopic""".split()
DOC_KEYS = """PaperSize Height Width Top Bottom Left Right Cover Header Footer Toc XE ShowLevel
TOCCaption TitleNumber AddHint HintFormat StartNewPage Discard Addenda Panes Magnification
PageLayout""".split()
TOPIC_FIELDS = "Title Level Url Icon Status Keywords ContextNumber ApplyTemp Expanded Kind".split()


def check_project(used):
    path = os.path.join(SAMPLE, "sample.ovp")
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(b"\xff\xfe"):
        problem(path, "has no UTF-16 LE byte-order mark")
        return
    text = data[2:].decode("utf-16-le")
    if not text.endswith("\r\n") or "\n" in text.replace("\r\n", "") or "\r" in text.replace("\r\n", ""):
        problem(path, "lines must all end with CR LF")
    lines = text.split("\r\n")[:-1]
    sections, current = [], None
    for line in lines:
        if line.startswith("[") and line.endswith("]"):
            current = (line[1:-1], [])
            sections.append(current)
        elif line:
            current[1].append(tuple(line.split("=", 1)))
    names = [s[0] for s in sections]
    if names != ["GENERAL", "CHMSetting", "DocSetting", "TOPICS"]:
        problem(path, "sections are %s" % names)
        return
    for (name, keys), expected in zip(sections, (GENERAL_KEYS, CHM_KEYS, DOC_KEYS)):
        if [k for k, _ in keys] != expected:
            problem(path, "keys of [%s] are not in writing order" % name)
    ends = [i - 1 for i, line in enumerate(lines) if line.startswith("[") and i > 0] + [len(lines) - 1]
    if any(lines[i] != "" or lines[i - 1] == "" for i in ends):
        problem(path, "each section must end with one empty line")
    general = dict(sections[0][1])
    topics = sections[3][1]
    count = int(topics[0][1])
    if topics[0][0] != "TitleList" or len(topics) != 1 + count * len(TOPIC_FIELDS):
        problem(path, "TitleList count does not match the topics")
        return
    numbers = set()
    for j in range(count):
        rows = topics[1 + j * len(TOPIC_FIELDS):1 + (j + 1) * len(TOPIC_FIELDS)]
        if [k for k, _ in rows] != ["TitleList.%s.%d" % (f, j) for f in TOPIC_FIELDS]:
            problem(path, "topic %d: keys out of order" % j)
            continue
        topic = {k.split(".")[1]: v for k, v in rows}
        page = os.path.join(SAMPLE, topic["Url"].replace("\\", "/"))
        if topic["Status"] == "0":
            if not os.path.isfile(page):
                problem(path, "topic %s: missing page %s" % (topic["Title"], topic["Url"]))
                continue
            used.add(os.path.normpath(page))
        for keyword in filter(None, topic["Keywords"].split("`\\")):
            if "#" in keyword and keyword.split("#")[-1] not in anchors(page):
                problem(path, "topic %s: keyword %s names a missing bookmark" % (topic["Title"], keyword))
        number = topic["ContextNumber"]
        if number:
            if not number.isdigit() or number in numbers:
                problem(path, "topic %s: bad or repeated context number %s" % (topic["Title"], number))
            numbers.add(number)
    for key in ("DefaultTopic", "HtmlHelpTemplate", "WebHelpTemplate", "WebHelpDefault"):
        if general[key] and not os.path.isfile(os.path.join(SAMPLE, general[key].replace("\\", "/"))):
            problem(path, "%s names a missing page" % key)


def check_sample_pages():
    for path in walk(SAMPLE, (".htm", ".html")):
        with open(path, "rb") as f:
            data = f.read()
        if not data.startswith(b"\xef\xbb\xbf"):
            problem(path, "has no UTF-8 byte-order mark")
        try:
            text = data.decode("utf-8-sig")
        except UnicodeDecodeError:
            problem(path, "is not UTF-8")
            continue
        meta = CONTENT_TYPE.search(text)
        if not meta or meta.group(1).lower() != "utf-8":
            problem(path, "does not declare charset=utf-8")
        if "($charset$)" in text.lower():
            problem(path, "still holds the charset tag")
    for name in ("template2/fixedtop.htm", "template/msn.htm"):
        check_template_copy(os.path.join(SAMPLE, name))


def check_template_copy(path):
    text = read_text(path)
    for tag in ("($title$)", "($content$)", "($navigation$)"):
        if tag not in text:
            problem(path, "lacks " + tag)


def check_unused(used):
    for path in walk(SAMPLE, (".htm", ".html", ".png", ".gif", ".jpg", ".css")):
        # grey buttons are taken by the build itself when a template has buttons
        grey = re.match(r"btn_(prev|next)_g\.", os.path.basename(path))
        if os.path.normpath(path) not in used and not grey:
            problem(path, "is not used by any page, style sheet or topic")


# ---- Web Help folder ----------------------------------------------------------

WEBHELP_TAGS = {
    "index.htm": ["($PROJECTTITLE$)", "($CHARSET$)", "($DEFAULTPAGE$)"],
    "indexh.htm": ["($PROJECTTITLE$)", "($CHARSET$)", "($DEFAULTPAGE$)"],
    "webhelpframe.htm": ["($PROJECTTITLE$)", "($CHARSET$)", "($DEFAULTPAGE$)", "($NAVWIDTH$)", "($BACKCOLOR$)"],
    "webhelptop.htm": ["($PROJECTTITLE$)", "($CHARSET$)", "($BACKCOLOR$)", "($FONTCOLOR$)", ' background="back.jpg"', "//document"],
    "webhelptoph.htm": ["($PROJECTTITLE$)", "($CHARSET$)", "($BACKCOLOR$)", "($FONTCOLOR$)", ' background="back.jpg"', "//document"],
    "webhelpcontents.htm": ["<!--BEGINBAR-->", "<!--ENDBAR-->", "($PROJECTTITLE$)", "($CHARSET$)", "($NAVIGATION$)",
                            "($BACKCOLOR$)", "function SetEnv(", "function NodeClick(", "function LinkClick(",
                            "function LinkDblClick(", "function selectNode(", "var loaded", "var divlist"],
    "webhelplefth.htm": ["<!--BEGINBAR-->", "<!--ENDBAR-->", "($PROJECTTITLE$)", "($CHARSET$)", "($NAVIGATION$)",
                         "($BACKCOLOR$)", "function SetEnv("],
    "webhelpsearch.htm": ["($PROJECTTITLE$)", "($CHARSET$)", "($BACKCOLOR$)", 'src="data.js"'],
    "webhelpbookmark.htm": ["($PROJECTTITLE$)", "($CHARSET$)", "($BACKCOLOR$)"],
    "webhelpleft.htm": ["($PROJECTTITLE$)", "($CHARSET$)", 'name="tree"'],
    "webhelptoolbar.htm": ["($PROJECTTITLE$)", "($CHARSET$)"],
    "webhelpindex.htm": ["<!--BEGINBAR-->", "<!--ENDBAR-->", "($PROJECTTITLE$)", "($CHARSET$)", "($INDEXLIST$)",
                         "($BACKCOLOR$)", "function writepage("],
}
WEBHELP_PICTURES = (
    ["images/%s.gif" % n for n in ("showall", "hideall", "previous", "next", "print")] +
    ["bg/back%d.jpg" % n for n in range(1, 10)] +
    ["imgs/%s.gif" % n for n in ("blank", "line", "plus", "minus", "downangle", "daplus", "daminus", "tshaped",
                                  "tplus", "tminus", "upangle", "uaplus", "uaminus", "sline", "splus", "sminus")] +
    ["icons/%d.gif" % n for n in range(1, 43)] + ["ricons/%d.gif" % n for n in (1, 2, 11)])


def check_webhelp():
    """The pages the Web Help build reads hold their tags and are plain ASCII
    (the build gives them the project's charset); every picture it copies exists."""
    for name, tags in WEBHELP_TAGS.items():
        path = os.path.join(WEBHELP, name)
        if not os.path.isfile(path):
            problem(path, "is missing")
            continue
        check_ascii(path)
        text = read_text(path)
        for tag in tags:
            if tag not in text:
                problem(path, "lacks " + tag)
    for name in ("languages.js", "style.css"):
        path = os.path.join(WEBHELP, name)
        if not os.path.isfile(path):
            problem(path, "is missing")
        else:
            check_ascii(path)
    if os.path.isfile(os.path.join(WEBHELP, "languages.js")) and \
            "($SETLANGUAGE$)" not in read_text(os.path.join(WEBHELP, "languages.js")):
        problem(os.path.join(WEBHELP, "languages.js"), "lacks ($SETLANGUAGE$)")
    for name in WEBHELP_PICTURES:
        if not os.path.isfile(os.path.join(WEBHELP, name)):
            problem(os.path.join(WEBHELP, name), "is missing")


def main():
    check_catalogue()
    check_webhelp()
    check_references(ASSETS)
    used = check_references(SAMPLE)
    check_sample_pages()
    check_project(used)
    check_unused(used)
    for line in problems:
        print(line)
    print("%d problem(s)" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
