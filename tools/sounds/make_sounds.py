#!/usr/bin/python3
"""Generate Orvelle's interface sound cues.

Run from the repository root with the system Python (it needs numpy):
    /usr/bin/python3 tools/sounds/make_sounds.py
It writes resources/sounds/till.wav (two-note rising chime, help opens),
lock.wav (mechanical click-clack, lock/unlock) and ting.wav (single bright
bell, a function is switched on / help closes). Every file is a plain
RIFF/WAVE, PCM 16-bit mono 22050 Hz, so PlaySound plays it on any Windows
version including XP. The output is fully deterministic: the only noise
source is a fixed-seed generator and nothing depends on time or locale, so
running the script twice gives byte-identical files. An optional argument
names a different output directory.
"""

import os
import sys
import wave

import numpy as np

RATE = 22050
PEAK = 0.70          # peak level after normalising (about -3 dBFS)
FADE_IN = 0.003      # seconds; removes the step at the very first sample
FADE_OUT = 0.030     # seconds; makes the tail end in silence, no click


def timeline(seconds):
    return np.arange(int(round(seconds * RATE))) / RATE


def bell_partial_mix(freq, t, partials, decay):
    """Sum of decaying sine partials: (ratio, level, decay multiplier)."""
    out = np.zeros_like(t)
    for ratio, level, dmul in partials:
        f = freq * ratio
        if f >= RATE / 2 * 0.95:       # keep clear of the Nyquist limit
            continue
        out += level * np.sin(2 * np.pi * f * t) * np.exp(-t * decay * dmul)
    return out


def soft_attack(t, seconds):
    """Raised-cosine attack so a struck note does not start with a step."""
    env = np.ones_like(t)
    n = min(len(t), int(round(seconds * RATE)))
    if n > 1:
        env[:n] = 0.5 - 0.5 * np.cos(np.pi * np.arange(n) / n)
    return env


def finish(signal):
    """Normalise, apply the edge fades and convert to 16-bit integers."""
    signal = signal - np.mean(signal)          # no DC offset
    peak = np.max(np.abs(signal))
    if peak > 0:
        signal = signal * (PEAK / peak)
    n_in = int(round(FADE_IN * RATE))
    n_out = int(round(FADE_OUT * RATE))
    signal[:n_in] *= np.linspace(0.0, 1.0, n_in, endpoint=False)
    fade = 0.5 + 0.5 * np.cos(np.pi * np.arange(1, n_out + 1) / n_out)
    signal[-n_out:] *= fade                    # last sample is exactly 0
    return np.round(signal * 32767).astype('<i2')


def make_till():
    """Soft two-note rising chime: G5 then C6, the second overlapping."""
    t = timeline(0.42)
    partials = [(1.0, 1.00, 1.0), (2.0, 0.22, 1.8), (3.0, 0.06, 2.6),
                (4.07, 0.04, 3.2)]
    out = np.zeros_like(t)
    for start, freq, level in ((0.000, 783.99, 0.80), (0.115, 1046.50, 1.00)):
        n0 = int(round(start * RATE))
        tt = t[: len(t) - n0]
        note = bell_partial_mix(freq, tt, partials, decay=9.0)
        note *= soft_attack(tt, 0.006) * level
        out[n0:] += note
    return out


def resonator(noise, freq, decay_s):
    """Two-pole resonant filter: a short ringing 'body' driven by noise."""
    r = np.exp(-1.0 / (decay_s * RATE))
    w = 2 * np.pi * freq / RATE
    a1, a2 = 2 * r * np.cos(w), -r * r
    y = np.zeros_like(noise)
    y1 = y2 = 0.0
    for i, x in enumerate(noise):
        y0 = x + a1 * y1 + a2 * y2
        y[i] = y0
        y2, y1 = y1, y0
    return y * (1 - r)


def make_lock():
    """Short mechanical click followed by a lower, heavier clack."""
    rng = np.random.RandomState(20110)        # fixed seed: deterministic
    t = timeline(0.16)
    out = np.zeros_like(t)

    def hit(start, length, bodies, level):
        n0 = int(round(start * RATE))
        n = int(round(length * RATE))
        burst = rng.uniform(-1.0, 1.0, n) * np.exp(-np.arange(n) / (0.0012 * RATE))
        drive = np.zeros(len(t) - n0)
        drive[:n] = burst
        sound = np.zeros_like(drive)
        for freq, decay_s, gain in bodies:
            sound += gain * resonator(drive, freq, decay_s)
        sound += 0.03 * drive                  # a touch of raw transient
        out[n0:] += level * sound / np.max(np.abs(sound))

    # the latch: small, bright and very short
    hit(0.004, 0.004, [(3400.0, 0.004, 1.0), (5200.0, 0.0025, 0.6)], 0.65)
    # the bolt seating: lower and a little longer
    hit(0.058, 0.006, [(1150.0, 0.012, 1.0), (1900.0, 0.008, 0.7),
                       (420.0, 0.018, 0.5)], 1.00)
    return out


def make_ting():
    """A single bright bell strike around C7 with bell-like overtones."""
    t = timeline(0.36)
    partials = [(1.0, 1.00, 1.0), (2.0, 0.35, 1.6), (2.76, 0.30, 2.2),
                (5.40, 0.12, 3.5), (8.93, 0.05, 5.0)]
    out = bell_partial_mix(2093.0, t, partials, decay=11.0)
    # slight shimmer: a detuned copy of the fundamental beats gently
    out += 0.25 * np.sin(2 * np.pi * 2096.5 * t) * np.exp(-t * 13.0)
    return out * soft_attack(t, 0.002)


def write_wav(path, samples):
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(samples.tobytes())


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.join(here, '..', '..', 'resources', 'sounds')
    out_dir = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else default_out)
    os.makedirs(out_dir, exist_ok=True)
    for name, maker in (('till', make_till), ('lock', make_lock),
                        ('ting', make_ting)):
        samples = finish(maker())
        path = os.path.join(out_dir, name + '.wav')
        write_wav(path, samples)
        print('%-9s %.3f s  %6d bytes' % (name + '.wav', len(samples) / RATE,
                                          os.path.getsize(path)))


if __name__ == '__main__':
    main()
