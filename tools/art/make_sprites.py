#!/usr/bin/env python3
"""Writes every SVG sprite of Brick Town.

Run from the repository root:

    python3 tools/art/make_sprites.py assets/sprites

Python 3 standard library only. The output is the same bytes on every run, so the files are
committed and a build never needs this tool. Each sprite family has one function below; the
colours live in palette.py, the skin patterns in patterns.py, the icons in icons.py.

Style: flat, rounded, bright food-town colours on soft backgrounds. Shapes get a darker bevel
under them and a soft ink shadow drawn as a plain offset shape, since nanosvg (the game's
rasterizer) has no filters. Brick and ball faces keep their centre calm: the game draws the
number there.
"""

import math
import sys
from pathlib import Path

# The tool's own modules sit next to it; running it must not leave caches in the repository.
sys.dont_write_bytecode = True

import icons  # noqa: E402
import panel_controls  # noqa: E402
import shop_art  # noqa: E402
from palette import (  # noqa: E402
    BRICK_COLOURS, COCOA, CREAM, GOLD, INK, KIND_COLOURS, KIND_NAMES, LEAF, LILAC, MINT, ORANGE,
    PAPER, PINK, SKY, THEMES, TOMATO, WHITE, grey, mix, shade, tint)
from patterns import BROAD, PATTERNS  # noqa: E402
from sign_marks import sign_marks  # noqa: E402
from svg import Svg, clip_all, rounded_rect_points, star_points  # noqa: E402
from town_effects import town_effects  # noqa: E402

SHADOW = 0.2  # opacity of every ink drop shadow
OUTLINE = 3  # outline width of tiles and balls at their native size


class Writer:
    def __init__(self, root):
        self.root = Path(root)
        self.count = 0

    def __call__(self, name, svg):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(svg.text(), encoding="utf-8", newline="\n")
        self.count += 1


# --- shared pieces -----------------------------------------------------------------------
def pattern(svg, theme_pattern, box, cell, clip, colour, opacity):
    for layer_colour, polys in PATTERNS[theme_pattern](*box, cell):
        svg.polygons(clip_all(polys, clip), fill=layer_colour or colour, opacity=opacity)


def tile(svg, x, y, w, h, r, colour, bevel=8):
    """The raised rounded tile shared by bricks and cards: shadow, bevel, face, outline, gloss."""
    edge = shade(colour, 0.45)
    svg.rect(x, y + bevel, w, h - bevel, r, fill=INK, opacity=SHADOW)
    svg.rect(x, y, w, h - bevel, r, fill=shade(colour, 0.28), stroke=edge, stroke_width=OUTLINE)
    face = svg.linear(0, y, 0, y + h - bevel * 2, [(0, tint(colour, 0.3)), (1, colour)])
    svg.rect(x + OUTLINE / 2, y + OUTLINE / 2, w - OUTLINE, h - bevel * 2 - OUTLINE / 2, r - 2,
             fill=face)
    svg.rect(x + w * 0.12, y + h * 0.07, w * 0.76, h * 0.12, h * 0.06, fill=WHITE, opacity=0.38)


def pill(svg, x, y, w, h, colour, bevel=12, gloss=True):
    """A raised pill (buttons, bars): same recipe as the tile, fully round ends."""
    r = (h - bevel) / 2
    edge = shade(colour, 0.45)
    svg.rect(x, y + bevel * 0.8, w, h - bevel, r, fill=INK, opacity=SHADOW)
    svg.rect(x, y, w, h - bevel, r, fill=shade(colour, 0.28), stroke=edge, stroke_width=5)
    face = svg.linear(0, y, 0, y + h - bevel * 2, [(0, tint(colour, 0.35)), (1, colour)])
    svg.rect(x + 2.5, y + 2.5, w - 5, h - bevel * 1.6 - 5, r - 2.5, fill=face)
    if gloss:
        svg.rect(x + r * 0.6, y + (h - bevel) * 0.12, w - r * 1.2, (h - bevel) * 0.24,
                 (h - bevel) * 0.12, fill=WHITE, opacity=0.42)


def ribbon(svg, cx, top, width, height, colour):
    """A title ribbon: a flat band whose tails tuck behind it; the game writes the title on it."""
    dark, darker = shade(colour, 0.3), shade(colour, 0.5)
    left, right = cx - width / 2, cx + width / 2
    tuck, reach, drop = height * 0.45, height * 0.6, height * 0.24
    for side, edge_x in ((-1, left), (1, right)):
        inner, outer = edge_x - side * tuck, edge_x + side * reach
        y0, y1 = top + drop, top + drop + height * 0.86
        tail = [(inner, y0), (outer, y0), (outer - side * reach * 0.35, (y0 + y1) / 2), (outer, y1),
                (inner, y1)]
        svg.polygon([(px, py + 6) for px, py in tail], fill=INK, opacity=SHADOW)
        svg.polygon(tail, fill=dark, stroke=darker, stroke_width=4, stroke_linejoin="round")
        svg.polygon([(edge_x, top + height - 2), (inner, top + height - 2), (inner, y1)],
                    fill=darker)
    body = svg.linear(0, top, 0, top + height, [(0, tint(colour, 0.25)), (1, colour)])
    svg.rect(left, top + 6, width, height, height * 0.2, fill=INK, opacity=SHADOW)
    svg.rect(left, top, width, height, height * 0.2, fill=body, stroke=darker, stroke_width=4)
    svg.rect(left + height * 0.3, top + height * 0.12, width - height * 0.6, height * 0.18,
             height * 0.09, fill=WHITE, opacity=0.35)
    svg.rect(left + height * 0.25, top + height * 0.8, width - height * 0.5, 3, 1.5,
             fill=darker, opacity=0.35)


def stadium(x, y, w, h, segments=10):
    return rounded_rect_points(x, y, w, h, h / 2, segments)


# --- food glyphs (town and upgrade art) --------------------------------------------------
def food_glyph(svg, food, cx, cy, size, tone=lambda c: c):
    svg.open(f"translate({cx} {cy}) scale({size / 100:.4f})")
    edge = tone(COCOA)
    if food == "bread":
        crust = tone(mix(GOLD, COCOA, 0.3))
        svg.path("M-44 24Q-48 -30 0 -34Q48 -30 44 24Q44 32 36 32L-36 32Q-44 32 -44 24Z",
                 fill=crust, stroke=edge, stroke_width=6, stroke_linejoin="round")
        for off in (-20, 0, 20):
            svg.path(f"M{off - 8} -6L{off + 8} -20", stroke=tone(tint(GOLD, 0.5)), stroke_width=7,
                     stroke_linecap="round", fill="none")
    elif food == "hamburger":
        svg.path("M-42 -2Q-42 -38 0 -38Q42 -38 42 -2Z", fill=tone(mix(GOLD, COCOA, 0.2)),
                 stroke=edge, stroke_width=6, stroke_linejoin="round")
        svg.path("M-46 2Q-34 12 -23 4Q-11 12 0 4Q11 12 23 4Q34 12 46 2L46 -4L-46 -4Z",
                 fill=tone(LEAF), stroke=edge, stroke_width=5, stroke_linejoin="round")
        svg.rect(-44, 6, 88, 14, 7, fill=tone(COCOA), stroke=edge, stroke_width=5)
        svg.path("M-42 22L42 22Q42 36 28 36L-28 36Q-42 36 -42 22Z",
                 fill=tone(mix(GOLD, COCOA, 0.2)),
                 stroke=edge, stroke_width=6, stroke_linejoin="round")
        for sx, sy in ((-18, -24), (0, -30), (18, -24), (-6, -14), (10, -15)):
            svg.ellipse(sx, sy, 4, 2.5, fill=tone(CREAM))
    elif food == "cheese":
        svg.path("M-44 30L-44 -4L30 -32L44 -4L44 30Z", fill=tone(GOLD),
                 stroke=tone(shade(GOLD, 0.5)),
                 stroke_width=6, stroke_linejoin="round")
        svg.path("M-44 -4L44 -4", stroke=tone(shade(GOLD, 0.5)), stroke_width=5)
        for hx, hy, hr in ((-22, 12, 8), (6, 18, 6), (24, 6, 7), (-4, -12, 4)):
            svg.circle(hx, hy, hr, fill=tone(shade(GOLD, 0.2)))
    elif food == "sugar":
        for ox, oy in ((-22, 8), (22, 8), (0, -26)):
            cube(svg, ox, oy, 22, tone)
    svg.close()


