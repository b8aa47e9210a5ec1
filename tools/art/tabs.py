#!/usr/bin/env -S /usr/bin/python3
"""Draws the preferences window's tab pictures into resources/images/.

Run from the repository root. For each tab, shade and size it writes
STEM-icon-SHADE-SIZE.jpg, and the pressed pictures STEM-icon-SHADE-SIZE-clicked.jpg
for the sizes in PRESSED.
`--sheet PATH` also writes a contact sheet of every picture (1:1 and 4x) for review.

Every picture is drawn from geometry at its own size, so none is a scaled copy
of another: shapes are signed distance fields sampled on a fine grid and
averaged down, and the main horizontal and vertical edges are snapped to the
target pixel grid so they stay one clean pixel wide at 40 px. The files are
written by jpegenc, which keeps each picture's border on the exact window colour.
Same geometry, same bytes: nothing here is random.
"""
import argparse
import io
import os
import sys

import numpy as np
from PIL import Image

sys.dont_write_bytecode = True  # keep the tools folder free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import jpegenc  # noqa: E402

# Size tag in the file name -> pixels square (the tag is twips at 15 twips per pixel). The pictures are
# shown at 40 pixels at 100 percent and 80 at 200; the program takes the set nearest in pixels to the
# size it shows them at.
SIZES = [(600, 40), (730, 49), (834, 56), (940, 63), (1010, 67), (1200, 80)]
# The sets that also have pressed pictures: the one for 100 percent and the one for 200.
PRESSED = [600, 1200]
STEMS = ["config", "general", "position", "font", "development", "sounds", "windows", "about"]

# Each picture sits on the preferences window, whose background is one of these.
# JPEG has no transparency, so the picture's border must be exactly this colour.
SHADES = {
    "dark": dict(
        bg=(212, 208, 199),
        # The dark shade is the high-contrast one: a deep night-side navy tile.
        tile_top=(30, 46, 92), tile_bottom=(10, 16, 38),
        limb_top=(26, 84, 150), limb_bottom=(10, 40, 86), haze=(96, 170, 240),
        rim=(6, 10, 26), rim_alpha=0.85, glint=0.30,
        shadow=(70, 64, 52), shadow_alpha=0.55,
        ink=(246, 249, 255), dim=0.42, accent=(248, 194, 76),
    ),
    "light": dict(
        bg=(240, 240, 240),
        # On near-white the tile lightens to the day side's ocean blue.
        tile_top=(62, 118, 200), tile_bottom=(26, 60, 128),
        limb_top=(58, 150, 196), limb_bottom=(22, 88, 150), haze=(150, 220, 250),
        rim=(20, 44, 96), rim_alpha=0.55, glint=0.40,
        shadow=(60, 70, 90), shadow_alpha=0.35,
        ink=(255, 255, 255), dim=0.48, accent=(255, 204, 86),
    ),
}

# Samples per pixel along each axis; 16 x 16 samples per pixel gives an area
# coverage that no eye can tell from exact.
SS = 16
# Pixels along each edge that must decode to exactly the window colour; two,
# so a picture stretched by a pixel still shows no seam.
BORDER = 2


# ---------------------------------------------------------------- distance fields
# Shapes live in a 100 x 100 design square, y downwards; negative inside.

def circle(g, cx, cy, r):
    return np.hypot(g.x - cx, g.y - cy) - r


def box(g, x0, y0, x1, y1, r=0.0):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
    qx, qy = np.abs(g.x - cx) - hx, np.abs(g.y - cy) - hy
    return np.hypot(np.maximum(qx, 0), np.maximum(qy, 0)) + np.minimum(np.maximum(qx, qy), 0) - r


def segment(g, ax, ay, bx, by):
    px, py, dx, dy = g.x - ax, g.y - ay, bx - ax, by - ay
    t = np.clip((px * dx + py * dy) / (dx * dx + dy * dy), 0, 1)
    return np.hypot(px - t * dx, py - t * dy)


