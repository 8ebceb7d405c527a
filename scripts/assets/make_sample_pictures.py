#!/usr/bin/env python3
"""Draws the illustrations of the sample project into sample/images/.

Run from anywhere: python3 scripts/assets/make_sample_pictures.py [name ...]
With names (such as banner workflow), only those pictures are drawn.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pngkit import Canvas, rgb, mix, vertical_gradient, horizontal_gradient  # noqa: E402
from icons import (INK, MUTED, FAINT, LINE, BLUE, BLUE_DARK, ORANGE,  # noqa: E402
                   GREEN, WHITE, PAPER, SELECT, greek, page_icon, folder_icon, book_icon,
                   logo_mark, number_badge, window, tree_row, arrow_button)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
IMAGES = os.path.join(ROOT, "sample", "images")

PURPLE = rgb("#7b5cb8")
RED = rgb("#c8463d")
WORD = rgb("#2b579a")


def out(name):
    return os.path.join(IMAGES, name + ".png")


# ---- shared pieces -----------------------------------------------------------

def mock_topic(c, x0, y0, x1, y1, nav, title, sections=2, scale=1.0):
    """A topic page in the Fixed Top template, drawn small."""
    c.fill_rect(x0, y0, x1, y1, WHITE)
    bar = 44 * scale
    c.fill_rect(x0, y0, x1, y0 + 2.5 * scale, BLUE)
    c.fill_rect(x0, y0 + 2.5 * scale, x1, y0 + bar, vertical_gradient(y0, y0 + bar, WHITE, rgb("#f3f6f9")))
    c.fill_rect(x0, y0 + bar, x1, y0 + bar + 1, LINE)
    s = 22 * scale
    logo_mark(c, x0 + 10 * scale, y0 + 12 * scale, s)
    tx = x0 + 10 * scale + s + 9 * scale
    if nav:
        c.text(tx, y0 + 19 * scale, nav, 8.5 * scale, BLUE)
    c.text(tx, y0 + 36 * scale, title, 13.5 * scale, INK, "bold")
    for i, d in enumerate((1, -1)):
        bx = x1 - (10 + 20) * scale - i * 24 * scale
        c.rounded_rect(bx, y0 + 13 * scale, bx + 20 * scale, y0 + 33 * scale, 4 * scale, fill=WHITE,
                       border=rgb("#bccad8"))
        c.chevron(bx + 10 * scale, y0 + 23 * scale, 8 * scale, BLUE, 1.7 * scale, d)
    y = y0 + bar + 16 * scale
    width = (x1 - x0) - 36 * scale
    for k in range(sections):
        if y > y1 - 30 * scale:
            break
        lines = 3 if k == 0 else 2
        greek(c, x0 + 18 * scale, y, width, lines, height=5 * scale, gap=11 * scale, seed=k + 2)
        y += lines * 11 * scale + 10 * scale
        if k < sections - 1 and y < y1 - 40 * scale:
            c.rounded_rect(x0 + 18 * scale, y, x0 + 18 * scale + 90 * scale, y + 7 * scale, 3 * scale,
                           fill=mix(BLUE_DARK, WHITE, 0.35))
            c.fill_rect(x0 + 18 * scale, y + 12 * scale, x1 - 18 * scale, y + 13 * scale, rgb("#e1e7ed"))
            y += 22 * scale
    return y


def output_icon(c, kind, x, y, s):
    """Icons of the five outputs, s pixels square."""
    if kind == "chm":
        book_icon(c, x + s * 0.1, y, s, color=rgb("#3f7cc0"))
        c.circle(x + s * 0.62, y + s * 0.62, s * 0.3, fill=rgb("#f2b233"), border=WHITE, width=max(1.0, s / 16))
        c.text(x + s * 0.62, y + s * 0.76, "?", s * 0.42, WHITE, "bold", "center")
    elif kind == "web":
        cx, cy, r = x + s / 2, y + s / 2, s * 0.46
        c.circle(cx, cy, r, fill=rgb("#2e9a67"))
        c.circle(cx, cy, r * 0.88, fill=rgb("#49b583"))
        for dy in (-0.38, 0, 0.38):
            c.line(cx - r * 0.9, cy + r * dy, cx + r * 0.9, cy + r * dy, WHITE, max(1.0, s / 22))
        c.fill_polygons([[(cx - r * 0.08, cy - r * 0.86), (cx + r * 0.08, cy - r * 0.86),
                          (cx + r * 0.08, cy + r * 0.86), (cx - r * 0.08, cy + r * 0.86)]], WHITE)
        ring = [(cx + r * 0.45 * math.cos(t / 20 * 2 * math.pi),
                 cy + r * 0.9 * math.sin(t / 20 * 2 * math.pi)) for t in range(21)]
        c.polyline(ring, WHITE, max(1.0, s / 22))
    elif kind in ("word", "pdf", "html"):
        color = {"word": WORD, "pdf": RED, "html": PURPLE}[kind]
        page_icon(c, x + s * 0.14, y, s, color=mix(color, WHITE, 0.55), lines=False)
        label = {"word": "W", "pdf": "PDF", "html": "</>"}[kind]
        bw = s * (0.56 if kind == "word" else 0.74)
        c.rounded_rect(x, y + s * 0.42, x + bw, y + s * 0.84, s * 0.07, fill=color)
        c.text(x + bw / 2, y + s * 0.73, label, s * (0.3 if kind == "word" else 0.24), WHITE, "bold",
               "center")


def card(c, x0, y0, x1, y1, accent=BLUE):
    c.shadow(x0, y0, x1, y1, 8, blur=8, offset=(0, 3), opacity=0.14)
    c.rounded_rect(x0, y0, x1, y1, 8, fill=WHITE, border=rgb("#d5dde5"))
    c.rounded_rect(x0, y0, x1, y0 + 5, 4, fill=accent, corners=(True, True, False, False))
    c.fill_rect(x0 + 1, y0 + 3, x1 - 1, y0 + 5, accent)


# ---- pictures ---------------------------------------------------------------

def banner():
    w, h = 680, 170
    c = Canvas(w, h)
    c.rounded_rect(0, 0, w, h, 10, fill=horizontal_gradient(0, w, rgb("#174a80"), rgb("#2b86cc")))
    for cx, cy, r, a in ((610, 10, 120, 0.06), (700, 170, 150, 0.05), (470, 190, 70, 0.05)):
        c.circle(cx, cy, r, fill=rgb("#ffffff", a))
    logo_mark(c, 34, 42, 52)
    c.rounded_rect(34, 42, 86, 94, 11, border=rgb("#ffffff", 0.35), width=1.2)
    c.text(104, 70, "Orivel Sample Help", 27, WHITE, "bold")
    c.text(105, 96, "One project of HTML topics. Compiled help, Web Help,", 13, rgb("#d6e7f7"))
    c.text(105, 115, "a single HTML file, Word and PDF.", 13, rgb("#d6e7f7"))
    # stacked pages on the right
    for i, (dx, dy) in enumerate(((0, 0), (16, 12), (32, 24))):
        x0, y0 = 494 + dx, 26 + dy
        c.shadow(x0, y0, x0 + 112, y0 + 112, 6, blur=8, offset=(0, 4), opacity=0.25)
        c.rounded_rect(x0, y0, x0 + 112, y0 + 112, 6, fill=WHITE)
        c.fill_rect(x0, y0 + 4, x0 + 112, y0 + 22, rgb("#eef3f8"))
        c.rounded_rect(x0, y0, x0 + 112, y0 + 5, 4, fill=BLUE, corners=(True, True, False, False))
        greek(c, x0 + 10, y0 + 32, 92, 3 if i < 2 else 6, height=4, gap=9, seed=i)
    c.text(536, 65, "Welcome", 9, INK, "bold")
    c.save(out("banner"))


def workflow():
    w, h = 680, 196
    c = Canvas(w, h, WHITE)
    steps = [
        ("Write", "Edit topic pages in the editor or as HTML source.", BLUE),
        ("Organise", "Arrange the topic tree, add keywords and context numbers.", GREEN),
        ("Publish", "Build compiled help, Web Help, one HTML file, Word or PDF.", ORANGE),
    ]
    cw, gap = 196, 34
    for i, (title, lines, accent) in enumerate(steps):
        x0 = 12 + i * (cw + gap)
        y0 = 16
        card(c, x0, y0, x0 + cw, y0 + 164, accent)
        cx = x0 + 34
        c.circle(cx, y0 + 44, 19, fill=mix(accent, WHITE, 0.86))
        if i == 0:
            page_icon(c, cx - 8, y0 + 32, 22, color=accent)
            c.line(cx + 4, y0 + 54, cx + 14, y0 + 40, INK, 3)
            c.fill_polygons([[(cx + 2.5, y0 + 56.5), (cx + 3, y0 + 52), (cx + 6, y0 + 54.5)]], INK)
        elif i == 1:
            for k, (dx, dy) in enumerate(((-9, -9), (-3, -1), (-3, 7))):
                c.rounded_rect(cx + dx, y0 + 44 + dy - 3, cx + dx + 16, y0 + 44 + dy + 3, 2,
                               fill=accent if k == 0 else mix(accent, WHITE, 0.35))
            c.fill_rect(cx - 7, y0 + 38, cx - 6, y0 + 51, mix(accent, WHITE, 0.3))
            c.fill_rect(cx - 7, y0 + 43, cx - 3, y0 + 44, mix(accent, WHITE, 0.3))
            c.fill_rect(cx - 7, y0 + 50.5, cx - 3, y0 + 51.5, mix(accent, WHITE, 0.3))
        else:
            output_icon(c, "chm", cx - 12, y0 + 31, 24)
        number_badge(c, x0 + cw - 24, y0 + 28, i + 1, color=accent, r=10)
        c.text(x0 + 18, y0 + 92, title, 16, INK, "bold")
        c.paragraph(x0 + 18, y0 + 114, lines, 11, MUTED, leading=1.5, max_width=cw - 32)
        if i < 2:
            ax = x0 + cw + 6
            c.arrow(ax, y0 + 73, ax + gap - 12, y0 + 73, rgb("#9fb0c1"), 2.2, 8)
    c.save(out("workflow"))


def start_options():
    w, h = 680, 190
    c = Canvas(w, h, WHITE)
    options = [
        ("Empty project", "Sample topics and the two ready-made templates", "new"),
        ("HTML folder", "Pages you already have become topics", "folder"),
        ("HHP project", "An HTML Help Workshop project with its contents and index", "hhp"),
        ("Compiled help", "A .chm file, unpacked and cleaned", "chm"),
    ]
    cw, gap = 152, 13
    for i, (title, lines, icon) in enumerate(options):
        x0, y0 = 10 + i * (cw + gap), 14
        card(c, x0, y0, x0 + cw, y0 + 160, BLUE if i == 0 else rgb("#8aa2bb"))
        ix, iy = x0 + 16, y0 + 24
        if icon == "new":
            page_icon(c, ix, iy, 34, color=BLUE)
            c.circle(ix + 27, iy + 28, 9, fill=GREEN, border=WHITE, width=1.5)
            c.fill_rect(ix + 22.5, iy + 27, ix + 31.5, iy + 29, WHITE)
            c.fill_rect(ix + 26, iy + 23.5, ix + 28, iy + 32.5, WHITE)
        elif icon == "folder":
            folder_icon(c, ix, iy + 4, 40)
            page_icon(c, ix + 8, iy - 2, 20, color=rgb("#7f98b2"), lines=False)
            c.rounded_rect(ix, iy + 16, ix + 40, iy + 35, 3, fill=rgb("#e9a93b"))
        elif icon == "hhp":
            page_icon(c, ix + 4, iy, 34, color=rgb("#6b7f95"), lines=False)
            c.rounded_rect(ix, iy + 16, ix + 30, iy + 29, 2, fill=rgb("#6b7f95"))
            c.text(ix + 15, iy + 26.5, "HHP", 8.5, WHITE, "bold", "center")
        else:
            output_icon(c, "chm", ix, iy, 34)
        c.text(x0 + 16, y0 + 84, title, 13.5, INK, "bold")
        c.paragraph(x0 + 16, y0 + 104, lines, 10.5, MUTED, leading=1.5, max_width=cw - 28)
    c.save(out("start_options"))


def project_folder():
    rows = [
        (0, "folder", "Sample Project", "The project folder", True),
        (1, "ovp", "sample.ovp", "Project file: topic tree and settings", False),
        (1, "page", "welcome.htm, installing.htm, ...", "Topic pages", False),
        (1, "css", "sample.css", "Style sheet of the topics", False),
        (1, "folder", "images", "Pictures used by the topics", False),
        (1, "folder", "template", "The MSN Style template", False),
        (1, "folder", "template2", "The Fixed Top template", False),
        (0, "folder", "Sample Project_output", "Made by the builds", True),
        (1, "folder", "HTML Help", "sample.chm", False),
        (1, "folder", "WebHelp", "index.htm and the site", False),
        (1, "folder", "SingleHTML", "sample.htm", False),
    ]
    w, h = 620, 12 + 29 + 30 + len(rows) * 26 + 8 + 18
    c = Canvas(w, h, WHITE)
    x0, y0, x1, y1 = window(c, 14, 12, w - 14, h - 18, "Sample Project")
    c.fill_rect(x0, y0, x1, y0 + 24, rgb("#f7f9fb"))
    c.fill_rect(x0, y0 + 24, x1, y0 + 25, LINE)
    c.text(x0 + 14, y0 + 16, "Name", 11, MUTED, "bold")
    c.text(x0 + 300, y0 + 16, "Contents", 11, MUTED, "bold")
    c.fill_rect(x0 + 288, y0 + 5, x0 + 289, y0 + 20, LINE)
    y = y0 + 30
    for i, (depth, kind, name, desc, expanded) in enumerate(rows):
        if i == 1:
            c.rounded_rect(x0 + 4, y, x1 - 4, y + 23, 3, fill=SELECT)
        ix = x0 + 12 + depth * 20
        if expanded:
            c.polyline([(ix, y + 9), (ix + 4, y + 13.5), (ix + 8, y + 9)], MUTED, 1.5)
        tx = ix + 14
        if kind == "folder":
            folder_icon(c, tx, y + 5, 17)
        elif kind == "ovp":
            page_icon(c, tx + 2, y + 3, 17, color=BLUE)
            logo_mark(c, tx + 5, y + 9, 11)
        elif kind == "css":
            page_icon(c, tx + 2, y + 3, 17, color=PURPLE)
        else:
            page_icon(c, tx + 2, y + 3, 17, color=rgb("#5f86b0"))
        c.text(tx + 24, y + 16, name, 12, INK, "bold" if depth == 0 else "regular")
        c.text(x0 + 300, y + 16, desc, 12, MUTED)
        y += 26
    c.save(out("project_folder"))


def topic_tree():
    w = 340
    rows = [
        (0, "root", "Table of Contents", True),
        (1, "page", "Welcome", None),
        (1, "book", "Getting Started", False),
        (1, "book", "Working with Topics", True),
        (2, "page", "Adding and Arranging Topics", None),
        (2, "page", "Editing Pages", None),
        (2, "page", "Index Keywords and Context...", None),
        (2, "page", "Using Templates", None),
        (1, "book", "Building Output", False),
        (1, "book", "Reference", False),
        (0, "root", "Pages Outside the Contents", True),
        (1, "page", "Glossary", None),
        (0, "root", "Templates", True),
        (1, "template", "Fixed Top", None),
        (1, "template", "MSN Style", None),
    ]
    h = 12 + 29 + 8 + len(rows) * 22 + 8 + 18
    c = Canvas(w, h, WHITE)
    x0, y0, x1, y1 = window(c, 12, 10, w - 12, h - 16, "Topics")
    y = y0 + 6
    for depth, kind, label, expanded in rows:
        tree_row(c, x0 + 2, y, depth, label, kind, expanded, selected=(label == "Using Templates"),
                 width=x1 - x0 - 4, indent=17)
        y += 22
    c.save(out("topic_tree"))
    return w, h


def template_anatomy():
    w, h = 680, 380
    c = Canvas(w, h, WHITE)
    px0, py0, px1, py1 = 16, 18, 436, 360
    c.shadow(px0, py0, px1, py1, 6, blur=10, offset=(0, 4), opacity=0.2)
    c.rounded_rect(px0, py0, px1, py1, 6, fill=WHITE, border=rgb("#c5cfd9"))
    mock_topic(c, px0 + 1, py0 + 1, px1 - 1, py1 - 1, "Working with Topics  >", "Using Templates",
               sections=3)
    # footer of the mock
    fy = py1 - 34
    c.fill_rect(px0 + 18, fy, px1 - 18, fy + 1, rgb("#e1e7ed"))
    c.text(px0 + 18, fy + 18, "Using Templates", 9, FAINT)
    c.text(px1 - 18, fy + 18, "<<Previous   Next>>   Back to top", 9, BLUE, align="right")
    # callout boxes on the mock, fitted to what they mark
    tx = px0 + 42
    nav_w = c.text_width("Working with Topics  >", 8.5)
    title_w = c.text_width("Using Templates", 13.5, "bold")
    links_w = c.text_width("<<Previous   Next>>   Back to top", 9)
    marks = [
        (1, (tx - 3, py0 + 8, tx + nav_w + 4, py0 + 23), (tx + nav_w + 4, py0 + 8)),
        (2, (tx - 3, py0 + 25, tx + title_w + 5, py0 + 43), (tx + title_w + 5, py0 + 25)),
        (3, (px1 - 62, py0 + 11, px1 - 8, py0 + 37), (px1 - 62, py0 + 37)),
        (4, (px0 + 12, py0 + 54, px1 - 12, fy - 8), (px1 - 12, py0 + 54)),
        (5, (px1 - 18 - links_w - 6, fy + 5, px1 - 12, fy + 24), (px1 - 18 - links_w - 6, fy + 5)),
    ]
    for n, (a, b, cc, d), _ in marks:
        c.stroke_rect(a, b, cc, d, rgb("#e0782f", 0.9), 1.5)
    for n, _, (bx, by) in marks:
        number_badge(c, bx, by, n, r=9)
    legend = [
        (["($navigation$)"], "breadcrumb trail of the chapters above"),
        (["($title$)"], "title of the topic"),
        (["btn_prev_n.png", "btn_next_n.png"], "picture buttons to the neighbours"),
        (["($content$)"], "the body of the topic's own page"),
        (["($prev$)  ($next$)"], "text links to the neighbours"),
    ]
    lx, y = 462, 48
    c.text(lx, 30, "Template tags", 13, INK, "bold")
    for i, (tags, text) in enumerate(legend):
        number_badge(c, lx + 10, y + 12, i + 1, r=10)
        for tag in tags:
            c.text(lx + 28, y + 16, tag, 12, BLUE_DARK, "mono")
            y += 17
        y += c.paragraph(lx + 28, y + 15, text, 11, MUTED, leading=1.4, max_width=180) * 15.4
        y += 20
    c.save(out("template_anatomy"))


def index_keywords():
    w, h = 640, 260
    c = Canvas(w, h, WHITE)
    # keyword box of one topic
    x0, y0, x1, y1 = 14, 26, 272, 236
    card(c, x0, y0, x1, y1, BLUE)
    c.text(x0 + 16, y0 + 30, "Using Templates", 13, INK, "bold")
    c.text(x0 + 16, y0 + 54, "Keywords", 10.5, MUTED, "bold")
    c.rounded_rect(x0 + 16, y0 + 62, x1 - 16, y0 + 142, 4, fill=WHITE, border=rgb("#b9c4cf"))
    for i, kw in enumerate(("Templates", "Templates/Buttons#buttons", "Templates/Choosing", "Preview")):
        c.text(x0 + 24, y0 + 79 + i * 18, kw, 11, INK, "mono")
    c.text(x0 + 16, y0 + 168, "Context number", 10.5, MUTED, "bold")
    c.rounded_rect(x0 + 128, y0 + 154, x0 + 190, y0 + 176, 4, fill=WHITE, border=rgb("#b9c4cf"))
    c.text(x0 + 136, y0 + 170, "1008", 11, INK, "mono")
    c.arrow(x1 + 14, 131, x1 + 62, 131, rgb("#9fb0c1"), 2.4, 9)
    # index pane
    ix0, iy0, ix1, iy1 = 348, 12, 626, 244
    _, cy0, _, _ = window(c, ix0, iy0, ix1, iy1, "Index", shadow=True)
    c.rounded_rect(ix0 + 12, cy0 + 10, ix1 - 12, cy0 + 32, 4, fill=WHITE, border=rgb("#b9c4cf"))
    c.text(ix0 + 20, cy0 + 25, "temp", 11.5, INK)
    c.fill_rect(ix0 + 48, cy0 + 14, ix0 + 49, cy0 + 28, INK)
    entries = [(0, "Spell checking"), (0, "System requirements"), (0, "Templates"), (1, "Buttons"),
               (1, "Choosing"), (1, "Tags"), (0, "Topic tree")]
    y = cy0 + 42
    for depth, label in entries:
        if label == "Templates":
            c.rounded_rect(ix0 + 8, y - 1, ix1 - 8, y + 19, 3, fill=SELECT)
        c.text(ix0 + 18 + depth * 20, y + 13.5, label, 12, INK)
        y += 22
    c.save(out("index_keywords"))


def build_outputs():
    w, h = 680, 260
    c = Canvas(w, h, WHITE)
    # project
    x0, y0 = 14, 60
    card(c, x0, y0, x0 + 170, y0 + 140, BLUE)
    for i in range(3):
        page_icon(c, x0 + 22 + i * 12, y0 + 22 + i * 6, 38, color=rgb("#5f86b0"))
    logo_mark(c, x0 + 104, y0 + 24, 40)
    c.text(x0 + 20, y0 + 100, "sample.ovp", 13, INK, "bold")
    c.text(x0 + 20, y0 + 120, "topics, pictures, template", 10.5, MUTED)
    # build step
    cx, cy = 266, 130
    c.arrow(x0 + 176, cy, cx - 36, cy, rgb("#9fb0c1"), 2.4, 9)
    c.circle(cx, cy, 32, fill=BLUE)
    c.circle(cx, cy, 27, fill=rgb("#2b80c8"))
    c.text(cx, cy + 5, "Build", 13, WHITE, "bold", "center")
    outputs = [
        ("chm", "Compiled HTML Help", "HTML Help\\sample.chm"),
        ("web", "Web Help", "WebHelp\\index.htm"),
        ("word", "Word document", "WordDoc\\sample.docx"),
        ("pdf", "PDF file", "PDF\\sample.pdf"),
        ("html", "Single HTML file", "SingleHTML\\sample.htm"),
    ]
    ox = 400
    for i, (kind, title, path) in enumerate(outputs):
        y = 14 + i * 48
        c.line(cx + 32, cy, ox - 8, y + 20, rgb("#c3cfdb"), 1.6)
        c.circle(ox - 8, y + 20, 3, fill=rgb("#9fb0c1"))
        c.rounded_rect(ox, y, w - 12, y + 40, 6, fill=PAPER, border=rgb("#dbe2e9"))
        output_icon(c, kind, ox + 10, y + 7, 26)
        c.text(ox + 48, y + 17, title, 12, INK, "bold")
        c.text(ox + 48, y + 33, path, 10, MUTED, "mono")
    c.save(out("build_outputs"))


def chm_viewer():
    w, h = 680, 400
    c = Canvas(w, h, WHITE)
    x0, y0, x1, y1 = window(c, 12, 10, w - 12, h - 16, "Orivel Sample Help")
    # toolbar
    c.fill_rect(x0, y0, x1, y0 + 46, rgb("#f5f7f9"))
    c.fill_rect(x0, y0 + 46, x1, y0 + 47, LINE)
    labels = ["Hide", "Back", "Forward", "Home", "Print", "Options"]
    for i, label in enumerate(labels):
        bx = x0 + 30 + i * 54
        if label in ("Back", "Forward"):
            arrow_button(c, bx, y0 + 17, -1 if label == "Back" else 1, enabled=label == "Back")
        elif label == "Hide":
            c.rounded_rect(bx - 9, y0 + 8, bx + 9, y0 + 26, 2, fill=WHITE, border=rgb("#8a97a5"))
            c.fill_rect(bx - 8, y0 + 9, bx - 2, y0 + 25, rgb("#c9d6e3"))
        elif label == "Home":
            c.fill_polygons([[(bx, y0 + 7), (bx + 10, y0 + 16), (bx - 10, y0 + 16)]], rgb("#5f86b0"))
            c.fill_rect(bx - 7, y0 + 16, bx + 7, y0 + 27, rgb("#5f86b0"))
            c.fill_rect(bx - 2, y0 + 20, bx + 2, y0 + 27, WHITE)
        elif label == "Print":
            c.rounded_rect(bx - 10, y0 + 13, bx + 10, y0 + 24, 2, fill=rgb("#6b7f95"))
            c.fill_rect(bx - 6, y0 + 7, bx + 6, y0 + 14, WHITE)
            c.stroke_rect(bx - 6, y0 + 7, bx + 6, y0 + 14, rgb("#6b7f95"))
            c.fill_rect(bx - 6, y0 + 21, bx + 6, y0 + 28, WHITE)
            c.stroke_rect(bx - 6, y0 + 21, bx + 6, y0 + 28, rgb("#6b7f95"))
        else:
            c.circle(bx, y0 + 17, 8, fill=rgb("#6b7f95"))
            c.circle(bx, y0 + 17, 3, fill=WHITE)
        c.text(bx, y0 + 41, label, 10, INK, align="center")
    # navigation pane
    nx1 = x0 + 218
    c.fill_rect(x0, y0 + 47, nx1, y1, rgb("#f7f9fb"))
    c.fill_rect(nx1, y0 + 47, nx1 + 1, y1, LINE)
    tabs = ["Contents", "Index", "Search", "Favorites"]
    tx = x0 + 8
    for i, tab in enumerate(tabs):
        face = "bold" if i == 0 else "regular"
        tw = c.text_width(tab, 10, face) + 12
        if i == 0:
            c.rounded_rect(tx, y0 + 54, tx + tw, y0 + 76, 3, fill=WHITE, border=LINE,
                           corners=(True, True, False, False))
        c.text(tx + 6, y0 + 70, tab, 10, INK if i == 0 else MUTED, face)
        tx += tw + 1
    c.fill_rect(x0 + 6, y0 + 76, nx1 - 6, y1 - 6, WHITE)
    c.stroke_rect(x0 + 6, y0 + 75, nx1 - 6, y1 - 6, LINE)
    rows = [
        (0, "page", "Welcome", None),
        (0, "book", "Getting Started", False),
        (0, "book", "Working with Topics", False),
        (0, "book", "Building Output", True),
        (1, "page", "Compiled HTML Help", None),
        (1, "page", "Web Help", None),
        (1, "page", "Single HTML File", None),
        (0, "book", "Reference", False),
    ]
    y = y0 + 82
    for depth, kind, label, expanded in rows:
        tree_row(c, x0 + 8, y, depth, label, kind, expanded, selected=(label == "Compiled HTML Help"),
                 width=nx1 - x0 - 16, size=11, indent=14)
        y += 22
    mock_topic(c, nx1 + 1, y0 + 47, x1, y1, "Building Output  >", "Compiled HTML Help", sections=3)
    c.save(out("chm_viewer"))


def webhelp_layout():
    w, h = 680, 400
    c = Canvas(w, h, WHITE)
    x0, y0, x1, y1 = window(c, 12, 10, w - 12, h - 16, "Orivel Sample Help - Web Help")
    # address bar
    c.fill_rect(x0, y0, x1, y0 + 34, rgb("#f5f7f9"))
    arrow_button(c, x0 + 20, y0 + 17, -1)
    arrow_button(c, x0 + 44, y0 + 17, 1, enabled=False)
    c.rounded_rect(x0 + 62, y0 + 6, x1 - 12, y0 + 28, 11, fill=WHITE, border=rgb("#c5cfd9"))
    c.text(x0 + 76, y0 + 21.5, "file:///home/ann/Documents/Orivel Projects/Sample Project_output/WebHelp/index.htm",
           10, MUTED)
    c.fill_rect(x0, y0 + 34, x1, y0 + 35, LINE)
    # title frame
    ty0 = y0 + 35
    c.fill_rect(x0, ty0, x1, ty0 + 40, horizontal_gradient(x0, x1, rgb("#1b4f86"), rgb("#2b78bb")))
    logo_mark(c, x0 + 12, ty0 + 8, 24)
    c.text(x0 + 46, ty0 + 26, "Orivel Sample Help", 15, rgb("#dbeff9"), "bold")
    for i, label in enumerate(("Show all", "Hide all", "Print")):
        c.text(x1 - 16 - i * 64, ty0 + 25, label, 10.5, rgb("#dbeff9"), align="right")
    # navigation frame
    nx1 = x0 + 210
    by0 = ty0 + 40
    c.fill_rect(x0, by0, nx1, y1, rgb("#f7f9fb"))
    c.fill_rect(nx1, by0, nx1 + 1, y1, LINE)
    tx = x0 + 8
    for i, tab in enumerate(("Contents", "Index", "Search")):
        tw = c.text_width(tab, 11) + 16
        if i == 0:
            c.rounded_rect(tx, by0 + 8, tx + tw, by0 + 31, 3, fill=WHITE, border=LINE,
                           corners=(True, True, False, False))
        c.text(tx + 8, by0 + 24, tab, 11, INK if i == 0 else MUTED, "bold" if i == 0 else "regular")
        tx += tw + 2
    c.fill_rect(x0 + 6, by0 + 31, nx1 - 6, y1 - 6, WHITE)
    c.stroke_rect(x0 + 6, by0 + 30, nx1 - 6, y1 - 6, LINE)
    rows = [
        (0, "page", "Welcome", None),
        (0, "book", "Getting Started", False),
        (0, "book", "Working with Topics", False),
        (0, "book", "Building Output", True),
        (1, "page", "Compiled HTML Help", None),
        (1, "page", "Web Help", None),
        (1, "page", "Single HTML File", None),
        (0, "book", "Reference", False),
    ]
    y = by0 + 36
    for depth, kind, label, expanded in rows:
        tree_row(c, x0 + 8, y, depth, label, kind, expanded, selected=(label == "Web Help"),
                 width=nx1 - x0 - 16, size=11, indent=14)
        y += 22
    mock_topic(c, nx1 + 1, by0, x1, y1, "Building Output  >", "Web Help", sections=3)
    c.save(out("webhelp_layout"))


def single_html():
    w, h = 560, 330
    c = Canvas(w, h, WHITE)
    x0, y0, x1, y1 = window(c, 12, 10, w - 12, h - 16, "sample.htm")
    x = x0 + 28
    c.text(x, y0 + 36, "Orivel Sample Help", 17, INK, "bold")
    toc = [("1.", "Welcome", 0), ("2.", "Getting Started", 0), ("2.1", "Installing Orivel", 1),
           ("2.2", "Creating Your First Project", 1), ("3.", "Working with Topics", 0),
           ("3.1", "Adding and Arranging Topics", 1)]
    y = y0 + 60
    for num, title, depth in toc:
        c.text(x + depth * 20, y, num, 11, MUTED)
        c.text(x + depth * 20 + 26, y, title, 11, BLUE)
        y += 18
    c.text(x + 26, y, "...", 11, MUTED)
    y += 18
    c.fill_rect(x, y, x1 - 28, y + 1, LINE)
    y += 26
    c.text(x, y, "1. Welcome", 14, INK, "bold")
    greek(c, x, y + 12, x1 - x0 - 56, 3, height=5, gap=11, seed=1)
    y += 56
    c.text(x, y, "2. Getting Started", 14, INK, "bold")
    if y + 17 < y1:
        greek(c, x, y + 12, x1 - x0 - 56, max(1, int((y1 - y - 12) // 11)), height=5, gap=11, seed=3)
    # fade out at the bottom: the page goes on
    for k in range(26):
        c.fill_rect(x0, y1 - 26 + k, x1, y1 - 25 + k, rgb("#ffffff", k / 26))
    c.save(out("single_html"))


def note_icons():
    n = Canvas(20, 20)
    n.circle(10, 10, 9.5, fill=rgb("#2a7fd4"))
    n.text(10, 15, "i", 13, WHITE, "bold", "center")
    n.save(out("note"))
    t = Canvas(20, 20)
    t.circle(10, 8.3, 6.6, fill=rgb("#2e9a67"))
    t.rounded_rect(7, 13, 13, 17.5, 1.5, fill=rgb("#2e9a67"))
    t.fill_rect(7, 15, 13, 15.8, WHITE)
    t.rounded_rect(8.5, 17.5, 11.5, 19.2, 1, fill=rgb("#2e9a67"))
    t.line(10, 5, 10, 11, WHITE, 1.4)
    t.save(out("tip"))
    wr = Canvas(20, 20)
    wr.fill_polygons([[(10, 1), (19.3, 18), (0.7, 18)]], rgb("#e0782f"))
    wr.rounded_rect(9, 6.5, 11, 13, 1, fill=WHITE)
    wr.circle(10, 15.3, 1.2, fill=WHITE)
    wr.save(out("warning"))


PICTURES = {
    "banner": banner,
    "workflow": workflow,
    "start_options": start_options,
    "project_folder": project_folder,
    "topic_tree": topic_tree,
    "template_anatomy": template_anatomy,
    "index_keywords": index_keywords,
    "build_outputs": build_outputs,
    "chm_viewer": chm_viewer,
    "webhelp_layout": webhelp_layout,
    "single_html": single_html,
    "icons": note_icons,
}


def main(names):
    os.makedirs(IMAGES, exist_ok=True)
    for name in names or PICTURES:
        PICTURES[name]()
        print("drew", name)


if __name__ == "__main__":
    main(sys.argv[1:])