def cube(svg, cx, cy, s, tone):
    """An isometric sugar cube of half-size s."""
    edge = tone(shade(PINK, 0.5))
    top = [(cx, cy - s), (cx + s, cy - s / 2), (cx, cy), (cx - s, cy - s / 2)]
    left = [(cx - s, cy - s / 2), (cx, cy), (cx, cy + s), (cx - s, cy + s / 2)]
    right = [(cx + s, cy - s / 2), (cx + s, cy + s / 2), (cx, cy + s), (cx, cy)]
    svg.polygon(top, fill=tone(WHITE), stroke=edge, stroke_width=4, stroke_linejoin="round")
    svg.polygon(left, fill=tone(tint(PINK, 0.6)), stroke=edge, stroke_width=4,
                stroke_linejoin="round")
    svg.polygon(right, fill=tone(tint(PINK, 0.3)), stroke=edge, stroke_width=4,
                stroke_linejoin="round")


# --- bricks ------------------------------------------------------------------------------
# A tiny mark in each plain brick's corner tells the six looks apart for colour-blind players.
def _corner_mark(svg, index, cx, cy):
    mark = dict(fill=WHITE, opacity=0.55)
    if index == 0:
        for dx, dy in ((-5, -3), (3, -5), (5, 3), (-3, 5)):
            svg.circle(cx + dx, cy + dy, 2.2, **mark)
    elif index == 1:
        svg.polygon(star_points(cx, cy, 8, 3.5), **mark)
    elif index == 2:
        svg.path(f"M{cx - 7} {cy + 6}Q{cx - 7} {cy - 7} {cx + 7} {cy - 7}Q{cx + 7} {cy + 6} "
                 f"{cx - 7} {cy + 6}Z", **mark)
    elif index == 3:
        svg.path(f"M{cx} {cy - 8}Q{cx + 7} {cy + 1} {cx + 5} {cy + 4}A5.5 5.5 0 0 1 {cx - 5} "
                 f"{cy + 4}Q{cx - 7} {cy + 1} {cx} {cy - 8}Z", **mark)
    elif index == 4:
        icons.heart(svg, cx, cy, 16, WHITE)
    else:
        svg.polygon([(cx, cy - 8), (cx + 7, cy), (cx, cy + 8), (cx - 7, cy)], **mark)


def bricks(write):
    for index, colour in enumerate(BRICK_COLOURS):
        svg = Svg(100, 100)
        tile(svg, 4, 4, 92, 92, 18, colour)
        svg.open(opacity=0.7)
        _corner_mark(svg, index, 80, 70)
        svg.close()
        write(f"block/block{index}.svg", svg)
    for kind in KIND_NAMES:
        colour = KIND_COLOURS[kind]
        svg = Svg(100, 100)
        tile(svg, 4, 4, 92, 92, 18, colour)
        # A dashed cream inner frame says "special" even before the icon is recognised.
        svg.rect(11, 11, 78, 68, 12, fill="none", stroke=CREAM, stroke_width=3,
                 stroke_dasharray="7 5", opacity=0.75)
        icons.kind_icon(svg, kind, 50, 45, 60, flat=WHITE, opacity=0.16)
        svg.circle(79, 24, 19, fill=INK, opacity=SHADOW)
        svg.circle(79, 21, 19, fill=CREAM, stroke=shade(colour, 0.45), stroke_width=OUTLINE)
        icons.kind_icon(svg, kind, 79, 21, 28)
        write(f"block/kind_{kind}.svg", svg)


# --- balls and pickups -------------------------------------------------------------------
def _ball_body(svg, cx, cy, r, colour):
    body = svg.radial(cx - r * 0.3, cy - r * 0.35, r * 1.35,
                      [(0, tint(colour, 0.45)), (0.55, colour), (1, shade(colour, 0.3))])
    svg.circle(cx, cy, r, fill=body, stroke=shade(colour, 0.5), stroke_width=OUTLINE)
    svg.ellipse(cx - r * 0.38, cy - r * 0.45, r * 0.3, r * 0.18, fill=WHITE, opacity=0.6,
                transform=f"rotate(-35 {cx - r * 0.38:.2f} {cy - r * 0.45:.2f})")


def balls(write):
    for index, kind in enumerate(KIND_NAMES):
        svg = Svg(96, 96)
        _ball_body(svg, 48, 48, 43, KIND_COLOURS[kind])
        icons.kind_icon(svg, kind, 48, 50, 60, flat=CREAM, opacity=0.32)
        # A ring of small dots on the rim: the kind reads even under a big number.
        svg.circle(48, 48, 36, fill="none", stroke=CREAM, stroke_width=2.5,
                   stroke_dasharray="2 7", stroke_linecap="round", opacity=0.6)
        write(f"ball/ball{index}.svg", svg)
    svg = Svg(64, 64)
    _ball_body(svg, 32, 32, 29, tint(CREAM, 0.3))
    write("ball/normal.svg", svg)


def props(write):
    for index, kind in enumerate(KIND_NAMES):
        colour = KIND_COLOURS[kind]
        svg = Svg(80, 80)
        svg.circle(40, 40, 38, fill=colour, opacity=0.25)
        gem = star_points(40, 40, 33, 33 * math.cos(math.pi / 8), tips=8, turn=-90 + 22.5)
        svg.polygon([(x, y + 4) for x, y in gem], fill=INK, opacity=SHADOW)
        face = svg.linear(0, 7, 0, 73, [(0, tint(colour, 0.35)), (1, shade(colour, 0.15))])
        svg.polygon(gem, fill=face,
                    stroke=shade(colour, 0.5), stroke_width=OUTLINE, stroke_linejoin="round")
        svg.circle(40, 40, 24, fill=CREAM, stroke=WHITE, stroke_width=3)
        icons.kind_icon(svg, kind, 40, 40, 34)
        svg.path("M20 24A26 26 0 0 1 34 14", fill="none", stroke=WHITE, stroke_width=4,
                 stroke_linecap="round", opacity=0.8)
        write(f"prop/prop{index}.svg", svg)


