"""Icons drawn in a 100-unit box centred on the origin, then placed with a transform.

A kind icon is drawn in its kind colour with ink details, or entirely in one colour (`flat`)
when it is used as an emboss on a ball or brick face.
"""

import math

from palette import GOLD, INK, KIND_COLOURS, WHITE, shade, tint
from svg import star_points

STROKE = 7  # outline weight of icon parts, in icon units


def _place(svg, cx, cy, size, opacity=None):
    svg.open(f"translate({cx} {cy}) scale({size / 100:.4f})", opacity)


def _colours(kind, flat):
    main = KIND_COLOURS[kind]
    if flat:
        return flat, flat, flat, flat
    return main, shade(main, 0.45), tint(main, 0.55), INK


def kind_icon(svg, kind, cx, cy, size, flat=None, opacity=None):
    main, dark, light, ink = _colours(kind, flat)
    _place(svg, cx, cy, size, opacity)
    outline = dict(stroke=dark, stroke_width=STROKE, stroke_linejoin="round") if not flat else {}
    if kind == "longboard":
        svg.rect(-30, -11, 60, 22, 11, fill=main, **outline)
        for side in (-1, 1):
            svg.polygon([(side * 48, 0), (side * 36, -15), (side * 36, 15)], fill=main, **outline)
        if not flat:
            svg.rect(-22, -6, 44, 5, 2.5, fill=light)
    elif kind == "cracking":
        zig = "L8 20L-4 8L8 -6L-4 -18Z"
        svg.path("M2 -32A32 32 0 0 0 2 32" + zig, fill=main, transform="translate(-8 4) rotate(-8)",
                 **outline)
        svg.path("M2 -32A32 32 0 0 1 2 32" + zig, fill=main, transform="translate(8 -4) rotate(8)",
                 **outline)
        if not flat:
            svg.ellipse(-20, -10, 6, 9, fill=light, transform="translate(-8 4) rotate(-8)")
    elif kind == "weight":
        # An anvil: the cartoon shorthand for heavy, and unlike a kettlebell it is never
        # mistaken for a padlock at 28 px.
        svg.path("M-48 -24L42 -24L42 -8Q22 -6 16 6L16 16L30 20L34 34L-26 34L-22 20L-8 16L-8 6"
                 "Q-12 -4 -24 -8Q-40 -12 -48 -24Z", fill=main, **outline)
        if not flat:
            svg.rect(-28, -19, 62, 6, 3, fill=light)
    elif kind == "bomb":
        svg.path("M14 -22Q22 -40 38 -36", fill="none", stroke=ink if not flat else main,
                 stroke_width=6, stroke_linecap="round")
        svg.rect(-8, -8, 16, 14, 3, fill=dark if not flat else main,
                 transform="translate(12 -20) rotate(40)")
        svg.circle(-4, 8, 30, fill=main, **outline)
        if not flat:
            svg.ellipse(-15, -4, 7, 10, fill=light, transform="rotate(35 -15 -4)")
        svg.polygon(star_points(39, -37, 13, 5, tips=6), fill=GOLD if not flat else main)
    elif kind == "flame":
        svg.path("M2 -46C10 -26 34 -16 32 12C30 34 16 44 0 44C-16 44 -32 33 -32 12C-32 -4 -20 -12"
                 " -16 -26C-8 -16 -8 -8 -4 -2C2 -18 -4 -30 2 -46Z", fill=main, **outline)
        if not flat:
            svg.path("M0 2C8 12 16 20 14 29C12 38 6 41 0 41C-6 41 -14 38 -14 29C-14 19 -6 14 0 2Z",
                     fill=GOLD)
    elif kind == "lightning":
        svg.polygon([(12, -46), (-26, 6), (-2, 6), (-12, 46), (28, -10), (4, -10), (20, -46)],
                    fill=main, **outline)
        if not flat:
            svg.polygon([(11, -38), (-14, 0), (-8, 0), (12, -36)], fill=light)
    elif kind == "variety":
        svg.open("rotate(-12)")
        svg.rect(-32, -32, 64, 64, 14, fill=main, **outline)
        for px, py in ((-15, -15), (0, 0), (15, 15)):
            svg.circle(px, py, 7, fill=ink if not flat else main)
        if flat:
            # As an emboss the pips would vanish, so they are cut out as rings instead.
            for px, py in ((-15, -15), (0, 0), (15, 15)):
                svg.circle(px, py, 7, fill="none", stroke=main, stroke_width=3)
        svg.close()
    elif kind == "destroy":
        # A wrecking ball swinging in from the top left, so it never reads as the bomb.
        chain = ink if not flat else main
        for i in range(3):
            x, y = -31 + i * 9.5, -33 + i * 9.5
            svg.ellipse(x, y, 7, 4.5, fill="none", stroke=chain, stroke_width=4.5,
                        transform=f"rotate({45 + 90 * (i % 2)} {x} {y})")
        svg.circle(10, 12, 30, fill=main, **outline)
        svg.circle(-5, -5, 6, fill=dark if not flat else main)
        if not flat:
            svg.ellipse(0, 0, 7, 10, fill=light, transform="rotate(35 0 0)")
            for r in (38, 45):
                start, end = math.radians(140), math.radians(200)
                svg.path(f"M{10 + r * math.cos(start)} {12 + r * math.sin(start)}A{r} {r} 0 0 1 "
                         f"{10 + r * math.cos(end)} {12 + r * math.sin(end)}", fill="none",
                         stroke=dark, stroke_width=4, stroke_linecap="round", opacity=0.6)
    elif kind == "evolution":
        width = 14 if flat else 12
        for top in (-26, 2):
            d = f"M-26 {top + 24}L0 {top}L26 {top + 24}"
            if not flat:
                svg.path(d, fill="none", stroke=dark, stroke_width=width + STROKE * 2,
                         stroke_linecap="round", stroke_linejoin="round")
            svg.path(d, fill="none", stroke=main, stroke_width=width, stroke_linecap="round",
                     stroke_linejoin="round")
        svg.polygon(star_points(34, -36, 12, 4.5, tips=4, turn=0), fill=GOLD if not flat else main)
    svg.close()