def polyline(g, pts, width):
    d = min_all(segment(g, *a, *b) for a, b in zip(pts, pts[1:]))
    return d - width / 2


def arc(g, cx, cy, r, a0, a1, width):
    """Stroke of a circle's arc from angle a0 to a1 (degrees, clockwise from +x), round caps."""
    ang = np.degrees(np.arctan2(g.y - cy, g.x - cx))
    on = (ang >= a0) & (ang <= a1)
    ring = np.abs(np.hypot(g.x - cx, g.y - cy) - r)
    ends = [np.hypot(g.x - (cx + r * np.cos(np.radians(a))), g.y - (cy + r * np.sin(np.radians(a)))) for a in (a0, a1)]
    return np.where(on, ring, np.minimum(*ends)) - width / 2


def polygon(g, pts):
    """Exact distance to a simple polygon, sign by the even-odd rule."""
    d = np.full(g.x.shape, np.inf)
    inside = np.zeros(g.x.shape, bool)
    n = len(pts)
    for i in range(n):
        (ax, ay), (bx, by) = pts[i], pts[(i + 1) % n]
        d = np.minimum(d, segment(g, ax, ay, bx, by))
        crosses = (ay > g.y) != (by > g.y)
        xint = ax + (g.y - ay) * (bx - ax) / ((by - ay) if by != ay else 1e-9)
        inside ^= crosses & (g.x < xint)
    return np.where(inside, -d, d)


def min_all(ds):
    ds = list(ds)
    out = ds[0]
    for d in ds[1:]:
        out = np.minimum(out, d)
    return out


def cut(a, b, gap=0.0):
    """a with b (grown by gap) removed."""
    return np.maximum(a, -(b - gap))


# ---------------------------------------------------------------- canvas

class Grid:
    """Sample positions in design units, and the snapping that fits edges to pixels."""

    def __init__(self, px, dx=0.0, dy=0.0):
        self.px = px
        self.unit = 100.0 / px  # design units per output pixel
        n = px * SS
        c = (np.arange(n) + 0.5) / SS * self.unit
        self.x, self.y = np.meshgrid(c - dx, c - dy)
        self.aa = self.unit / SS  # one sample in design units

    def edge(self, u):
        """Nearest pixel boundary."""
        return round(u / self.unit) * self.unit

    def width(self, w):
        """A stroke width in whole pixels, at least one."""
        return max(1, round(w / self.unit)) * self.unit

    def centre(self, u, w):
        """Where a stroke of width w (already whole pixels) must be centred to cover whole pixels."""
        if round(w / self.unit) % 2:
            return (np.floor(u / self.unit) + 0.5) * self.unit
        return self.edge(u)

    def shifted(self, dx, dy):
        return Grid(self.px, dx, dy)


class Canvas:
    def __init__(self, px, bg):
        self.g = Grid(px)
        self.rgb = np.empty(self.g.x.shape + (3,))
        self.rgb[:] = np.array(bg, float) / 255

    def coverage(self, d, g=None):
        g = g or self.g
        return np.clip(0.5 - d / g.aa, 0, 1)

    def paint(self, d, colour, alpha=1.0, g=None):
        a = self.coverage(d, g) * alpha
        col = np.asarray(colour, float) / 255
        self.rgb += (col - self.rgb) * a[..., None]

    def paint_alpha(self, a, colour):
        col = np.asarray(colour, float) / 255
        self.rgb += (col - self.rgb) * a[..., None]

    def image(self):
        px = self.g.px
        small = self.rgb.reshape(px, SS, px, SS, 3).mean(axis=(1, 3))
        return np.clip(small * 255, 0, 255)


def vgrad(g, y0, y1, top, bottom):
    t = np.clip((g.y - y0) / (y1 - y0), 0, 1)[..., None]
    return np.array(top, float) + (np.array(bottom, float) - top) * t


# ---------------------------------------------------------------- the tile

def tile_rect(g):
    m = g.edge(7.5)
    return m, m, g.edge(100 - m), g.edge(100 - m) - g.unit  # one pixel kept below for the shadow


