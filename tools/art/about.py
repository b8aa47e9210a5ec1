#!/usr/bin/env -S /usr/bin/python3
"""Draws the about panel, resources/images/about.png. Run from the repository root.

`--scale 2` draws the same panel from the same geometry at twice the pixels, about-2x.png, which the
program draws from on displays above 100 percent instead of stretching the 1x picture.
"""
import argparse
import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

sys.dont_write_bytecode = True  # keep the tools folder free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from planet import render  # noqa: E402

# Lengths below are in pixels of the 1x picture; S multiplies them for a larger one.
S = 1
W1, H1 = 350, 670
W, H = W1, H1
RADIUS = 22
# Stars behind letters read as stray punctuation, so they keep clear of the text.
# The first box is the header strip where the program writes its version line at run time.
HEADER = 24
TEXT_BOXES = [(0, 0, 350, HEADER + 6), (18, 48, 290, 145), (18, 380, 350, 625), (18, 625, 270, 664)]
FONTS = "/usr/share/fonts/truetype/dejavu/"


def font(name, size):
    return ImageFont.truetype(FONTS + name, size)


def background():
    y = np.linspace(0, 1, H)[:, None, None]
    top, bottom = np.array([22, 34, 68]), np.array([7, 10, 24])
    img = np.broadcast_to(top + (bottom - top) * y, (H, W, 3)).copy()
    # A faint bluish haze behind the planet, so it does not float in a flat void.
    yy, xx = np.mgrid[0:H, 0:W]
    d = np.hypot(xx - W * 0.55, yy - 300 * S) / (210.0 * S)
    img += np.exp(-d * d)[..., None] * np.array([18, 26, 48])
    return Image.fromarray(np.clip(img, 0, 255).astype(np.uint8), "RGB")


def stars(draw, rng, count):
    placed = 0
    while placed < count:
        x, y = rng.uniform(8, W1 - 8), rng.uniform(8, H1 - 8)
        if any(x0 <= x <= x1 and y0 <= y <= y1 for x0, y0, x1, y1 in TEXT_BOXES):
            continue
        r = rng.choice([0.6, 0.8, 1.1, 1.5], p=[0.45, 0.3, 0.17, 0.08])
        v = int(rng.uniform(120, 235))
        x, y, r = x * S, y * S, r * S
        draw.ellipse((x - r, y - r, x + r, y + r), fill=(v, v, min(255, v + 20)))
        placed += 1


def rounded_mask(scale=4):
    # Drawn large and shrunk so the corners come out smooth.
    m = Image.new("L", (W * scale, H * scale), 0)
    # Square top corners: the version line starts right at the top-left of the panel.
    d = ImageDraw.Draw(m)
    d.rounded_rectangle((0, 0, W * scale - 1, H * scale - 1), RADIUS * S * scale, fill=255)
    d.rectangle((0, 0, W * scale - 1, H * scale // 2), fill=255)
    return m.resize((W, H), Image.LANCZOS)


def main():
    global S, W, H
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--scale", type=int, default=1)
    S = ap.parse_args().scale
    W, H = W1 * S, H1 * S
    rng = np.random.default_rng(350670)
    img = background()
    draw = ImageDraw.Draw(img)
    stars(draw, rng, 40)
    draw.rectangle((0, 0, W, HEADER * S), fill=(30, 44, 84))
    draw.line((0, HEADER * S, W, HEADER * S), fill=(60, 80, 125), width=S)

    planet = render(210 * S)
    img.paste(planet, (W - (210 + 28) * S, 150 * S), planet)

    # Soft glow under the name lifts it off the dark panel.
    title_font = font("DejaVuSans-Bold.ttf", 54 * S)
    glow = Image.new("L", (W, H), 0)
    ImageDraw.Draw(glow).text((24 * S, 52 * S), "Orvelle", font=title_font, fill=150)
    glow = glow.filter(ImageFilter.GaussianBlur(7 * S))
    img.paste(Image.new("RGB", (W, H), (70, 120, 220)), (0, 0), glow)
    draw.text((24 * S, 52 * S), "Orvelle", font=title_font, fill=(236, 242, 255))
    draw.text((27 * S, 118 * S), "A desktop planet widget", font=font("DejaVuSans.ttf", 16 * S), fill=(170, 190, 225))

    y = 392
    draw.line((28 * S, y * S, W - 28 * S, y * S), fill=(60, 80, 125), width=S)
    body = font("DejaVuSans.ttf", 15 * S)
    bold = font("DejaVuSans-Bold.ttf", 15 * S)
    y += 22
    draw.text((28 * S, y * S), "Artwork, sounds and code", font=body, fill=(205, 215, 235))
    draw.text((28 * S, (y + 24) * S), "by the Orvelle developers", font=bold, fill=(236, 242, 255))

    y += 84
    draw.text((28 * S, y * S), "Tips", font=font("DejaVuSans-Bold.ttf", 13 * S), fill=(120, 165, 235))
    tips = ["Right-click the planet for the menu", "Ctrl + mouse wheel to resize", "Drag it anywhere on the desktop"]
    small = font("DejaVuSans.ttf", 14 * S)
    for i, tip in enumerate(tips):
        ty = y + 26 + i * 26
        draw.ellipse((30 * S, (ty + 6) * S, 35 * S, (ty + 11) * S), fill=(120, 165, 235))
        draw.text((44 * S, ty * S), tip, font=small, fill=(190, 202, 228))

    draw.text((28 * S, H - 40 * S), "Made with care, for your desktop.",
              font=font("DejaVuSans-Oblique.ttf", 12 * S), fill=(110, 125, 160))

    # The border goes on last so nothing overlaps it.
    border = Image.new("RGBA", (W * 4, H * 4), (0, 0, 0, 0))
    ImageDraw.Draw(border).rounded_rectangle((2 * S, 2 * S, W * 4 - 3 * S, H * 4 - 3 * S), (RADIUS * 4 - 2) * S,
                                             outline=(110, 140, 200, 150), width=5 * S)
    square = Image.new("RGBA", border.size, (0, 0, 0, 0))
    ImageDraw.Draw(square).rectangle((2 * S, 2 * S, W * 4 - 3 * S, H * 4 - 3 * S), outline=(110, 140, 200, 150),
                                     width=5 * S)
    border.paste(square.crop((0, 0, W * 4, H * 2)), (0, 0))
    img = img.convert("RGBA")
    img.alpha_composite(border.resize((W, H), Image.LANCZOS))

    out = np.array(img)
    out[..., 3] = np.array(rounded_mask())
    out[out[..., 3] == 0] = 0
    os.makedirs("resources/images", exist_ok=True)
    name = "about.png" if S == 1 else f"about-{S}x.png"
    Image.fromarray(out, "RGBA").save(os.path.join("resources/images", name), optimize=True)


if __name__ == "__main__":
    main()
