#!/usr/bin/env python3
"""Writes the game's sound effects as WAV files into a folder; make_audio.sh encodes them.

Each effect is short, starts and ends at zero and stays soft at the top end: the table
plays several at once (chips, the ball, wins), so nothing here may be shrill or clip.
Usage: effects.py <out dir>
"""
import math
import os
import sys

from dsp import (RATE, TAU, bell, envelope, fade, filt, midi_hz, mix_into, noise, normalise,
                 rng_for, silence, sine_partials, write_wav)


def chip_clack(rng, pitch=1.0, gain=1.0):
    """Two clay chips touching: a noise tick plus two damped body resonances."""
    n = int(0.07 * RATE)
    env = envelope(n, 0.0005, 0.008, release=0.005)
    tick = [v * e for v, e in zip(noise(0.07, rng), env)]
    tick = filt(tick, "band", 3200 * pitch, 1.2)
    body = sine_partials(2350 * pitch, 0.07, [(1.0, 0.5, 0.012), (1.74, 0.3, 0.008)],
                         envelope(n, 0.0005, 0.03, release=0.005))
    return [(a * 1.6 + b) * gain for a, b in zip(tick, body)]


def bet(rng):
    out = silence(0.16)
    mix_into(out, chip_clack(rng, 1.0, 1.0), 0.0)
    mix_into(out, chip_clack(rng, 1.08, 0.45), 0.045)
    return normalise(fade(filt(out, "low", 8000), 0.0005, 0.02), -4.0)


def btn_click(rng):
    """A soft, short tick for every button."""
    n = int(0.045 * RATE)
    env = envelope(n, 0.0008, 0.007, release=0.01)
    tone = sine_partials(1500, 0.045, [(1.0, 1.0, None), (2.0, 0.25, 0.004)], env)
    tick = filt([v * e for v, e in zip(noise(0.045, rng), envelope(n, 0.0003, 0.002, 0.01))],
                "band", 4000, 1.0)
    return normalise(fade([a + 0.5 * b for a, b in zip(tone, tick)], 0.0005, 0.01), -6.0)


def ballrolling(rng):
    """The ball running round the wooden rim for 4.8 s, slowing down: a rumble whose
    revolutions are heard as a soft periodic bump, falling in rate and loudness."""
    seconds = 4.8
    n = int(seconds * RATE)
    rumble = filt(filt(noise(seconds, rng), "band", 900, 0.9), "low", 2500)
    whir = filt(noise(seconds, rng), "band", 2600, 3.0)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        # Revolution rate from about 3.2 to 1.4 per second.
        rate = 3.2 - 1.8 * (t / seconds)
        phase += rate / RATE
        bump = 0.55 + 0.45 * (0.5 + 0.5 * math.cos(TAU * phase)) ** 6
        level = 0.9 - 0.45 * (t / seconds)
        out.append((rumble[i] * 1.0 + whir[i] * 0.25) * bump * level)
    # Small ticks where the ball skims a pocket divider.
    t = 0.15
    while t < seconds - 0.2:
        tick = chip_clack(rng, 0.62, 0.05)
        mix_into(out, tick, t)
        t += 0.045 + 0.09 * (t / seconds) + rng.uniform(0, 0.05)
    out = out[:n]
    return normalise(fade(out, 0.12, 0.35), -7.0)


def knock(rng, gain, pitch):
    n = int(0.09 * RATE)
    body = sine_partials(1250 * pitch, 0.09, [(1.0, 1.0, 0.02), (2.3, 0.4, 0.01), (3.9, 0.2, 0.006)],
                         envelope(n, 0.0004, 0.05, release=0.006))
    click = filt([v * e for v, e in zip(noise(0.09, rng), envelope(n, 0.0002, 0.003, 0.006))],
                 "band", 3500, 1.0)
    return [(b + 0.6 * c) * gain for b, c in zip(body, click)]


