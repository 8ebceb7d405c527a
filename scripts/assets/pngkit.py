"""Small drawing kit for the shipped pictures: an RGBA canvas with
anti-aliased shapes, text from a TrueType font and a PNG writer.

Only the Python standard library is used, so the pictures can be remade on
any machine that has Python 3 and the DejaVu fonts (Debian: fonts-dejavu-core).
"""

import math
import os
import struct
import zlib

FONT_DIRS = ("/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu")
FONT_FILES = {
    "regular": "DejaVuSans.ttf",
    "bold": "DejaVuSans-Bold.ttf",
    "mono": "DejaVuSansMono.ttf",
    "condensed": "DejaVuSansCondensed.ttf",
    "condensed-bold": "DejaVuSansCondensed-Bold.ttf",
}
SUBSAMPLES = 5  # sub-scanlines per pixel row for anti-aliasing


def rgb(text, alpha=1.0):
    """'#rrggbb' -> (r, g, b, a) with a in 0..1."""
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


def mix(c1, c2, t):
    """Linear blend of two colours, t = 0 gives c1."""
    return tuple(c1[i] + (c2[i] - c1[i]) * t for i in range(4))


# --------------------------------------------------------------------------
# PNG writing


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def write_png(path, width, height, rgba):
    """Writes 8-bit RGBA pixels; each row gets the filter with the smallest sum."""
    stride = width * 4
    raw = bytearray()
    prev = bytes(stride)
    for y in range(height):
        row = rgba[y * stride:(y + 1) * stride]
        best = None
        for ftype in (0, 1, 2, 4):
            out = bytearray(stride)
            for i in range(stride):
                left = row[i - 4] if i >= 4 else 0
                up = prev[i]
                if ftype == 0:
                    v = row[i]
                elif ftype == 1:
                    v = row[i] - left
                elif ftype == 2:
                    v = row[i] - up
                else:
                    ul = prev[i - 4] if i >= 4 else 0
                    v = row[i] - _paeth(left, up, ul)
                out[i] = v & 0xFF
            score = sum(b if b < 128 else 256 - b for b in out)
            if best is None or score < best[0]:
                best = (score, ftype, out)
        raw.append(best[1])
        raw += best[2]
        prev = row

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


# --------------------------------------------------------------------------
# TrueType outlines


