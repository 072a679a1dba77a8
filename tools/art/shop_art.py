"""The skin shop's own sprites: the awning over its screen, the two tab looks, the entry cards (a
paddle's with a bit of sky to show it in) and the in-use mark. The game draws titles, prices and
previews on them."""

import icons
from palette import CREAM, GOLD, INK, MINT, SKY, TOMATO, WHITE, mix, shade, tint
from svg import Svg

SHADOW = 0.2


def awning(write):
    """The band across the top of the shop screen that holds the title and the tabs; the rest of
    the screen is a flat cream the game fills without a sprite."""
    band = 330
    svg = Svg(1080, 380)
    svg.rect(0, 0, 1080, band, fill=tint(TOMATO, 0.1))
    for i in range(0, 1080, 120):
        svg.rect(i, 0, 60, band, fill=tint(TOMATO, 0.3))
    for i in range(9):
        cx = 60 + i * 120
        svg.path(f"M{cx - 60} {band}Q{cx} {band + 70} {cx + 60} {band}Z", fill=tint(TOMATO, 0.1))
        svg.path(f"M{cx - 60} {band}Q{cx} {band + 70} {cx + 60} {band}", fill="none",
                 stroke=shade(TOMATO, 0.2), stroke_width=5)
    svg.rect(0, band - 6, 1080, 6, fill=shade(TOMATO, 0.2))
    write("shop/awning.svg", svg)


def tabs(write):
    for name, face, text_room in (("tab_on", GOLD, 0.45), ("tab_off", mix(CREAM, INK, 0.2), 0.2)):
        svg = Svg(420, 130)
        svg.rect(6, 14, 408, 110, 34, fill=INK, opacity=SHADOW)
        svg.rect(6, 6, 408, 110, 34, fill=shade(face, 0.25), stroke=shade(face, 0.45),
                 stroke_width=5)
        gloss = svg.linear(0, 8, 0, 100, [(0, tint(face, text_room)), (1, face)])
        svg.rect(9, 9, 402, 96, 31, fill=gloss)
        svg.rect(40, 16, 340, 18, 9, fill=WHITE, opacity=0.35)
        write(f"shop/{name}.svg", svg)


def _card(svg, w, h):
    svg.rect(4, 12, w - 8, h - 16, 30, fill=INK, opacity=SHADOW)
    svg.rect(4, 4, w - 8, h - 16, 30, fill=WHITE, stroke=shade(GOLD, 0.35), stroke_width=4)


def entries(write):
    well = mix(CREAM, GOLD, 0.22)
    # A bit of level sky for the paddle to be shown in, with a ball about to land on it.
    svg = Svg(300, 330)
    _card(svg, 300, 330)
    sky = svg.linear(0, 18, 0, 170, [(0, tint(SKY, 0.55)), (1, tint(MINT, 0.6))])
    svg.rect(18, 18, 264, 152, 22, fill=sky)
    svg.circle(221, 59, 20, fill=WHITE, opacity=0.5)
    svg.circle(243, 65, 14, fill=WHITE, opacity=0.5)
    svg.circle(150, 77, 19, fill=INK, opacity=SHADOW)
    svg.circle(150, 73, 19, fill=TOMATO, stroke=shade(TOMATO, 0.45), stroke_width=3)
    svg.ellipse(144, 66, 7, 4, fill=WHITE, opacity=0.5)
    write("shop/entry_plate.svg", svg)
    # A frame just the shape of a level (9:16) for the background's picture to sit in.
    svg = Svg(300, 560)
    _card(svg, 300, 560)
    svg.rect(31, 12, 238, 412, 8, fill=shade(well, 0.25))
    svg.rect(37.5, 18, 225, 400, 4, fill=well)
    write("shop/entry_background.svg", svg)


def using_mark(write):
    svg = Svg(240, 100)
    svg.rect(4, 12, 232, 84, 40, fill=INK, opacity=SHADOW)
    svg.rect(4, 4, 232, 84, 40, fill=tint(MINT, 0.55), stroke=shade(MINT, 0.35), stroke_width=4)
    svg.circle(46, 46, 28, fill=MINT, stroke=shade(MINT, 0.45), stroke_width=3)
    icons.check(svg, 46, 46, 36, CREAM, shade(MINT, 0.45))
    write("shop/using.svg", svg)


def shop(write):
    awning(write)
    tabs(write)
    entries(write)
    using_mark(write)