def draw_tile(cv, s, pressed):
    g0 = cv.g
    x0, y0, x1, y1 = tile_rect(g0)
    r = (x1 - x0) * 0.24
    # Drop shadow: a soft fall-off of the tile's own distance field, so no blur is needed.
    if not pressed:
        # It falls straight down, inset a little, so the sides of the picture stay clean.
        sg = g0.shifted(0, g0.unit * 0.8)
        d = box(sg, x0 + g0.unit * 0.6, y0, x1 - g0.unit * 0.6, y1, r)
        soft = np.clip(1 - (d + g0.unit * 0.4) / (g0.unit * 1.4), 0, 1) ** 2
        cv.paint_alpha(soft * s["shadow_alpha"], s["shadow"])
    # A pressed tile sinks by a pixel and loses its shadow.
    g = g0.shifted(0, g0.unit) if pressed else g0
    d_tile = box(g, x0, y0, x1, y1, r)
    cov = cv.coverage(d_tile)[..., None]
    fill = vgrad(g, y0, y1, s["tile_top"], s["tile_bottom"])

    # The planet's limb rises across the lower part of every tile: the family mark.
    d_limb = circle(g, 78, 150, 88)
    limb = vgrad(g, 62, y1, s["limb_top"], s["limb_bottom"])
    lc = cv.coverage(d_limb)[..., None]
    fill = fill + (limb - fill) * lc
    # Thin lit air along the limb, brightest towards the upper left like the planet's light.
    air = np.clip(1 - np.abs(d_limb + 0.6) / 2.6, 0, 1) * np.clip((90 - g.x) / 70, 0.15, 1)
    fill = fill + (np.array(s["haze"], float) - fill) * (air * 0.55)[..., None]

    if pressed:
        fill = fill * 0.78
        # Inner shadow along the top edge: the tile reads as pushed in.
        inner = np.clip(1 - (g.y - y0) / 9.0, 0, 1) ** 1.5 * 0.45
        fill = fill * (1 - inner)[..., None]
    cv.rgb += (fill / 255 - cv.rgb) * cov

    # A one-pixel dark rim keeps the tile's outline clean on either background.
    ring = np.abs(d_tile + g0.unit * 0.5) - g0.unit * 0.5
    cv.paint(ring, s["rim"], s["rim_alpha"], g)
    if not pressed:
        # Glint along the top inner edge, fading out by the tile's middle.
        hi = np.abs(d_tile + g0.unit * 1.5) - g0.unit * 0.5
        fade = np.clip(1 - (g.y - y0) / ((y1 - y0) * 0.55), 0, 1)
        cv.paint_alpha(cv.coverage(hi, g) * fade * s["glint"], (255, 255, 255))
    return g


# ---------------------------------------------------------------- glyphs
# Each returns a list of (distance field, colour key, alpha); keys are looked up in the shade.

def glyph_config(g):
    w = g.width(4.2)
    out = []
    for y, knob in ((33, 62), (50, 38), (67, 54)):
        yc = g.centre(y, w)
        k = circle(g, knob, yc, 6.6)
        left = cut(box(g, 27, yc - w / 2, knob, yc + w / 2, w / 2), k, 2.4)
        right = cut(box(g, knob, yc - w / 2, 73, yc + w / 2, w / 2), k, 2.4)
        out += [(left, "ink", 1.0), (right, "ink", "dim"), (k, "accent", 1.0)]
    return out


def glyph_general(g):
    bx0, bx1 = g.edge(33), g.edge(67)
    top, bot = g.edge(47), g.edge(73)
    roof = polygon(g, [(50, 24), (77, 49), (23, 49)]) - 1.2
    chimney = box(g, g.edge(60), g.edge(27), g.edge(66), g.edge(42))
    body = box(g, bx0, top, bx1, bot, 1.0)
    house = min_all([roof, chimney, body])
    door = box(g, g.edge(45), g.edge(57), g.edge(55), bot + 1, 2.5)
    return [(cut(house, door), "ink", 1.0), (door, "accent", 1.0)]


