#!/usr/bin/env python3
"""Draws the pictures of the two ready-made page templates and their
catalogue previews into assets/templates/.

Run from anywhere: python3 scripts/assets/make_template_pictures.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pngkit import Canvas, rgb, mix, vertical_gradient  # noqa: E402
from icons import BLUE, BLUE_DARK, INK, WHITE, greek, logo_mark  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
TEMPLATES = os.path.join(ROOT, "assets", "templates")


# ---- Fixed Top -------------------------------------------------------------

def fixedtop_button(direction, enabled):
    c = Canvas(28, 28)
    if enabled:
        c.rounded_rect(0.5, 0.5, 27.5, 27.5, 6, fill=WHITE, border=rgb("#bccad8"))
        c.chevron(14, 14, 11, BLUE, 2.3, direction)
    else:
        c.rounded_rect(0.5, 0.5, 27.5, 27.5, 6, fill=rgb("#f5f7f9"), border=rgb("#e0e6ec"))
        c.chevron(14, 14, 11, rgb("#c3ccd5"), 2.3, direction)
    return c


def fixedtop_pictures():
    folder = os.path.join(TEMPLATES, "fixedtop")
    fixedtop_button(-1, True).save(os.path.join(folder, "btn_prev_n.png"))
    fixedtop_button(1, True).save(os.path.join(folder, "btn_next_n.png"))
    fixedtop_button(-1, False).save(os.path.join(folder, "btn_prev_g.png"))
    fixedtop_button(1, False).save(os.path.join(folder, "btn_next_g.png"))
    logo = Canvas(32, 32)
    logo_mark(logo, 0, 0, 32)
    logo.save(os.path.join(folder, "logo.png"))
    bar = Canvas(4, 68)
    bar.fill_rect(0, 0, 4, 68, vertical_gradient(0, 68, rgb("#ffffff"), rgb("#f3f6f9")))
    bar.save(os.path.join(folder, "bar_bg.png"))


def fixedtop_preview():
    """Catalogue preview: the template as it looks on a topic, scaled down."""
    c = Canvas(240, 180, rgb("#e9eef3"))
    c.shadow(12, 10, 228, 172, 4, blur=6, offset=(0, 3), opacity=0.2)
    c.rounded_rect(12, 10, 228, 172, 4, fill=WHITE, border=rgb("#c5cfd9"))
    # bar
    c.fill_rect(13, 11, 227, 13, BLUE)
    c.fill_rect(13, 13, 227, 44, vertical_gradient(13, 44, WHITE, rgb("#f3f6f9")))
    c.fill_rect(13, 44, 227, 45, rgb("#d3dbe3"))
    logo_mark(c, 20, 20, 17)
    c.text(43, 25, "Getting Started  >", 6.5, BLUE)
    c.text(43, 38, "Installing", 10, INK, "bold")
    for i, d in enumerate((-1, 1)):
        x = 186 + i * 18
        c.rounded_rect(x, 22, x + 14, 36, 3, fill=WHITE, border=rgb("#bccad8"))
        c.chevron(x + 7, 29, 6, BLUE, 1.4, d)
    # content
    greek(c, 24, 56, 190, 3, seed=1, height=4, gap=9)
    c.text(24, 96, "Before you begin", 8, BLUE_DARK, "bold")
    c.fill_rect(24, 99, 216, 100, rgb("#e1e7ed"))
    greek(c, 24, 106, 188, 3, seed=4, height=4, gap=9)
    c.fill_rect(24, 140, 216, 141, rgb("#e1e7ed"))
    greek(c, 24, 146, 70, 1, height=3, color=rgb("#dfe5eb"))
    c.rounded_rect(176, 146, 216, 149, 1.5, fill=mix(BLUE, WHITE, 0.55))
    c.save(os.path.join(TEMPLATES, "fixedtop.png"))


# ---- MSN Style ---------------------------------------------------------------

BAND_TOP = rgb("#2f63a6")
BAND_BOTTOM = rgb("#1b3f70")


def msn_button(direction, enabled):
    c = Canvas(24, 24)
    if enabled:
        c.circle(12, 12, 11.2, fill=vertical_gradient(1, 23, rgb("#ffffff"), rgb("#d5e2f2")),
                 border=rgb("#0f2a52", 0.55), width=1.0)
        tri = [(12 + direction * 4.5, 12), (12 - direction * 3, 6.5), (12 - direction * 3, 17.5)]
        c.fill_polygons([tri], rgb("#1d4a85"))
    else:
        c.circle(12, 12, 11.2, fill=rgb("#ffffff", 0.16), border=rgb("#ffffff", 0.32), width=1.0)
        tri = [(12 + direction * 4.5, 12), (12 - direction * 3, 6.5), (12 - direction * 3, 17.5)]
        c.fill_polygons([tri], rgb("#ffffff", 0.5))
    return c


def msn_pictures():
    folder = os.path.join(TEMPLATES, "msn")
    msn_button(-1, True).save(os.path.join(folder, "btn_prev_n.png"))
    msn_button(1, True).save(os.path.join(folder, "btn_next_n.png"))
    msn_button(-1, False).save(os.path.join(folder, "btn_prev_g.png"))
    msn_button(1, False).save(os.path.join(folder, "btn_next_g.png"))
    band = Canvas(4, 96)
    band.fill_rect(0, 0, 4, 96, vertical_gradient(0, 96, BAND_TOP, BAND_BOTTOM))
    band.fill_rect(0, 0, 4, 1, rgb("#5a8acb"))
    band.save(os.path.join(folder, "band_bg.png"))
    top = Canvas(9, 9)
    top.fill_polygons([[(4.5, 1), (8.5, 7.5), (0.5, 7.5)]], rgb("#1a5fb4"))
    top.save(os.path.join(folder, "top.png"))


def msn_preview():
    c = Canvas(240, 180, rgb("#e9eef3"))
    c.shadow(12, 10, 228, 172, 4, blur=6, offset=(0, 3), opacity=0.2)
    c.rounded_rect(12, 10, 228, 172, 4, fill=WHITE, border=rgb("#c5cfd9"))
    c.fill_rect(13, 11, 227, 52, vertical_gradient(11, 52, BAND_TOP, BAND_BOTTOM))
    c.fill_rect(13, 52, 227, 54, rgb("#f2b233"))
    c.text(22, 24, "Building Output  >", 6.5, rgb("#c9dbf2"))
    c.text(22, 42, "Web Help", 11, WHITE, "bold")
    for i, d in enumerate((-1, 1)):
        cx = 193 + i * 16
        c.circle(cx, 32, 6.5, fill=vertical_gradient(25, 39, WHITE, rgb("#d5e2f2")))
        c.fill_polygons([[(cx + d * 2.6, 32), (cx - d * 1.8, 28.6), (cx - d * 1.8, 35.4)]], rgb("#1d4a85"))
    greek(c, 22, 64, 196, 3, seed=2, height=4, gap=9, color=rgb("#dcdcdc"))
    c.text(22, 102, "Output folder", 8, rgb("#21497f"), "bold")
    greek(c, 22, 109, 190, 2, seed=5, height=4, gap=9, color=rgb("#dcdcdc"))
    # small table
    c.fill_rect(22, 130, 218, 138, rgb("#dfe6ef"))
    c.stroke_rect(22, 130, 218, 154, rgb("#b8c4d3"))
    c.fill_rect(22, 145.5, 218, 146.5, rgb("#c9d2dd"))
    c.fill_rect(90, 130, 91, 154, rgb("#c9d2dd"))
    c.fill_rect(22, 162, 218, 163, rgb("#c9d2dd"))
    c.rounded_rect(22, 166, 70, 169, 1.5, fill=mix(rgb("#1a5fb4"), WHITE, 0.5))
    c.save(os.path.join(TEMPLATES, "msn.png"))


def main():
    fixedtop_pictures()
    fixedtop_preview()
    msn_pictures()
    msn_preview()


if __name__ == "__main__":
    main()
