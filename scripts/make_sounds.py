#!/usr/bin/env python3
"""Synthesises every sound of the game under content/Sounds/.

Standard library and oggenc (vorbis-tools) only, and deterministic: the noise comes from a seeded
generator and the encoder's serial number is fixed, so running the script again gives the same bytes.
The short sounds are mono 22050 Hz 16-bit WAV files; the music is a stereo 44100 Hz Ogg Vorbis loop.

    python3 scripts/make_sounds.py [--out DIR]
"""

import argparse
import math
import os
import random
import struct
import subprocess
import wave

RATE = 22050
TAU = 2 * math.pi


# ---- building blocks -------------------------------------------------------------------------

def freq(note):
    """'A4' -> 440.0; sharps as 'C#5'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[note[0]]
    rest = note[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12)


_tables = {}


def table(shape, harmonics, duty=0.5):
    """One period of a band-limited waveform (additive synthesis), so high notes do not alias."""
    key = (shape, harmonics, duty)
    if key in _tables:
        return _tables[key]
    size = 1024
    t = [0.0] * size
    for k in range(1, harmonics + 1):
        if shape == "pulse":
            amp = 2 / (k * math.pi) * math.sin(k * math.pi * duty)
            phase = math.pi / 2  # cosine series
        elif shape == "triangle":
            if k % 2 == 0:
                continue
            amp = 8 / (math.pi ** 2) * (-1) ** ((k - 1) // 2) / (k * k)
            phase = 0.0
        elif shape == "saw":
            amp = 2 / math.pi * (-1) ** (k + 1) / k
            phase = 0.0
        else:
            amp = 1.0 if k == 1 else 0.0
            phase = 0.0
        if amp == 0.0:
            continue
        for i in range(size):
            t[i] += amp * math.sin(TAU * k * i / size + phase)
    peak = max(abs(v) for v in t) or 1.0
    t = [v / peak for v in t]
    _tables[key] = t
    return t


def osc(shape, f_of_t, seconds, duty=0.5, vibrato=(0.0, 0.0)):
    """A waveform whose frequency may follow a function of time (sweeps, vibrato in cents)."""
    n = int(seconds * RATE)
    f0 = f_of_t(0.0) if callable(f_of_t) else f_of_t
    harmonics = max(1, min(40, int(0.45 * RATE / max(f0, 1.0))))
    tab = table(shape, harmonics, duty)
    size = len(tab)
    out = [0.0] * n
    phase = 0.0
    vib_rate, vib_cents = vibrato
    for i in range(n):
        t = i / RATE
        f = f_of_t(t) if callable(f_of_t) else f_of_t
        if vib_cents:
            f *= 2 ** (vib_cents * math.sin(TAU * vib_rate * t) / 1200)
        pos = phase * size
        j = int(pos)
        frac = pos - j
        out[i] = tab[j % size] * (1 - frac) + tab[(j + 1) % size] * frac
        phase = (phase + f / RATE) % 1.0
    return out


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(seconds * RATE))]


def lowpass(samples, cutoff):
    a = 1 - math.exp(-TAU * cutoff / RATE)
    y, out = 0.0, []
    for s in samples:
        y += a * (s - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [s - l for s, l in zip(samples, low)]


def envelope(samples, attack=0.005, decay=0.0, sustain=1.0, release=0.02):
    """Attack-decay-sustain-release over the whole buffer; the release ends at the last sample."""
    n = len(samples)
    a, d, r = int(attack * RATE), int(decay * RATE), int(release * RATE)
    out = []
    for i, s in enumerate(samples):
        if i < a:
            g = i / max(a, 1)
        elif i < a + d:
            g = 1 - (1 - sustain) * (i - a) / max(d, 1)
        else:
            g = sustain
        if i >= n - r:
            g *= (n - i) / max(r, 1)
        out.append(s * g)
    return out


def expdecay(samples, seconds_to_silence, attack=0.002):
    """Exponential fall to -60 dB after the given time, with a short fade-in against clicks."""
    k = math.log(1000) / seconds_to_silence
    a = max(1, int(attack * RATE))
    return [s * math.exp(-k * i / RATE) * min(1.0, i / a) for i, s in enumerate(samples)]


def mix_into(buf, samples, start_seconds, gain=1.0):
    start = int(round(start_seconds * RATE))
    for i, s in enumerate(samples):
        j = start + i
        if j >= len(buf):
            break
        buf[j] += s * gain


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def finish(samples, peak=0.8):
    """Gentle saturation, then scaled so the loudest sample sits at `peak` of full scale."""
    soft = [math.tanh(1.2 * s) for s in samples]
    top = max((abs(s) for s in soft), default=0.0) or 1.0
    return [s * peak / top for s in soft]


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        frames = bytearray()
        for s in samples:
            frames += struct.pack("<h", max(-32767, min(32767, int(round(s * 32767)))))
        w.writeframes(bytes(frames))


# ---- drums -----------------------------------------------------------------------------------

def kick(rng):
    body = osc("sine", lambda t: 45 + 95 * math.exp(-t * 30), 0.16)
    return expdecay(body, 0.16)


def snare(rng):
    rattle = expdecay(highpass(noise(0.12, rng), 1500), 0.11)
    tone = expdecay(osc("sine", 190, 0.12), 0.06)
    return [0.7 * a + 0.4 * b for a, b in zip(rattle, tone)]


def hat(rng):
    return expdecay(highpass(noise(0.04, rng), 6000), 0.035)


def thud(rng, low=55, high=110, seconds=0.25):
    body = osc("sine", lambda t: low + (high - low) * math.exp(-t * 25), seconds)
    knock = lowpass(noise(seconds, rng), 600)
    return expdecay([0.9 * b + 0.6 * k for b, k in zip(body, knock)], seconds)


# ---- the sounds ------------------------------------------------------------------------------

# ---- the music -------------------------------------------------------------------------------

MUSIC_RATE = 44100
MUSIC_BPM = 120
# The music sits at half of full scale, leaving the sounds room above it (the mixer adds them up).
MUSIC_PEAK = 0.5

# Thirty-two bars in G major, A A' B A'' (64 s). Each bar: its chord and the lead's notes in eighths
# (None rests). The last bar sits on D7, which leads back into the first bar's G, so the piece runs
# into its own start.
CHORDS = {
    "G": (["G3", "B3", "D4"], "G2"), "Em": (["G3", "B3", "E4"], "E2"), "C": (["G3", "C4", "E4"], "C3"),
    "D": (["F#3", "A3", "D4"], "D3"), "Am": (["A3", "C4", "E4"], "A2"), "Bm": (["F#3", "B3", "D4"], "B2"),
    "D7": (["F#3", "C4", "D4"], "D3"),
}
SECTION_A = [
    ("G", [("B4", 2), ("D5", 1), ("G5", 1), ("F#5", 2), ("D5", 2)]),
    ("Em", [("E5", 3), ("D5", 1), ("B4", 2), ("G4", 2)]),
    ("C", [("C5", 2), ("E5", 1), ("G5", 1), ("E5", 2), ("C5", 2)]),
    ("D", [("D5", 2), ("F#5", 2), ("A5", 3), ("F#5", 1)]),
    ("G", [("G5", 2), ("F#5", 1), ("E5", 1), ("D5", 2), ("B4", 2)]),
    ("Em", [("E5", 2), ("G5", 2), ("B5", 3), ("A5", 1)]),
    ("Am", [("A5", 2), ("G5", 1), ("E5", 1), ("C5", 2), ("A4", 2)]),
    ("D", [("D5", 3), ("E5", 1), ("F#5", 2), ("A5", 2)]),
]
SECTION_A2 = [
    ("G", [("D5", 1), ("B4", 1), ("D5", 1), ("G5", 1), ("B5", 2), ("A5", 2)]),
    ("Em", [("G5", 2), ("E5", 2), ("B4", 2), ("E5", 2)]),
    ("C", [("E5", 1), ("F#5", 1), ("G5", 2), ("C6", 2), ("B5", 1), ("A5", 1)]),
    ("D", [("A5", 2), ("F#5", 1), ("D5", 1), ("E5", 2), ("F#5", 2)]),
    ("G", [("G5", 3), ("D5", 1), ("B4", 2), ("D5", 2)]),
    ("Em", [("E5", 2), ("F#5", 1), ("G5", 1), ("B5", 2), ("G5", 2)]),
    ("Am", [("C6", 2), ("B5", 1), ("A5", 1), ("F#5", 2), ("A5", 2)]),
    ("G", [("G5", 6), (None, 2)]),
]
SECTION_B = [
    ("C", [("E5", 2), ("G5", 2), ("E5", 1), ("D5", 1), ("C5", 2)]),
    ("D", [("D5", 2), ("F#5", 2), ("D5", 1), ("C5", 1), ("A4", 2)]),
    ("Bm", [("B4", 2), ("D5", 2), ("F#5", 2), ("D5", 2)]),
    ("Em", [("E5", 4), ("G5", 2), ("B5", 2)]),
    ("Am", [("C6", 2), ("B5", 1), ("A5", 1), ("G5", 2), ("E5", 2)]),
    ("D", [("F#5", 2), ("E5", 1), ("D5", 1), ("A5", 2), ("F#5", 2)]),
    ("G", [("G5", 2), ("B5", 2), ("D6", 2), ("B5", 2)]),
    ("D", [("A5", 4), ("F#5", 2), ("D5", 2)]),
]
SECTION_A3 = SECTION_A[:7] + [("D7", [("D5", 2), ("F#5", 1), ("A5", 1), ("C6", 2), ("A5", 2)])]
SONG = [("A", SECTION_A), ("A2", SECTION_A2), ("B", SECTION_B), ("A3", SECTION_A3)]


class Stereo:
    """A loop of two channels; whatever runs past the end comes in again at the start, so the
    loop has no seam."""

    def __init__(self, seconds):
        self.n = int(round(seconds * RATE))
        self.left = [0.0] * self.n
        self.right = [0.0] * self.n

    def add(self, samples, start_seconds, gain, pan=0.0):
        """pan -1 (left) to 1 (right), equal power."""
        angle = (pan + 1) * math.pi / 4
        gl, gr = gain * math.cos(angle), gain * math.sin(angle)
        start = int(round(start_seconds * RATE)) % self.n
        done = 0
        while done < len(samples):
            at = (start + done) % self.n
            take = min(len(samples) - done, self.n - at)
            part = samples[done:done + take]
            self.left[at:at + take] = [x + gl * y for x, y in zip(self.left[at:at + take], part)]
            self.right[at:at + take] = [x + gr * y for x, y in zip(self.right[at:at + take], part)]
            done += take


_notes = {}


def note_once(key, make):
    """Notes repeat all through the song: each distinct one is synthesised once."""
    if key not in _notes:
        _notes[key] = make()
    return _notes[key]


def bgm(rng):
    """The battle and menu music: lead, counter-melody, pad, bass and drums over 32 bars."""
    global RATE
    saved, RATE = RATE, MUSIC_RATE
    _notes.clear()
    try:
        return _bgm(rng)
    finally:
        RATE = saved


def _bgm(rng):
    beat = 60.0 / MUSIC_BPM
    eighth = beat / 2
    bar_len = 4 * beat
    bars = [(name, bar) for name, section in SONG for bar in section]
    out = Stereo(len(bars) * bar_len)
    k, s, h = kick(rng), snare(rng), hat(rng)
    open_hat = expdecay(highpass(noise(0.18, rng), 5000), 0.16)

    for index, (section, (chord, melody)) in enumerate(bars):
        t0 = index * bar_len
        tones, root = CHORDS[chord]
        flute = section == "B"
        # Lead: a bright pulse, or in the middle section a softer flute-like triangle with vibrato.
        t = t0
        for note, length in melody:
            dur = length * eighth
            if note is not None:
                def lead(note=note, dur=dur):
                    if flute:
                        tone = osc("triangle", freq(note), dur * 0.95, vibrato=(5.0, 12 if dur > eighth else 0))
                        return envelope(tone, 0.02, 0.1, 0.8, 0.06)
                    a = osc("pulse", freq(note), dur * 0.9, duty=0.25, vibrato=(5.5, 9 if dur > eighth else 0))
                    return envelope(a, 0.004, 0.08, 0.65, 0.04)
                out.add(note_once(("lead", flute, note, dur), lead), t, 0.26 if flute else 0.20, 0.15)
            t += dur
        # Counter-melody: the chord broken in sixteenths, an octave up, plucked, on the left.
        pattern = [0, 1, 2, 1] if section != "B" else [0, 2, 1, 2]
        for step in range(16):
            f = freq(tones[pattern[step % 4]]) * 2
            pluck = note_once(("pluck", f), lambda f=f: expdecay(osc("pulse", f, eighth / 2 * 0.9, duty=0.125), 0.12))
            out.add(pluck, t0 + step * eighth / 2, 0.06 if step % 4 else 0.08, -0.55)
        # Pad: the chord held through the bar, wide and quiet, swelling in.
        for i, tone in enumerate(tones):
            pad = note_once(("pad", tone), lambda tone=tone: envelope(
                osc("triangle", freq(tone), bar_len * 1.02, vibrato=(0.7, 6)), 0.25, 0.3, 0.8, 0.3))
            out.add(pad, t0, 0.05, (-0.7, 0.0, 0.7)[i])
        # Bass: root, fifth and octave on the eighths, a walking step before each new bar.
        base = freq(root)
        steps = [1, 1, 2, 1, 1.5, 1, 2, 1.5] if section != "B" else [1, 2, 1, 2, 1, 2, 1.5, 1.335]
        for step, ratio in enumerate(steps):
            f = base * ratio
            tone = note_once(("bass", round(f, 3)), lambda f=f: envelope(
                osc("triangle", f, eighth * 0.85), 0.003, 0.05, 0.8, 0.02))
            out.add(tone, t0 + step * eighth, 0.30, 0.0)
        # Drums: kick on 1 and 3 (and a pickup in the last bar of each section), snare on 2 and 4,
        # hats on the off-beats, sixteenth hats and an open hat in the last section.
        for b in range(4):
            if b % 2 == 0:
                out.add(k, t0 + b * beat, 0.42)
            else:
                out.add(s, t0 + b * beat, 0.20, -0.15)
            out.add(h, t0 + b * beat + eighth, 0.08, 0.35)
            if section == "A3":
                out.add(h, t0 + b * beat + eighth / 2, 0.04, 0.45)
                out.add(h, t0 + b * beat + 3 * eighth / 2, 0.04, 0.45)
        if index % 8 == 7:
            out.add(k, t0 + 3.5 * beat, 0.3)
            out.add(s, t0 + 3.75 * beat, 0.12, -0.15)
        if section == "B" and index % 2 == 1:
            out.add(open_hat, t0 + 3.5 * beat, 0.06, 0.35)
    return out


def finish_stereo(loop, peak):
    """The same gentle saturation as the sounds, one scale for both channels."""
    left = [math.tanh(1.2 * v) for v in loop.left]
    right = [math.tanh(1.2 * v) for v in loop.right]
    top = max(max(abs(v) for v in left), max(abs(v) for v in right)) or 1.0
    return [v * peak / top for v in left], [v * peak / top for v in right]


def write_ogg(path, left, right, rate):
    """Ogg Vorbis through oggenc; a fixed serial number keeps the bytes the same run after run."""
    frames = bytearray()
    for l, r in zip(left, right):
        frames += struct.pack("<hh", max(-32767, min(32767, int(round(l * 32767)))),
                              max(-32767, min(32767, int(round(r * 32767)))))
    subprocess.run(["oggenc", "--quiet", "--raw", "--raw-bits=16", "--raw-chan=2", f"--raw-rate={rate}",
                    "--raw-endianness=0", "--quality=3", "--serial=20270102", "--output", path, "-"],
                   input=bytes(frames), check=True)


def button(rng):
    """A soft, short click: a rounded blip with a tiny tap on top."""
    blip = expdecay(osc("sine", lambda t: 1400 - 500 * min(1.0, t / 0.03), 0.07), 0.06, attack=0.001)
    tap = expdecay(lowpass(noise(0.07, rng), 3000), 0.012, attack=0.0005)
    return finish([0.8 * b + 0.25 * t for b, t in zip(blip, tap)], 0.5)


def fd_button(rng):
    """The reward buttons: a bright two-note coin chime."""
    buf = silence(0.45)
    for i, note in enumerate(["B5", "E6"]):
        f = freq(note)
        tone = [a + 0.35 * b for a, b in zip(osc("sine", f, 0.38), osc("sine", f * 2.01, 0.38))]
        mix_into(buf, expdecay(tone, 0.35), i * 0.07, 0.6)
    return finish(buf, 0.6)


def bell(rng):
    """The opening bell of a battle: inharmonic partials of a struck bell, each dying at its rate."""
    base = freq("E5")
    partials = [(0.5, 1.0, 2.4), (1.0, 0.8, 2.0), (1.19, 0.45, 1.6), (1.56, 0.35, 1.2),
                (2.0, 0.3, 1.0), (2.74, 0.2, 0.7), (3.76, 0.12, 0.45), (5.4, 0.06, 0.3)]
    buf = silence(2.4)
    for ratio, amp, life in partials:
        mix_into(buf, expdecay(osc("sine", base * ratio, life), life, attack=0.001), 0.0, amp)
    strike = expdecay(highpass(noise(0.03, rng), 2500), 0.02, attack=0.0005)
    mix_into(buf, strike, 0.0, 0.3)
    return finish(buf, 0.75)


def sun_collect(rng):
    """A sun is picked up: a bubbly pop rising into a little sparkle."""
    buf = silence(0.45)
    pop = expdecay(osc("sine", lambda t: 350 + 900 * min(1.0, t / 0.05), 0.09), 0.09, attack=0.001)
    mix_into(buf, pop, 0.0, 0.8)
    for i, note in enumerate(["E6", "G#6", "B6"]):
        tone = expdecay(osc("triangle", freq(note), 0.2), 0.18)
        mix_into(buf, tone, 0.05 + i * 0.045, 0.35)
    return finish(buf, 0.6)


def monster_die(rng):
    """A monster falls: a low groan sagging in pitch, then it hits the ground."""
    groan_len = 0.9
    voice = osc("saw", lambda t: 150 - 70 * (t / groan_len) ** 0.7, groan_len, vibrato=(6.0, 35))
    # Two passes of a low-pass give the groan a closed, throaty colour.
    voice = lowpass(lowpass(voice, 900), 1200)
    buf = silence(1.3)
    mix_into(buf, envelope(voice, 0.06, 0.2, 0.8, 0.25), 0.0, 1.0)
    mix_into(buf, thud(rng, 45, 100, 0.35), 0.85, 0.9)
    return finish(buf, 0.75)


def plant_die(rng):
    """A plant is eaten: a drooping 'bwoop' and a soft plop into the soil."""
    buf = silence(0.7)
    droop = osc("triangle", lambda t: 520 * math.exp(-t * 3.2), 0.45, vibrato=(9.0, 20))
    mix_into(buf, envelope(droop, 0.01, 0.1, 0.7, 0.15), 0.0, 0.7)
    mix_into(buf, thud(rng, 60, 140, 0.22), 0.42, 0.7)
    return finish(buf, 0.65)


def fanfare(rng, steps, final_chord, beat, shape_duty=0.5, vibrato_last=0):
    """A short brass-like run of notes on a pulse and triangle, ending on a held chord."""
    t = 0.0
    events = []
    for note, beats in steps:
        events.append((t, [note], beats * beat * 0.9, 0))
        t += beats * beat
    hold = 1.3
    events.append((t, final_chord, hold, vibrato_last))
    buf = silence(t + hold + 0.05)
    for start, notes, dur, vib in events:
        for note in notes:
            f = freq(note)
            lead = osc("pulse", f, dur, duty=shape_duty, vibrato=(5.0, vib))
            body = osc("triangle", f / 2, dur)
            tone = [0.6 * a + 0.5 * b for a, b in zip(lead, body)]
            mix_into(buf, envelope(tone, 0.01, 0.08, 0.75, min(0.3, dur / 3)), start, 0.5 / len(notes) ** 0.5)
    return finish(buf, 0.75)


def win(rng):
    return fanfare(rng, [("G4", 1), ("C5", 1), ("E5", 1), ("G5", 2), ("E5", 1)], ["C5", "E5", "G5", "C6"], 0.13)


def lost(rng):
    # Down by half steps, the last note wobbling as it gives up.
    return fanfare(rng, [("G4", 3), ("F#4", 3), ("F4", 3)], ["E4"], 0.14, shape_duty=0.35, vibrato_last=45)


def hit(rng):
    """A projectile lands on a monster: a short, dull thud."""
    return finish(thud(rng, 70, 160, 0.16), 0.6)


def shoot(rng):
    """A plant fires: a quick, soft pop."""
    pop = expdecay(osc("sine", lambda t: 700 * math.exp(-t * 18) + 180, 0.11), 0.1, attack=0.001)
    puff = expdecay(lowpass(noise(0.11, rng), 1800), 0.04, attack=0.001)
    return finish([0.9 * p + 0.3 * q for p, q in zip(pop, puff)], 0.5)


def plant(rng):
    """A plant goes into the ground: a soft thump and a rustle of leaves."""
    buf = silence(0.35)
    mix_into(buf, thud(rng, 80, 170, 0.2), 0.0, 0.8)
    rustle = envelope(highpass(lowpass(noise(0.25, rng), 5000), 1500), 0.03, 0.05, 0.5, 0.15)
    mix_into(buf, rustle, 0.04, 0.25)
    return finish(buf, 0.6)


def boss_attack(rng):
    """A boss strikes: a heavy whoosh down onto a low, metallic clang."""
    buf = silence(0.75)
    whoosh = envelope(lowpass(highpass(noise(0.22, rng), 400), 2500), 0.15, 0.0, 1.0, 0.05)
    mix_into(buf, whoosh, 0.0, 0.5)
    clang = [a + 0.6 * b + 0.3 * c for a, b, c in zip(osc("sine", 180, 0.5), osc("sine", 180 * 2.76, 0.5),
                                                      osc("sine", 180 * 5.4, 0.5))]
    mix_into(buf, expdecay(clang, 0.45, attack=0.001), 0.2, 0.6)
    mix_into(buf, thud(rng, 40, 90, 0.4), 0.2, 1.0)
    return finish(buf, 0.7)


def skill(rng):
    """A skill is used: a rising shimmer of bright notes."""
    buf = silence(0.7)
    sweep = envelope(osc("triangle", lambda t: 400 + 1400 * (t / 0.35) ** 1.5, 0.35), 0.01, 0.0, 1.0, 0.1)
    mix_into(buf, sweep, 0.0, 0.35)
    for i, note in enumerate(["C6", "E6", "G6", "C7"]):
        mix_into(buf, expdecay(osc("sine", freq(note), 0.35), 0.3), 0.12 + i * 0.06, 0.3)
    sparkle = expdecay(highpass(noise(0.5, rng), 7000), 0.4)
    mix_into(buf, sparkle, 0.15, 0.08)
    return finish(buf, 0.6)


def explosion(rng):
    """A cannon shell or bomb: a deep boom with a crackling tail."""
    boom = expdecay(osc("sine", lambda t: 30 + 90 * math.exp(-t * 12), 0.9), 0.8)
    rumble = expdecay(lowpass(lowpass(noise(0.9, rng), 400), 600), 0.85, attack=0.001)
    crackle = expdecay(highpass(noise(0.9, rng), 2000), 0.3, attack=0.001)
    return finish([0.8 * a + 1.4 * b + 0.15 * c for a, b, c in zip(boom, rumble, crackle)], 0.8)


SOUNDS = {
    "BGM": bgm,
    "Button": button,
    "FDBtn": fd_button,
    "Bell": bell,
    "MonkSpawn": sun_collect,
    "MonterDie": monster_die,
    "PlantDie": plant_die,
    "Win": win,
    "Lost": lost,
    "Hit": hit,
    "Shoot": shoot,
    "Plant": plant,
    "Explosion": explosion,
    "BossAttack": boss_attack,
    "Skill": skill,
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "content", "Sounds"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, make in SOUNDS.items():
        # Each sound has its own generator so that changing one never changes another.
        rng = random.Random(f"lanehold-{name}")
        if name == "BGM":
            loop = make(rng)
            path = os.path.join(args.out, name + ".ogg")
            write_ogg(path, *finish_stereo(loop, MUSIC_PEAK), MUSIC_RATE)
            seconds = loop.n / MUSIC_RATE
        else:
            samples = make(rng)
            path = os.path.join(args.out, name + ".wav")
            write(path, samples)
            seconds = len(samples) / RATE
        print(f"{name:10s} {seconds:6.2f} s  {os.path.getsize(path) // 1024:5d} KiB")


if __name__ == "__main__":
    main()