# --- skins -------------------------------------------------------------------------------
def plates(write):
    for index, theme in enumerate(THEMES):
        svg = Svg(370, 60)
        x, y, w, h = 4, 4, 362, 46
        svg.rect(x, y + 6, w, h, h / 2, fill=INK, opacity=0.25)
        svg.rect(x, y + 4, w, h, h / 2, fill=theme.dark)
        face = svg.linear(0, y, 0, y + h, [(0, theme.light), (0.6, theme.base), (1, theme.dark)])
        svg.rect(x, y, w, h, h / 2, fill=face)
        # Offset so that two rows of the pattern sit inside the bar rather than on its edges.
        pattern(svg, theme.pattern, (x, y + 10, w, h), 26, stadium(x + 3, y + 3, w - 6, h - 6),
                theme.accent, 0.55)
        svg.rect(x, y, w, h, h / 2, fill="none", stroke=theme.deep, stroke_width=OUTLINE)
        svg.rect(x + 26, y + 6, w - 52, 9, 4.5, fill=WHITE, opacity=0.45)
        for cx in (x + 22, x + w - 22):
            svg.circle(cx, y + h / 2, 7, fill=theme.accent, stroke=theme.deep, stroke_width=2.5)
        write(f"plate/plate{index}.svg", svg)


def skyline(svg, base_y, scale, colour, opacity, window=None, start=0):
    """A row of food-town shop silhouettes standing on base_y, repeated across 1080 px."""
    shapes = ["house", "dome", "tower", "wedge", "loaf", "house", "cupcake", "tower"]
    x, k = -30, start
    while x < 1110:
        kind = shapes[k % len(shapes)]
        w = {"house": 150, "dome": 170, "tower": 100, "wedge": 160, "loaf": 180,
             "cupcake": 130}[kind] * scale
        h = {"house": 170, "dome": 150, "tower": 280, "wedge": 190, "loaf": 140,
             "cupcake": 210}[kind] * scale
        top = base_y - h
        paint = dict(fill=colour, opacity=opacity)
        if kind == "house":
            svg.path(f"M{x} {base_y}L{x} {top + h * 0.4}L{x + w / 2} {top}L{x + w} {top + h * 0.4}"
                     f"L{x + w} {base_y}Z", **paint)
            svg.rect(x + w * 0.68, top + h * 0.08, w * 0.14, h * 0.3, 0, **paint)
        elif kind == "dome":
            svg.path(f"M{x} {base_y}L{x} {top + h * 0.45}Q{x} {top} {x + w / 2} {top}"
                     f"Q{x + w} {top} {x + w} {top + h * 0.45}L{x + w} {base_y}Z", **paint)
        elif kind == "tower":
            svg.path(f"M{x} {base_y}L{x} {top + h * 0.18}L{x + w / 2} {top}"
                     f"L{x + w} {top + h * 0.18}L{x + w} {base_y}Z", **paint)
        elif kind == "wedge":
            svg.path(f"M{x} {base_y}L{x} {top + h * 0.35}L{x + w * 0.8} {top}"
                     f"L{x + w} {top + h * 0.35}L{x + w} {base_y}Z", **paint)
        elif kind == "loaf":
            svg.path(f"M{x} {base_y}L{x} {top + h * 0.5}Q{x} {top} {x + w * 0.3} {top + h * 0.1}"
                     f"Q{x + w * 0.5} {top - h * 0.05} {x + w * 0.7} {top + h * 0.1}"
                     f"Q{x + w} {top} {x + w} {top + h * 0.5}L{x + w} {base_y}Z", **paint)
        elif kind == "cupcake":
            svg.path(f"M{x + w * 0.1} {base_y}L{x} {top + h * 0.5}Q{x} {top + h * 0.2} "
                     f"{x + w * 0.3} {top + h * 0.22}Q{x + w * 0.5} {top} "
                     f"{x + w * 0.7} {top + h * 0.22}"
                     f"Q{x + w} {top + h * 0.2} {x + w} {top + h * 0.5}L{x + w * 0.9} {base_y}Z",
                     **paint)
            svg.circle(x + w / 2, top - 4 * scale, 12 * scale, **paint)
        if window:
            rows = max(1, int((h * 0.55) / (44 * scale)))
            for row in range(rows):
                for col in (0.28, 0.62):
                    svg.rect(x + w * col, base_y - h * 0.22 - row * 44 * scale - 26 * scale,
                             w * 0.14, 26 * scale, 4 * scale, fill=window, opacity=opacity)
        x += w + 14 * scale
        k += 1


def hills(svg, top, colour, opacity, phase):
    d = f"M0 1920L0 {top}"
    for i in range(6):
        x0, x1 = i * 180, (i + 1) * 180
        dip = 40 * math.sin(i * 1.7 + phase)
        d += f"Q{x0 + 90} {top - 60 + dip} {x1} {top + dip * 0.3}"
    svg.path(d + "L1080 1920Z", fill=colour, opacity=opacity)


def backgrounds(write):
    frame = [(0, 0), (1080, 0), (1080, 1920), (0, 1920)]
    for index, theme in enumerate(THEMES):
        svg = Svg(1080, 1920)
        sky = svg.linear(0, 0, 0, 1920, [(0, theme.sky_top), (1, theme.sky_bottom)])
        svg.rect(0, 0, 1080, 1920, fill=sky)
        glow = svg.radial(540, 520, 900, [(0, WHITE, 0.3 if not theme.night else 0.08),
                                           (1, WHITE, 0)])
        svg.rect(0, 0, 1080, 1920, fill=glow)
        ink = theme.accent if theme.night else shade(theme.base, 0.15)
        strength = 0.09 if theme.pattern not in BROAD else 0.06
        pattern(svg, theme.pattern, (0, 0, 1080, 1920), 120, frame, ink,
                strength * (0.75 if theme.night else 1))
        far = tint(theme.base, 0.35) if not theme.night else shade(theme.base, 0.7)
        near = tint(theme.base, 0.15) if not theme.night else shade(theme.base, 0.2)
        # At night the little town keeps a few lights on.
        skyline(svg, 1760, 0.8, far, 0.35 if not theme.night else 0.6,
                window=theme.accent if theme.night else None, start=index)
        hills(svg, 1760, far, 0.5, index)
        hills(svg, 1820, near, 0.45, index + 2)
        write(f"background/background{index}.svg", svg)


def hud(write):
    for index, theme in enumerate(THEMES):
        track = Svg(800, 48)
        track.rect(2, 5, 796, 42, 21, fill=INK, opacity=SHADOW)
        track.rect(2, 2, 796, 42, 21, fill=theme.deep, stroke=tint(theme.base, 0.55),
                   stroke_width=OUTLINE)
        track.rect(12, 6, 776, 10, 5, fill=INK, opacity=0.3)
        write(f"hud/progressBar0_{index}.svg", track)

        fill = Svg(800, 48)
        bright = theme.bar
        face = fill.linear(0, 4, 0, 44, [(0, tint(bright, 0.35)), (0.55, bright),
                                        (1, shade(bright, 0.25))])
        fill.rect(5, 5, 790, 36, 18, fill=face)
        pattern(fill, "stripes", (5, 5, 790, 36), 36, stadium(5, 5, 790, 36), WHITE, 0.22)
        fill.rect(24, 10, 752, 8, 4, fill=WHITE, opacity=0.5)
        fill.rect(5, 5, 790, 36, 18, fill="none", stroke=shade(bright, 0.4), stroke_width=2)
        write(f"hud/progressBar1_{index}.svg", fill)

        top = Svg(1080, 260)
        body = top.linear(0, 0, 0, 190, [(0, shade(theme.pop, 0.35)), (1, theme.pop)])
        top.rect(0, 0, 1080, 190, fill=body)
        pattern(top, theme.pattern, (0, 0, 1080, 190), 64, [(0, 0), (1080, 0), (1080, 150),
                (0, 150)], theme.accent if theme.pop == theme.base else WHITE,
                0.12 if theme.pattern not in BROAD else 0.07)
        _awning(top, 150, 60, 30, theme)
        write(f"hud/top{index}.svg", top)


