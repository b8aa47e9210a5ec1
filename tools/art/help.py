#!/usr/bin/env -S /usr/bin/python3
"""Draws the one-page help picture, resources/images/help.jpg. Run from the repository root.

`--scale 2` draws the same page from the same geometry at twice the pixels, help-2x.jpg, which the
program shows from on displays above 100 percent instead of stretching the 1x picture.
"""
import argparse
import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont

sys.dont_write_bytecode = True  # keep the tools folder free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from planet import render  # noqa: E402

# Every length below is in pixels of the 1x picture; S multiplies them for a larger one. It is read
# first, as the fonts below are made at its size.
_args = argparse.ArgumentParser(description=__doc__.splitlines()[0])
_args.add_argument("--scale", type=int, default=1)
S = _args.parse_args().scale
W, H = 681, 520
# Shapes are drawn this many times larger and shrunk, because PIL does not
# anti-alias circles and rounded boxes; text is drawn afterwards at full size
# where its own hinting keeps it sharp.
K = 3
FONTS = "/usr/share/fonts/truetype/dejavu/"
TEXT, MUTED, ACCENT, DARK = (232, 238, 250), (150, 166, 198), (112, 168, 244), (14, 22, 44)

NOTES = [
    "Floats on your desktop with a transparent background.",
    "Drag it anywhere; lock it in place from the menu.",
    "Ctrl + mouse wheel resizes it from 5% to 120%.",
    "Set its opacity, stacking level (below, normal, on top) and taskbar button in the preferences.",
    "Hide it for a chosen time.",
    "Separate positions for landscape and portrait screens on tablets.",
    "Double-click runs your own command; Shift + double-click opens your file.",
]


def font(name, size):
    """The face at S times the size; lines are measured with its 1x twin, so the page breaks and spaces
    its lines alike at every scale."""
    f = ImageFont.truetype(FONTS + name, size * S)
    f.unit = f if S == 1 else ImageFont.truetype(FONTS + name, size)
    return f


BODY, BOLD, SMALL = font("DejaVuSans.ttf", 13), font("DejaVuSans-Bold.ttf", 13), font("DejaVuSans.ttf", 11)
LIST = font("DejaVuSans.ttf", 14)


def wrap(text, fnt, width):
    lines, line = [], ""
    for word in text.split():
        trial = (line + " " + word).strip()
        if line and fnt.unit.getlength(trial) > width:
            lines.append(line)
            trial = word
        line = trial
    return lines + [line]


class Page:
    """Shapes go straight onto the large canvas; text waits for the final size."""

    def __init__(self):
        y = np.linspace(0, 1, H * K * S)[:, None, None]
        top, bottom = np.array([20, 31, 62]), np.array([9, 13, 30])
        bg = np.broadcast_to(top + (bottom - top) * y, (H * K * S, W * K * S, 3))
        self.hi = Image.fromarray(bg.astype(np.uint8), "RGB")
        self.d = ImageDraw.Draw(self.hi)
        self.texts, self.pastes = [], []

    def rect(self, box, radius=0, fill=None, outline=None, width=1):
        self.d.rounded_rectangle([v * K * S for v in box], radius * K * S, fill=fill, outline=outline,
                                 width=width * K * S)

    def ellipse(self, box, fill=None, outline=None, width=1):
        self.d.ellipse([v * K * S for v in box], fill=fill, outline=outline, width=width * K * S)

    def line(self, pts, fill, width=1):
        self.d.line([v * K * S for v in pts], fill=fill, width=width * K * S)

    def text(self, xy, s, fnt=BODY, fill=TEXT, anchor="la"):
        self.texts.append((xy, s, fnt, fill, anchor))

    def finish(self):
        img = self.hi.resize((W * S, H * S), Image.LANCZOS)
        for im, (x, y) in self.pastes:
            img.paste(im, (x * S, y * S), im)
        d = ImageDraw.Draw(img)
        for (x, y), s, fnt, fill, anchor in self.texts:
            d.text((x * S, y * S), s, font=fnt, fill=fill, anchor=anchor)
        return img


def key(p, x, y, label):
    """A key cap; returns where the text after it may start."""
    w = BOLD.unit.getlength(label) + 12
    p.rect((x, y, x + w, y + 19), 4, fill=(40, 54, 92), outline=(96, 120, 170))
    p.text((x + w / 2, y + 10), label, BOLD, TEXT, "mm")
    return x + w + 6


def tab_icon(p, i, cx, cy):
    # One simple glyph per preferences tab; they only need to read as "icons".
    c = (200, 214, 240)
    if i == 0:
        p.ellipse((cx - 5, cy - 5, cx + 5, cy + 5), fill=(90, 150, 230))
    elif i == 1:
        p.line((cx - 6, cy, cx + 6, cy), c, 1)
        p.line((cx, cy - 6, cx, cy + 6), c, 1)
    elif i == 2:
        p.ellipse((cx - 5, cy - 5, cx + 2, cy + 2), outline=c)
        p.line((cx + 1, cy + 1, cx + 5, cy + 5), c, 2)
    elif i == 3:
        p.rect((cx - 5, cy - 5, cx + 5, cy + 5), outline=c)
        p.rect((cx - 5, cy - 5, cx, cy + 5), fill=c)
    elif i == 4:
        for k in range(3):
            p.rect((cx - 5 + k * 2, cy - 5 + k * 3, cx + 1 + k * 2, cy - 1 + k * 3), fill=c if k == 2 else None,
                   outline=c)
    elif i == 5:
        p.ellipse((cx - 6, cy - 6, cx + 6, cy + 6), outline=c)
        p.line((cx, cy, cx, cy - 4, cx, cy, cx + 3, cy), c, 1)
    elif i == 6:
        p.rect((cx - 3, cy - 6, cx + 3, cy + 6), 1, outline=c)
    else:
        p.rect((cx - 6, cy - 5, cx + 6, cy + 5), 1, outline=c)
        p.line((cx - 4, cy - 2, cx - 1, cy, cx - 4, cy + 2), c, 1)