def glyph_position(g):
    w = g.width(4.0)
    x0, x1 = g.edge(22), g.edge(78)
    y0, y1 = g.edge(25), g.edge(64)
    frame = np.abs(box(g, x0 + w / 2, y0 + w / 2, x1 - w / 2, y1 - w / 2, 4)) - w / 2
    neck = box(g, g.edge(45), y1, g.edge(55), g.edge(71))
    base = box(g, g.edge(35), g.edge(70), g.edge(65), g.edge(75), 1.5)
    cx, cy = 50, (y0 + y1) / 2
    cw = g.width(3.0)
    cx, cy = g.centre(cx, cw), g.centre(cy, cw)
    ring = np.abs(circle(g, cx, cy, 7.5)) - cw / 2
    # Ticks only outside the ring: at 40 px anything inside it clogs.
    hair = min_all([box(g, cx - 16, cy - cw / 2, cx - 7, cy + cw / 2), box(g, cx + 7, cy - cw / 2, cx + 16, cy + cw / 2),
                    box(g, cx - cw / 2, cy - 14, cx + cw / 2, cy - 7), box(g, cx - cw / 2, cy + 7, cx + cw / 2, cy + 14)])
    dot = circle(g, cx, cy, 2.4)
    return [(min_all([frame, neck, base]), "ink", 1.0), (min_all([ring, hair, dot]), "accent", 1.0)]


def glyph_font(g):
    # A bold letter over a coloured rule, as on a font-colour button.
    top, base = g.edge(22), g.edge(66)
    left = polygon(g, [(42.5, top), (53.0, top), (36.5, base), (25.0, base)])
    right = polygon(g, [(47.0, top), (57.5, top), (75.0, base), (63.5, base)])
    hull = polygon(g, [(42.5, top), (57.5, top), (75.0, base), (25.0, base)])
    bw = g.width(5.5)
    by = g.centre(52.5, bw)
    bar = np.maximum(box(g, 20, by - bw / 2, 80, by + bw / 2), hull)
    rw = g.width(5.0)
    ry = g.centre(74.5, rw)
    rule = box(g, 25.0, ry - rw / 2, 75.0, ry + rw / 2, rw / 3)
    return [(min_all([left, right, bar]), "ink", 1.0), (rule, "accent", 1.0)]


def glyph_development(g):
    w = 6.4
    lt = polyline(g, [(37, 33), (23, 50), (37, 67)], w)
    gt = polyline(g, [(63, 33), (77, 50), (63, 67)], w)
    slash = segment(g, 56, 28, 44, 72) - 2.9
    return [(min_all([lt, gt]), "ink", 1.0), (slash, "accent", 1.0)]


def glyph_sounds(g):
    body = box(g, g.edge(24), g.edge(41), g.edge(36), g.edge(59), 1.5)
    cone = polygon(g, [(33, 41), (49, 27), (49, 73), (33, 59)]) - 1.0
    w1 = arc(g, 50, 50, 11.5, -42, 42, 4.6)
    w2 = arc(g, 50, 50, 21.5, -46, 46, 4.6)
    return [(min_all([body, cone]), "ink", 1.0), (min_all([w1, w2]), "accent", 1.0)]


def glyph_windows(g):
    w = g.width(3.6)
    x0, x1 = g.edge(23), g.edge(77)
    y0, y1 = g.edge(27), g.edge(73)
    bar = g.edge(41)
    frame = np.abs(box(g, x0 + w / 2, y0 + w / 2, x1 - w / 2, y1 - w / 2, 4)) - w / 2
    title = np.maximum(box(g, x0, y0, x1, y1, 4), g.y - bar)
    # Three buttons cut out of the title bar; the close button carries the accent.
    buttons = [circle(g, x1 - 9 - i * 8.5, (y0 + bar) / 2, 2.8) for i in range(3)]
    lw = g.width(3.0)
    lines = min_all([box(g, x0 + 8, g.centre(y, lw) - lw / 2, x0 + 8 + ln, g.centre(y, lw) + lw / 2, lw / 2)
                     for y, ln in ((52, 30), (61, 20))])
    return [(cut(min_all([frame, title]), min_all(buttons[1:])), "ink", 1.0), (buttons[0], "accent", 1.0),
            (lines, "ink", "dim")]


