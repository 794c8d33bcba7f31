#!/usr/bin/env python3
"""Synthesises the game's short sound clips and music loops into assets/Sounds/ as 16-bit mono WAV.

Run from anywhere: python3 content/sounds/generate_sounds.py. The output is deterministic (seeded noise), so
committed files only change when this script does.
"""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sounds")


def write(name, samples):
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name + ".wav")
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.9 / peak if peak > 0.9 else 1.0
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * scale)) * 32767)) for s in samples))


def envelope(i, n, attack=0.005, release=0.1):
    t = i / RATE
    total = n / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (total - t) / release) if release > 0 else 1.0
    return max(0.0, min(a, r))


def tone(freqs, seconds, wave_shape="sine", decay=6.0, volume=0.6, attack=0.004):
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        s = 0.0
        for k, f in enumerate(freqs):
            phase = 2 * math.pi * f * t
            if wave_shape == "square":
                v = 1.0 if math.sin(phase) >= 0 else -1.0
                v *= 0.5
            elif wave_shape == "triangle":
                v = 2 / math.pi * math.asin(math.sin(phase))
            else:
                v = math.sin(phase)
            s += v / (k + 1)
        out.append(s * volume * math.exp(-decay * t) * envelope(i, n, attack, 0.02))
    return out


def arpeggio(notes, step, wave_shape="triangle", decay=5.0, volume=0.5):
    out = []
    for f in notes:
        out += tone([f, 2 * f], step, wave_shape, decay, volume)
    out += tone([notes[-1], 2 * notes[-1]], step * 3, wave_shape, decay * 0.6, volume)
    return out