class Font:
    """Reads glyph outlines of a TrueType (glyf) font."""

    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        d = self.data
        num_tables = struct.unpack(">H", d[4:6])[0]
        self.tables = {}
        for i in range(num_tables):
            tag, _, off, length = struct.unpack(">4sIII", d[12 + 16 * i:28 + 16 * i])
            self.tables[tag.decode("latin-1")] = (off, length)
        head = self.tables["head"][0]
        self.units = struct.unpack(">H", d[head + 18:head + 20])[0]
        self.long_loca = struct.unpack(">h", d[head + 50:head + 52])[0] == 1
        hhea = self.tables["hhea"][0]
        self.ascender, self.descender = struct.unpack(">hh", d[hhea + 4:hhea + 8])
        self.num_hmetrics = struct.unpack(">H", d[hhea + 34:hhea + 36])[0]
        self.cmap = self._read_cmap()
        self._cache = {}

    def _read_cmap(self):
        d = self.data
        base = self.tables["cmap"][0]
        count = struct.unpack(">H", d[base + 2:base + 4])[0]
        chosen = None
        for i in range(count):
            pid, eid, off = struct.unpack(">HHI", d[base + 4 + 8 * i:base + 12 + 8 * i])
            fmt = struct.unpack(">H", d[base + off:base + off + 2])[0]
            if pid == 3 and eid in (1, 10) and fmt in (4, 12):
                if chosen is None or fmt == 12:
                    chosen = (base + off, fmt)
        mapping = {}
        off, fmt = chosen
        if fmt == 4:
            segs = struct.unpack(">H", d[off + 6:off + 8])[0] // 2
            ends = struct.unpack(">%dH" % segs, d[off + 14:off + 14 + 2 * segs])
            p = off + 16 + 2 * segs
            starts = struct.unpack(">%dH" % segs, d[p:p + 2 * segs])
            deltas = struct.unpack(">%dh" % segs, d[p + 2 * segs:p + 4 * segs])
            ro_base = p + 4 * segs
            ranges = struct.unpack(">%dH" % segs, d[ro_base:ro_base + 2 * segs])
            for s in range(segs):
                for c in range(starts[s], ends[s] + 1):
                    if c == 0xFFFF:
                        continue
                    if ranges[s] == 0:
                        g = (c + deltas[s]) & 0xFFFF
                    else:
                        a = ro_base + 2 * s + ranges[s] + 2 * (c - starts[s])
                        g = struct.unpack(">H", d[a:a + 2])[0]
                        if g:
                            g = (g + deltas[s]) & 0xFFFF
                    mapping[c] = g
        else:
            groups = struct.unpack(">I", d[off + 12:off + 16])[0]
            for i in range(groups):
                a, b, g = struct.unpack(">III", d[off + 16 + 12 * i:off + 28 + 12 * i])
                for c in range(a, b + 1):
                    mapping[c] = g + c - a
        return mapping

    def advance(self, gid):
        d = self.data
        hmtx = self.tables["hmtx"][0]
        i = min(gid, self.num_hmetrics - 1)
        return struct.unpack(">H", d[hmtx + 4 * i:hmtx + 4 * i + 2])[0]

    def _glyph_range(self, gid):
        d = self.data
        loca = self.tables["loca"][0]
        if self.long_loca:
            a, b = struct.unpack(">II", d[loca + 4 * gid:loca + 4 * gid + 8])
        else:
            a, b = struct.unpack(">HH", d[loca + 2 * gid:loca + 2 * gid + 4])
            a, b = a * 2, b * 2
        glyf = self.tables["glyf"][0]
        return glyf + a, b - a

    def contours(self, gid):
        """Contours of (x, y, on_curve) points in font units."""
        if gid in self._cache:
            return self._cache[gid]
        off, length = self._glyph_range(gid)
        result = []
        if length > 0:
            d = self.data
            ncont = struct.unpack(">h", d[off:off + 2])[0]
            if ncont >= 0:
                result = self._simple(off, ncont)
            else:
                result = self._composite(off)
        self._cache[gid] = result
        return result

    def _simple(self, off, ncont):
        d = self.data
        p = off + 10
        ends = struct.unpack(">%dH" % ncont, d[p:p + 2 * ncont])
        p += 2 * ncont
        ilen = struct.unpack(">H", d[p:p + 2])[0]
        p += 2 + ilen
        npts = ends[-1] + 1 if ends else 0
        flags = []
        while len(flags) < npts:
            f = d[p]
            p += 1
            flags.append(f)
            if f & 8:
                r = d[p]
                p += 1
                flags.extend([f] * r)
        xs, ys = [], []
        for coords, short_bit, same_bit in ((xs, 2, 16), (ys, 4, 32)):
            v = 0
            for f in flags:
                if f & short_bit:
                    dv = d[p]
                    p += 1
                    v += dv if f & same_bit else -dv
                elif not f & same_bit:
                    v += struct.unpack(">h", d[p:p + 2])[0]
                    p += 2
                coords.append(v)
        contours, start = [], 0
        for e in ends:
            contours.append([(xs[i], ys[i], bool(flags[i] & 1)) for i in range(start, e + 1)])
            start = e + 1
        return contours

    def _composite(self, off):
        d = self.data
        p = off + 10
        result = []
        while True:
            flags, gid = struct.unpack(">HH", d[p:p + 4])
            p += 4
            if flags & 1:
                dx, dy = struct.unpack(">hh", d[p:p + 4])
                p += 4
            else:
                dx, dy = struct.unpack(">bb", d[p:p + 2])
                p += 2
            a, b, c, e = 1.0, 0.0, 0.0, 1.0
            if flags & 8:
                a = e = struct.unpack(">h", d[p:p + 2])[0] / 16384.0
                p += 2
            elif flags & 0x40:
                a, e = (v / 16384.0 for v in struct.unpack(">hh", d[p:p + 4]))
                p += 4
            elif flags & 0x80:
                a, b, c, e = (v / 16384.0 for v in struct.unpack(">hhhh", d[p:p + 8]))
                p += 8
            for contour in self.contours(gid):
                result.append([(a * x + c * y + dx, b * x + e * y + dy, on) for x, y, on in contour])
            if not flags & 0x20:
                break
        return result

    def glyph_id(self, ch):
        return self.cmap.get(ord(ch), 0)


