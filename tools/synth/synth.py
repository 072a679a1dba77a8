#!/usr/bin/env python3
"""Synthesizes every sound and music loop of Brick Town.

Run from the repository root:

    python3 tools/synth/synth.py assets

It writes assets/Sound/<name>.wav (44.1 kHz, mono, 16-bit, under 1.2 s) and
assets/Music/<scene>.wav (22.05 kHz, mono, 16-bit loops of about 16-22 s that repeat without a
seam), then reads each file back and fails if one is too loud, off-centre or clicks at its ends.
Python 3 standard library only; the output is the same bytes on every run, so the generated
files are committed and a build never needs this tool.

Style: bright food-town casual - marimba, pluck and bell tones, simple major progressions,
soft percussion.
"""

import math
import random
import sys
import wave
from array import array
from pathlib import Path

FX_RATE = 44100
MUSIC_RATE = 22050
FX_PEAK = 0.7
MUSIC_PEAK = 0.6
TWO_PI = 2 * math.pi


def midi(note):
    """Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz)."""
    return 440.0 * 2 ** ((note - 69) / 12)


# Note names so that melodies read like sheet music: "C5", "F#4", "Bb5".
_PITCH = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note(name):
    pitch = _PITCH[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        pitch, rest = pitch + 1, rest[1:]
    elif rest[0] == "b":
        pitch, rest = pitch - 1, rest[1:]
    return 12 * (int(rest) + 1) + pitch


# ---------------------------------------------------------------------------------------------
# Building blocks. Each returns a list of float samples in -1..1 at the given rate.


def envelope(samples, rate, attack, release):
    """Linear fade-in over `attack` s and fade-out over the last `release` s: no clicks."""
    n = len(samples)
    a = max(1, int(attack * rate))
    r = max(1, int(release * rate))
    for i in range(min(a, n)):
        samples[i] *= i / a
    for i in range(min(r, n)):
        samples[n - 1 - i] *= i / r
    return samples


def partials(freq, dur, rate, tones, attack=0.002):
    """Sum of decaying sines; tones are (frequency ratio, amplitude, decay per second) triples."""
    n = int(dur * rate)
    out = [0.0] * n
    for ratio, amp, decay in tones:
        f = freq * ratio
        if f >= rate / 2:
            continue
        w = TWO_PI * f / rate
        k = math.exp(-decay / rate)
        g = amp
        for i in range(n):
            out[i] += g * math.sin(w * i)
            g *= k
    return envelope(out, rate, attack, min(0.02, dur / 4))


def marimba(freq, dur, rate, amp=1.0):
    """Wooden bar: a warm fundamental and the bar's bright fourth-ish partial that dies fast."""
    return partials(freq, dur, rate, [(1.0, amp, 5.0), (3.93, amp * 0.28, 22.0),
                                      (9.54, amp * 0.06, 45.0)])


def bell(freq, dur, rate, amp=1.0):
    """Small glockenspiel bell: inharmonic partials that ring longer than a marimba's."""
    return partials(freq, dur, rate, [(1.0, amp, 3.0), (2.76, amp * 0.32, 6.0),
                                      (5.40, amp * 0.12, 11.0), (8.93, amp * 0.04, 18.0)],
                    attack=0.001)


def pluck(freq, dur, rate, rng, amp=1.0, damping=0.996):
    """Plucked string (Karplus-Strong): a noise burst circulating through an averaging loop."""
    period = max(2, int(rate / freq))
    ring = [rng.uniform(-1, 1) for _ in range(period)]
    # Pre-smooth the burst so the attack is round rather than scratchy.
    for _ in range(2):
        ring = [(ring[i] + ring[i - 1]) * 0.5 for i in range(period)]
    n = int(dur * rate)
    out = [0.0] * n
    for i in range(n):
        j = i % period
        nxt = ring[(i + 1) % period]
        out[i] = ring[j] * amp
        ring[j] = damping * 0.5 * (ring[j] + nxt)
    return envelope(out, rate, 0.003, min(0.03, dur / 4))


def glide(f0, f1, dur, rate, amp=1.0, decay=0.0, harmonics=((1, 1.0),)):
    """A tone whose pitch slides exponentially from f0 to f1, optionally fading away."""
    n = int(dur * rate)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / n
        f = f0 * (f1 / f0) ** t
        phase += TWO_PI * f / rate
        g = amp * math.exp(-decay * i / rate)
        out[i] = g * sum(h_amp * math.sin(h * phase) for h, h_amp in harmonics)
    return envelope(out, rate, 0.003, min(0.02, dur / 4))


def pad(freqs, dur, rate, amp=1.0):
    """Soft sustained chord: slightly detuned sine pairs that swell in and fade out."""
    n = int(dur * rate)
    out = [0.0] * n
    for f in freqs:
        for detune in (0.998, 1.002):
            w = TWO_PI * f * detune / rate
            for i in range(n):
                out[i] += math.sin(w * i)
    scale = amp / (2 * len(freqs))
    out = [s * scale for s in out]
    return envelope(out, rate, min(0.4, dur / 3), min(0.6, dur / 3))


def noise(dur, rate, rng, amp=1.0, decay=30.0, smooth=0.0, highpass=False):
    """Decaying noise burst; `smooth` (0..1) darkens it, highpass keeps only the hiss."""
    n = int(dur * rate)
    out = [0.0] * n
    low = 0.0
    for i in range(n):
        x = rng.uniform(-1, 1)
        low = low * smooth + x * (1 - smooth)
        s = x - low if highpass else low
        out[i] = s * amp * math.exp(-decay * i / rate)
    return envelope(out, rate, 0.001, min(0.01, dur / 4))


def kick(rate, amp=1.0):
    """Soft round kick: a sine dropping from 140 Hz to 50 Hz."""
    return glide(140, 50, 0.22, rate, amp, decay=14.0)


def snap(rate, rng, amp=1.0):
    """Light clap on the backbeat, kept dark so it never gets harsh."""
    return noise(0.12, rate, rng, amp, decay=38.0, smooth=0.55)


def shaker(rate, rng, amp=1.0):
    return noise(0.05, rate, rng, amp, decay=70.0, smooth=0.2, highpass=True)


# ---------------------------------------------------------------------------------------------
# Mixing and files.


class Mix:
    """A buffer that notes are added into. A looping mix wraps tails past its end round to the
    start, so the last sample runs into the first exactly as the loop will play it."""

    def __init__(self, seconds, rate, looping=False):
        self.rate = rate
        self.looping = looping
        self.data = [0.0] * int(round(seconds * rate))

    def add(self, start, samples, gain=1.0):
        n = len(self.data)
        offset = int(round(start * self.rate))
        for i, s in enumerate(samples):
            j = offset + i
            if self.looping:
                j %= n
            elif j >= n:
                break
            self.data[j] += s * gain

    def finish(self, peak):
        """Centres the signal and scales it to `peak` of full scale."""
        mean = sum(self.data) / len(self.data)
        out = [s - mean for s in self.data]
        top = max(abs(s) for s in out) or 1.0
        out = [s * peak / top for s in out]
        if not self.looping:
            # Removing the mean shifted the ends off zero; fade them back.
            envelope(out, self.rate, 0.001, 0.004)
        return out


def write_wav(path, samples, rate):
    path.parent.mkdir(parents=True, exist_ok=True)
    pcm = array("h", (max(-32767, min(32767, int(round(s * 32767)))) for s in samples))
    if sys.byteorder == "big":
        pcm.byteswap()
    with wave.open(str(path), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(rate)
        f.writeframes(pcm.tobytes())


# ---------------------------------------------------------------------------------------------
# Sound effects, one function per clip. Each returns its finished samples at FX_RATE.


def sound_click():
    """Button press: a tiny bright wooden tick."""
    r, rng = FX_RATE, random.Random(11)
    m = Mix(0.07, r)
    m.add(0, glide(1900, 1150, 0.07, r, decay=70.0, harmonics=((1, 1.0), (2, 0.15))))
    m.add(0, noise(0.008, r, rng, 0.25, decay=400.0, highpass=True))
    return m.finish(FX_PEAK * 0.8)


def sound_get():
    """Reward granted: a quick rising major arpeggio of bells that rings out."""
    r = FX_RATE
    m = Mix(0.8, r)
    for i, name in enumerate(["C6", "E6", "G6", "C7"]):
        m.add(i * 0.07, bell(midi(note(name)), 0.8 - i * 0.07, r, 1.0 - i * 0.1))
    m.add(0.21, marimba(midi(note("C5")), 0.5, r, 0.5))
    return m.finish(FX_PEAK)


def sound_miss():
    """Coins spent: two marimba notes falling a fifth, with a soft downward swoosh."""
    r = FX_RATE
    m = Mix(0.45, r)
    m.add(0, marimba(midi(note("G5")), 0.3, r))
    m.add(0.12, marimba(midi(note("C5")), 0.33, r))
    m.add(0, glide(900, 380, 0.25, r, amp=0.18, decay=9.0))
    return m.finish(FX_PEAK * 0.9)


def sound_hit():
    """Ball on a brick: a short dry knock, so a rally of hits stays light."""
    r = FX_RATE
    m = Mix(0.12, r)
    m.add(0, partials(midi(note("A5")), 0.12, r, [(1.0, 1.0, 38.0), (2.71, 0.35, 70.0),
                                                   (5.2, 0.1, 120.0)], attack=0.0008))
    m.add(0, glide(1500, 880, 0.02, r, amp=0.25, decay=120.0))
    return m.finish(FX_PEAK * 0.85)


def sound_broken():
    """Brick destroyed: a crunchy pop with a falling tone and a few crumbs after it."""
    r, rng = FX_RATE, random.Random(23)
    m = Mix(0.4, r)
    m.add(0, noise(0.18, r, rng, 0.7, decay=22.0, smooth=0.6))
    m.add(0, glide(760, 240, 0.22, r, amp=0.8, decay=10.0, harmonics=((1, 1.0), (2, 0.3))))
    for _ in range(5):
        start = rng.uniform(0.06, 0.26)
        m.add(start, partials(rng.uniform(2200, 3600), 0.05, r, [(1.0, 0.18, 90.0)],
                              attack=0.0005))
    return m.finish(FX_PEAK)


def sound_win():
    """Level won: a marimba run up the major chord, then a ringing bell chord."""
    r = FX_RATE
    m = Mix(1.2, r)
    for i, name in enumerate(["C5", "E5", "G5"]):
        m.add(i * 0.11, marimba(midi(note(name)), 0.4, r))
    for name in ["C6", "E6", "G6"]:
        m.add(0.33, bell(midi(note(name)), 0.87, r, 0.6))
    m.add(0.33, marimba(midi(note("C4")), 0.87, r, 0.8))
    return m.finish(FX_PEAK)


def sound_lose():
    """Last ball lost: four notes sinking by semitones, the last one wobbling away."""
    r = FX_RATE
    m = Mix(1.15, r)
    steps = ["G4", "F#4", "F4", "E4"]
    for i, name in enumerate(steps):
        dur = 0.5 if i == len(steps) - 1 else 0.24
        f = midi(note(name))
        m.add(i * 0.22, glide(f, f * 0.985, dur, r, amp=0.8, decay=3.5,
                              harmonics=((1, 1.0), (2, 0.35), (3, 0.12))))
    tail = glide(midi(note("E4")), midi(note("E4")) * 0.97, 0.45, r, amp=0.25, decay=5.0)
    wobble = [s * (0.6 + 0.4 * math.sin(TWO_PI * 6 * i / r)) for i, s in enumerate(tail)]
    m.add(0.7, wobble)
    return m.finish(FX_PEAK * 0.85)


def sound_star():
    """A star awarded: a high sparkling bell with a shimmering pair above it."""
    r = FX_RATE
    m = Mix(0.55, r)
    m.add(0, glide(1800, 2637, 0.04, r, amp=0.3, decay=30.0))
    m.add(0.02, bell(midi(note("E7")), 0.53, r))
    m.add(0.05, bell(midi(note("B6")) * 1.003, 0.5, r, 0.35))
    m.add(0.08, bell(midi(note("E7")) * 0.997, 0.47, r, 0.25))
    return m.finish(FX_PEAK * 0.8)


def sound_show():
    """A collect bubble appears: a soft rising bloop."""
    r = FX_RATE
    m = Mix(0.26, r)
    m.add(0, glide(330, 880, 0.26, r, decay=6.0, harmonics=((1, 1.0), (2, 0.12))))
    return m.finish(FX_PEAK * 0.75)


def sound_bubble():
    """A bubble tapped: a quick pop, then a two-bell coin chime."""
    r = FX_RATE
    m = Mix(0.45, r)
    m.add(0, glide(1300, 420, 0.035, r, decay=40.0))
    m.add(0.03, bell(midi(note("B6")), 0.2, r, 0.7))
    m.add(0.1, bell(midi(note("E7")), 0.35, r, 0.8))
    return m.finish(FX_PEAK * 0.85)


def sound_eat():
    """The paddle catches a pickup: two quick rising blips, a little "nom-nom"."""
    r = FX_RATE
    m = Mix(0.2, r)
    tone = ((1, 1.0), (3, 0.2))
    m.add(0, glide(480, 700, 0.08, r, decay=12.0, harmonics=tone))
    m.add(0.09, glide(620, 980, 0.11, r, decay=12.0, harmonics=tone))
    return m.finish(FX_PEAK * 0.65)


SOUNDS = {
    "click": sound_click,
    "get": sound_get,
    "miss": sound_miss,
    "hit": sound_hit,
    "broken": sound_broken,
    "win": sound_win,
    "lose": sound_lose,
    "star": sound_star,
    "show": sound_show,
    "bubble": sound_bubble,
    "Eat": sound_eat,
}


# ---------------------------------------------------------------------------------------------
# Music. A tune is bars of 8 eighth notes; melodies are (note name or None for a rest, eighths).

CHORDS = {
    "C": ["C3", "E3", "G3"], "Am": ["A2", "C3", "E3"], "F": ["F2", "A2", "C3"],
    "G": ["G2", "B2", "D3"], "Em": ["E2", "G2", "B2"], "D": ["D3", "F#3", "A3"],
    "Dm": ["D3", "F3", "A3"], "Bb": ["Bb2", "D3", "F3"],
}


def chord_notes(name, octave_up=0):
    return [note(n) + 12 * octave_up for n in CHORDS[name]]


def add_melody(m, bars, eighth, voice, gain):
    t = 0.0
    for bar in bars:
        for name, length in bar:
            if name is not None:
                m.add(t, voice(midi(note(name)), length * eighth + 0.35), gain)
            t += length * eighth


def music_main():
    """The town: a cheerful marimba tune over plucked bass, off-beat chords and a shaker."""
    r, rng = MUSIC_RATE, random.Random(101)
    bpm, progression = 104, ["C", "Am", "F", "G", "C", "Am", "F/G", "C"]
    eighth = 30 / bpm
    bar = 8 * eighth
    m = Mix(bar * len(progression), r, looping=True)
    for b, name in enumerate(progression):
        halves = name.split("/") if "/" in name else [name, name]
        for half, chord in enumerate(halves):
            root = chord_notes(chord)[0]
            start = b * bar + half * 4 * eighth
            m.add(start, pluck(midi(root), 3 * eighth, r, rng), 0.55)
            m.add(start + 2 * eighth, pluck(midi(root + 7), 2 * eighth, r, rng), 0.4)
            for beat in (1, 3):
                for n in chord_notes(chord, 1):
                    m.add(start + beat * eighth, marimba(midi(n), 1.5 * eighth, r), 0.12)
            m.add(start, pad([midi(n) for n in chord_notes(chord, 1)], 4 * eighth + 0.3, r),
                  0.10)
        for e in range(8):
            m.add(b * bar + e * eighth, shaker(r, rng), 0.05 if e % 2 == 0 else 0.09)
        m.add(b * bar, kick(r), 0.3)
        m.add(b * bar + 4 * eighth, kick(r), 0.22)
    melody = [
        [("E5", 1), ("G5", 1), ("C6", 2), ("B5", 1), ("C6", 1), ("G5", 2)],
        [("A5", 2), ("C6", 1), ("A5", 1), ("E5", 2), ("G5", 2)],
        [("F5", 1), ("A5", 1), ("C6", 2), ("D6", 1), ("C6", 1), ("A5", 2)],
        [("G5", 2), ("B5", 2), ("D6", 3), (None, 1)],
        [("E6", 1), ("D6", 1), ("C6", 2), ("G5", 1), ("A5", 1), ("G5", 2)],
        [("E5", 1), ("G5", 1), ("A5", 2), ("C6", 2), ("A5", 2)],
        [("F5", 1), ("A5", 1), ("C6", 2), ("B5", 1), ("D6", 1), ("G5", 2)],
        [("C6", 3), ("G5", 1), ("E5", 2), (None, 2)],
    ]
    add_melody(m, melody, eighth, lambda f, d: marimba(f, d, r), 0.5)
    return m.finish(MUSIC_PEAK)


def music_game():
    """A level: brisk eighth-note bass, marimba arpeggios, a bell tune and a light backbeat."""
    r, rng = MUSIC_RATE, random.Random(202)
    bpm = 140
    progression = ["G", "Em", "C", "D", "G", "Em", "C", "D", "C", "D", "Em", "D"]
    eighth = 30 / bpm
    bar = 8 * eighth
    m = Mix(bar * len(progression), r, looping=True)
    arp = [0, 1, 2, 1, 0, 2, 1, 2]  # chord-tone order of the eight arpeggio notes in a bar
    for b, name in enumerate(progression):
        start = b * bar
        tones = chord_notes(name, 1)
        root = chord_notes(name)[0]
        for e in range(8):
            t = start + e * eighth
            bass = root + (12 if e in (3, 7) else 0)
            m.add(t, pluck(midi(bass), eighth * 1.2, r, rng, damping=0.99), 0.45)
            m.add(t, marimba(midi(tones[arp[e]] + 12), eighth * 1.5, r), 0.16)
            m.add(t, shaker(r, rng), 0.08 if e % 2 else 0.05)
        for beat in (0, 4):
            m.add(start + beat * eighth, kick(r), 0.35)
        for beat in (2, 6):
            m.add(start + beat * eighth, snap(r, rng), 0.12)
    melody = [
        [("D5", 1), ("G5", 1), ("B5", 1), ("G5", 1), ("D6", 2), ("B5", 2)],
        [("E5", 1), ("G5", 1), ("B5", 2), ("A5", 1), ("G5", 1), ("E5", 2)],
        [("E5", 1), ("G5", 1), ("C6", 2), ("B5", 1), ("A5", 1), ("G5", 2)],
        [("F#5", 2), ("A5", 2), ("D6", 2), ("C6", 1), ("A5", 1)],
        [("B5", 1), ("D6", 1), ("G6", 2), ("F#6", 1), ("E6", 1), ("D6", 2)],
        [("E6", 1), ("D6", 1), ("B5", 2), ("G5", 1), ("A5", 1), ("B5", 2)],
        [("C6", 1), ("B5", 1), ("A5", 1), ("G5", 1), ("E5", 2), ("G5", 2)],
        [("A5", 3), ("F#5", 1), ("D5", 2), (None, 2)],
        [("E6", 2), ("D6", 1), ("C6", 1), ("G5", 2), ("C6", 2)],
        [("F#6", 2), ("E6", 1), ("D6", 1), ("A5", 2), ("D6", 2)],
        [("G6", 2), ("F#6", 1), ("E6", 1), ("B5", 2), ("E6", 2)],
        [("D6", 1), ("C6", 1), ("B5", 1), ("A5", 1), ("F#5", 2), ("A5", 2)],
    ]
    add_melody(m, melody, eighth, lambda f, d: bell(f, d, r), 0.32)
    add_melody(m, melody, eighth, lambda f, d: marimba(f / 2, d, r), 0.2)
    return m.finish(MUSIC_PEAK)


def music_load():
    """The loading screen: calm bell arpeggios over a soft pad, a slow tune on top."""
    r, rng = MUSIC_RATE, random.Random(303)
    bpm, progression = 92, ["F", "Dm", "Bb", "C", "F", "Dm", "Bb", "C"]
    eighth = 30 / bpm
    bar = 8 * eighth
    m = Mix(bar * len(progression), r, looping=True)
    arp = [0, 1, 2, 1, 2, 0, 1, 2]
    for b, name in enumerate(progression):
        start = b * bar
        tones = chord_notes(name, 1)
        m.add(start, pad([midi(n) for n in tones], bar + 0.4, r), 0.22)
        m.add(start, pluck(midi(chord_notes(name)[0]), bar, r, rng, damping=0.998), 0.4)
        for e in range(8):
            m.add(start + e * eighth, bell(midi(tones[arp[e]] + 12), 0.6, r), 0.1)
            if e % 2:
                m.add(start + e * eighth, shaker(r, rng), 0.04)
    melody = [
        [("C6", 4), ("A5", 4)],
        [("F5", 2), ("A5", 2), ("D6", 4)],
        [("D6", 4), ("F6", 2), ("D6", 2)],
        [("E6", 4), ("C6", 4)],
        [("A6", 4), ("F6", 2), ("C6", 2)],
        [("D6", 3), ("E6", 1), ("F6", 4)],
        [("D6", 4), ("Bb5", 4)],
        [("G5", 2), ("Bb5", 2), ("C6", 4)],
    ]
    add_melody(m, melody, eighth, lambda f, d: marimba(f, d, r), 0.4)
    return m.finish(MUSIC_PEAK * 0.9)


MUSIC = {"Load": music_load, "Main": music_main, "Game": music_game}


# ---------------------------------------------------------------------------------------------
# Checks on the written files: what a listener would notice first, measured instead.


def read_wav(path):
    with wave.open(str(path), "rb") as f:
        assert f.getsampwidth() == 2 and f.getnchannels() == 1
        rate = f.getframerate()
        pcm = array("h")
        pcm.frombytes(f.readframes(f.getnframes()))
    if sys.byteorder == "big":
        pcm.byteswap()
    return [s / 32768 for s in pcm], rate


def check(path, looping, min_s, max_s):
    """Prints the file's figures; returns a list of problems (empty when it is fine)."""
    samples, rate = read_wav(path)
    seconds = len(samples) / rate
    peak = max(abs(s) for s in samples)
    dc = sum(samples) / len(samples)
    # A seam or an end click is a jump far bigger than the signal's usual step.
    steps = [abs(samples[i] - samples[i - 1]) for i in range(1, len(samples))]
    typical = sorted(steps)[int(len(steps) * 0.99)]
    if looping:
        edge = abs(samples[0] - samples[-1])
    else:
        edge = max(abs(samples[0]), abs(samples[-1]))
    print(f"{path}: {seconds:6.3f} s  {rate} Hz  peak {peak:.3f}  dc {dc:+.5f}  "
          f"edge {edge:.4f}  size {path.stat().st_size // 1024} KB")
    problems = []
    if not min_s <= seconds <= max_s:
        problems.append(f"length {seconds:.3f} s outside {min_s}-{max_s} s")
    if peak >= 0.9:
        problems.append(f"peak {peak:.3f}")
    if abs(dc) > 0.002:
        problems.append(f"DC offset {dc:+.5f}")
    if edge > max(0.002, 2 * typical):
        problems.append(f"end jump {edge:.4f}")
    if looping and path.stat().st_size > 1024 * 1024:
        problems.append("file larger than 1 MB")
    return [f"{path}: {p}" for p in problems]


def main(argv):
    if len(argv) != 2:
        print("usage: python3 tools/synth/synth.py ASSET_DIR", file=sys.stderr)
        return 2
    root = Path(argv[1])
    problems = []
    for name, make in SOUNDS.items():
        path = root / "Sound" / f"{name}.wav"
        write_wav(path, make(), FX_RATE)
        problems += check(path, False, 0.05, 1.2)
    for name, make in MUSIC.items():
        path = root / "Music" / f"{name}.wav"
        write_wav(path, make(), MUSIC_RATE)
        problems += check(path, True, 16, 24)
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