def noise_loop(seconds, cutoff, rumble_hz, volume=0.5, seed=1):
    """Filtered noise with a slow wobble; the ends are cross-faded so the loop is seamless."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    alpha = 1.0 - math.exp(-2 * math.pi * cutoff / RATE)
    y = 0.0
    raw = []
    for i in range(n + RATE // 10):
        y += alpha * (rng.uniform(-1, 1) - y)
        t = i / RATE
        raw.append(y * (0.7 + 0.3 * math.sin(2 * math.pi * rumble_hz * t)) + 0.15 * math.sin(2 * math.pi * 55 * t))
    fade = RATE // 10
    out = raw[:n]
    for i in range(fade):
        w = i / fade
        out[i] = out[i] * w + raw[n + i] * (1 - w)
    return [s * volume * 4 for s in out]


def impact(seconds, cutoff, body_hz, seed=2):
    rng = random.Random(seed)
    n = int(seconds * RATE)
    alpha = 1.0 - math.exp(-2 * math.pi * cutoff / RATE)
    y = 0.0
    out = []
    for i in range(n):
        t = i / RATE
        y += alpha * (rng.uniform(-1, 1) - y)
        out.append((y * 3 + 0.8 * math.sin(2 * math.pi * body_hz * t)) * math.exp(-18 * t))
    return out


def music(seconds, root, bright, seed):
    """A short looping tune: bass, chords and a melody on a pentatonic scale, eight bars per loop."""
    rng = random.Random(seed)
    beat = 60.0 / (124 if bright else 96)
    n = int(seconds * RATE)
    out = [0.0] * n
    scale = [0, 2, 4, 7, 9, 12, 14, 16]
    progression = [0, 5, 3, 4] if bright else [0, 3, 5, 4]
    chord_roots = [root * 2 ** (s / 12) for s in (0, 9, 5, 7)]

    def add(start, length, freq, volume, shape, decay):
        i0 = int(start * RATE)
        for j, s in enumerate(tone([freq], length, shape, decay, volume)):
            if 0 <= i0 + j < n:
                out[i0 + j] += s

    beats = int(seconds / beat)
    for b in range(beats):
        bar = (b // 4) % 4
        base = chord_roots[progression.index(progression[bar]) % 4]
        add(b * beat, beat * 0.9, base / 2, 0.35, "triangle", 3.0)
        if b % 2 == 0:
            for k, interval in enumerate((0, 4 if bright else 3, 7)):
                add(b * beat, beat * 1.8, base * 2 ** (interval / 12), 0.10, "sine", 1.5)
        for half in range(2):
            if rng.random() < (0.8 if bright else 0.55):
                note = root * 2 * 2 ** (rng.choice(scale) / 12)
                add((b + half * 0.5) * beat, beat * 0.45, note, 0.16, "square" if bright else "triangle", 6.0)
        # A soft hat on the off-beats keeps the groove.
        i0 = int((b + 0.5) * beat * RATE)
        for j in range(int(0.03 * RATE)):
            if i0 + j < n:
                out[i0 + j] += rng.uniform(-1, 1) * 0.05 * math.exp(-120 * j / RATE)
    fade = RATE // 20
    for i in range(fade):
        out[n - 1 - i] *= i / fade
        out[i] *= i / fade
    return out


def main():
    c5 = 523.25
    write("Click", tone([1800, 2400], 0.05, "sine", 60, 0.7))
    write("WindowOpen", arpeggio([c5, c5 * 1.25], 0.05))
    write("WindowClose", arpeggio([c5 * 1.25, c5], 0.05))
    write("StarReward", arpeggio([c5, c5 * 1.25, c5 * 1.5, c5 * 2], 0.06, "triangle", 4))
    write("PickupCoin", tone([1318.5, 2637], 0.08, "square", 20, 0.35) + tone([1975.5, 3951], 0.25, "square", 12, 0.35))
    write("PickupBanana", arpeggio([660, 880, 990], 0.05, "sine", 6))
    write("Key", arpeggio([c5 * 1.5, c5 * 2, c5 * 3], 0.07, "triangle", 3))
    write("Checkpoint", arpeggio([c5, c5 * 1.5, c5 * 2], 0.08, "sine", 3))
    write("Spawnpoint", arpeggio([c5 * 0.75, c5, c5 * 1.5], 0.07, "triangle", 3))
    write("ReSpawn", tone([220 * 2 ** (i / 40) for i in range(1)], 0.4, "sine", 4, 0.5)
          + arpeggio([330, 440, 660], 0.05, "sine", 5))
    write("Finish", arpeggio([c5, c5 * 1.25, c5 * 1.5, c5 * 2, c5 * 2.5], 0.09, "square", 2.5))
    write("EnvironmentPortal", [math.sin(2 * math.pi * (300 + 900 * i / RATE) * i / RATE) * 0.5 * math.exp(-2 * i / RATE)
                                for i in range(int(0.7 * RATE))])
    write("StartCountNo", tone([880], 0.18, "square", 8, 0.4))
    write("StartCountGo", tone([1760], 0.4, "square", 4, 0.4))
    write("RollingLoop", noise_loop(2.0, 400, 3.0, 0.6, seed=3))
    write("RollingPipeLoop", noise_loop(2.0, 900, 7.0, 0.6, seed=4))
    write("GroundCollision", impact(0.35, 600, 90, seed=5))
    write("PipeCollision", impact(0.5, 2500, 440, seed=6))
    write("MusicLoop0", music(8.0, 261.63, True, seed=7))
    write("MusicLoop1", music(8.0, 220.0, False, seed=8))
    write("MenuLoop", music(8.0, 293.66, False, seed=9))
    write("MapLoop", noise_loop(4.0, 250, 0.5, 0.3, seed=10))
    # Level objects' sound sets: a knock, a rumble, a platform hum and a spring.
    write("EmitterHit", impact(0.25, 1400, 180, seed=11))
    write("EmitterRollLoop", noise_loop(2.0, 300, 2.0, 0.5, seed=12))
    write("PlatformHoverLoop", noise_loop(2.0, 160, 1.0, 0.4, seed=13))
    write("TrampolineBoing", [math.sin(2 * math.pi * (180 + 260 * math.exp(-6 * i / RATE)) * i / RATE) * 0.6
                              * math.exp(-5 * i / RATE) for i in range(int(0.45 * RATE))])


if __name__ == "__main__":
    main()
