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