def _awning(svg, y, band, r, theme, width=1080, x0=0):
    """Shop awning: vertical stripes ending in scallops, each with its shadow below."""
    stripe = r * 2
    count = int(math.ceil(width / stripe))
    bottom = y + band
    for i in range(count):
        cx = x0 + i * stripe + r
        svg.circle(cx, bottom + 8, r, fill=INK, opacity=SHADOW)
    for i in range(count):
        x = x0 + i * stripe
        colour = theme.pop if i % 2 == 0 else CREAM
        svg.path(f"M{x} {y}L{x + stripe} {y}L{x + stripe} {bottom}A{r} {r} 0 0 1 {x} {bottom}Z",
                 fill=colour)
    svg.rect(x0, y, width, 10, fill=INK, opacity=0.15)
    svg.rect(x0, y - 4, width, 8, 4, fill=shade(theme.pop, 0.6))


# --- interface ---------------------------------------------------------------------------
def buttons(write):
    for name, colour in (("green", MINT), ("blue", SKY), ("orange", ORANGE),
                         ("grey", tint(INK, 0.6))):
        svg = Svg(420, 150)
        pill(svg, 10, 8, 400, 136, colour)
        write(f"ui/button_{name}.svg", svg)
    svg = Svg(110, 110)
    svg.circle(55, 60, 46, fill=INK, opacity=SHADOW)
    svg.circle(55, 55, 46, fill=shade(TOMATO, 0.28), stroke=shade(TOMATO, 0.45), stroke_width=5)
    svg.circle(55, 51, 42, fill=svg.linear(0, 9, 0, 93, [(0, tint(TOMATO, 0.35)), (1, TOMATO)]))
    icons.cross(svg, 55, 52, 56, CREAM)
    svg.ellipse(40, 27, 14, 6, fill=WHITE, opacity=0.4, transform="rotate(-25 40 27)")
    write("ui/button_close.svg", svg)


def card():
    """The panels' card: a cream face with a warm inner area, under a soft shadow."""
    svg = Svg(900, 1000)
    svg.rect(20, 90, 860, 900, 56, fill=INK, opacity=0.25)
    svg.rect(20, 70, 860, 905, 56, fill=tint(COCOA, 0.55), stroke=shade(COCOA, 0.1),
             stroke_width=6)
    svg.rect(26, 76, 848, 880, 50, fill=CREAM)
    inner = mix(CREAM, GOLD, 0.16)
    svg.rect(64, 180, 772, 740, 36, fill=inner)
    svg.rect(64, 180, 772, 16, 8, fill=shade(inner, 0.12), opacity=0.6)
    return svg


def panels(write):
    svg = Svg(100, 100)
    svg.rect(0, 0, 100, 100, fill=shade(INK, 0.4))
    write("ui/panel.svg", svg)

    svg = card()
    ribbon(svg, 450, 20, 560, 112, TOMATO)
    write("ui/card.svg", svg)

    svg = Svg(640, 150)
    ribbon(svg, 320, 8, 470, 104, TOMATO)
    write("ui/ribbon.svg", svg)

    svg = Svg(100, 100)
    svg.rect(4, 4, 92, 84, 18, fill=WHITE)
    write("ui/flash.svg", svg)


def small_icons(write):
    svg = Svg(160, 160)
    shadow = star_points(80, 92, 69, 33)
    svg.polygon(shadow, fill=INK, opacity=SHADOW, stroke=INK, stroke_width=10,
                stroke_linejoin="round")
    icons.star(svg, 80, 80, 150, GOLD, shade(GOLD, 0.45), tint(GOLD, 0.6))
    write("ui/star_on.svg", svg)
    svg = Svg(160, 160)
    icons.star(svg, 80, 84, 150, mix(INK, CREAM, 0.55), mix(INK, CREAM, 0.3))
    write("ui/star_off.svg", svg)
    svg = Svg(64, 64)
    icons.star(svg, 32, 31, 60, GOLD, shade(GOLD, 0.45), tint(GOLD, 0.6))
    write("ui/star_small.svg", svg)

    for name in ("ui/coin.svg", "shop/priceCoin.svg"):
        svg = Svg(64, 64)
        icons.coin(svg, 32, 30, 62)
        write(name, svg)
    for name in ("ui/gem_star.svg", "shop/priceStar.svg"):
        svg = Svg(64, 64)
        icons.gem_star(svg, 32, 30, 62)
        write(name, svg)
    svg = Svg(64, 64)
    svg.circle(32, 34, 29, fill=shade(SKY, 0.35))
    svg.circle(32, 31, 29, fill=SKY, stroke=shade(SKY, 0.45), stroke_width=OUTLINE)
    icons.bolt(svg, 32, 31, 40, GOLD, shade(GOLD, 0.5))
    write("ui/energy.svg", svg)
    for name in ("ui/ad_badge.svg", "shop/priceAd.svg"):
        svg = Svg(64, 64)
        svg.rect(4, 8, 56, 52, 16, fill=shade(TOMATO, 0.35))
        svg.rect(4, 4, 56, 52, 16, fill=TOMATO, stroke=shade(TOMATO, 0.45), stroke_width=OUTLINE)
        svg.rect(12, 9, 40, 8, 4, fill=WHITE, opacity=0.35)
        icons.play(svg, 33, 31, 40, CREAM)
        write(name, svg)
    # The ad badge while no ad can be shown: the same tile, slate with a clock, laid over it.
    svg = Svg(64, 64)
    slate = tint(INK, 0.3)
    svg.rect(4, 8, 56, 52, 16, fill=shade(slate, 0.35))
    svg.rect(4, 4, 56, 52, 16, fill=slate, stroke=shade(slate, 0.45), stroke_width=OUTLINE)
    svg.rect(12, 9, 40, 8, 4, fill=WHITE, opacity=0.25)
    icons.clock(svg, 32, 30, 42, CREAM, INK)
    write("ui/not_ready.svg", svg)

    svg = Svg(120, 120)
    svg.circle(60, 60, 44, fill="none", stroke=CREAM, stroke_width=14, opacity=0.35)
    start, end = math.radians(-90), math.radians(-90 + 280)
    sx, sy = 60 + 44 * math.cos(start), 60 + 44 * math.sin(start)
    ex, ey = 60 + 44 * math.cos(end), 60 + 44 * math.sin(end)
    svg.path(f"M{sx:.2f} {sy:.2f}A44 44 0 1 1 {ex:.2f} {ey:.2f}", fill="none", stroke=GOLD,
             stroke_width=14, stroke_linecap="round")
    svg.circle(ex, ey, 9, fill=TOMATO)
    write("ui/spinner.svg", svg)

    svg = Svg(128, 128)
    burst = svg.radial(64, 64, 60, [(0, WHITE), (0.6, tint(GOLD, 0.5)), (1, GOLD)])
    svg.circle(64, 64, 40, fill=GOLD, opacity=0.18)
    svg.polygon(star_points(64, 64, 60, 11, tips=4, turn=-90), fill=burst)
    svg.polygon(star_points(64, 64, 34, 8, tips=4, turn=-45), fill=WHITE, opacity=0.85)
    for angle, dist, size in ((-45, 44, 14), (135, 46, 11), (45, 40, 9), (-135, 42, 10)):
        px = 64 + dist * math.cos(math.radians(angle))
        py = 64 + dist * math.sin(math.radians(angle))
        svg.polygon(star_points(px, py, size, size * 0.3, tips=4, turn=0), fill=tint(GOLD, 0.4))
    for angle in (0, 90, 180, 270):
        svg.circle(64 + 54 * math.cos(math.radians(angle + 22)),
                   64 + 54 * math.sin(math.radians(angle + 22)), 3.5, fill=WHITE)
    write("ui/sparkle.svg", svg)


