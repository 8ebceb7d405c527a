"""Reusable drawings: small icons and window mock-ups for the shipped pictures."""

from pngkit import Canvas, rgb, mix, vertical_gradient

INK = rgb("#1d2b3a")
MUTED = rgb("#5b6b7c")
FAINT = rgb("#8a97a5")
LINE = rgb("#d3dbe3")
BLUE = rgb("#1f6fb2")
BLUE_DARK = rgb("#17548a")
BLUE_LIGHT = rgb("#e7f0f9")
ORANGE = rgb("#e0782f")
GREEN = rgb("#2e9a67")
WHITE = rgb("#ffffff")
PAPER = rgb("#f6f8fa")
SELECT = rgb("#dbe9f7")


def greek(c, x, y, width, lines, color=rgb("#d9e0e7"), height=5, gap=11, seed=3):
    """Grey bars that stand for lines of text; the last line is shorter."""
    widths = [0.97, 0.92, 0.99, 0.88, 0.95, 0.9, 0.98, 0.86]
    for i in range(lines):
        w = width * widths[(i + seed) % len(widths)]
        if i == lines - 1:
            w = width * (0.45 + 0.1 * ((i + seed) % 3))
        c.rounded_rect(x, y + i * gap, x + w, y + i * gap + height, height / 2, fill=color)


def page_icon(c, x, y, s, color=BLUE, fill=WHITE, lines=True):
    """A document with a folded corner, s pixels high (width 0.78 s)."""
    w = s * 0.78
    fold = s * 0.26
    outline = [(x, y), (x + w - fold, y), (x + w, y + fold), (x + w, y + s), (x, y + s)]
    c.fill_polygons([outline], color)
    t = max(1.0, s / 16)
    inner = [(x + t, y + t), (x + w - fold - t * 0.4, y + t), (x + w - t, y + fold + t * 0.4),
             (x + w - t, y + s - t), (x + t, y + s - t)]
    c.fill_polygons([inner], fill)
    c.fill_polygons([[(x + w - fold, y), (x + w - fold, y + fold), (x + w, y + fold)]], color)
    if lines:
        for i in range(3):
            ly = y + s * (0.45 + 0.16 * i)
            lw = w * (0.56 if i < 2 else 0.38)
            c.rounded_rect(x + w * 0.2, ly, x + w * 0.2 + lw, ly + max(1.0, s / 14), 0.5,
                           fill=mix(color, WHITE, 0.35))


def folder_icon(c, x, y, s, color=rgb("#e9a93b")):
    """A folder, s pixels wide (height 0.78 s)."""
    h = s * 0.78
    tab = [(x, y + h * 0.12), (x + s * 0.38, y + h * 0.12), (x + s * 0.46, y + h * 0.26),
           (x + s, y + h * 0.26), (x + s, y + h), (x, y + h)]
    c.fill_polygons([Canvas.rounded_rect_path(x, y + h * 0.08, x + s * 0.45, y + h * 0.5, s * 0.06)],
                    mix(color, rgb("#000000"), 0.12))
    c.fill_polygons([tab], mix(color, rgb("#000000"), 0.12))
    c.rounded_rect(x, y + h * 0.3, x + s, y + h, s * 0.07, fill=color)
    c.rounded_rect(x, y + h * 0.3, x + s, y + h * 0.36, s * 0.03, fill=mix(color, WHITE, 0.35))


def book_icon(c, x, y, s, color=BLUE, open_book=False):
    """A closed help book (or an open one), s pixels high."""
    if open_book:
        w = s * 1.2
        mid = x + w / 2
        left = [(x, y + s * 0.12), (mid - s * 0.04, y + s * 0.22), (mid - s * 0.04, y + s),
                (x, y + s * 0.9)]
        right = [(mid + s * 0.04, y + s * 0.22), (x + w, y + s * 0.12), (x + w, y + s * 0.9),
                 (mid + s * 0.04, y + s)]
        c.fill_polygons([left], color)
        c.fill_polygons([right], mix(color, rgb("#000000"), 0.15))
        for i in range(3):
            ly = y + s * (0.38 + 0.16 * i)
            c.line(x + s * 0.12, ly, mid - s * 0.14, ly + s * 0.04, mix(color, WHITE, 0.6), max(1.0, s / 16))
            c.line(mid + s * 0.14, ly + s * 0.04, x + w - s * 0.12, ly, mix(color, WHITE, 0.5), max(1.0, s / 16))
        return
    w = s * 0.8
    c.rounded_rect(x, y, x + w, y + s, s * 0.08, fill=color)
    c.rounded_rect(x, y, x + s * 0.16, y + s, s * 0.08, fill=mix(color, rgb("#000000"), 0.22),
                   corners=(True, False, False, True))
    c.rounded_rect(x + s * 0.3, y + s * 0.2, x + w - s * 0.12, y + s * 0.36, s * 0.03,
                   fill=mix(color, WHITE, 0.7))


