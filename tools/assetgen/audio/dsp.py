"""Small sample-by-sample toolkit for the game's generated sounds (plain Python, no numpy).

Signals are lists of floats in -1..1 at RATE samples per second. Every random choice goes
through a seeded random.Random, so a rerun writes the same clips.
"""
import math
import random
import struct
import wave

RATE = 44100
TAU = 2.0 * math.pi


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def mix_into(dst, src, at=0.0, gain=1.0, wrap=False):
    """Adds src into dst starting at `at` seconds. With wrap, samples past the end continue
    at the start (used for loops); otherwise dst grows as needed."""
    start = int(round(at * RATE))
    n = len(dst)
    if wrap:
        for i, v in enumerate(src):
            dst[(start + i) % n] += v * gain
        return dst
    need = start + len(src)
    if need > n:
        dst.extend([0.0] * (need - n))
    for i, v in enumerate(src):
        dst[start + i] += v * gain
    return dst


def envelope(n, attack, decay_tau, release=0.01, hold=None):
    """Attack ramp, exponential decay with time constant decay_tau, and a linear release over
    the last `release` seconds so every note ends exactly at zero."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i in range(n):
        t = i / RATE
        if i < a:
            g = i / a
        else:
            g = math.exp(-(t - attack) / decay_tau) if decay_tau > 0 else 1.0
        if i >= n - r:
            g *= (n - i) / r
        out.append(g)
    return out


def fade(sig, fade_in=0.002, fade_out=0.01):
    n = len(sig)
    a = min(n, max(1, int(fade_in * RATE)))
    r = min(n, max(1, int(fade_out * RATE)))
    for i in range(a):
        sig[i] *= i / a
    for i in range(r):
        sig[n - 1 - i] *= i / r
    return sig


class Biquad:
    """RBJ cookbook biquad: 'low', 'high', 'band' (constant peak gain)."""

    def __init__(self, kind, freq, q=0.707):
        w = TAU * freq / RATE
        cw, sw = math.cos(w), math.sin(w)
        alpha = sw / (2.0 * q)
        if kind == "low":
            b = [(1 - cw) / 2, 1 - cw, (1 - cw) / 2]
        elif kind == "high":
            b = [(1 + cw) / 2, -(1 + cw), (1 + cw) / 2]
        elif kind == "band":
            b = [alpha, 0.0, -alpha]
        else:
            raise ValueError(kind)
        a0 = 1 + alpha
        self.b = [x / a0 for x in b]
        self.a = [-2 * cw / a0, (1 - alpha) / a0]
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0

    def run(self, sig):
        b0, b1, b2 = self.b
        a1, a2 = self.a
        x1, x2, y1, y2 = self.x1, self.x2, self.y1, self.y2
        out = []
        for x in sig:
            y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, x, y1, y
            out.append(y)
        self.x1, self.x2, self.y1, self.y2 = x1, x2, y1, y2
        return out


def filt(sig, kind, freq, q=0.707):
    return Biquad(kind, freq, q).run(sig)


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(round(seconds * RATE)))]


def sine_partials(freq, seconds, partials, env, phase=0.0):
    """Sum of sine partials [(ratio, amp, decay_tau or None)], shaped by env (a list)."""
    n = len(env)
    out = [0.0] * n
    for ratio, amp, tau in partials:
        f = freq * ratio
        if f >= RATE / 2.2:
            continue
        step = TAU * f / RATE
        ph = phase
        for i in range(n):
            g = amp if tau is None else amp * math.exp(-i / (tau * RATE))
            out[i] += g * math.sin(ph)
            ph += step
    return [v * e for v, e in zip(out, env)]


def bell(freq, seconds, decay=0.6, bright=1.0):
    """A soft struck-metal tone: a few inharmonic partials, the upper ones dying sooner."""
    env = envelope(int(seconds * RATE), 0.002, decay, release=0.02)
    parts = [(1.0, 1.0, None), (2.76, 0.35 * bright, decay * 0.35), (5.4, 0.18 * bright, decay * 0.2),
             (8.93, 0.08 * bright, decay * 0.12)]
    return sine_partials(freq, seconds, parts, env)


def fm_tone(freq, seconds, ratio, index, index_tau, env):
    out = []
    wc = TAU * freq / RATE
    wm = TAU * freq * ratio / RATE
    for i, e in enumerate(env):
        idx = index * math.exp(-i / (index_tau * RATE))
        out.append(e * math.sin(wc * i + idx * math.sin(wm * i)))
    return out


def peak(sig):
    return max((abs(v) for v in sig), default=0.0)


def normalise(sig, target_db=-3.0):
    p = peak(sig)
    if p == 0.0:
        return sig
    g = 10 ** (target_db / 20.0) / p
    return [v * g for v in sig]


def write_wav(path, channels):
    """Writes 16-bit PCM; `channels` is a list of equally long sample lists."""
    n = len(channels[0])
    assert all(len(c) == n for c in channels)
    frames = bytearray()
    pack = struct.Struct("<h").pack
    for i in range(n):
        for c in channels:
            v = max(-1.0, min(1.0, c[i]))
            frames += pack(int(round(v * 32767)))
    with wave.open(path, "wb") as w:
        w.setnchannels(len(channels))
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def rng_for(name):
    return random.Random(name)
