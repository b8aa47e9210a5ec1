#!/usr/bin/env -S /usr/bin/python3
"""Renders the Orvelle planet at any size.

Run from the repository root: writes resources/images/orvelle.png and
resources/planet.ico. The other art scripts import render() for their
small planets, so every picture shows the same world.
"""
import os

import numpy as np
from PIL import Image

SEED = 1977
# Enough octaves for crisp coasts at 800 px; kept fixed so every size shows the same world.
OCTAVES = 8
# Sphere diameter as a share of the square; the rest is room for the glow.
DISC = 0.90
# Light from the upper left and a little in front, so most of the face is lit.
LIGHT = np.array([-0.55, 0.52, 0.66])
LIGHT /= np.linalg.norm(LIGHT)


def _lattice(seed, octaves, n=256):
    rng = np.random.default_rng(seed)
    perm, vals = rng.permutation(n), rng.random(n)
    # A random turn per octave hides the cube grid value noise otherwise shows.
    return perm, vals, [np.linalg.qr(rng.normal(size=(3, 3)))[0] for _ in range(octaves)]


def value_noise(p, seed, octaves, gain=0.5):
    """Fractal 3D value noise sampled on the sphere's surface points.

    Sampling in 3D rather than on a latitude/longitude map avoids the seam
    and the pinched poles a flat texture wrapped round a ball would have.
    """
    perm, vals, turns = _lattice(seed, octaves)
    total, amp, norm = np.zeros(p.shape[0]), 1.0, 0.0
    for o in range(octaves):
        q = (p @ turns[o]) * (2.0 ** o) + o * 17.3
        i = np.floor(q).astype(np.int64)
        f = q - i
        f = f * f * (3 - 2 * f)
        acc = 0.0
        for dx in (0, 1):
            for dy in (0, 1):
                for dz in (0, 1):
                    h = perm[(perm[(perm[(i[:, 0] + dx) & 255] + i[:, 1] + dy) & 255] + i[:, 2] + dz) & 255]
                    w = (f[:, 0] if dx else 1 - f[:, 0]) * (f[:, 1] if dy else 1 - f[:, 1]) * (f[:, 2] if dz else 1 - f[:, 2])
                    acc = acc + w * vals[h]
        total += amp * acc
        norm += amp
        amp *= gain
    return total / norm


def _smooth(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0, 1)
    return t * t * (3 - 2 * t)


def _mix(a, b, t):
    return a + (np.asarray(b, float) - a) * t[:, None]


def _surface(p, octaves):
    """Albedo of the world: oceans, continents, ice caps, then clouds on top."""
    height = value_noise(p * 1.9, SEED, octaves)
    # A second, gentler field warps the coastlines so they are less blobby.
    warp = value_noise(p * 3.1 + 5.0, SEED + 1, max(2, octaves - 2))
    height = height + 0.18 * (warp - 0.5)
    sea = 0.53
    land = _smooth(sea - 0.004, sea + 0.004, height)

    depth = _smooth(0.30, sea, height)
    water = _mix(np.tile([0.02, 0.09, 0.26], (len(p), 1)), [0.06, 0.32, 0.55], depth)
    water = _mix(water, [0.18, 0.55, 0.62], _smooth(sea - 0.025, sea, height))  # shallow shelves

    moist = value_noise(p * 2.3 + 11.0, SEED + 2, max(2, octaves - 1))
    rel = _smooth(sea, 0.75, height)
    ground = _mix(np.tile([0.13, 0.36, 0.10], (len(p), 1)), [0.74, 0.60, 0.34], _smooth(0.42, 0.62, 1 - moist))
    ground = _mix(ground, [0.36, 0.30, 0.20], _smooth(0.45, 0.9, rel))  # highlands
    col = _mix(water, ground, land)

    lat = np.abs(p[:, 1])
    ice = _smooth(0.80, 0.84, lat + 0.12 * (warp - 0.5) + 0.05 * land)
    col = _mix(col, [0.90, 0.94, 0.97], ice)

    # Fine texture keeps wide plains and seas from looking like flat paint.
    grain = value_noise(p * 9.0 + 3.0, SEED + 4, max(2, octaves - 2))
    col = col * (0.82 + 0.36 * grain)[:, None]

    # Clouds are warped noise so they streak and curl instead of forming blobs,
    # and gather in bands like real weather belts.
    wp = p + 0.35 * np.stack([value_noise(p * 2.0 + k, SEED + 5 + k, 3) - 0.5 for k in range(3)], axis=1)
    cl = value_noise(wp * np.array([4.2, 7.0, 4.2]) + 40.0, SEED + 3, octaves + 1, gain=0.55)
    band = 0.5 + 0.5 * np.sin(p[:, 1] * 9.0 + 3.0 * cl)
    cover = _smooth(0.50, 0.68, cl + 0.10 * band - 0.06) * 0.9
    return _mix(col, [0.97, 0.98, 1.0], cover), land * (1 - cover) + ice