# --- glyphs used by the interface art ----------------------------------------------------
def star(svg, cx, cy, size, fill, edge, light=None):
    """A rounded five-point star: the round stroke join softens the points."""
    outer = size * 0.46
    points = star_points(cx, cy + size * 0.03, outer, outer * 0.48)
    svg.polygon(points, fill=fill, stroke=edge, stroke_width=size * 0.07, stroke_linejoin="round")
    if light:
        inner = star_points(cx, cy + size * 0.03, outer * 0.62, outer * 0.3)
        svg.polygon(inner[8:] + inner[:2] + [(cx, cy)], fill=light, opacity=0.75)


def bolt(svg, cx, cy, size, fill, edge=None):
    _place(svg, cx, cy, size)
    extra = dict(stroke=edge, stroke_width=STROKE, stroke_linejoin="round") if edge else {}
    svg.polygon([(12, -46), (-26, 6), (-2, 6), (-12, 46), (28, -10), (4, -10), (20, -46)],
                fill=fill, **extra)
    svg.close()


def play(svg, cx, cy, size, fill):
    _place(svg, cx, cy, size)
    svg.path("M-16 -30Q-22 -33 -22 -26L-22 26Q-22 33 -16 30L30 5Q36 0 30 -5Z", fill=fill)
    svg.close()


def clock(svg, cx, cy, size, face, edge):
    _place(svg, cx, cy, size)
    svg.circle(0, 0, 42, fill=face, stroke=edge, stroke_width=9)
    for i in range(4):
        svg.rect(-3, -36, 6, 9, 3, fill=edge, transform=f"rotate({i * 90})")
    svg.path("M0 -24L0 0L16 10", fill="none", stroke=edge, stroke_width=8, stroke_linecap="round",
             stroke_linejoin="round")
    svg.close()


