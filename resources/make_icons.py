#!/usr/bin/env python3
"""Draws the program's icons and writes them as .ico files, byte by byte.

kursomat.ico: the program's icon, nine images: 48, 32 and 16 pixels, each in 16 colours,
              256 colours and 32-bit colour with alpha: a tilted white mouse with a blue wheel.
stopped.ico:     the tray picture while stopped: 16 pixels, 256 colours with a transparency mask,
              a light-grey mouse with grey shading, its cable running off to the upper right.
running.ico:     the tray picture while running: the same mouse in light green with a bright-green
              highlight and white glints.

Python 3 standard library only. Run it from anywhere: python3 resources/make_icons.py
"""

import math
import os
import struct

SUPERSAMPLES = 4  # per pixel side

# Masked pixels take palette entry 0, black in both palettes.
TRANSPARENT_INDEX = 0

# The Windows 16-colour palette, which 16-colour icons are drawn with.
VGA_PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

WHITE_MOUSE = {
    "body": (255, 255, 255),
    "shade": (176, 184, 196),
    "outline": (48, 48, 52),
    "seam": (150, 156, 168),
    "wheel": (30, 96, 230),
    "wheel_outline": (16, 48, 140),
    "cable": (72, 72, 80),
    "glint": None,
}

GREY_MOUSE = {
    "body": (214, 214, 214),
    "shade": (140, 140, 140),
    "outline": (72, 72, 72),
    "seam": (120, 120, 120),
    "wheel": (110, 110, 110),
    "wheel_outline": (72, 72, 72),
    "cable": (96, 96, 96),
    "glint": None,
}

GREEN_MOUSE = {
    "body": (176, 238, 160),
    "shade": (40, 200, 40),
    "outline": (24, 110, 24),
    "seam": (40, 160, 40),
    "wheel": (20, 140, 20),
    "wheel_outline": (24, 110, 24),
    "cable": (40, 130, 40),
    "glint": (255, 255, 255),
}


class MouseShape:
    """A mouse seen from above, leaning by `tilt` degrees, in canvas units (0 to 1)."""

    def __init__(self, size, tilt, with_cable):
        self.centre = (0.45, 0.56)
        self.half_width = 0.24
        self.half_length = 0.36
        self.exponent = 2.4
        pixel = 1.0 / size
        self.outline = max(1.05 * pixel, 0.045)
        self.seam = max(0.8 * pixel, 0.03)
        angle = math.radians(tilt)
        self.cos, self.sin = math.cos(angle), math.sin(angle)
        self.cable = self._cable_points() if with_cable else []

    def to_local(self, x, y):
        dx, dy = x - self.centre[0], y - self.centre[1]
        return dx * self.cos + dy * self.sin, -dx * self.sin + dy * self.cos

    def to_canvas(self, u, v):
        return (self.centre[0] + u * self.cos - v * self.sin,
                self.centre[1] + u * self.sin + v * self.cos)

    def _cable_points(self):
        start = self.to_canvas(0.0, -self.half_length)
        control = (start[0] + 0.05, 0.02)
        end = (0.98, 0.04)
        points = []
        for step in range(33):
            t = step / 32
            points.append(tuple((1 - t) ** 2 * s + 2 * (1 - t) * t * c + t * t * e
                                for s, c, e in zip(start, control, end)))
        return points

    def body_radius(self, u, v):
        """1 on the outline, below 1 inside."""
        return (abs(u / self.half_width) ** self.exponent +
                abs(v / self.half_length) ** self.exponent) ** (1 / self.exponent)

    def cable_distance(self, x, y):
        best = math.inf
        for (ax, ay), (bx, by) in zip(self.cable, self.cable[1:]):
            vx, vy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
            best = min(best, math.hypot(x - ax - t * vx, y - ay - t * vy))
        return best

    def colour_at(self, x, y, scheme):
        """The colour of the point, or None where the picture is transparent."""
        u, v = self.to_local(x, y)
        radius = self.body_radius(u, v)
        if radius > 1.0:
            if self.cable and self.cable_distance(x, y) < self.outline * 0.6:
                return scheme["cable"]
            return None
        edge_distance = (1.0 - radius) * min(self.half_width, self.half_length)
        if edge_distance < self.outline:
            return scheme["outline"]
        wheel = self._wheel_part(u, v)
        if wheel is not None:
            return scheme[wheel]
        if self._on_seam(u, v):
            return scheme["seam"]
        if scheme["glint"] and self._on_glint(u, v):
            return scheme["glint"]
        # Lit from the upper left: darker towards the right and the rim.
        shade = 0.55 * smoothstep(0.55, 1.0, radius) + 0.35 * smoothstep(-0.2, 1.0, u / self.half_width)
        return mix(scheme["body"], scheme["shade"], min(shade, 1.0))

    def _wheel_part(self, u, v):
        half_width = max(self.seam * 1.4, 0.06)
        top, bottom = -0.78 * self.half_length, -0.42 * self.half_length
        if abs(u) > half_width or not top <= v <= bottom:
            return None
        rim = min(half_width - abs(u), v - top, bottom - v)
        return "wheel_outline" if rim < self.seam * 0.6 else "wheel"

    def _on_seam(self, u, v):
        split = -0.25 * self.half_length + 0.35 * u * u / self.half_width
        across = abs(v - split) < self.seam / 2
        between_buttons = abs(u) < self.seam / 2 and v < split
        return across or between_buttons

    def _on_glint(self, u, v):
        du, dv = (u + 0.45 * self.half_width) / 0.05, (v - 0.15 * self.half_length) / 0.12
        return du * du + dv * dv < 1.0