def ballfall(rng):
    """The ball drops into a pocket: a firm knock and a few quick, smaller bounces."""
    out = silence(0.7)
    t, gain, gap = 0.0, 1.0, 0.13
    while gain > 0.05:
        mix_into(out, knock(rng, gain, rng.uniform(0.95, 1.08)), t)
        t += gap
        gap *= 0.68
        gain *= 0.55
    # A short settling rattle.
    rattle = filt(noise(0.2, rng), "band", 2200, 2.0)
    rattle = [v * e * 0.12 for v, e in zip(rattle, envelope(len(rattle), 0.01, 0.05, 0.05))]
    mix_into(out, rattle, t)
    return normalise(fade(out, 0.0005, 0.05), -3.0)


def arpeggio(notes, step, length, decay=0.5, bright=0.8, gain=0.6):
    out = silence(length)
    for k, note in enumerate(notes):
        mix_into(out, bell(midi_hz(note), length - k * step, decay, bright), k * step, gain)
    return out


def win(rng):
    """A bright, rising major arpeggio with a soft chord under its last note."""
    out = arpeggio([72, 76, 79, 84], 0.07, 0.95, decay=0.35, bright=0.7)
    for note in (72, 76, 79):
        mix_into(out, bell(midi_hz(note + 12), 0.7, 0.4, 0.3), 0.21, 0.18)
    return normalise(fade(out, 0.001, 0.08), -4.0)


def lose(rng):
    """Two mellow falling notes, rounded and quiet: a shrug, not a buzzer."""
    out = silence(0.75)
    for k, note in enumerate((67, 62)):
        n = int((0.75 - k * 0.2) * RATE)
        env = envelope(n, 0.01, 0.22, release=0.05)
        tone = sine_partials(midi_hz(note), n / RATE, [(1.0, 1.0, None), (2.0, 0.2, 0.1),
                                                      (3.0, 0.08, 0.05)], env)
        mix_into(out, tone, k * 0.2, 0.6)
    return normalise(fade(filt(out, "low", 2500), 0.001, 0.08), -9.0)


def roulette_levelup(rng):
    """A short fanfare: a quick rising run, then a held, shimmering major chord."""
    out = silence(2.0)
    run = [60, 64, 67, 72, 76, 79]
    for k, note in enumerate(run):
        mix_into(out, bell(midi_hz(note), 0.5, 0.25, 0.6), k * 0.06, 0.4)
    chord_at = len(run) * 0.06 + 0.02
    for note in (72, 76, 79, 84):
        n = int((2.0 - chord_at) * RATE)
        env = envelope(n, 0.01, 0.7, release=0.2)
        tone = sine_partials(midi_hz(note), n / RATE, [(1.0, 1.0, None), (2.0, 0.3, 0.4),
                                                      (3.0, 0.12, 0.25), (4.0, 0.06, 0.15)], env)
        mix_into(out, tone, chord_at, 0.22)
    sparkle(out, rng, chord_at, 1.1, count=14, gain=0.12)
    return normalise(fade(out, 0.001, 0.15), -3.0)


def sparkle(out, rng, start, length, count, gain, low=88, high=100):
    for _ in range(count):
        note = rng.randint(low, high)
        mix_into(out, bell(midi_hz(note), 0.3, 0.08, 0.3), start + rng.uniform(0, length),
                 gain * rng.uniform(0.5, 1.0))


def box_open(rng):
    """A lid lifting: a short rising whoosh, then a little magic chime."""
    out = silence(1.1)
    sweep = noise(0.35, rng)
    shaped = []
    for i, v in enumerate(sweep):
        t = i / RATE
        shaped.append(v * math.sin(math.pi * t / 0.35) ** 2)
    shaped = filt(filt(shaped, "band", 1200, 0.7), "low", 3500)
    mix_into(out, shaped, 0.0, 0.5)
    mix_into(out, arpeggio([79, 84, 88, 91], 0.05, 0.8, decay=0.3, bright=0.5, gain=0.35), 0.25)
    sparkle(out, rng, 0.3, 0.5, count=8, gain=0.1)
    return normalise(fade(out, 0.002, 0.1), -4.0)


def collect_bonus(rng):
    """Chips pouring into the balance: many small clinks, thick at first, thinning out."""
    out = silence(1.1)
    t = 0.0
    while t < 0.85:
        mix_into(out, chip_clack(rng, rng.uniform(1.1, 1.5), rng.uniform(0.25, 0.6)), t)
        if rng.random() < 0.35:
            mix_into(out, bell(midi_hz(rng.randint(91, 98)), 0.2, 0.05, 0.2), t, 0.08)
        t += 0.018 + 0.07 * (t / 0.85) ** 1.5 + rng.uniform(0, 0.02)
    return normalise(fade(filt(out, "low", 5500), 0.001, 0.1), -4.0)


