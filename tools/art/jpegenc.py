"""A small baseline JPEG writer that can promise the colour of a picture's border.

An ordinary encoder quantises each 8 x 8 block on its own, so a shape near the
border rings into the border pixels of its block: a tab picture on a flat
window colour then shows a faint mottled square around it. Here the blocks
that hold border pixels are solved for instead: integer coefficients are chosen
so that their border pixels decode to the exact background while the rest of
the block stays as close to the picture as the quantiser allows. The decoded
border values are held within a small distance of the target, so any accurate
decoder rounds them the same way, not just the one this was checked with.

Baseline sequential, 4:4:4, one scan, Huffman tables built for each file.
"""
import struct

import numpy as np

_ZIGZAG = sorted(((u, v) for u in range(8) for v in range(8)),
                 key=lambda p: (p[0] + p[1], p[0] if (p[0] + p[1]) % 2 else p[1]))
ZZ = np.array([u * 8 + v for u, v in _ZIGZAG])

# Orthonormal 8-point DCT basis; the JPEG transform is exactly this applied to rows and columns.
_k = np.arange(8)
_D = np.cos((2 * _k[None, :] + 1) * _k[:, None] * np.pi / 16) * np.where(_k[:, None] == 0, np.sqrt(1 / 8), np.sqrt(2 / 8))
# Column i of BASIS is coefficient i (row-major u*8+v) seen as a 64-pixel block.
BASIS = np.einsum("ux,vy->xyuv", _D, _D).reshape(64, 64)

# How close a decoded border value must come to the target for an accurate
# decoder to round it there: the float and the accurate integer transforms
# differ from the exact one by well under the rest of the half level. (A
# decoder set to its fast, inexact transform is off by several levels anyway.)
TOLERANCE = 0.3


# Every coefficient is kept to the unit. Coarser steps leave too coarse a
# lattice for this solver to land a border block's edge pixels on the background (tried: even
# a step of 2 misses by up to 2 levels), and a 40 px picture is small anyway.
STEPS = np.ones(64)


def rgb_to_ycc(rgb):
    r, g, b = (rgb[..., i].astype(float) for i in range(3))
    return np.stack([0.299 * r + 0.587 * g + 0.114 * b,
                     -0.168736 * r - 0.331264 * g + 0.5 * b + 128,
                     0.5 * r - 0.418688 * g - 0.081312 * b + 128], axis=-1)


def ycc_to_rgb(ycc):
    y, cb, cr = (ycc[..., i].astype(float) for i in range(3))
    out = np.stack([y + 1.402 * (cr - 128), y - 0.344136 * (cb - 128) - 0.714136 * (cr - 128), y + 1.772 * (cb - 128)], -1)
    return np.clip(np.round(out), 0, 255).astype(int)


def exact_ycc(colour):
    """Whole Y, Cb, Cr values that decode to exactly this RGB colour, nearest to the float conversion."""
    base = rgb_to_ycc(np.array(colour, float))
    best = None
    rng = range(-3, 4)
    for dy in rng:
        for db in rng:
            for dr in rng:
                cand = np.round(base) + (dy, db, dr)
                if (ycc_to_rgb(cand) == colour).all():
                    dist = np.abs(cand - base).sum()
                    if best is None or dist < best[0]:
                        best = (dist, cand)
    if best is None:
        raise ValueError(f"no YCbCr triple decodes to {colour}")
    return best[1]


