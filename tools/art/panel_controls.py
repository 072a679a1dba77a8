"""Sprites of the settings panel and the ball gallery: the switches, the language arrows, the
row badges, the gallery's slots, its locked cover and the detail card.

Same recipe as the rest of the interface art: a soft ink shadow as a plain offset shape, a
darker bevel under each face, a light gloss on top.
"""

import icons
from palette import COCOA, CREAM, GOLD, INK, MINT, ORANGE, SKY, TOMATO, WHITE, grey, mix, shade, tint
from svg import Svg

SHADOW = 0.2


def _raised_round(svg, cx, cy, r, colour):
    """A round button face: shadow, bevel, gradient face, gloss."""
    svg.circle(cx, cy + 5, r, fill=INK, opacity=SHADOW)
    svg.circle(cx, cy, r, fill=shade(colour, 0.28), stroke=shade(colour, 0.45), stroke_width=5)
    top = cy - r
    svg.circle(cx, cy - 4, r - 4, fill=svg.linear(0, top, 0, cy + r, [(0, tint(colour, 0.35)),
                                                                       (1, colour)]))
    svg.ellipse(cx - r * 0.3, cy - r * 0.55, r * 0.32, r * 0.13, fill=WHITE, opacity=0.4,
                transform=f"rotate(-25 {cx - r * 0.3:.1f} {cy - r * 0.55:.1f})")


def _strip(svg, w, h, face, edge):
    svg.rect(6, 10, w - 12, h - 14, 30, fill=INK, opacity=SHADOW * 0.6)
    svg.rect(6, 4, w - 12, h - 14, 30, fill=face, stroke=edge, stroke_width=4)


def gear(svg, cx, cy, size, fill):
    teeth = 8
    svg.open(f"translate({cx} {cy}) scale({size / 100:.4f})")
    for i in range(teeth):
        svg.rect(-9, -46, 18, 22, 5, fill=fill, transform=f"rotate({i * 360 / teeth})")
    svg.circle(0, 0, 32, fill=fill)
    svg.close()


def note(svg, cx, cy, size, fill):
    svg.open(f"translate({cx} {cy}) scale({size / 100:.4f})")
    svg.path("M-6 24L-6 -30L30 -38L30 14", fill="none", stroke=fill, stroke_width=8,
             stroke_linejoin="round")
    svg.path("M-6 -30L30 -38L30 -24L-6 -16Z", fill=fill)
    svg.ellipse(-18, 26, 14, 11, fill=fill, transform="rotate(-20 -18 26)")
    svg.ellipse(18, 16, 14, 11, fill=fill, transform="rotate(-20 18 16)")
    svg.close()


def speaker(svg, cx, cy, size, fill):
    svg.open(f"translate({cx} {cy}) scale({size / 100:.4f})")
    svg.path("M-38 -12L-20 -12L4 -32L4 32L-20 12L-38 12Z", fill=fill, stroke=fill,
             stroke_width=6, stroke_linejoin="round")
    for r in (16, 30):
        svg.path(f"M{14 + r * 0.2:.1f} {-r}A{r} {r} 0 0 1 {14 + r * 0.2:.1f} {r}", fill="none",
                 stroke=fill, stroke_width=7, stroke_linecap="round")
    svg.close()


def phone_buzz(svg, cx, cy, size, fill, screen):
    svg.open(f"translate({cx} {cy}) scale({size / 100:.4f})")
    svg.rect(-16, -34, 32, 68, 8, fill=fill)
    svg.rect(-11, -26, 22, 46, 3, fill=screen)
    for side in (-1, 1):
        x = side * 26
        svg.path(f"M{x} -20L{x + side * 8} -10L{x} 0L{x + side * 8} 10L{x} 20", fill="none",
                 stroke=fill, stroke_width=6, stroke_linecap="round", stroke_linejoin="round")
    svg.close()


def globe(svg, cx, cy, size, fill):
    svg.open(f"translate({cx} {cy}) scale({size / 100:.4f})")
    svg.circle(0, 0, 36, fill="none", stroke=fill, stroke_width=7)
    svg.ellipse(0, 0, 15, 36, fill="none", stroke=fill, stroke_width=6)
    for y in (-14, 14):
        svg.path(f"M-32 {y}L32 {y}", stroke=fill, stroke_width=5)
    svg.path("M-36 0L36 0", stroke=fill, stroke_width=6)
    svg.close()


def question(svg, cx, cy, size, fill):
    svg.open(f"translate({cx} {cy}) scale({size / 100:.4f})")
    svg.path("M-18 -16Q-18 -38 0 -38Q20 -38 20 -20Q20 -8 6 -2Q0 2 0 12", fill="none",
             stroke=fill, stroke_width=13, stroke_linecap="round", stroke_linejoin="round")
    svg.circle(0, 32, 8, fill=fill)
    svg.close()


