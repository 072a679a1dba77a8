"""Repeating skin patterns as plain polygons, laid over a box and cut to shape by the caller.

Each pattern takes the box (x, y, w, h) and a cell size in pixels and returns layers: a list of
(colour, polygons) where colour None means the theme's accent. Jitter comes from a fixed seed,
so every run writes the same files.
"""

import math
import random

from palette import GOLD, LILAC, MINT, SKY, TOMATO
from svg import circle_points, rotate, star_points


def _grid(x, y, w, h, cell, stagger=True):
    rows = int(h / cell) + 2
    cols = int(w / cell) + 2
    for row in range(-1, rows):
        shift = cell / 2 if stagger and row % 2 else 0
        for col in range(-1, cols):
            yield row, col, x + col * cell + shift, y + row * cell


def dots(x, y, w, h, cell):
    return [(None, [circle_points(px, py, cell * 0.17)
                    for _, _, px, py in _grid(x, y, w, h, cell)])]


def bubbles(x, y, w, h, cell):
    rng = random.Random(7)
    fills = []
    for _, _, px, py in _grid(x, y, w, h, cell):
        r = cell * rng.uniform(0.1, 0.26)
        px += rng.uniform(-0.2, 0.2) * cell
        py += rng.uniform(-0.2, 0.2) * cell
        fills.append(circle_points(px, py, r))
        fills.append(circle_points(px - r * 0.35, py - r * 0.35, r * 0.28))
    return [(None, fills)]


def seeds(x, y, w, h, cell):
    polys = []
    for row, col, px, py in _grid(x, y, w, h, cell):
        tilt = 25 if (row + col) % 2 else -25
        drop = [(px, py - cell * 0.16), (px + cell * 0.07, py),
                (px + cell * 0.05, py + cell * 0.08), (px, py + cell * 0.1),
                (px - cell * 0.05, py + cell * 0.08), (px - cell * 0.07, py)]
        polys.append(rotate(drop, px, py, tilt))
    return [(None, polys)]


def chips(x, y, w, h, cell):
    rng = random.Random(11)
    polys = []
    for _, _, px, py in _grid(x, y, w, h, cell):
        px += rng.uniform(-0.18, 0.18) * cell
        py += rng.uniform(-0.18, 0.18) * cell
        s = cell * rng.uniform(0.09, 0.14)
        chip = [(px - s, py - s * 0.6), (px + s * 0.9, py - s), (px + s, py + s * 0.7),
                (px - s * 0.7, py + s)]
        polys.append(rotate(chip, px, py, rng.uniform(0, 90)))
    return [(None, polys)]


def stripes(x, y, w, h, cell):
    polys = []
    span = w + h
    k = 0
    while k * cell < span + cell:
        x0 = x - h + k * cell
        polys.append([(x0, y + h), (x0 + cell * 0.45, y + h), (x0 + cell * 0.45 + h, y),
                      (x0 + h, y)])
        k += 1
    return [(None, polys)]


def checks(x, y, w, h, cell):
    polys = []
    for row, col, px, py in _grid(x, y, w, h, cell, stagger=False):
        if (row + col) % 2 == 0:
            polys.append([(px, py), (px + cell, py), (px + cell, py + cell), (px, py + cell)])
    return [(None, polys)]


def waves(x, y, w, h, cell):
    polys = []
    band = cell * 0.22
    row = 0
    while row * cell < h + cell:
        base = y + row * cell
        steps = int(w / (cell / 8)) + 2
        top = [(x + i * cell / 8, base + math.sin(i * math.pi / 4) * cell * 0.14)
               for i in range(-1, steps)]
        bottom = [(px, py + band) for px, py in reversed(top)]
        polys.append(top + bottom)
        row += 1
    return [(None, polys)]


def zigzag(x, y, w, h, cell):
    polys = []
    band = cell * 0.2
    row = 0
    while row * cell < h + cell:
        base = y + row * cell
        top = [(x + i * cell / 2, base + (cell * 0.2 if i % 2 else 0))
               for i in range(-1, int(w / (cell / 2)) + 3)]
        bottom = [(px, py + band) for px, py in reversed(top)]
        polys.append(top + bottom)
        row += 1
    return [(None, polys)]


