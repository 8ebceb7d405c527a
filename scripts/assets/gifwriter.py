"""GIF writer for small pictures: RGBA in, a palette image with one
transparent colour out (GIF89a, LZW compressed). Standard library only."""

import struct


def _quantise(rgba, matte):
    """Returns (palette, indices, transparent index or None).

    Partly transparent pixels are blended onto the matte colour, as GIF has
    only on/off transparency; colours are rounded until they fit 255 entries."""
    pixels = []
    for i in range(0, len(rgba), 4):
        a = rgba[i + 3]
        if a < 96:
            pixels.append(None)
            continue
        t = a / 255.0
        pixels.append(tuple(int(round(rgba[i + k] * t + matte[k] * (1 - t))) for k in range(3)))
    step = 1
    while True:
        def key(p):
            return None if p is None else tuple(min(255, (c // step) * step + step // 2) for c in p)
        colours = sorted({key(p) for p in pixels if p is not None})
        if len(colours) <= 255:
            break
        step *= 2
    has_transparent = any(p is None for p in pixels)
    palette = list(colours)
    lookup = {c: i for i, c in enumerate(palette)}
    transparent = None
    if has_transparent:
        transparent = len(palette)
        palette.append(tuple(matte[:3]))
    indices = bytes(transparent if p is None else lookup[key(p)] for p in pixels)
    return palette, indices, transparent


def _lzw(indices, min_code_size):
    clear = 1 << min_code_size
    end = clear + 1
    out = bytearray()
    bits = 0
    nbits = 0

    def emit(code, size):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    table = {(i,): i for i in range(clear)}
    next_code = end + 1
    size = min_code_size + 1
    emit(clear, size)
    prefix = ()
    for idx in indices:
        candidate = prefix + (idx,)
        if candidate in table:
            prefix = candidate
            continue
        emit(table[prefix], size)
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear, size)
            table = {(i,): i for i in range(clear)}
            next_code = end + 1
            size = min_code_size + 1
        prefix = (idx,)
    if prefix:
        emit(table[prefix], size)
    emit(end, size)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def write_gif(path, width, height, rgba, matte=(255, 255, 255)):
    palette, indices, transparent = _quantise(rgba, matte)
    depth = 1
    while (1 << depth) < max(2, len(palette)):
        depth += 1
    palette += [(0, 0, 0)] * ((1 << depth) - len(palette))
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", width, height, 0x80 | ((depth - 1) << 4) | (depth - 1), 0, 0)
    for c in palette:
        data += bytes(c)
    if transparent is not None:
        data += struct.pack("<BBBBHBB", 0x21, 0xF9, 4, 0x01, 0, transparent, 0)
    data += struct.pack("<BHHHHB", 0x2C, 0, 0, width, height, 0)
    min_code = max(2, depth)
    data.append(min_code)
    stream = _lzw(indices, min_code)
    for i in range(0, len(stream), 255):
        block = stream[i:i + 255]
        data.append(len(block))
        data += block
    data += b"\x00\x3b"
    with open(path, "wb") as f:
        f.write(data)