def settings_sprites(write):
    svg = Svg(130, 130)
    _raised_round(svg, 65, 60, 54, SKY)
    gear(svg, 65, 57, 66, CREAM)
    svg.circle(65, 57, 9, fill=SKY)
    write("ui/button_settings.svg", svg)

    svg = Svg(860, 150)
    _strip(svg, 860, 150, tint(CREAM, 0.4), mix(CREAM, COCOA, 0.22))
    write("ui/settings_row.svg", svg)

    # The track fills from the left as the knob slides right: grey under, mint over.
    for name, colour in (("toggle_track", mix(grey(MINT), CREAM, 0.3)), ("toggle_fill", MINT)):
        svg = Svg(440, 110)
        svg.rect(4, 8, 432, 98, 49, fill=shade(colour, 0.3))
        svg.rect(4, 4, 432, 96, 48, fill=colour, stroke=shade(colour, 0.4), stroke_width=4)
        svg.rect(36, 14, 368, 18, 9, fill=WHITE, opacity=0.3)
        write(f"ui/{name}.svg", svg)

    svg = Svg(120, 120)
    svg.circle(60, 66, 52, fill=INK, opacity=SHADOW)
    svg.circle(60, 60, 52, fill=WHITE, stroke=mix(CREAM, COCOA, 0.3), stroke_width=4)
    svg.circle(60, 56, 46, fill=svg.linear(0, 10, 0, 102, [(0, WHITE), (1, CREAM)]))
    write("ui/toggle_knob.svg", svg)

    svg = Svg(64, 64)
    svg.circle(32, 32, 28, fill=MINT, stroke=shade(MINT, 0.35), stroke_width=3)
    icons.check(svg, 32, 33, 40, WHITE, shade(MINT, 0.35))
    write("ui/toggle_on.svg", svg)
    svg = Svg(64, 64)
    svg.circle(32, 32, 28, fill=grey(TOMATO), stroke=shade(grey(TOMATO), 0.35), stroke_width=3)
    icons.cross(svg, 32, 32, 40, WHITE)
    write("ui/toggle_off.svg", svg)

    for name, points in (("arrow_left", [(60, 30), (60, 82), (30, 56)]),
                         ("arrow_right", [(42, 30), (42, 82), (72, 56)])):
        svg = Svg(100, 100)
        _raised_round(svg, 50, 50, 44, ORANGE)
        svg.polygon(points, fill=CREAM, stroke=CREAM, stroke_width=10, stroke_linejoin="round")
        write(f"ui/{name}.svg", svg)

    for name, colour, glyph in (("music", TOMATO, note), ("sound", SKY, speaker),
                                ("shock", GOLD, None), ("language", MINT, globe)):
        svg = Svg(96, 96)
        svg.circle(48, 52, 42, fill=shade(colour, 0.35))
        svg.circle(48, 48, 42, fill=colour, stroke=shade(colour, 0.45), stroke_width=3)
        if glyph:
            glyph(svg, 48, 48, 66, CREAM)
        else:
            phone_buzz(svg, 48, 48, 66, CREAM, colour)
        write(f"ui/icon_{name}.svg", svg)

    svg = Svg(860, 130)
    paper = mix(CREAM, GOLD, 0.28)
    svg.rect(8, 12, 844, 112, 24, fill=INK, opacity=SHADOW * 0.6)
    svg.rect(8, 6, 844, 112, 24, fill=paper, stroke=shade(paper, 0.3), stroke_width=4,
             stroke_dasharray="18 10")
    write("ui/settings_note.svg", svg)


def gallery_sprites(write):
    svg = Svg(290, 284)
    svg.rect(8, 16, 274, 264, 34, fill=INK, opacity=SHADOW)
    svg.rect(8, 8, 274, 264, 34, fill=mix(CREAM, SKY, 0.18), stroke=mix(COCOA, CREAM, 0.45),
             stroke_width=5)
    svg.circle(145, 94, 76, fill=WHITE, opacity=0.55)
    svg.rect(40, 16, 210, 14, 7, fill=WHITE, opacity=0.5)
    write("ui/gallery_slot.svg", svg)

    # The picture of a kind not met yet: a plain grey ball with a question mark.
    svg = Svg(96, 96)
    body = mix(grey(SKY), CREAM, 0.25)
    svg.circle(48, 48, 43, fill=body, stroke=shade(body, 0.35), stroke_width=3)
    svg.ellipse(32, 29, 13, 8, fill=WHITE, opacity=0.5, transform="rotate(-35 32 29)")
    question(svg, 48, 50, 54, shade(body, 0.35))
    write("ui/ball_unknown.svg", svg)

    svg = Svg(150, 150)
    svg.circle(75, 75, 70, fill=INK, opacity=0.18)
    svg.circle(104, 108, 34, fill=CREAM, stroke=shade(GOLD, 0.4), stroke_width=4)
    icons.padlock(svg, 104, 108, 48, GOLD)
    write("ui/lock_cover.svg", svg)

    svg = Svg(900, 360)
    svg.rect(10, 20, 880, 332, 40, fill=INK, opacity=SHADOW)
    svg.rect(10, 10, 880, 332, 40, fill=WHITE, stroke=mix(COCOA, CREAM, 0.4), stroke_width=5)
    svg.circle(162, 173, 124, fill=mix(CREAM, GOLD, 0.3))
    svg.circle(162, 173, 124, fill="none", stroke=WHITE, stroke_width=8, stroke_dasharray="4 14",
               stroke_linecap="round")
    svg.rect(320, 40, 6, 272, 3, fill=mix(CREAM, COCOA, 0.2))
    write("ui/detail_card.svg", svg)


def sprites(write):
    settings_sprites(write)
    gallery_sprites(write)