def cloud(svg, cx, cy, s, colour=WHITE, opacity=0.85):
    svg.path(f"M{cx - 60 * s} {cy + 20 * s}Q{cx - 80 * s} {cy + 20 * s} {cx - 78 * s} {cy}"
             f"Q{cx - 74 * s} {cy - 24 * s} {cx - 46 * s} {cy - 18 * s}Q{cx - 36 * s} {cy - 52 * s}"
             f" {cx} {cy - 46 * s}Q{cx + 34 * s} {cy - 46 * s} {cx + 42 * s} {cy - 20 * s}"
             f"Q{cx + 78 * s} {cy - 26 * s} {cx + 80 * s} {cy + 2 * s}Q{cx + 80 * s} {cy + 20 * s}"
             f" {cx + 58 * s} {cy + 20 * s}Z", fill=colour, opacity=opacity)


def screens(write):
    svg = Svg(1080, 1920)
    warm = svg.linear(0, 0, 0, 1920, [(0, tint(GOLD, 0.55)), (0.55, tint(ORANGE, 0.3)),
                                      (1, tint(TOMATO, 0.25))])
    svg.rect(0, 0, 1080, 1920, fill=warm)
    sun = svg.radial(540, 1180, 520, [(0, tint(GOLD, 0.2), 0.9), (0.45, tint(GOLD, 0.4), 0.6),
                                      (1, tint(GOLD, 0.5), 0)])
    svg.rect(0, 560, 1080, 1240, fill=sun)
    svg.circle(540, 1180, 190, fill=tint(GOLD, 0.15), opacity=0.9)
    for i in range(12):
        a = math.radians(i * 30)
        ray = [(540 + 230 * math.cos(a - 0.07), 1180 + 230 * math.sin(a - 0.07)),
               (540 + 330 * math.cos(a), 1180 + 330 * math.sin(a)),
               (540 + 230 * math.cos(a + 0.07), 1180 + 230 * math.sin(a + 0.07))]
        svg.polygon(ray, fill=tint(GOLD, 0.2), opacity=0.6)
    cloud(svg, 220, 420, 1.6)
    cloud(svg, 860, 300, 1.2)
    cloud(svg, 760, 760, 1.0, opacity=0.7)
    skyline(svg, 1540, 1.1, mix(TOMATO, COCOA, 0.35), 0.45, start=3)
    skyline(svg, 1660, 1.35, COCOA, 0.92, window=tint(GOLD, 0.2), start=0)
    svg.rect(0, 1650, 1080, 270, fill=COCOA)
    svg.rect(0, 1650, 1080, 14, fill=shade(COCOA, 0.3), opacity=0.6)
    write("ui/load_background.svg", svg)

    svg = Svg(1080, 1920)
    sky = svg.linear(0, 0, 0, 820, [(0, tint(SKY, 0.35)), (1, tint(SKY, 0.75))])
    svg.rect(0, 0, 1080, 900, fill=sky)
    cloud(svg, 200, 220, 1.3)
    cloud(svg, 850, 150, 1.0)
    cloud(svg, 640, 420, 0.8, opacity=0.7)
    skyline(svg, 760, 0.8, tint(SKY, 0.3), 0.6, start=5)
    hills(svg, 760, tint(MINT, 0.35), 1, 0.5)
    grass = svg.linear(0, 760, 0, 1920, [(0, tint(LEAF, 0.45)), (1, tint(MINT, 0.3))])
    svg.path("M0 1920L0 820Q270 760 540 800Q810 840 1080 790L1080 1920Z", fill=grass)
    # An avenue from the start button up to the hills, crossed by a street between the two
    # rows of lots, so every building stands on grass beside the road.
    curb, paving = tint(COCOA, 0.55), tint(GOLD, 0.65)
    avenue = [(470, 1920), (610, 1920), (574, 800), (506, 800)]
    svg.polygon([(x + (14 if x > 540 else -14), y) for x, y in avenue], fill=curb)
    svg.polygon(avenue, fill=paving)
    svg.rect(0, 1070, 1080, 76, 0, fill=curb)
    svg.rect(0, 1078, 1080, 60, 0, fill=paving)
    svg.circle(540, 1108, 120, fill=curb)
    svg.circle(540, 1108, 108, fill=paving)
    svg.circle(540, 1108, 60, fill=tint(LEAF, 0.2), stroke=shade(LEAF, 0.3), stroke_width=6)
    for k in range(5):
        a = math.radians(k * 72 - 90)
        svg.circle(540 + 26 * math.cos(a), 1108 + 26 * math.sin(a), 13, fill=PINK)
    svg.circle(540, 1108, 11, fill=GOLD)
    for y in range(830, 1000, 56):
        svg.rect(536, y, 8, 28, 4, fill=WHITE, opacity=0.6)
    for y in range(1220, 1900, 70):
        svg.rect(535, y, 10, 34, 5, fill=WHITE, opacity=0.6)
    for x in list(range(20, 400, 70)) + list(range(700, 1080, 70)):
        svg.rect(x, 1104, 34, 8, 4, fill=WHITE, opacity=0.6)
    for tx, ty, s in ((50, 1000, 0.9), (1030, 1010, 0.9), (60, 1620, 1.1), (1020, 1640, 1.1),
                      (170, 1800, 0.9), (910, 1810, 0.9)):
        svg.ellipse(tx, ty + 60 * s, 50 * s, 14 * s, fill=INK, opacity=0.12)
        svg.rect(tx - 8 * s, ty + 10 * s, 16 * s, 50 * s, 6 * s, fill=COCOA)
        svg.circle(tx, ty - 10 * s, 46 * s, fill=shade(LEAF, 0.2))
        svg.circle(tx - 14 * s, ty - 22 * s, 22 * s, fill=tint(LEAF, 0.25))
    for fx, fy, colour in ((60, 1180, TOMATO), (1020, 1200, GOLD), (40, 1450, PINK),
                           (1040, 1480, TOMATO), (330, 1880, GOLD), (760, 1880, LILAC),
                           (460, 1600, PINK), (630, 1560, GOLD)):
        for k in range(5):
            a = math.radians(k * 72)
            svg.circle(fx + 9 * math.cos(a), fy + 9 * math.sin(a), 7, fill=colour)
        svg.circle(fx, fy, 6, fill=CREAM)
    write("ui/town_background.svg", svg)