def honeycomb(x, y, w, h, cell):
    polys = []
    for _, _, px, py in _grid(x, y, w, h, cell * 0.9):
        polys.append(circle_points(px, py, cell * 0.36, segments=6, start=math.pi / 6))
    return [(None, polys)]


def hearts(x, y, w, h, cell):
    polys = []
    for _, _, px, py in _grid(x, y, w, h, cell):
        s = cell * 0.16
        heart = []
        for i in range(24):
            t = 2 * math.pi * i / 24
            hx = 16 * math.sin(t) ** 3
            hy = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
            heart.append((px + hx * s / 16, py - hy * s / 16))
        polys.append(heart)
    return [(None, polys)]


def stars(x, y, w, h, cell):
    big, small = [], []
    for row, col, px, py in _grid(x, y, w, h, cell):
        if (row * 3 + col) % 3 == 0:
            big.append(star_points(px, py, cell * 0.2, cell * 0.09))
        else:
            small.append(star_points(px, py, cell * 0.09, cell * 0.035, tips=4, turn=0))
    return [(None, big + small)]


def petals(x, y, w, h, cell):
    polys = []
    for row, col, px, py in _grid(x, y, w, h, cell):
        s = cell * 0.13
        for k in range(5):
            a = math.radians(k * 72 + (row * 17 + col * 29) % 72)
            ox, oy = px + math.cos(a) * s * 0.9, py + math.sin(a) * s * 0.9
            petal = [(ox + math.cos(a + t) * s * (0.55 if abs(t) > 1 else 0.7),
                      oy + math.sin(a + t) * s * (0.55 if abs(t) > 1 else 0.7))
                     for t in (-math.pi, -2, -1, 0, 1, 2)]
            polys.append(petal)
    return [(None, polys)]


def lanterns(x, y, w, h, cell):
    """Strings of round paper lanterns, each string sagging between its lanterns."""
    bodies, caps, strings = [], [], []
    step = cell * 1.2
    s = cell * 0.14
    for row, col, px, py in _grid(x, y, w, h, step):
        bodies.append([(px + math.cos(t) * s * 0.95, py + math.sin(t) * s * 1.2)
                       for t in (2 * math.pi * i / 16 for i in range(16))])
        caps.append([(px - s * 0.5, py - s * 1.35), (px + s * 0.5, py - s * 1.35),
                     (px + s * 0.5, py - s * 1.05), (px - s * 0.5, py - s * 1.05)])
        caps.append([(px - s * 0.5, py + s * 1.05), (px + s * 0.5, py + s * 1.05),
                     (px + s * 0.5, py + s * 1.35), (px - s * 0.5, py + s * 1.35)])
        hang = py - s * 1.35
        line = [(px + step * i / 12, hang + step * 0.12 * math.sin(math.pi * i / 12))
                for i in range(13)]
        thick = max(1.0, cell * 0.012)
        strings.append(line + [(lx, ly + thick) for lx, ly in reversed(line)])
    return [(None, bodies + strings), (TOMATO, caps)]


def confetti(x, y, w, h, cell):
    rng = random.Random(3)
    colours = [TOMATO, SKY, MINT, GOLD, LILAC]
    layers = {c: [] for c in colours}
    for _, col, px, py in _grid(x, y, w, h, cell * 0.7):
        px += rng.uniform(-0.25, 0.25) * cell
        py += rng.uniform(-0.25, 0.25) * cell
        length, width = cell * 0.16, cell * 0.05
        bit = [(px - length, py - width), (px + length, py - width), (px + length, py + width),
               (px - length, py + width)]
        colour = colours[rng.randrange(len(colours))]
        layers[colour].append(rotate(bit, px, py, rng.uniform(0, 180)))
    return [(c, polys) for c, polys in layers.items()]


# Patterns that cover much of their box; quiet surfaces draw them fainter to keep the same calm.
BROAD = {"checks", "honeycomb", "stripes"}

PATTERNS = {
    "dots": dots, "bubbles": bubbles, "seeds": seeds, "chips": chips, "stripes": stripes,
    "checks": checks, "waves": waves, "zigzag": zigzag, "honeycomb": honeycomb,
    "hearts": hearts, "stars": stars, "petals": petals, "lanterns": lanterns,
    "confetti": confetti,
}