def smoothstep(low, high, value):
    t = max(0.0, min(1.0, (value - low) / (high - low)))
    return t * t * (3 - 2 * t)


def mix(a, b, t):
    return tuple(round(pa + (pb - pa) * t) for pa, pb in zip(a, b))


def render(size, scheme, tilt, with_cable):
    """Rows of (r, g, b, alpha 0..255) pixels, top row first."""
    shape = MouseShape(size, tilt, with_cable)
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            covered = []
            for sy in range(SUPERSAMPLES):
                for sx in range(SUPERSAMPLES):
                    x = (px + (sx + 0.5) / SUPERSAMPLES) / size
                    y = (py + (sy + 0.5) / SUPERSAMPLES) / size
                    colour = shape.colour_at(x, y, scheme)
                    if colour is not None:
                        covered.append(colour)
            if not covered:
                row.append((0, 0, 0, 0))
                continue
            mean = tuple(round(sum(c[i] for c in covered) / len(covered)) for i in range(3))
            row.append(mean + (round(255 * len(covered) / SUPERSAMPLES ** 2),))
        rows.append(row)
    return rows


def nearest(palette, colour):
    return min(range(len(palette)),
               key=lambda i: sum((a - b) ** 2 for a, b in zip(palette[i], colour)))


def popular_palette(rows, limit=255):
    """Black, for the transparent pixels, then the most frequent colours, counted in bins of 4 bits
    per channel. The screen shows a masked pixel XOR its colour, so that colour must be black."""
    bins = {}
    for row in rows:
        for r, g, b, a in row:
            if a >= 128:
                key = (r >> 4, g >> 4, b >> 4)
                count, sums = bins.get(key, (0, (0, 0, 0)))
                bins[key] = (count + 1, (sums[0] + r, sums[1] + g, sums[2] + b))
    ranked = sorted(bins.items(), key=lambda item: (-item[1][0], item[0]))[:limit]
    return [(0, 0, 0)] + [tuple(round(s / count) for s in sums) for _, (count, sums) in ranked]


def row_bytes(bits):
    return (bits + 31) // 32 * 4


def and_mask(rows, opaque):
    """The 1-bit transparency mask, bottom row first: 1 where the picture is transparent."""
    size = len(rows)
    out = bytearray()
    for row in reversed(rows):
        line = bytearray(row_bytes(size))
        for x, pixel in enumerate(row):
            if not opaque(pixel):
                line[x // 8] |= 0x80 >> (x % 8)
        out += line
    return bytes(out)


def bitmap_header(size, bits, image_bytes):
    return struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0, image_bytes, 0, 0, 0, 0)


def paletted_image(rows, palette, bits):
    size = len(rows)
    def opaque(pixel):
        return pixel[3] >= 128
    full_palette = list(palette) + [(0, 0, 0)] * ((1 << bits) - len(palette))
    colour_table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in full_palette)
    pixels = bytearray()
    for row in reversed(rows):
        indexes = [nearest(palette, p[:3]) if opaque(p) else TRANSPARENT_INDEX for p in row]
        line = bytearray(row_bytes(size * bits))
        for x, index in enumerate(indexes):
            if bits == 8:
                line[x] = index
            else:
                line[x // 2] |= index << (4 if x % 2 == 0 else 0)
        pixels += line
    mask = and_mask(rows, opaque)
    return bitmap_header(size, bits, len(pixels) + len(mask)) + colour_table + bytes(pixels) + mask


def true_colour_image(rows):
    size = len(rows)
    pixels = b"".join(struct.pack("<BBBB", b, g, r, a) for row in reversed(rows)
                      for r, g, b, a in row)
    mask = and_mask(rows, lambda pixel: pixel[3] > 0)
    return bitmap_header(size, 32, len(pixels) + len(mask)) + pixels + mask


def icon_file(images):
    """images: (size, bits, bitmap bytes) in directory order."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, data = b"", b""
    for size, bits, bitmap in images:
        colours = 16 if bits == 4 else 0
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bits,
                               len(bitmap), offset + len(data))
        data += bitmap
    return directory + entries + data


def program_icon():
    images = []
    for size in (48, 32, 16):
        rows = render(size, WHITE_MOUSE, tilt=-22, with_cable=True)
        images.append((size, 32, true_colour_image(rows)))
        images.append((size, 8, paletted_image(rows, popular_palette(rows), 8)))
        images.append((size, 4, paletted_image(rows, VGA_PALETTE, 4)))
    return icon_file(images)


def tray_picture(scheme):
    rows = render(16, scheme, tilt=-22, with_cable=True)
    return icon_file([(16, 8, paletted_image(rows, popular_palette(rows), 8))])


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    outputs = {
        "kursomat.ico": program_icon(),
        "stopped.ico": tray_picture(GREY_MOUSE),
        "running.ico": tray_picture(GREEN_MOUSE),
    }
    for name, content in outputs.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(content)
        print(f"{name}: {len(content)} bytes")


if __name__ == "__main__":
    main()
