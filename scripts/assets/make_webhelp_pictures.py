#!/usr/bin/env python3
"""Draws the pictures of the Web Help site into assets/webhelp/:
contents-tree lines and expanders (imgs/), topic pictures (icons/, and the
full-colour set in ricons/), toolbar buttons (images/) and the nine header
backgrounds (bg/back1.jpg .. bg/back9.jpg)."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngkit import Canvas, rgb, mix, vertical_gradient  # noqa: E402
from gifwriter import write_gif  # noqa: E402
from jpegwriter import write_jpeg  # noqa: E402
from icons import book_icon, folder_icon  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "webhelp")
WHITE = rgb("#ffffff")
BLACK = rgb("#000000")
LINE = rgb("#c4ccd5")
INK = rgb("#3b4754")
BOX = rgb("#8795a4")
TREE_MATTE = (255, 255, 255)
TOOLBAR_MATTE = (244, 246, 248)

# Tree pictures share one height so that the lines of consecutive rows meet.
ROW_H = 22
CONNECTOR_W = 18
ICON_W = 20


def save_gif(c, rel, matte=TREE_MATTE):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    write_gif(path, c.w, c.h, c.px, matte)


# --------------------------------------------------------------------------
# Tree lines and expanders

def connector(up, down, right):
    c = Canvas(CONNECTOR_W, ROW_H)
    mid_x, mid_y = CONNECTOR_W // 2, ROW_H // 2
    if up:
        c.fill_rect(mid_x - 1, 0, mid_x, mid_y, LINE)
    if down:
        c.fill_rect(mid_x - 1, mid_y, mid_x, ROW_H, LINE)
    if right:
        c.fill_rect(mid_x - 1, mid_y - 1, CONNECTOR_W, mid_y, LINE)
    return c


def expander_box(c, opened):
    """A small rounded box with a plus or a minus over the line crossing."""
    x0, y0 = CONNECTOR_W // 2 - 5.5, ROW_H // 2 - 5.5
    c.rounded_rect(x0, y0, x0 + 9, y0 + 9, 2, fill=WHITE, border=BOX, width=1)
    c.fill_rect(x0 + 2, y0 + 4, x0 + 7, y0 + 5, INK)
    if not opened:
        c.fill_rect(x0 + 4, y0 + 2, x0 + 5, y0 + 7, INK)


def chevron(opened):
    c = Canvas(CONNECTOR_W, ROW_H)
    cx, cy = CONNECTOR_W / 2 - 0.5, ROW_H / 2 - 0.5
    if opened:
        c.polyline([(cx - 3.5, cy - 1.8), (cx, cy + 1.8), (cx + 3.5, cy - 1.8)], INK, 1.6)
    else:
        c.polyline([(cx - 1.8, cy - 3.5), (cx + 1.8, cy), (cx - 1.8, cy + 3.5)], INK, 1.6)
    return c


def make_tree_pictures():
    # name: (line up, line down, line right)
    shapes = {"downangle": (False, True, True), "tshaped": (True, True, True),
              "upangle": (True, False, True), "sline": (False, False, True)}
    prefixes = {"downangle": "da", "tshaped": "t", "upangle": "ua", "sline": "s"}
    for name, (up, down, right) in shapes.items():
        save_gif(connector(up, down, right), "imgs/%s.gif" % name)
        for opened, suffix in ((False, "plus"), (True, "minus")):
            c = connector(up, down, right)
            expander_box(c, opened)
            save_gif(c, "imgs/%s%s.gif" % (prefixes[name], suffix))
    save_gif(connector(True, True, False), "imgs/line.gif")
    save_gif(Canvas(CONNECTOR_W, ROW_H), "imgs/blank.gif")
    save_gif(chevron(False), "imgs/plus.gif")
    save_gif(chevron(True), "imgs/minus.gif")


# --------------------------------------------------------------------------
# Topic pictures: 16 x 16 drawings centred in a 20 x 22 cell

def cell():
    return Canvas(ICON_W, ROW_H)


def page(c, color, fill=WHITE, lines=True):
    x, y, w, h, fold = 4.5, 3.5, 11.0, 15.0, 4.0
    outline = [(x, y), (x + w - fold, y), (x + w, y + fold), (x + w, y + h), (x, y + h)]
    c.fill_polygons([outline], color)
    inner = [(x + 1, y + 1), (x + w - fold - 0.4, y + 1), (x + w - 1, y + fold + 0.4),
             (x + w - 1, y + h - 1), (x + 1, y + h - 1)]
    c.fill_polygons([inner], fill)
    c.fill_polygons([[(x + w - fold, y), (x + w - fold, y + fold), (x + w, y + fold)]], color)
    if lines:
        for i in range(3):
            c.fill_rect(7, 10 + 2 * i, 7 + (6 if i < 2 else 4), 11 + 2 * i, mix(color, WHITE, 0.3))


def badge(c, color, glyph, size=8.0):
    c.circle(14.5, 15.5, 5.5, fill=WHITE)
    c.circle(14.5, 15.5, 4.8, fill=color)
    c.text(14.5, 15.5 + size * 0.36, glyph, size, WHITE, "bold", "center")


def folder_pair(color):
    closed = cell()
    folder_icon(closed, 2, 5, 16, color)
    opened = cell()
    h = 12.5
    x, y = 2.0, 5.0
    dark = mix(color, BLACK, 0.15)
    opened.fill_polygons([Canvas.rounded_rect_path(x, y, x + 7, y + 5, 1)], dark)
    opened.rounded_rect(x, y + 2, x + 14, y + h, 1.2, fill=dark)
    opened.fill_rect(x + 2, y + 3.5, x + 13, y + h - 1, WHITE)
    opened.fill_polygons([[(x + 3, y + 5.5), (x + 17, y + 5.5), (x + 14.5, y + h), (x, y + h)]], color)
    return closed, opened


def book_pair(color):
    closed = cell()
    book_icon(closed, 4, 3, 16, color)
    opened = cell()
    book_icon(opened, 0.5, 4, 15.5, color, open_book=True)
    return closed, opened


PAGE_BADGES = [
    # (Icon number, page colour, badge colour, glyph)
    (10, "#5a6b7d", "#2f6fb0", "?"), (12, "#2f6fb0", "#2e9a67", "\u2713"),
    (13, "#2f6fb0", "#d0453a", "!"), (14, "#2f6fb0", "#2f6fb0", "i"),
    (15, "#2f6fb0", "#e0a020", "\u2605"), (16, "#5a6b7d", "#7a5cc2", "\u2699"),
    (17, "#5a6b7d", "#2f8fa8", "@"), (18, "#5a6b7d", "#d0453a", "\u2715"),
    (19, "#5a6b7d", "#e0782f", "+"), (20, "#5a6b7d", "#38424d", "#"),
    (21, "#2e9a67", None, None), (22, "#d0453a", None, None), (23, "#e0782f", None, None),
    (24, "#7a5cc2", None, None), (25, "#2f8fa8", None, None), (26, "#38424d", None, None),
    (27, "#2f6fb0", "#5a6b7d", "1"), (28, "#2f6fb0", "#5a6b7d", "2"),
    (29, "#2f6fb0", "#5a6b7d", "3"), (30, "#2f6fb0", "#5a6b7d", "4"),
    (31, "#2f6fb0", "#e0782f", "\u270e"), (32, "#2f6fb0", "#2e9a67", "\u25b6"),
    (33, "#2f6fb0", "#d0453a", "\u2665"), (34, "#2f6fb0", "#38424d", "\u2318"),
    (35, "#2f6fb0", "#2f8fa8", "\u2709"), (36, "#2f6fb0", "#7a5cc2", "\u266a"),
    (37, "#2f6fb0", "#e0a020", "\u263c"), (38, "#2f6fb0", "#2e9a67", "$"),
    (39, "#2f6fb0", "#d0453a", "\u2691"), (40, "#2f6fb0", "#38424d", "\u2302"),
    (41, "#2f6fb0", "#2f6fb0", "\u2193"), (42, "#2f6fb0", "#5a6b7d", "\u2026"),
]


def make_topic_pictures():
    pairs = [book_pair(rgb("#2f6fb0")), folder_pair(rgb("#e2a63b")),
             book_pair(rgb("#2e9a67")), folder_pair(rgb("#8795a4"))]
    for k, (closed, opened) in enumerate(pairs):
        save_gif(closed, "icons/%d.gif" % (2 * k + 1))
        save_gif(opened, "icons/%d.gif" % (2 * k + 2))
    plain = cell()
    page(plain, rgb("#8795a4"))
    save_gif(plain, "icons/9.gif")
    standard = cell()
    page(standard, rgb("#2f6fb0"))
    save_gif(standard, "icons/11.gif")
    for number, colour, badge_colour, glyph in PAGE_BADGES:
        c = cell()
        page(c, rgb(colour), lines=glyph is None)
        if glyph is not None:
            badge(c, rgb(badge_colour), glyph)
        save_gif(c, "icons/%d.gif" % number)


def make_real_colour_pictures():
    """Full-colour folder and page used when the project asks for them."""
    amber = vertical_gradient(5, 18, rgb("#ffd36b"), rgb("#e39a1c"))
    closed = cell()
    closed.fill_polygons([Canvas.rounded_rect_path(2, 5, 9, 10, 1)], rgb("#c98512"))
    closed.rounded_rect(2, 7, 18, 18, 1.5, fill=amber, border=rgb("#b87a12"), width=1)
    closed.fill_rect(3, 8, 17, 9, rgb("#fff0c2"))
    save_gif(closed, "ricons/1.gif")
    _, opened = folder_pair(rgb("#f2b33d"))
    save_gif(opened, "ricons/2.gif")
    p = cell()
    page(p, rgb("#2a78c8"), fill=rgb("#f3f8fe"), lines=False)
    for i, colour in enumerate(("#e0782f", "#2e9a67", "#2a78c8")):
        p.fill_rect(7, 10 + 2 * i, 7 + (6 if i < 2 else 4), 11 + 2 * i, rgb(colour))
    save_gif(p, "ricons/11.gif")


# --------------------------------------------------------------------------
# Toolbar buttons, 20 x 20, drawn in one stroke colour

def make_toolbar_pictures():
    ink = rgb("#3e4c59")

    def icon():
        return Canvas(20, 20)

    def lines(c, rows):
        for y in rows:
            c.fill_rect(9, y, 17, y + 1.4, ink)

    show_all = icon()
    show_all.polyline([(2.5, 4.5), (5.5, 7.5), (8.5, 4.5)], ink, 1.6)
    show_all.polyline([(2.5, 11.5), (5.5, 14.5), (8.5, 11.5)], ink, 1.6)
    lines(show_all, (5, 9, 13, 17))
    save_gif(show_all, "images/showall.gif", TOOLBAR_MATTE)

    hide_all = icon()
    hide_all.polyline([(4, 3), (7, 6), (4, 9)], ink, 1.6)
    hide_all.polyline([(4, 11), (7, 14), (4, 17)], ink, 1.6)
    lines(hide_all, (5.3, 13.3))
    save_gif(hide_all, "images/hideall.gif", TOOLBAR_MATTE)

    for name, d in (("previous", -1), ("next", 1)):
        c = icon()
        c.line(10 - 6 * d, 10, 10 + 5 * d, 10, ink, 1.8)
        c.polyline([(10 + 1 * d, 5), (10 + 6 * d, 10), (10 + 1 * d, 15)], ink, 1.8)
        save_gif(c, "images/%s.gif" % name, TOOLBAR_MATTE)

    printer = icon()
    printer.stroke_rect(5.5, 2.5, 14.5, 7.5, ink, 1.4)
    printer.rounded_rect(2, 7, 18, 15, 2, fill=ink)
    printer.fill_rect(5, 11, 15, 18, WHITE)
    printer.stroke_rect(5, 11, 15, 18, ink, 1.4)
    printer.fill_rect(7, 13.4, 13, 14.6, ink)
    printer.circle(15.2, 9.6, 0.9, fill=WHITE)
    save_gif(printer, "images/print.gif", TOOLBAR_MATTE)


# --------------------------------------------------------------------------
# Header backgrounds: tileable left to right, 64 pixels high

BG_W, BG_H = 800, 64


def background(shade):
    """shade(x, y) -> (r, g, b) floats; written as a baseline JPEG."""
    data = bytearray()
    for y in range(BG_H):
        for x in range(BG_W):
            r, g, b = shade(x, y)
            data += bytes((max(0, min(255, int(r))), max(0, min(255, int(g))), max(0, min(255, int(b)))))
    return data


def blend(c0, c1, t):
    return tuple(c0[i] + (c1[i] - c0[i]) * t for i in range(3))


def hexrgb(text):
    return rgb(text)[:3]


def gradient(top, bottom, extra=None):
    c0, c1 = hexrgb(top), hexrgb(bottom)

    def shade(x, y):
        base = blend(c0, c1, y / (BG_H - 1))
        return extra(base, x, y) if extra else base
    return shade


def streaks(base, x, y):
    # soft diagonal light bands; the period divides the width so the tile repeats
    t = 0.5 + 0.5 * math.sin(2 * math.pi * (x + y * 1.6) / 200)
    return blend(base, (255, 255, 255), 0.06 * t ** 4)


def waves(amount, period=400):
    def extra(base, x, y):
        crest = BG_H * 0.55 + 9 * math.sin(2 * math.pi * x / period) + 4 * math.sin(2 * math.pi * x / (period / 4))
        t = 1 / (1 + math.exp((crest - y) / 1.2))
        return blend(base, (255, 255, 255), amount * t)
    return extra


def dots(base, x, y):
    d = math.hypot((x % 16) - 8, (y % 16) - 8)
    return blend(base, (255, 255, 255), 0.07 * max(0.0, 1.0 - d / 1.6))


def fine_lines(base, x, y):
    return blend(base, (0, 0, 0), 0.06) if y % 4 == 0 else base


def grid(base, x, y):
    return blend(base, (40, 60, 80), 0.05) if x % 20 == 0 or y % 20 == 0 else base


def make_backgrounds():
    designs = [
        gradient("#2a4d74", "#1c3553", streaks),
        gradient("#3a414b", "#262b32", fine_lines),
        gradient("#1d6b78", "#134b56", waves(0.07)),
        gradient("#4a4283", "#2d2858", streaks),
        gradient("#2f6b53", "#1f4a39", dots),
        gradient("#8a4a32", "#5c2f1f", waves(0.06, 200)),
        gradient("#2b7bb3", "#175380", waves(0.09)),
        gradient("#f3f5f8", "#e1e6ec", grid),
        gradient("#f6eedf", "#e7d8bc", waves(-0.6 * 0.06)),
    ]
    os.makedirs(os.path.join(ROOT, "bg"), exist_ok=True)
    for n, shade in enumerate(designs, 1):
        write_jpeg(os.path.join(ROOT, "bg", "back%d.jpg" % n), BG_W, BG_H, background(shade), 90)


def main():
    only = set(sys.argv[1:])
    steps = {"tree": make_tree_pictures, "icons": make_topic_pictures,
             "ricons": make_real_colour_pictures, "toolbar": make_toolbar_pictures,
             "bg": make_backgrounds}
    for name, step in steps.items():
        if not only or name in only:
            step()


if __name__ == "__main__":
    main()
