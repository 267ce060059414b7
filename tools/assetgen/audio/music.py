#!/usr/bin/env python3
"""Composes "roulette_bgm": a calm lounge loop (electric piano, walking bass, vibraphone,
brushes) of 12 bars at 96 beats per minute, exactly 30 s.

The loop must not click when it restarts. Every note is written into a circular buffer, so a
tail that rings past the end continues at the start, and the loop length is a whole number
of bars. make_audio.sh adds the room (reverb) over three copies and keeps the middle one, so
the reverb tail wraps as well. Usage: music.py <out.wav>
"""
import math
import sys

from dsp import (RATE, TAU, envelope, fade, filt, fm_tone, midi_hz, mix_into, noise, rng_for,
                 sine_partials, write_wav)

BPM = 96
BEAT = 60.0 / BPM
BARS = 12
LENGTH = BARS * 4 * BEAT  # 30 s
SWING = 2.0 / 3.0  # the off-beat eighth lands two thirds through the beat

# (bass root, chord quality, electric-piano voicing) per bar, in F major:
# Fmaj7 Dm7 Gm7 C7 | Am7 D7 Gm7 C7 | Fmaj7 Bbmaj7 Gm7 C7, and back to the top.
CHORDS = [
    (41, "maj", [57, 60, 64, 67]),
    (38, "min", [53, 57, 60, 64]),
    (43, "min", [58, 62, 65, 69]),
    (36, "dom", [58, 62, 64, 69]),
    (45, "min", [55, 60, 64, 67]),
    (38, "dom", [60, 66, 69, 71]),
    (43, "min", [58, 62, 65, 69]),
    (36, "dom", [58, 62, 64, 69]),
    (41, "maj", [57, 60, 64, 67]),
    (46, "maj", [57, 60, 62, 65]),
    (43, "min", [58, 62, 65, 69]),
    (36, "dom", [58, 62, 64, 69]),
]

# Vibraphone tune: (note, beat, length in beats); x.5 beats are swung.
MELODY = [
    (69, 1, 0.5), (72, 1.5, 0.5), (76, 2, 1.5),
    (74, 4, 1), (72, 5, 0.5), (69, 5.5, 1.5),
    (70, 9, 0.5), (74, 9.5, 0.5), (77, 10, 1.5),
    (76, 12, 1), (74, 13, 0.5), (70, 13.5, 1.5),
    (72, 16, 0.5), (76, 16.5, 0.5), (79, 17, 2),
    (78, 20, 1), (76, 21, 0.5), (72, 21.5, 1.5),
    (74, 24, 1.5), (77, 25.5, 0.5), (81, 26, 1), (79, 27, 1),
    (76, 28, 2), (72, 31, 0.5), (74, 31.5, 0.5),
    (76, 32, 1.5), (72, 33.5, 0.5), (69, 34, 2),
    (74, 36, 1), (77, 37, 1), (81, 38, 2),
    (79, 40, 1), (77, 41, 0.5), (74, 41.5, 1.5), (70, 43, 1),
    (72, 44, 1.5), (70, 45.5, 0.5), (67, 46, 2),
]


def at(beat):
    whole = math.floor(beat)
    frac = beat - whole
    if abs(frac - 0.5) < 1e-9:
        frac = SWING
    return (whole + frac) * BEAT


def e_piano(note, seconds, velocity):
    n = int(seconds * RATE)
    env = envelope(n, 0.004, 1.1, release=0.12)
    body = fm_tone(midi_hz(note), seconds, 1.0, 1.4 * velocity, 0.35, env)
    tine = fm_tone(midi_hz(note), seconds, 14.0, 0.6 * velocity, 0.05,
                   envelope(n, 0.001, 0.08, release=0.05))
    return [(b + 0.12 * t) * velocity for b, t in zip(body, tine)]


def bass(note, seconds, velocity):
    n = int(seconds * RATE)
    env = envelope(n, 0.006, 0.45, release=0.06)
    tone = sine_partials(midi_hz(note), seconds, [(1.0, 1.0, None), (2.0, 0.35, 0.15),
                                                  (3.0, 0.12, 0.08)], env)
    return [v * velocity for v in tone]