def _solve_block(x, weight, q):
    """Integer coefficients for one block under per-pixel weights (border pixels weigh most).

    x: 64 target pixel values (level-shifted), weight: 64 weights, q: 64 quantiser steps.
    Rounding every coefficient at once throws the border off by several levels,
    so they are fixed one at a time, coarsest step first, and after each the
    coefficients still free are solved again to take up what the rounding
    moved. A walk of single steps then removes what is left where it can.
    """
    w = weight
    cols = BASIS * q[None, :]  # effect of one step of each coefficient on the pixels
    gram = cols.T @ (w[:, None] * cols)
    rhs = cols.T @ (w * x)
    c = np.zeros(64)
    free = np.ones(64, bool)
    order = sorted(range(64), key=lambda k: (-q[k], -k))
    for k in order:
        f = np.flatnonzero(free)
        fixed = ~free
        # Normal equations of the free part with the fixed part's effect moved to the right.
        a = np.linalg.solve(gram[np.ix_(f, f)] + 1e-9 * np.eye(len(f)), rhs[f] - gram[np.ix_(f, fixed)] @ c[fixed])
        c[k] = np.round(a[np.searchsorted(f, k)])
        free[k] = False
    h = np.diag(gram)
    for _ in range(500):
        g = gram @ c - rhs
        up, down = 2 * g + h, -2 * g + h  # change in error for one step up / down
        gain = np.minimum(up, down)
        k = int(np.argmin(gain))
        if gain[k] >= -1e-9:
            break
        c[k] += 1 if up[k] < down[k] else -1
    # Then win back the picture: steps that lower its error while the border stays in bounds.
    inner = weight <= 1.0
    edge = ~inner
    if edge.any():
        wi = np.where(inner, weight, 0.0)
        gi = cols.T @ (wi[:, None] * cols)
        ri = cols.T @ (wi * x)
        hi = np.diag(gi)
        ce = cols[edge]
        for _ in range(500):
            g = gi @ c - ri
            moves = np.concatenate([2 * g + hi, -2 * g + hi])
            miss = (ce @ c - x[edge])[:, None] + np.concatenate([ce, -ce], axis=1)
            moves[np.abs(miss).max(axis=0) > TOLERANCE] = np.inf
            k = int(np.argmin(moves))
            if moves[k] >= -1e-9:
                break
            c[k % 64] += 1 if k < 64 else -1
    return c.astype(int)