def _render_raw(size):
    c = (size - 1) / 2.0
    radius = DISC * size / 2.0
    yy, xx = np.mgrid[0:size, 0:size].astype(float)
    x, y = (xx - c) / radius, (c - yy) / radius
    r = np.hypot(x, y)

    # Coverage of the disc edge in pixels gives an anti-aliased rim for free.
    cover = np.clip((1.0 - r) * radius + 0.5, 0, 1)
    inside = cover > 0
    rc = np.minimum(r[inside], 0.9999)
    sx, sy = x[inside] * rc / np.maximum(r[inside], 1e-9), y[inside] * rc / np.maximum(r[inside], 1e-9)
    n = np.stack([sx, sy, np.sqrt(1 - rc * rc)], axis=1)

    # Tilt and turn the globe so the continents are not squared to the frame.
    a, b = np.radians(23.0), np.radians(-35.0)
    rx = np.array([[1, 0, 0], [0, np.cos(a), -np.sin(a)], [0, np.sin(a), np.cos(a)]])
    ry = np.array([[np.cos(b), 0, np.sin(b)], [0, 1, 0], [-np.sin(b), 0, np.cos(b)]])
    rz = np.array([[np.cos(-0.3), -np.sin(-0.3), 0], [np.sin(-0.3), np.cos(-0.3), 0], [0, 0, 1]])
    albedo, dry = _surface(n @ (rz @ rx @ ry).T, OCTAVES)

    ndl = n @ LIGHT
    # Wrapped lighting: the terminator is a soft twilight band, not a cut.
    diffuse = _smooth(-0.22, 0.55, ndl) * (0.35 + 0.65 * np.clip(ndl, 0, 1))
    mu = n[:, 2]
    limb = 0.45 + 0.55 * np.sqrt(mu)
    halfv = LIGHT + np.array([0, 0, 1.0])
    halfv /= np.linalg.norm(halfv)
    # Only open water mirrors the sun; land, ice and cloud stay matte.
    glint = np.clip(n @ halfv, 0, 1) ** 60 * (1 - np.clip(dry, 0, 1)) * 0.55
    col = albedo * (diffuse * limb + 0.025)[:, None] + glint[:, None] * [1.0, 0.95, 0.85]

    # Thin air: blue haze grows towards the rim, only where the sun reaches.
    haze = (1 - mu) ** 2.2 * _smooth(-0.3, 0.4, ndl)
    col = _mix(col, [0.38, 0.62, 1.0], np.clip(haze * 0.85, 0, 1))

    rgb = np.zeros((size, size, 3))
    rgb[inside] = np.clip(col, 0, 1)
    a_s = cover

    # The glow outside the rim fades to nothing well before the square's edge.
    room = 0.5 * size / radius - 1.0
    t = np.clip((r - 1.0) / (room * 0.85), 0, 1)
    lit = _smooth(-0.7, 0.6, (x * LIGHT[0] + y * LIGHT[1]) / np.maximum(r, 1e-9))
    a_g = (1 - t) ** 2.4 * (0.25 + 0.6 * lit) * (r > 0.98)
    g_rgb = np.array([0.45, 0.70, 1.0])

    alpha = a_s + a_g * (1 - a_s)
    pre = rgb * a_s[..., None] + g_rgb * (a_g * (1 - a_s))[..., None]
    return pre, alpha


def render(size, supersample=None):
    """Return the planet as a size x size RGBA PIL image with straight alpha."""
    # Small planets are drawn big and averaged down: cheaper than exact filtering.
    k = supersample or max(1, int(np.ceil(400 / size)))
    pre, alpha = _render_raw(size * k)
    if k > 1:
        # Average premultiplied colour so the rim does not pick up dark fringes.
        pre = pre.reshape(size, k, size, k, 3).mean(axis=(1, 3))
        alpha = alpha.reshape(size, k, size, k).mean(axis=(1, 3))
    rgb = np.where(alpha[..., None] > 1e-6, pre / np.maximum(alpha[..., None], 1e-6), 0)
    out = np.dstack([rgb, alpha])
    img = np.round(np.clip(out, 0, 1) * 255).astype(np.uint8)
    img[img[..., 3] == 0] = 0  # clean fully transparent pixels so the PNG packs well
    return Image.fromarray(img, "RGBA")


def main():
    os.makedirs("resources/images", exist_ok=True)
    render(800, supersample=2).save("resources/images/orvelle.png", optimize=True)
    sizes = [16, 24, 32, 48, 256]
    # Render each icon size on its own so small ones keep their shape and rim.
    icons = [render(s) for s in sizes]
    icons[-1].save("resources/planet.ico", sizes=[(s, s) for s in sizes], append_images=icons[:-1])


if __name__ == "__main__":
    main()