def vibes(note, seconds, velocity):
    ring = seconds + 0.9  # the bar rings on after the mallet lifts
    n = int(ring * RATE)
    env = envelope(n, 0.002, 1.4, release=0.5)
    tone = sine_partials(midi_hz(note), ring, [(1.0, 1.0, None), (4.0, 0.12, 0.12),
                                               (10.0, 0.02, 0.04)], env)
    # The vibraphone's motor: a gentle 5 Hz tremolo.
    return [v * velocity * (0.85 + 0.15 * math.sin(TAU * 5.0 * i / RATE))
            for i, v in enumerate(tone)]


def brush(rng, seconds, tone, gain):
    n = int(seconds * RATE)
    env = envelope(n, 0.004 if tone == "tap" else 0.03, 0.03 if tone == "tap" else 0.12, 0.02)
    src = [v * e for v, e in zip(noise(seconds, rng), env)]
    if tone == "tap":
        src = filt(filt(src, "high", 5000), "low", 9000)
    else:
        src = filt(filt(src, "band", 3500, 0.5), "low", 6000)
    return [v * gain for v in src]


def kick(seconds, gain):
    n = int(seconds * RATE)
    out = []
    ph = 0.0
    for i in range(n):
        t = i / RATE
        f = 50 + 40 * math.exp(-t / 0.03)
        ph += TAU * f / RATE
        out.append(math.sin(ph) * math.exp(-t / 0.12) * gain)
    return fade(out, 0.001, 0.08)


def walking_line(bar):
    root, quality, _ = CHORDS[bar]
    nxt = CHORDS[(bar + 1) % BARS][0]
    third = 3 if quality == "min" else 4
    approach = nxt - 1 if (nxt - 1) != root else nxt + 1
    return [root, root + third, root + 7, approach]


def compose():
    n = int(round(LENGTH * RATE))
    left, right = [0.0] * n, [0.0] * n
    rng = rng_for("roulette_bgm")

    def place(sig, when, gain, pan):
        mix_into(left, sig, when, gain * (1.0 - pan) * 0.9, wrap=True)
        mix_into(right, sig, when, gain * (1.0 + pan) * 0.9, wrap=True)

    for bar in range(BARS):
        b0 = bar * 4
        _, _, voicing = CHORDS[bar]
        # Piano comping: on one, and on the swung "and" of three.
        for beat, length, vel in ((0, 1.6, 0.75), (2.5, 1.3, 0.6)):
            for k, note in enumerate(voicing):
                spread = 0.006 * k  # a slightly rolled chord
                place(e_piano(note, length * BEAT, vel * rng.uniform(0.9, 1.0)),
                      at(b0 + beat) + spread, 0.11, -0.35)
        for beat, note in enumerate(walking_line(bar)):
            place(bass(note, BEAT * 0.95, 1.0 if beat == 0 else 0.85), at(b0 + beat), 0.32, 0.0)
        # Brushes: taps on the ride pattern, a swish on two and four, a soft kick on one.
        for beat in (0, 1, 1.5, 2, 3, 3.5):
            place(brush(rng, 0.12, "tap", rng.uniform(0.7, 1.0)), at(b0 + beat), 0.05, 0.4)
        for beat in (1, 3):
            place(brush(rng, 0.35, "swish", 1.0), at(b0 + beat), 0.045, 0.2)
        place(kick(0.35, 1.0), at(b0), 0.16, 0.0)
        if bar % 2 == 1:
            place(kick(0.3, 0.6), at(b0 + 2.5), 0.16, 0.0)

    for note, beat, length in MELODY:
        place(vibes(note, length * BEAT, rng.uniform(0.8, 0.95)), at(beat), 0.13, 0.3)
    return left, right


def main():
    left, right = compose()
    p = max(max(abs(v) for v in left), max(abs(v) for v in right))
    g = 10 ** (-7.0 / 20) / p
    left = [v * g for v in left]
    right = [v * g for v in right]
    write_wav(sys.argv[1], [left, right])
    # The loop point: the jump from the last sample to the first should be no larger than an
    # ordinary step between neighbouring samples.
    steps = [abs(left[i + 1] - left[i]) for i in range(0, len(left) - 1, 97)]
    typical = sorted(steps)[int(len(steps) * 0.99)]
    jump = max(abs(left[0] - left[-1]), abs(right[0] - right[-1]))
    print(f"roulette_bgm {len(left) / RATE:.3f}s, loop jump {jump:.5f} (99th pct step {typical:.5f})")
    if jump > typical:
        sys.exit("music: the loop point jumps")


if __name__ == "__main__":
    main()
