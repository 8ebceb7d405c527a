#!/usr/bin/env python3
"""The program's icon for the desktop: the help-book mark in the hicolor
theme's sizes, written to packaging/icons/hicolor/<size>x<size>/apps/orivel.png."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pngkit import Canvas  # noqa: E402
from icons import logo_mark  # noqa: E402

SIZES = (16, 24, 32, 48, 64, 128, 256)
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "icons", "hicolor")


def main():
    for size in SIZES:
        canvas = Canvas(size, size)
        # A small margin, as theme icons leave one; none at the smallest size.
        margin = 0 if size <= 16 else size / 16
        logo_mark(canvas, margin, margin, size - 2 * margin)
        folder = os.path.join(ROOT, "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        canvas.save(os.path.join(folder, "orivel.png"))


if __name__ == "__main__":
    main()