def coefficients(rgb, bg, ring):
    """Quantised coefficients, shape (3, by, bx, 64) in natural order, and the worst border miss."""
    h, w, _ = rgb.shape
    ph, pw = -(-h // 8) * 8, -(-w // 8) * 8
    ycc = np.empty((ph, pw, 3))
    ycc[:h, :w] = rgb_to_ycc(rgb)
    ycc[h:, :w] = ycc[h - 1:h, :w]  # padding copies the last row and column, as decoders crop it anyway
    ycc[:, w:] = ycc[:, w - 1:w]
    role = np.ones((ph, pw))  # 1 picture, 0 padding, 2 border
    role[h:, :] = role[:, w:] = 0
    border = np.zeros((ph, pw), bool)
    border[:h, :w] = True
    border[ring:h - ring, ring:w - ring] = False
    role[border] = 2
    target = exact_ycc(bg)
    out = np.zeros((3, ph // 8, pw // 8, 64), int)
    worst = 0.0
    for ch in range(3):
        q = STEPS
        plane = ycc[..., ch] - 128
        plane = np.where(role == 2, target[ch] - 128, plane)
        for by in range(ph // 8):
            for bx in range(pw // 8):
                blk = plane[by * 8:by * 8 + 8, bx * 8:bx * 8 + 8].reshape(64)
                rl = role[by * 8:by * 8 + 8, bx * 8:bx * 8 + 8].reshape(64)
                if (rl == 2).any():
                    weight = np.select([rl == 2, rl == 1], [1e4, 1.0], 1e-3)
                    c = _solve_block(blk, weight, q)
                    miss = np.abs(BASIS @ (c * q) - blk)[rl == 2].max()
                    worst = max(worst, miss)
                else:
                    c = np.round(BASIS.T @ blk / q).astype(int)
                out[ch, by, bx] = c
    return out, worst


# ---------------------------------------------------------------- entropy coding

def _category(v):
    return int(abs(v)).bit_length()


def _bits(v, n):
    return v if v >= 0 else v + (1 << n) - 1


def _symbols(coef):
    """Per block and component: the DC difference and the AC run/size symbols with their extra bits."""
    comps, nby, nbx, _ = coef.shape
    stream = []  # (table, "dc" or "ac", symbol, extra bits, their count)
    prev = [0, 0, 0]
    for by in range(nby):
        for bx in range(nbx):
            for ch in range(comps):
                t = 0 if ch == 0 else 1
                zz = coef[ch, by, bx][ZZ]
                diff = int(zz[0]) - prev[ch]
                prev[ch] = int(zz[0])
                n = _category(diff)
                stream.append((t, "dc", n, _bits(diff, n), n))
                run = 0
                last = max([i for i in range(1, 64) if zz[i]] or [0])
                for i in range(1, last + 1):
                    v = int(zz[i])
                    if v == 0:
                        run += 1
                        continue
                    while run > 15:
                        stream.append((t, "ac", 0xF0, 0, 0))
                        run -= 16
                    n = _category(v)
                    stream.append((t, "ac", (run << 4) | n, _bits(v, n), n))
                    run = 0
                if last < 63:
                    stream.append((t, "ac", 0x00, 0, 0))
    return stream


def _code_lengths(freq):
    """Huffman code lengths of at most 16 bits for the symbols that occur (the standard's method)."""
    syms = sorted(s for s in freq if freq[s])
    if len(syms) == 1:
        return {syms[0]: 1}
    # A reserved dummy symbol keeps any real code from being all ones.
    nodes = [(freq[s], [s]) for s in syms] + [(0, [None])]
    length = {s: 0 for s in syms}
    length[None] = 0
    while len(nodes) > 1:
        nodes.sort(key=lambda n: (n[0], len(n[1]), str(n[1])))
        (f1, s1), (f2, s2) = nodes[0], nodes[1]
        for s in s1 + s2:
            length[s] += 1
        nodes = nodes[2:] + [(f1 + f2, s1 + s2)]
    counts = [0] * 33
    for s, n in length.items():
        counts[n] += 1
    for i in range(32, 16, -1):  # fold codes longer than 16 bits back, as the standard's Figure K.3
        while counts[i] > 0:
            j = i - 2
            while counts[j] == 0:
                j -= 1
            counts[i] -= 2
            counts[i - 1] += 1
            counts[j + 1] += 2
            counts[j] -= 1
    # Longest length loses the dummy.
    i = 16
    while counts[i] == 0:
        i -= 1
    counts[i] -= 1
    # Hand the lengths out again, most frequent symbols getting the shortest codes.
    order = sorted(syms, key=lambda s: (-freq[s], s))
    out, k = {}, 0
    for n in range(1, 17):
        for _ in range(counts[n]):
            out[order[k]] = n
            k += 1
    return out


def _table(lengths):
    """(DHT payload, symbol -> (code, length)) from code lengths, canonical order."""
    by_len = sorted(lengths.items(), key=lambda kv: (kv[1], kv[0]))
    counts = [0] * 16
    for _, n in by_len:
        counts[n - 1] += 1
    codes, code, prev = {}, 0, 1
    for s, n in by_len:
        code <<= n - prev
        prev = n
        codes[s] = (code, n)
        code += 1
    return bytes(counts) + bytes(s for s, _ in by_len), codes


class _BitWriter:
    def __init__(self):
        self.out, self.acc, self.n = bytearray(), 0, 0

    def put(self, value, n):
        self.acc = (self.acc << n) | (value & ((1 << n) - 1))
        self.n += n
        while self.n >= 8:
            self.n -= 8
            b = (self.acc >> self.n) & 0xFF
            self.out.append(b)
            if b == 0xFF:
                self.out.append(0)  # byte stuffing
        self.acc &= (1 << self.n) - 1

    def flush(self):
        if self.n:
            self.put((1 << (8 - self.n)) - 1, 8 - self.n)  # pad with ones
        return bytes(self.out)


def _segment(marker, payload):
    return struct.pack(">BBH", 0xFF, marker, len(payload) + 2) + payload


def encode(rgb, bg, ring=2):
    """JPEG bytes of an RGB uint8 array whose outer `ring` pixels decode to exactly `bg`.

    Returns (bytes, worst decoded border distance from the target before rounding).
    """
    h, w, _ = rgb.shape
    coef, worst = coefficients(rgb, bg, ring)
    stream = _symbols(coef)
    tabs = {}
    for t in (0, 1):
        for kind in ("dc", "ac"):
            freq = {}
            for tt, kk, sym, _, _ in stream:
                if tt == t and kk == kind:
                    freq[sym] = freq.get(sym, 0) + 1
            tabs[(t, kind)] = _table(_code_lengths(freq))

    bw = _BitWriter()
    for t, kind, sym, value, n in stream:
        code, length = tabs[(t, kind)][1][sym]
        bw.put(code, length)
        if n:
            bw.put(value, n)
    data = bw.flush()

    out = bytearray(b"\xFF\xD8")
    out += _segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    for i in (0, 1):
        out += _segment(0xDB, bytes([i]) + bytes(int(v) for v in STEPS[ZZ]))
    out += _segment(0xC0, struct.pack(">BHHB", 8, h, w, 3) + bytes([1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1]))
    for (t, kind), (payload, _) in sorted(tabs.items(), key=lambda kv: (kv[0][1] != "dc", kv[0][0])):
        out += _segment(0xC4, bytes([(0 if kind == "dc" else 0x10) | t]) + payload)
    out += _segment(0xDA, bytes([3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0]))
    out += data + b"\xFF\xD9"
    return bytes(out), worst