def glyph_about(g):
    w = g.width(4.2)
    ring = np.abs(circle(g, 50, 50, 23.5 - w / 2)) - w / 2
    sw = g.width(7.0)
    sx = g.centre(50, sw)
    stem = box(g, sx - sw / 2, g.edge(45), sx + sw / 2, g.edge(65), 1.0)
    dot = circle(g, sx, 36.5, 4.2)
    return [(ring, "ink", 1.0), (stem, "ink", 1.0), (dot, "accent", 1.0)]


GLYPHS = {
    "config": glyph_config, "general": glyph_general, "position": glyph_position, "font": glyph_font,
    "development": glyph_development, "sounds": glyph_sounds, "windows": glyph_windows, "about": glyph_about,
}


# ---------------------------------------------------------------- output

def draw(stem, shade, px, pressed=False):
    s = SHADES[shade]
    cv = Canvas(px, s["bg"])
    g = draw_tile(cv, s, pressed)
    fade = 0.82 if pressed else 1.0
    for d, key, alpha in GLYPHS[stem](g):
        a = s["dim"] if alpha == "dim" else alpha
        cv.paint(d, s[key], a * fade, g)
    out = cv.image()
    out = np.round(out).astype(np.uint8)
    return out


def encode(name, rgb, bg):
    """The picture as JPEG bytes, refused unless its border decodes to exactly the window colour."""
    data, miss = jpegenc.encode(rgb, bg, ring=BORDER)
    back = np.asarray(Image.open(io.BytesIO(data)).convert("RGB"))
    ring = np.ones(back.shape[:2], bool)
    ring[BORDER:-BORDER, BORDER:-BORDER] = False
    if miss > jpegenc.TOLERANCE or (back[ring] != bg).any():
        sys.exit(f"{name}: the border does not decode to the window colour (off by {miss:.2f} before rounding)")
    return data


def jobs():
    for shade in SHADES:
        for stem in STEMS:
            for tag, px in SIZES:
                yield f"{stem}-icon-{shade}-{tag}.jpg", stem, shade, px, False
            for tag, px in SIZES:
                if tag in PRESSED:
                    yield f"{stem}-icon-{shade}-{tag}-clicked.jpg", stem, shade, px, True


def contact_sheet(pictures, path):
    """Every picture at 1:1, then the same at 4x (nearest, so pixels show), one row per shade and size."""
    rows = {}
    for name, img in pictures:
        stem, _, shade, rest = name[:-4].split("-", 3)
        rows.setdefault((shade, rest), []).append(img)
    largest = max(px for _, px in SIZES)
    cell = largest + 8
    big = largest * 4 + 12
    width = max(8 * cell, 8 * big) + 16
    height = len(rows) * cell + len(rows) * big + 32
    sheet = Image.new("RGB", (width, height), (128, 128, 128))
    y = 8
    for key in rows:
        for i, img in enumerate(rows[key]):
            sheet.paste(img, (8 + i * cell, y))
        y += cell
    y += 16
    for key in rows:
        for i, img in enumerate(rows[key]):
            sheet.paste(img.resize((img.width * 4, img.height * 4), Image.NEAREST), (8 + i * big, y))
        y += big
    sheet.save(path)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--sheet", help="also write a contact sheet PNG here")
    ap.add_argument("--out", default="resources/images")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    pictures = []
    for name, stem, shade, px, pressed in jobs():
        data = encode(name, draw(stem, shade, px, pressed), SHADES[shade]["bg"])
        with open(os.path.join(args.out, name), "wb") as f:
            f.write(data)
        pictures.append((name, Image.open(io.BytesIO(data)).convert("RGB")))
    if args.sheet:
        contact_sheet(pictures, args.sheet)


if __name__ == "__main__":
    main()