def logo_mark(c, x, y, s):
    """The help-book mark used by the templates and the sample banner."""
    c.rounded_rect(x, y, x + s, y + s, s * 0.22,
                   fill=vertical_gradient(y, y + s, rgb("#3d95e0"), rgb("#1a5a9c")))
    # open book, white pages
    m = x + s / 2
    top = y + s * 0.27
    bottom = y + s * 0.76
    left = [(x + s * 0.16, top), (m - s * 0.03, top + s * 0.06), (m - s * 0.03, bottom),
            (x + s * 0.16, bottom - s * 0.05)]
    right = [(m + s * 0.03, top + s * 0.06), (x + s * 0.84, top), (x + s * 0.84, bottom - s * 0.05),
             (m + s * 0.03, bottom)]
    c.fill_polygons([left], WHITE)
    c.fill_polygons([right], rgb("#e4f0fb"))
    lw = max(1.0, s / 22)
    for i in range(2):
        ly = top + s * (0.17 + 0.13 * i)
        c.line(x + s * 0.24, ly, m - s * 0.1, ly + s * 0.025, rgb("#7fb2e3"), lw)
        c.line(m + s * 0.1, ly + s * 0.025, x + s * 0.76, ly, rgb("#7fb2e3"), lw)


def number_badge(c, cx, cy, n, color=ORANGE, r=10):
    c.circle(cx, cy, r, fill=color)
    c.text(cx, cy + r * 0.4, str(n), r * 1.15, WHITE, "bold", "center")


def window(c, x0, y0, x1, y1, title, bar=rgb("#edf1f5"), title_color=MUTED, shadow=True):
    """A desktop window frame; returns the client rectangle."""
    if shadow:
        c.shadow(x0, y0, x1, y1, 7, blur=10, offset=(0, 5), opacity=0.22)
    c.rounded_rect(x0, y0, x1, y1, 7, fill=WHITE, border=rgb("#b9c4cf"))
    c.rounded_rect(x0 + 1, y0 + 1, x1 - 1, y0 + 28, 6, fill=bar, corners=(True, True, False, False))
    c.fill_rect(x0 + 1, y0 + 28, x1 - 1, y0 + 29, rgb("#d2dae2"))
    c.text(x0 + 14, y0 + 19, title, 12, title_color, "bold")
    # window buttons
    for i, col in enumerate(("#e0675b", "#c7cfd8", "#c7cfd8")):
        cx = x1 - 16 - i * 20
        c.circle(cx, y0 + 14.5, 5, fill=rgb(col))
    return (x0 + 1, y0 + 29, x1 - 1, y1 - 1)


def tree_row(c, x, y, depth, label, kind="page", expanded=None, selected=False, width=200,
             size=12, indent=18):
    """One row of a tree view; y is the row's top, rows are 22 px high."""
    ix = x + 6 + depth * indent
    if selected:
        c.rounded_rect(x + 2, y + 1, x + width - 2, y + 21, 3, fill=SELECT)
    if expanded is not None:
        c.rounded_rect(ix, y + 6, ix + 10, y + 16, 2, fill=WHITE, border=rgb("#9aa8b6"))
        c.fill_rect(ix + 2.5, y + 10.5, ix + 7.5, y + 11.5, MUTED)
        if not expanded:
            c.fill_rect(ix + 4.5, y + 8.5, ix + 5.5, y + 13.5, MUTED)
    ix += 14
    if kind == "page":
        page_icon(c, ix + 2, y + 4, 14, color=rgb("#5f86b0"))
        tx = ix + 18
    elif kind == "book":
        book_icon(c, ix + 1, y + 4, 14, open_book=bool(expanded), color=rgb("#3f7cc0"))
        tx = ix + 20 if expanded else ix + 17
    elif kind == "root":
        c.rounded_rect(ix, y + 4, ix + 14, y + 18, 3, fill=rgb("#5a6b7d"))
        c.rounded_rect(ix + 3, y + 7, ix + 11, y + 9, 1, fill=WHITE)
        c.rounded_rect(ix + 3, y + 11, ix + 11, y + 13, 1, fill=WHITE)
        c.rounded_rect(ix + 3, y + 15, ix + 8, y + 16.5, 0.7, fill=WHITE)
        tx = ix + 19
    elif kind == "template":
        c.rounded_rect(ix + 1, y + 4, ix + 15, y + 18, 2, fill=WHITE, border=rgb("#8e6bbf"))
        c.fill_rect(ix + 2, y + 5, ix + 14, y + 9, rgb("#8e6bbf"))
        c.fill_rect(ix + 4, y + 11, ix + 12, y + 12, rgb("#c6b2e3"))
        c.fill_rect(ix + 4, y + 14, ix + 10, y + 15, rgb("#c6b2e3"))
        tx = ix + 19
    else:
        tx = ix
    face = "bold" if kind == "root" else "regular"
    c.text(tx, y + 15.5, label, size, INK, face)


def arrow_button(c, cx, cy, direction, enabled=True):
    """A small round back/forward button of a viewer toolbar."""
    c.circle(cx, cy, 9, fill=rgb("#ffffff"), border=rgb("#b6c2ce"))
    c.chevron(cx, cy, 8, BLUE if enabled else rgb("#b9c3cd"), 1.8, direction)
