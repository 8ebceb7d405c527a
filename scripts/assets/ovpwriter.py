"""Shared by the writers of the shipped projects (the sample and the user's
manual): the ready-made template copies, the pages' byte-order marks and the
project file itself, written as the program writes it (UTF-16 LE with a
byte-order mark, CR LF, every key in writing order)."""

import os
import re
import shutil

BOM = b"\xef\xbb\xbf"


def flag(value):
    return "1" if value else "0"


def copy_template(source, destination, charset):
    """Copies a ready-made template folder with its charset filled in, as a
    new project gets it."""
    if os.path.isdir(destination):
        shutil.rmtree(destination)
    shutil.copytree(source, destination)
    for name in os.listdir(destination):
        if not name.lower().endswith((".htm", ".html")):
            continue
        path = os.path.join(destination, name)
        with open(path, "rb") as f:
            text = f.read().decode("utf-8-sig")
        text = re.sub(re.escape("($charset$)"), charset, text, flags=re.IGNORECASE)
        with open(path, "wb") as f:
            f.write(BOM + text.encode("utf-8"))


def mark_pages(folder):
    """Gives every page of the folder a UTF-8 byte-order mark, as the program
    writes pages."""
    for name in sorted(os.listdir(folder)):
        if name.lower().endswith((".htm", ".html")):
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                data = f.read()
            if not data.startswith(BOM):
                with open(path, "wb") as f:
                    f.write(BOM + data)


def topic_lines(sections):
    """sections: the contents, the pages outside it and the templates, each a
    list of (level, title, url, status, keywords, expanded, context)."""
    topics = [(kind, t) for kind, section in enumerate(sections) for t in section]
    lines = ["TitleList=%d" % len(topics)]
    for j, (kind, (level, title, url, status, keywords, expanded, context)) in enumerate(topics):
        lines += [
            "TitleList.Title.%d=%s" % (j, title),
            "TitleList.Level.%d=%d" % (j, level),
            "TitleList.Url.%d=%s" % (j, url),
            "TitleList.Icon.%d=0" % j,
            "TitleList.Status.%d=%d" % (j, status),
            "TitleList.Keywords.%d=%s" % (j, "`\\".join(keywords)),
            "TitleList.ContextNumber.%d=%s" % (j, context),
            "TitleList.ApplyTemp.%d=0" % j,
            "TitleList.Expanded.%d=%s" % (j, flag(expanded)),
            "TitleList.Kind.%d=%d" % (j, kind),
        ]
    return lines


def write_project(path, settings, sections):
    """settings: (section name, [(key, value)]) in file order."""
    lines = []
    for section, keys in settings:
        lines.append("[%s]" % section)
        lines += ["%s=%s" % kv for kv in keys]
        lines.append("")
    lines.append("[TOPICS]")
    lines += topic_lines(sections)
    lines.append("")
    text = "".join(line + "\r\n" for line in lines)
    with open(path, "wb") as f:
        f.write(b"\xff\xfe" + text.encode("utf-16-le"))


def project_settings(title, name, dictionary, default_topic, template, charset, view_compiled):
    """The [GENERAL], [CHMSetting] and [DocSetting] sections of a shipped
    project: outputs beside the project folder in "<folder>_output", named
    after name; the CHM window of the ready-made look; A4 documents."""
    B = flag
    general = [
        ("Ver", "1"),
        ("Title", title),
        ("RootDir", ""),
        ("Dictionary", dictionary),
        ("DefaultTopic", default_topic),
        ("CompiledFile", "<Project_Folder>_output\\HTML Help\\%s.chm" % name),
        ("CustomTemplate", ""),
        ("DefaultTemplate", B(True)),
        ("Language", "0x0409"),
        ("Encoding", charset),
        ("DeleteProject", B(False)),
        ("ViewCompiledFile", B(view_compiled)),
        ("HasChild", "0"),
        ("NoChild", "10"),
        ("HtmlHelpTemplate", template),
        ("HtmlHelpTitle", title),
        ("HtmlHelpTitleSame", B(True)),
        ("HtmlHelpOutputEncoding", charset),
        ("WebHelpDefault", default_topic),
        ("WebHelpOutputFolder", "<Project_Folder>_output\\WebHelp\\"),
        ("WebHelpTemplate", template),
        ("WebHelpTitle", title),
        ("WebHelpDefaultSame", B(True)),
        ("WebHelpTemplateSame", B(True)),
        ("WebHelpTilteSame", B(True)),
        ("WebHelpLanguage", "1"),
        ("StartFromRoot", B(True)),
        ("AutoCollapse", B(False)),
        ("DrawLines", B(True)),
        ("SingleHtmlFilename", "%s.htm" % name),
        ("SingleHtmlOutputFolder", "<Project_Folder>_output\\SingleHTML\\"),
        ("SingleHtmlTitle", title),
        ("SingleHtmlHasToc", B(True)),
        ("SingleHtmlSame", B(True)),
        ("WordFileTitle", title),
        ("WordFileTitleSame", B(True)),
        ("WordFile", "<Project_Folder>_output\\WordDoc\\%s.docx" % name),
        ("PDFfile", "<Project_Folder>_output\\PDF\\%s.pdf" % name),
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
    chm = [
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
        ("ContentsFont", ",8,0"), ("IndexFont", ",8,0"), ("Title", title), ("Language", "0x0409"),
        ("Font", ""), ("DefaultTopic", default_topic),
    ]
    document = [
        ("PaperSize", "4"),  # index 4 of the paper list: A4
        ("Height", "0"), ("Width", "0"), ("Top", "25"), ("Bottom", "25"), ("Left", "30"), ("Right", "30"),
        ("Cover", B(True)), ("Header", B(True)), ("Footer", B(True)), ("Toc", B(True)), ("XE", B(False)),
        ("ShowLevel", "2"), ("TOCCaption", "Contents"), ("TitleNumber", B(True)), ("AddHint", B(False)),
        ("HintFormat", "see [Title No.]"), ("StartNewPage", "1"), ("Discard", B(False)),
        ("Addenda", "Appendix"), ("Panes", "1"), ("Magnification", "2"), ("PageLayout", "0"),
    ]
    return (("GENERAL", general), ("CHMSetting", chm), ("DocSetting", document))