def smoke(rng):
    """A soft puff of smoke: low noise that swells quickly and drifts away."""
    seconds = 0.9
    n = int(seconds * RATE)
    src = noise(seconds, rng)
    out = []
    for i in range(n):
        t = i / RATE
        g = (1 - math.exp(-t / 0.03)) * math.exp(-t / 0.25)
        out.append(src[i] * g)
    out = filt(filt(out, "low", 900), "low", 1400)
    hiss = filt([v * math.exp(-i / (0.12 * RATE)) for i, v in enumerate(noise(seconds, rng))],
                "band", 3000, 0.8)
    out = [a + 0.08 * b for a, b in zip(out, hiss)]
    return normalise(fade(out, 0.003, 0.15), -5.0)


def turn_page(rng):
    """A page flipped over: a papery swish that rises and then slaps down softly."""
    seconds = 0.42
    n = int(seconds * RATE)
    src = noise(seconds, rng)
    out = []
    for i in range(n):
        t = i / RATE
        swish = math.sin(math.pi * min(1.0, t / 0.3)) ** 1.5 if t < 0.3 else 0.0
        flap = math.exp(-(t - 0.3) / 0.02) if t >= 0.3 else 0.0
        out.append(src[i] * (0.6 * swish + flap))
    out = filt(filt(filt(out, "band", 2400, 0.6), "high", 500), "low", 5000)
    return normalise(fade(out, 0.002, 0.04), -6.0)


def store(rng):
    """The shop opening and a prize stamped: a warm two-chord chime with a little sparkle."""
    out = silence(1.2)
    for k, chord in enumerate(((67, 71, 74), (72, 76, 79, 84))):
        for note in chord:
            mix_into(out, bell(midi_hz(note), 1.0 - 0.15 * k, 0.45, 0.5), 0.14 * k, 0.22)
    sparkle(out, rng, 0.18, 0.45, count=9, gain=0.09)
    return normalise(fade(out, 0.001, 0.1), -4.0)


def star(rng):
    """One star earned: a high twinkle, two quick bell notes and a shimmer."""
    out = silence(0.65)
    mix_into(out, bell(midi_hz(88), 0.6, 0.25, 0.5), 0.0, 0.5)
    mix_into(out, bell(midi_hz(95), 0.5, 0.25, 0.4), 0.07, 0.4)
    sparkle(out, rng, 0.1, 0.25, count=5, gain=0.1, low=96, high=103)
    return normalise(fade(out, 0.001, 0.08), -7.0)


def achievement(rng):
    """An achievement banner: three quick notes up and a bright resolving chord."""
    out = silence(1.3)
    for k, note in enumerate((74, 79, 83)):
        mix_into(out, bell(midi_hz(note), 0.4, 0.2, 0.6), k * 0.09, 0.4)
    for note in (79, 83, 86, 91):
        mix_into(out, bell(midi_hz(note), 1.0, 0.45, 0.5), 0.27, 0.22)
    sparkle(out, rng, 0.3, 0.5, count=8, gain=0.08)
    return normalise(fade(out, 0.001, 0.12), -4.0)


EFFECTS = {
    "bet": bet,
    "btn_click": btn_click,
    "ballrolling": ballrolling,
    "ballfall": ballfall,
    "win": win,
    "lose": lose,
    "roulette_levelup": roulette_levelup,
    "box_open": box_open,
    "collect_Bonus": collect_bonus,
    "smoke": smoke,
    "turn_page": turn_page,
    "store": store,
    "Star": star,
    "achievement": achievement,
}


def main():
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    names = sys.argv[2:] or list(EFFECTS)
    for name in names:
        sig = EFFECTS[name](rng_for(name))
        write_wav(os.path.join(out_dir, name + ".wav"), [sig])
        print(f"{name:18s} {len(sig) / RATE:.3f}s")


if __name__ == "__main__":
    main()