def padlock(svg, cx, cy, size, body=GOLD):
    _place(svg, cx, cy, size)
    svg.path("M-22 -6L-22 -22Q-22 -44 0 -44Q22 -44 22 -22L22 -6", fill="none", stroke=INK,
             stroke_width=19, stroke_linecap="round")
    svg.path("M-22 -6L-22 -22Q-22 -44 0 -44Q22 -44 22 -22L22 -6", fill="none",
             stroke=tint(INK, 0.55), stroke_width=9, stroke_linecap="round")
    svg.rect(-36, -10, 72, 56, 14, fill=body, stroke=INK, stroke_width=7)
    svg.rect(-28, -3, 56, 10, 5, fill=tint(body, 0.5))
    svg.circle(0, 14, 8, fill=INK)
    svg.rect(-3.5, 16, 7, 16, 3.5, fill=INK)
    svg.close()


def check(svg, cx, cy, size, fill, edge):
    _place(svg, cx, cy, size)
    d = "M-28 2L-8 22L30 -20"
    svg.path(d, fill="none", stroke=edge, stroke_width=30, stroke_linecap="round",
             stroke_linejoin="round")
    svg.path(d, fill="none", stroke=fill, stroke_width=16, stroke_linecap="round",
             stroke_linejoin="round")
    svg.close()


def cross(svg, cx, cy, size, fill):
    _place(svg, cx, cy, size)
    for angle in (45, -45):
        svg.rect(-34, -9, 68, 18, 9, fill=fill, transform=f"rotate({angle})")
    svg.close()


def coin(svg, cx, cy, size):
    _place(svg, cx, cy, size)
    edge = shade(GOLD, 0.45)
    svg.circle(0, 5, 44, fill=shade(GOLD, 0.3))
    svg.circle(0, 0, 44, fill=GOLD, stroke=edge, stroke_width=6)
    svg.circle(0, 0, 32, fill="none", stroke=shade(GOLD, 0.18), stroke_width=5)
    svg.polygon(star_points(0, 2, 20, 9), fill=tint(GOLD, 0.55), stroke=shade(GOLD, 0.2),
                stroke_width=4, stroke_linejoin="round")
    svg.path("M-30 -14A32 32 0 0 1 -6 -31", fill="none", stroke=WHITE, stroke_width=6,
             stroke_linecap="round", opacity=0.7)
    svg.close()


def gem_star(svg, cx, cy, size):
    """The star currency: a faceted gem star, light facets left of each tip, dark ones right."""
    _place(svg, cx, cy, size)
    outer = star_points(0, 4, 48, 23)
    svg.polygon(star_points(0, 9, 48, 23), fill=shade(GOLD, 0.45), stroke=shade(GOLD, 0.45),
                stroke_width=6, stroke_linejoin="round")
    svg.polygon(outer, fill=GOLD, stroke=shade(GOLD, 0.4), stroke_width=6, stroke_linejoin="round")
    centre = (0, 4)
    for i in range(0, 10, 2):
        tip, left, right = outer[i], outer[i - 1], outer[(i + 1) % 10]
        svg.polygon([centre, left, tip], fill=tint(GOLD, 0.55))
        svg.polygon([centre, tip, right], fill=shade(GOLD, 0.08))
    svg.close()


def heart(svg, cx, cy, size, fill):
    _place(svg, cx, cy, size)
    svg.path("M0 40C-30 18 -46 2 -46 -16C-46 -32 -34 -42 -22 -42C-10 -42 -4 -34 0 -26"
             "C4 -34 10 -42 22 -42C34 -42 46 -32 46 -16C46 2 30 18 0 40Z", fill=fill)
    svg.close()