# --- town --------------------------------------------------------------------------------
BUILDINGS = {
    "bread": dict(wall=PAPER, trim=ORANGE),
    "hamburger": dict(wall=tint(TOMATO, 0.7), trim=TOMATO),
    "cheese": dict(wall=tint(SKY, 0.7), trim=SKY),
    "sugar": dict(wall=tint(LILAC, 0.65), trim=PINK),
}


class _Trim:
    """Just enough of a Theme for a building's awning."""

    def __init__(self, base):
        self.pop = base


def building(svg, name, tone):
    look = BUILDINGS[name]
    wall, trim = tone(look["wall"]), tone(look["trim"])
    edge = tone(COCOA)
    svg.ellipse(180, 330, 150, 20, fill=INK, opacity=0.18)
    svg.rect(58, 168, 244, 160, 18, fill=edge)
    svg.rect(64, 172, 232, 150, 14, fill=wall)
    svg.rect(64, 292, 232, 30, 14, fill=tone(shade(look["wall"], 0.12)))
    for wx in (84, 228):
        svg.rect(wx - 4, 226, 56, 52, 12, fill=edge)
        svg.rect(wx, 230, 48, 44, 9, fill=tone(tint(SKY, 0.45)))
        svg.rect(wx + 21, 230, 6, 44, 0, fill=edge, opacity=0.7)
        svg.rect(wx + 5, 235, 14, 8, 4, fill=WHITE, opacity=0.7)
    svg.path("M146 324L146 262Q146 232 180 232Q214 232 214 262L214 324Z", fill=edge)
    svg.path("M152 324L152 264Q152 240 180 240Q208 240 208 264L208 324Z",
             fill=tone(mix(COCOA, ORANGE, 0.3)))
    svg.circle(198, 284, 4, fill=tone(GOLD))
    _awning(svg, 184, 26, 13, _Trim(trim), width=260, x0=50)
    _roof(svg, name, tone)


def _roof(svg, name, tone):
    edge = tone(COCOA)
    if name == "bread":
        crust = svg.linear(0, 40, 0, 180, [(0, tone(mix(GOLD, ORANGE, 0.5))),
                                            (1, tone(mix(ORANGE, COCOA, 0.45)))])
        svg.path("M40 176Q26 60 180 46Q334 60 320 176Z", fill=crust, stroke=edge, stroke_width=6,
                 stroke_linejoin="round")
        for cx in (110, 180, 250):
            svg.path(f"M{cx - 26} 128L{cx + 22} 84", stroke=tone(tint(GOLD, 0.55)),
                     stroke_width=12, stroke_linecap="round", fill="none")
        svg.path("M76 110Q110 70 160 62", stroke=WHITE, stroke_width=8, stroke_linecap="round",
                 fill="none", opacity=0.35)
    elif name == "hamburger":
        # Painted bottom up so each layer tucks under the one above it.
        svg.rect(40, 152, 280, 26, 13, fill=tone(COCOA), stroke=edge, stroke_width=5)
        svg.rect(60, 163, 120, 5, 2.5, fill=tone(tint(COCOA, 0.3)))
        for cx in (86, 178, 262):
            svg.polygon([(cx - 24, 146), (cx + 24, 146), (cx, 172)], fill=tone(GOLD),
                        stroke=tone(shade(GOLD, 0.5)), stroke_width=3, stroke_linejoin="round")
        lettuce = "M36 132L324 132L324 148" + "".join(
            f"Q{324 - 24 * i - 12} {160 if i % 2 == 0 else 144} {324 - 24 * (i + 1)} 148"
            for i in range(12)) + "Z"
        svg.path(lettuce, fill=tone(LEAF), stroke=tone(shade(LEAF, 0.5)), stroke_width=4,
                 stroke_linejoin="round")
        bun = tone(mix(GOLD, ORANGE, 0.55))
        svg.path("M44 140Q44 40 180 40Q316 40 316 140Z", fill=bun, stroke=edge, stroke_width=6,
                 stroke_linejoin="round")
        for sx, sy in ((110, 80), (150, 62), (200, 64), (240, 82), (130, 110), (180, 96),
                       (226, 112), (90, 118), (270, 118)):
            svg.ellipse(sx, sy, 8, 4.5, fill=tone(CREAM), transform=f"rotate(-20 {sx} {sy})")
        svg.path("M80 96Q110 58 160 52", stroke=WHITE, stroke_width=8, stroke_linecap="round",
                 fill="none", opacity=0.35)
    elif name == "cheese":
        gold = svg.linear(0, 40, 0, 180, [(0, tone(tint(GOLD, 0.3))), (1, tone(GOLD))])
        svg.path("M36 176L36 118L250 40L324 118L324 176Z", fill=gold,
                 stroke=tone(shade(GOLD, 0.55)),
                 stroke_width=6, stroke_linejoin="round")
        svg.path("M36 118L324 118", stroke=tone(shade(GOLD, 0.55)), stroke_width=5)
        svg.path("M40 122L320 122L320 176L40 176Z", fill=tone(shade(GOLD, 0.1)))
        for hx, hy, hr in ((90, 150, 12), (160, 140, 8), (230, 156, 10), (290, 140, 7),
                           (190, 96, 10), (250, 78, 7), (120, 108, 6)):
            svg.circle(hx, hy, hr, fill=tone(shade(GOLD, 0.25)))
    elif name == "sugar":
        svg.path("M36 176L78 90L282 90L324 176Z", fill=tone(tint(PINK, 0.5)), stroke=edge,
                 stroke_width=6, stroke_linejoin="round")
        for i in range(6):
            x0 = 36 + i * 48
            x1 = 78 + i * 34
            if i % 2 == 0:
                svg.path(f"M{x0} 176L{x1} 90L{x1 + 34} 90L{x0 + 48} 176Z", fill=tone(PINK))
        svg.path("M36 176L78 90L282 90L324 176Z", fill="none", stroke=edge, stroke_width=6,
                 stroke_linejoin="round")
        cube(svg, 140, 70, 30, tone)
        cube(svg, 212, 74, 26, tone)
        cube(svg, 176, 28, 22, tone)