def prefs_window(p, x0, y0, x1, y1):
    frame, panel, ink = (130, 150, 196), (30, 42, 74), (100, 120, 165)
    p.rect((x0, y0, x1, y1), 5, fill=panel, outline=frame)
    p.rect((x0, y0, x1, y0 + 18), 5, fill=(52, 70, 118))
    p.rect((x0, y0 + 12, x1, y0 + 18), 0, fill=(52, 70, 118))
    p.text((x0 + 8, y0 + 9), "Preferences", SMALL, TEXT, "lm")
    p.text((x1 - 9, y0 + 9), "x", SMALL, TEXT, "mm")
    tw = (x1 - x0 - 10) / 8
    for i in range(8):
        tx = x0 + 5 + i * tw
        sel = i == 0
        p.rect((tx + 1, y0 + 23, tx + tw - 1, y0 + 43), 3, fill=(62, 84, 140) if sel else (38, 52, 90),
               outline=ACCENT if sel else None)
        tab_icon(p, i, tx + tw / 2, y0 + 33)
    y = y0 + 51
    p.rect((x0 + 10, y, x0 + 20, y + 10), 2, outline=ink)
    p.line((x0 + 12, y + 5, x0 + 15, y + 8, x0 + 19, y + 1), ACCENT, 2)
    p.line((x0 + 28, y + 5, x0 + 120, y + 5), ink, 2)
    y += 18
    p.line((x0 + 10, y + 5, x0 + 50, y + 5), ink, 2)
    p.line((x0 + 62, y + 5, x1 - 12, y + 5), (70, 88, 130), 2)
    p.ellipse((x0 + 120, y, x0 + 130, y + 10), fill=ACCENT)
    y += 18
    p.line((x0 + 10, y + 5, x0 + 50, y + 5), ink, 2)
    p.rect((x0 + 62, y - 2, x1 - 12, y + 12), 3, outline=ink)
    p.line((x1 - 24, y + 2, x1 - 20, y + 7, x1 - 16, y + 2), ink, 1)
    p.rect((x1 - 104, y1 - 20, x1 - 62, y1 - 6), 3, outline=ink)
    p.rect((x1 - 56, y1 - 20, x1 - 12, y1 - 6), 3, fill=(62, 84, 140), outline=ACCENT)
    p.text((x1 - 34, y1 - 13), "OK", SMALL, TEXT, "mm")


def main():
    p = Page()
    p.text((22, 16), "Orvelle - one-page help", font("DejaVuSans-Bold.ttf", 22))
    p.text((W - 16, 22), "click anywhere to close", font("DejaVuSans-Oblique.ttf", 12), MUTED, "ra")
    p.line((16, 52, W - 16, 52), (52, 68, 110), 1)

    y = 64
    for n, note in enumerate(NOTES, 1):
        p.ellipse((22, y - 1, 40, y + 17), fill=ACCENT)
        p.text((31, y + 8), str(n), BOLD, DARK, "mm")
        for line in wrap(note, LIST, 370):
            p.text((50, y - 1), line, LIST)
            y += 18
        y += 8

    # Three sizes of the same planet say "it resizes" without words.
    for size, xy in ((112, (446, 58)), (56, (570, 86)), (28, (634, 100))):
        p.pastes.append((render(size * S), xy))
    p.text((552, 176), "Ctrl + wheel: 5% to 120%", SMALL, MUTED, "ma")

    prefs_window(p, 448, 194, 660, 322)
    p.text((554, 327), "the preferences window", SMALL, MUTED, "ma")

    p.rect((16, 348, W - 16, H - 10), 8, fill=(24, 36, 68), outline=(52, 68, 110))
    p.text((30, 357), "Using it", BOLD, ACCENT)
    rows = [
        (["Right-click"], "anywhere on the widget opens the menu and the preferences"),
        (["Ctrl", "mouse wheel"], "resizes the planet"),
        (["F5"], "refreshes and reloads it"),
    ]
    y = 379
    for keys, what in rows:
        x = 30
        for i, k in enumerate(keys):
            if i:
                p.text((x, y + 10), "+", BOLD, MUTED, "lm")
                x += 14
            x = key(p, x, y, k)
        p.text((x + 2, y + 2), what)
        y += 26

    note = ("On its own Orvelle does little but look nice: give it a job by setting a command "
            "for the double-click in the preferences.")
    p.rect((26, y + 2, W - 26, y + 44), 6, fill=(50, 44, 24), outline=(170, 140, 60))
    p.text((38, y + 8), "Tip", BOLD, (240, 200, 100))
    for i, line in enumerate(wrap(note, BODY, W - 120)):
        p.text((72, y + 8 + i * 17), line, BODY, (245, 232, 200))

    os.makedirs("resources/images", exist_ok=True)
    name = "help.jpg" if S == 1 else f"help-{S}x.jpg"
    p.finish().save(os.path.join("resources/images", name), quality=90, optimize=True)


if __name__ == "__main__":
    main()