def _flatten_contour(points, steps):
    """Quadratic B-spline contour -> polygon (font units)."""
    n = len(points)
    if n == 0:
        return []
    # Start at an on-curve point (or the midpoint of the first two off points).
    start = next((i for i, p in enumerate(points) if p[2]), None)
    if start is None:
        p0, p1 = points[0], points[1]
        pts = [((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2, True)] + points[1:] + points[:1]
    else:
        pts = points[start:] + points[:start]
    poly = [(pts[0][0], pts[0][1])]
    cur = (pts[0][0], pts[0][1])
    i = 1
    m = len(pts)
    while i <= m:
        p = pts[i % m]
        if p[2]:
            cur = (p[0], p[1])
            poly.append(cur)
            i += 1
            continue
        nxt = pts[(i + 1) % m]
        if nxt[2]:
            end = (nxt[0], nxt[1])
            i += 2
        else:
            end = ((p[0] + nxt[0]) / 2, (p[1] + nxt[1]) / 2)
            i += 1
        for k in range(1, steps + 1):
            t = k / steps
            u = 1 - t
            poly.append((u * u * cur[0] + 2 * u * t * p[0] + t * t * end[0],
                         u * u * cur[1] + 2 * u * t * p[1] + t * t * end[1]))
        cur = end
    return poly


_fonts = {}


def font(name):
    if name not in _fonts:
        for folder in FONT_DIRS:
            path = os.path.join(folder, FONT_FILES[name])
            if os.path.exists(path):
                _fonts[name] = Font(path)
                break
        else:
            raise SystemExit("DejaVu fonts not found: install fonts-dejavu-core")
    return _fonts[name]


# --------------------------------------------------------------------------
# Canvas


class Canvas:
    def __init__(self, width, height, background=None):
        self.w, self.h = width, height
        self.px = bytearray(width * height * 4)
        if background is not None:
            self.fill_rect(0, 0, width, height, background)

    # -- compositing --------------------------------------------------------

    def _blend(self, x, y, color, cover):
        a = color[3] * cover
        if a <= 0.0:
            return
        i = (y * self.w + x) * 4
        px = self.px
        if a >= 0.999:
            px[i] = int(color[0])
            px[i + 1] = int(color[1])
            px[i + 2] = int(color[2])
            px[i + 3] = 255
            return
        da = px[i + 3] / 255.0
        oa = a + da * (1 - a)
        if oa <= 0:
            return
        k = da * (1 - a)
        px[i] = int(round((color[0] * a + px[i] * k) / oa))
        px[i + 1] = int(round((color[1] * a + px[i + 1] * k) / oa))
        px[i + 2] = int(round((color[2] * a + px[i + 2] * k) / oa))
        px[i + 3] = int(round(oa * 255))

    def _paint_row(self, y, cov, x0, x1, paint):
        """cov: coverage per pixel of the row; paint: colour or f(x, y) -> colour."""
        fixed = not callable(paint)
        for x in range(max(0, x0), min(self.w, x1)):
            c = cov[x]
            if c > 0.002:
                self._blend(x, y, paint if fixed else paint(x, y), min(c, 1.0))

    # -- polygons -----------------------------------------------------------

    def fill_polygons(self, polys, paint, evenodd=False):
        """Fills contours (lists of (x, y) in pixels) with the non-zero rule."""
        edges = []
        ymin, ymax = float("inf"), float("-inf")
        for poly in polys:
            n = len(poly)
            for i in range(n):
                x0, y0 = poly[i]
                x1, y1 = poly[(i + 1) % n]
                if y0 == y1:
                    continue
                d = 1
                if y0 > y1:
                    x0, y0, x1, y1, d = x1, y1, x0, y0, -1
                edges.append((y0, y1, x0, (x1 - x0) / (y1 - y0), d))
                ymin, ymax = min(ymin, y0), max(ymax, y1)
        if not edges:
            return
        edges.sort()
        S = SUBSAMPLES
        py0 = max(0, int(math.floor(ymin)))
        py1 = min(self.h, int(math.ceil(ymax)))
        for py in range(py0, py1):
            cov = [0.0] * (self.w + 2)
            xmin_row, xmax_row = self.w, 0
            for s in range(S):
                sy = py + (s + 0.5) / S
                xs = []
                for e in edges:
                    if e[0] > sy:
                        break
                    if e[1] > sy:
                        xs.append((e[2] + (sy - e[0]) * e[3], e[4]))
                if not xs:
                    continue
                xs.sort()
                wind = 0
                for j in range(len(xs) - 1):
                    wind += xs[j][1] if not evenodd else 1
                    inside = (wind % 2 == 1) if evenodd else wind != 0
                    if not inside:
                        continue
                    a, b = xs[j][0], xs[j + 1][0]
                    a, b = max(a, 0.0), min(b, float(self.w))
                    if b <= a:
                        continue
                    ia, ib = int(a), int(b)
                    xmin_row, xmax_row = min(xmin_row, ia), max(xmax_row, ib + 1)
                    if ia == ib:
                        cov[ia] += (b - a) / S
                    else:
                        cov[ia] += (ia + 1 - a) / S
                        for x in range(ia + 1, ib):
                            cov[x] += 1.0 / S
                        if ib < self.w:
                            cov[ib] += (b - ib) / S
            if xmax_row > xmin_row:
                self._paint_row(py, cov, xmin_row, xmax_row, paint)

    # -- shapes -------------------------------------------------------------

    def fill_rect(self, x0, y0, x1, y1, paint):
        if callable(paint) or not float(x0).is_integer() or not float(y0).is_integer() \
                or not float(x1).is_integer() or not float(y1).is_integer() or paint[3] < 1:
            self.fill_polygons([[(x0, y0), (x1, y0), (x1, y1), (x0, y1)]], paint)
            return
        x0, y0, x1, y1 = max(0, int(x0)), max(0, int(y0)), min(self.w, int(x1)), min(self.h, int(y1))
        if x1 <= x0:
            return
        row = bytes((int(paint[0]), int(paint[1]), int(paint[2]), 255)) * (x1 - x0)
        for y in range(y0, y1):
            i = (y * self.w + x0) * 4
            self.px[i:i + len(row)] = row

    @staticmethod
    def rounded_rect_path(x0, y0, x1, y1, r, corners=(True, True, True, True)):
        """Corners: top-left, top-right, bottom-right, bottom-left."""
        pts = []
        r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
        spec = [((x0 + r, y0 + r), 180, corners[0], (x0, y0)),
                ((x1 - r, y0 + r), 270, corners[1], (x1, y0)),
                ((x1 - r, y1 - r), 0, corners[2], (x1, y1)),
                ((x0 + r, y1 - r), 90, corners[3], (x0, y1))]
        for (cx, cy), start, rounded, corner in spec:
            if rounded and r > 0:
                steps = max(4, int(r * 1.5))
                for k in range(steps + 1):
                    ang = math.radians(start + 90 * k / steps)
                    pts.append((cx + r * math.cos(ang), cy + r * math.sin(ang)))
            else:
                pts.append(corner)
        return pts

    def rounded_rect(self, x0, y0, x1, y1, r, fill=None, border=None, width=1.0,
                     corners=(True, True, True, True)):
        if border is not None:
            self.fill_polygons([self.rounded_rect_path(x0, y0, x1, y1, r, corners)], border)
            if fill is not None:
                self.fill_polygons([self.rounded_rect_path(x0 + width, y0 + width, x1 - width,
                                                           y1 - width, max(0, r - width), corners)], fill)
        elif fill is not None:
            self.fill_polygons([self.rounded_rect_path(x0, y0, x1, y1, r, corners)], fill)

    def stroke_rect(self, x0, y0, x1, y1, color, width=1.0):
        outer = [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
        inner = [(x0 + width, y0 + width), (x0 + width, y1 - width),
                 (x1 - width, y1 - width), (x1 - width, y0 + width)]
        self.fill_polygons([outer, inner], color)

    def circle(self, cx, cy, r, fill=None, border=None, width=1.0):
        def path(rad):
            steps = max(16, int(rad * 4))
            return [(cx + rad * math.cos(2 * math.pi * k / steps),
                     cy + rad * math.sin(2 * math.pi * k / steps)) for k in range(steps)]
        if border is not None:
            self.fill_polygons([path(r)], border)
            if fill is not None:
                self.fill_polygons([path(r - width)], fill)
        elif fill is not None:
            self.fill_polygons([path(r)], fill)

    def line(self, x0, y0, x1, y1, color, width=1.0):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        if length == 0:
            return
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.fill_polygons([[(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)]],
                           color)

    def polyline(self, pts, color, width=1.0):
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            self.line(x0, y0, x1, y1, color, width)
        for x, y in pts[1:-1]:
            self.circle(x, y, width / 2, fill=color)

    def arrow(self, x0, y0, x1, y1, color, width=2.0, head=9.0):
        """A line with a filled arrow head at (x1, y1)."""
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        ux, uy = dx / length, dy / length
        bx, by = x1 - ux * head, y1 - uy * head
        self.line(x0, y0, bx + ux, by + uy, color, width)
        self.fill_polygons([[(x1, y1), (bx - uy * head * 0.55, by + ux * head * 0.55),
                             (bx + uy * head * 0.55, by - ux * head * 0.55)]], color)

    def chevron(self, cx, cy, size, color, width, direction):
        """An open arrow '<' (direction -1) or '>' (direction 1) centred at cx, cy."""
        h = size / 2
        tip = cx + direction * h / 2
        back = cx - direction * h / 2
        self.polyline([(back, cy - h), (tip, cy), (back, cy + h)], color, width)

    def shadow(self, x0, y0, x1, y1, r, blur=8, offset=(0, 4), opacity=0.25):
        """Soft drop shadow under a rounded rectangle (box-blurred mask)."""
        pad = blur * 2
        bx0, by0 = int(x0 - pad + offset[0]), int(y0 - pad + offset[1])
        bx1, by1 = int(x1 + pad + offset[0]), int(y1 + pad + offset[1])
        w, h = bx1 - bx0, by1 - by0
        mask = Canvas(w, h)
        mask.rounded_rect(x0 - bx0 + offset[0], y0 - by0 + offset[1], x1 - bx0 + offset[0],
                          y1 - by0 + offset[1], r, fill=(0, 0, 0, 1.0))
        a = [mask.px[i * 4 + 3] / 255.0 for i in range(w * h)]
        rad = max(1, blur // 2)
        for _ in range(3):
            a = _box_blur(a, w, h, rad)
        for y in range(h):
            for x in range(w):
                v = a[y * w + x]
                X, Y = x + bx0, y + by0
                if v > 0.003 and 0 <= X < self.w and 0 <= Y < self.h:
                    self._blend(X, Y, (0, 0, 0, opacity), v)

    # -- text ---------------------------------------------------------------

    def text_width(self, text, size, face="regular"):
        f = font(face)
        return sum(f.advance(f.glyph_id(ch)) for ch in text) * size / f.units

    def text(self, x, y, text, size, color, face="regular", align="left", spacing=0.0):
        """Draws text with its baseline at y; align 'left', 'center' or 'right'."""
        f = font(face)
        scale = size / f.units
        width = self.text_width(text, size, face) + spacing * max(0, len(text) - 1)
        if align == "center":
            x -= width / 2
        elif align == "right":
            x -= width
        polys = []
        steps = 3 if size < 16 else 5
        pen = x
        for ch in text:
            gid = f.glyph_id(ch)
            for contour in f.contours(gid):
                flat = _flatten_contour(contour, steps)
                polys.append([(pen + px * scale, y - py * scale) for px, py in flat])
            pen += f.advance(gid) * scale + spacing
        if polys:
            self.fill_polygons(polys, color)
        return width

    def wrap(self, text, size, max_width, face="regular"):
        """Splits text into lines no wider than max_width."""
        lines, line = [], ""
        for word in text.split():
            trial = (line + " " + word).strip()
            if line and self.text_width(trial, size, face) > max_width:
                lines.append(line)
                line = word
            else:
                line = trial
        if line:
            lines.append(line)
        return lines

    def paragraph(self, x, y, lines, size, color, leading=1.45, face="regular", max_width=None):
        """Draws lines of text; with max_width, lines is one text that is wrapped."""
        if max_width is not None:
            lines = self.wrap(lines, size, max_width, face)
        for i, line in enumerate(lines):
            self.text(x, y + i * size * leading, line, size, color, face)
        return len(lines)

    # -- pictures -----------------------------------------------------------

    def paste(self, other, x, y):
        for yy in range(other.h):
            for xx in range(other.w):
                i = (yy * other.w + xx) * 4
                a = other.px[i + 3]
                if a and 0 <= x + xx < self.w and 0 <= y + yy < self.h:
                    self._blend(x + xx, y + yy, (other.px[i], other.px[i + 1], other.px[i + 2], 1.0), a / 255.0)

    def save(self, path):
        write_png(path, self.w, self.h, self.px)


def _box_blur(a, w, h, r):
    out = [0.0] * (w * h)
    k = 2 * r + 1
    for y in range(h):
        row = a[y * w:(y + 1) * w]
        acc = sum(row[0:r + 1]) + row[0] * r
        for x in range(w):
            out[y * w + x] = acc / k
            acc += row[min(w - 1, x + r + 1)] - row[max(0, x - r)]
    res = [0.0] * (w * h)
    for x in range(w):
        col = out[x::w]
        acc = sum(col[0:r + 1]) + col[0] * r
        for y in range(h):
            res[y * w + x] = acc / k
            acc += col[min(h - 1, y + r + 1)] - col[max(0, y - r)]
    return res


def vertical_gradient(y0, y1, c0, c1):
    """Paint function: c0 at y0 to c1 at y1."""
    span = max(1e-6, y1 - y0)

    def paint(x, y):
        t = min(1.0, max(0.0, (y + 0.5 - y0) / span))
        return mix(c0, c1, t)
    return paint


def horizontal_gradient(x0, x1, c0, c1):
    span = max(1e-6, x1 - x0)

    def paint(x, y):
        t = min(1.0, max(0.0, (x + 0.5 - x0) / span))
        return mix(c0, c1, t)
    return paint