def lot(svg, name):
    """An unbuilt lot: a dirt pad, the pale outline of the building to come inside scaffolding,
    and a sign on a post with the building's food on it."""
    trim = BUILDINGS[name]["trim"]
    wood, dark_wood = mix(COCOA, ORANGE, 0.35), shade(COCOA, 0.2)
    svg.ellipse(180, 318, 168, 34, fill=INK, opacity=0.16)
    svg.ellipse(180, 312, 160, 30, fill=mix(COCOA, CREAM, 0.55))
    svg.ellipse(180, 308, 140, 20, fill=mix(COCOA, CREAM, 0.68))
    svg.open(opacity=0.35)
    building(svg, name, lambda c: tint(grey(c), 0.35))
    svg.close()
    # Scaffold: poles, planks and cross braces.
    for x in (62, 180, 298):
        svg.rect(x - 7, 110, 14, 205, 5, fill=dark_wood)
        svg.rect(x - 4, 110, 8, 205, 4, fill=wood)
    for y in (150, 230):
        svg.rect(48, y, 264, 16, 6, fill=dark_wood)
        svg.rect(48, y, 264, 10, 5, fill=tint(wood, 0.25))
    for x0, x1 in ((62, 180), (180, 298)):
        svg.path(f"M{x0} 166L{x1} 230M{x1} 166L{x0} 230", stroke=dark_wood, stroke_width=7,
                 stroke_linecap="round", fill="none", opacity=0.8)
    # Hazard stripes along the fence at the front.
    svg.rect(30, 268, 300, 30, 10, fill=INK, opacity=SHADOW)
    svg.rect(30, 262, 300, 30, 10, fill=GOLD, stroke=shade(GOLD, 0.5), stroke_width=4)
    for i in range(7):
        x = 44 + i * 42
        svg.polygon([(x, 265), (x + 20, 265), (x + 6, 289), (x - 14, 289)],
                    fill=INK, opacity=0.75)
    # The sign: what will stand here.
    svg.rect(270, 150, 12, 120, 4, fill=dark_wood)
    svg.rect(218, 74, 116, 96, 22, fill=INK, opacity=SHADOW)
    svg.rect(218, 66, 116, 96, 22, fill=trim, stroke=shade(trim, 0.45), stroke_width=5)
    svg.circle(276, 114, 36, fill=CREAM, stroke=shade(trim, 0.35), stroke_width=4)
    food_glyph(svg, name, 276, 116, 52)
    svg.polygon(star_points(226, 70, 16, 6), fill=GOLD, stroke=shade(GOLD, 0.5), stroke_width=3,
                stroke_linejoin="round")


def buildings(write):
    for name in BUILDINGS:
        svg = Svg(360, 360)
        building(svg, name, lambda c: c)
        write(f"building/{name}.svg", svg)
        svg = Svg(360, 360)
        lot(svg, name)
        write(f"building/{name}_locked.svg", svg)


# --- sign-in days and upgrade titles -----------------------------------------------------
def sign_days(write):
    # Entries 0 and 3 are never shown; they get the plain card so the table has no hole.
    looks = [("plain", 200), ("ready", 200), ("done", 200), ("plain", 420), ("ready", 420),
             ("done", 420)]
    for index, (look, width) in enumerate(looks):
        svg = Svg(width, 240)
        if look == "ready":
            svg.rect(2, 2, width - 4, 236, 34, fill=GOLD, opacity=0.35)
            tile(svg, 10, 10, width - 20, 222, 28, mix(GOLD, CREAM, 0.2), bevel=10)
            for sx, sy, s in ((26, 30, 14), (width - 28, 44, 10), (width - 40, 200, 12)):
                svg.polygon(star_points(sx, sy, s, s * 0.3, tips=4, turn=0), fill=WHITE)
        elif look == "done":
            tile(svg, 10, 10, width - 20, 222, 28, mix(MINT, CREAM, 0.55), bevel=10)
            # No tick of its own: the panel stamps the claimed tick over the reward.
            svg.rect(10, 10, width - 20, 212, 28, fill=WHITE, opacity=0.3)
        else:
            tile(svg, 10, 10, width - 20, 222, 28, mix(CREAM, SKY, 0.25), bevel=10)
        write(f"sign/signState{index}.svg", svg)


def upgrade_titles(write):
    # The titles carry no words (the rasterizer has no text): one banner per building serves
    # every language, its emblem at the left end, and the panel writes the building's name in
    # the room to the right of it.
    for name in BUILDINGS:
        trim = BUILDINGS[name]["trim"]
        for language in range(3):
            svg = Svg(600, 150)
            ribbon(svg, 300, 8, 440, 100, trim)
            svg.circle(128, 64, 56, fill=INK, opacity=SHADOW)
            svg.circle(128, 58, 56, fill=CREAM, stroke=shade(trim, 0.45), stroke_width=6)
            svg.circle(128, 58, 45, fill="none", stroke=tint(trim, 0.4), stroke_width=4)
            food_glyph(svg, name, 128, 60, 74)
            write(f"upgrade/{name}Title{language}.svg", svg)


# --- town screen -------------------------------------------------------------------------
def round_button(svg, colour, size=170):
    c, r = size / 2, size / 2 - 10
    svg.circle(c, c + 8, r, fill=INK, opacity=SHADOW)
    svg.circle(c, c + 4, r, fill=shade(colour, 0.3), stroke=shade(colour, 0.5), stroke_width=5)
    face = svg.linear(0, c - r, 0, c + r, [(0, tint(colour, 0.35)), (1, colour)])
    svg.circle(c, c - 2, r - 5, fill=face)
    svg.ellipse(c - r * 0.35, c - r * 0.55, r * 0.3, r * 0.13, fill=WHITE, opacity=0.4,
                transform=f"rotate(-25 {c - r * 0.35} {c - r * 0.55})")


def gear(svg, cx, cy, r, fill, edge):
    teeth = []
    for i in range(16):
        a = math.radians(i * 22.5)
        rr = r if i % 2 == 0 else r * 0.78
        for da in (-0.12, 0.12):
            teeth.append((cx + rr * math.cos(a + da), cy + rr * math.sin(a + da)))
    svg.polygon(teeth, fill=fill, stroke=edge, stroke_width=6, stroke_linejoin="round")
    svg.circle(cx, cy, r * 0.34, fill=edge)


def town_icons(write):
    svg = Svg(170, 170)
    round_button(svg, SKY)
    svg.rect(45, 50, 80, 74, 12, fill=CREAM, stroke=COCOA, stroke_width=5)
    svg.rect(45, 50, 80, 22, 10, fill=TOMATO, stroke=COCOA, stroke_width=5)
    for x in (64, 106):
        svg.rect(x - 4, 40, 8, 20, 4, fill=COCOA)
    icons.check(svg, 85, 98, 40, MINT, shade(MINT, 0.5))
    write("town/sign.svg", svg)

    svg = Svg(170, 170)
    round_button(svg, LILAC)
    for bx, by, colour in ((62, 100, TOMATO), (108, 100, GOLD), (85, 62, MINT)):
        svg.circle(bx, by + 3, 24, fill=INK, opacity=SHADOW)
        svg.circle(bx, by, 24, fill=colour, stroke=shade(colour, 0.45), stroke_width=4)
        svg.ellipse(bx - 8, by - 9, 8, 4, fill=WHITE, opacity=0.5)
    write("town/gallery.svg", svg)

    svg = Svg(170, 170)
    round_button(svg, TOMATO)
    svg.path("M64 70Q64 40 85 40Q106 40 106 70", fill="none", stroke=COCOA, stroke_width=8,
             stroke_linecap="round")
    svg.path("M46 68L124 68L118 128Q117 134 110 134L60 134Q53 134 52 128Z", fill=CREAM,
             stroke=COCOA, stroke_width=5, stroke_linejoin="round")
    svg.polygon(star_points(85, 102, 18, 8), fill=GOLD, stroke=shade(GOLD, 0.5), stroke_width=3,
                stroke_linejoin="round")
    write("town/shop.svg", svg)

    svg = Svg(170, 170)
    round_button(svg, mix(SKY, INK, 0.35))
    gear(svg, 85, 83, 42, CREAM, COCOA)
    write("town/settings.svg", svg)

    svg = Svg(84, 84)
    svg.circle(42, 46, 36, fill=INK, opacity=SHADOW)
    svg.circle(42, 42, 36, fill=MINT, stroke=shade(MINT, 0.5), stroke_width=5)
    svg.rect(24, 36, 36, 12, 6, fill=WHITE)
    svg.rect(36, 24, 12, 36, 6, fill=WHITE)
    write("town/plus.svg", svg)

    svg = Svg(84, 84)
    svg.circle(42, 45, 34, fill=INK, opacity=SHADOW)
    svg.circle(42, 42, 34, fill=MINT, stroke=shade(MINT, 0.5), stroke_width=5)
    icons.check(svg, 42, 43, 44, WHITE, shade(MINT, 0.5))
    write("town/check.svg", svg)

    svg = Svg(70, 56)
    svg.polygon([(6, 18), (36, 18), (36, 4), (64, 28), (36, 52), (36, 38), (6, 38)], fill=MINT,
                stroke=shade(MINT, 0.5), stroke_width=4, stroke_linejoin="round")
    write("town/arrow.svg", svg)

    svg = Svg(70, 70)
    icons.clock(svg, 35, 35, 62, CREAM, COCOA)
    write("town/clock.svg", svg)

    svg = Svg(300, 240)
    for i, (cx, cy) in enumerate(((90, 180), (150, 186), (210, 180), (120, 140), (180, 140),
                                  (150, 100))):
        svg.ellipse(cx, cy + 18, 46, 14, fill=INK, opacity=0.12 if i < 3 else 0)
        icons.coin(svg, cx, cy, 92)
    for sx, sy, r in ((50, 70, 14), (250, 60, 11), (240, 150, 9)):
        svg.polygon(star_points(sx, sy, r, r * 0.3, tips=4, turn=0), fill=WHITE)
    write("town/coin_pile.svg", svg)


def town_hand(write):
    # The fingertip sits at the top, 35% in from the left: the pointer's pivot.
    svg = Svg(150, 180)
    skin, edge = mix(CREAM, ORANGE, 0.18), COCOA
    svg.rect(40, 142, 92, 34, 10, fill=SKY, stroke=edge, stroke_width=5)
    svg.path("M38 6Q38 2 53 2Q68 2 68 6L68 76L124 76Q138 76 138 92L134 134Q132 146 118 146"
             "L58 146Q40 146 34 130L16 96Q10 82 22 78Q32 74 38 86Z", fill=skin, stroke=edge,
             stroke_width=6, stroke_linejoin="round")
    for y in (96, 116):
        svg.path(f"M72 {y}L128 {y}", stroke=shade(skin, 0.25), stroke_width=4,
                 stroke_linecap="round")
    svg.path("M46 16L46 60", stroke=WHITE, stroke_width=6, stroke_linecap="round", opacity=0.6)
    write("town/hand.svg", svg)

    # The pointer's speech bubble, its tail towards the hand on its right.
    svg = Svg(280, 120)
    svg.rect(6, 14, 244, 98, 40, fill=INK, opacity=SHADOW)
    svg.polygon([(236, 46), (276, 62), (236, 80)], fill=COCOA, stroke=COCOA, stroke_width=8,
                stroke_linejoin="round")
    svg.rect(6, 8, 244, 98, 40, fill=WHITE, stroke=COCOA, stroke_width=5)
    svg.polygon([(238, 50), (268, 62), (238, 76)], fill=WHITE)
    write("town/tip.svg", svg)


def town_panels(write):
    # The building panels' card: the game's card without a ribbon, since the building's own
    # title banner takes its place.
    write("town/card.svg", card())

    wood, dark_wood = mix(COCOA, ORANGE, 0.35), shade(COCOA, 0.2)
    svg = Svg(260, 80)
    svg.rect(6, 12, 248, 62, 16, fill=INK, opacity=SHADOW)
    svg.rect(6, 6, 248, 62, 16, fill=wood, stroke=dark_wood, stroke_width=5)
    svg.rect(20, 14, 220, 10, 5, fill=WHITE, opacity=0.18)
    for x in (22, 238):
        svg.circle(x, 37, 5, fill=dark_wood)
    write("town/name_plate.svg", svg)

    svg = Svg(300, 104)
    svg.rect(40, 20, 250, 76, 38, fill=INK, opacity=SHADOW)
    svg.rect(40, 14, 250, 76, 38, fill=CREAM, stroke=shade(COCOA, 0.1), stroke_width=5)
    svg.rect(60, 22, 210, 12, 6, fill=WHITE, opacity=0.7)
    write("town/counter.svg", svg)

    svg = Svg(370, 120)
    svg.rect(8, 14, 354, 96, 48, fill=INK, opacity=0.12)
    svg.rect(8, 8, 354, 96, 48, fill=WHITE, stroke=mix(CREAM, COCOA, 0.3), stroke_width=4)
    write("town/chip.svg", svg)

    svg = Svg(760, 90)
    svg.rect(4, 6, 752, 80, 30, fill=mix(CREAM, GOLD, 0.28))
    svg.rect(4, 6, 752, 10, 5, fill=shade(mix(CREAM, GOLD, 0.28), 0.1), opacity=0.5)
    write("town/row.svg", svg)

    svg = Svg(780, 1000)
    svg.rect(0, 0, 780, 1000, 36, fill=mix(CREAM, COCOA, 0.1))
    svg.rect(0, 0, 780, 18, 9, fill=mix(CREAM, COCOA, 0.22), opacity=0.7)
    write("town/inset.svg", svg)

    for name, colour in (("tab_on", TOMATO), ("tab_off", tint(INK, 0.55))):
        svg = Svg(380, 130)
        pill(svg, 6, 6, 368, 118, colour)
        write(f"town/{name}.svg", svg)

    svg = Svg(1080, 1920)
    back = svg.linear(0, 0, 0, 1920, [(0, tint(GOLD, 0.6)), (1, tint(TOMATO, 0.55))])
    svg.rect(0, 0, 1080, 1920, fill=back)
    for i in range(-8, 24):
        x = i * 90
        svg.polygon([(x, 0), (x + 40, 0), (x + 40 - 600, 1920), (x - 600, 1920)], fill=WHITE,
                    opacity=0.12)
    svg.rect(50, 220, 980, 1620, 60, fill=INK, opacity=0.2)
    svg.rect(50, 200, 980, 1620, 60, fill=CREAM, stroke=shade(COCOA, 0.1), stroke_width=6)
    write("town/shop_back.svg", svg)


def main(argv):
    if len(argv) != 2:
        print("usage: python3 tools/art/make_sprites.py assets/sprites", file=sys.stderr)
        return 2
    write = Writer(argv[1])
    for family in (bricks, balls, props, plates, backgrounds, hud, buttons, panels, small_icons,
                   screens, buildings, sign_days, sign_marks, upgrade_titles, town_icons,
                   town_hand, town_panels, shop_art.shop, panel_controls.sprites, town_effects):
        family(write)
    print(f"wrote {write.count} sprites under {argv[1]}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
