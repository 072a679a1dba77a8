"""The town's income effects: the collect bubble and the coin that flies out of it to the coin
counter. The "+N" labels of the pop-ups and of a collected bubble are text the game draws."""

import icons
from palette import GOLD, SKY, WHITE, shade, tint
from svg import Svg, star_points


def bubble(write):
    """A soap bubble: clear in the middle so the coin inside shows, a sky rim, a window glint."""
    svg = Svg(200, 200)
    svg.circle(100, 100, 92, fill=svg.radial(100, 100, 92, [(0, WHITE, 0), (0.72, WHITE, 0.06),
                                                            (1, tint(SKY, 0.4), 0.55)]))
    svg.circle(100, 100, 92, fill="none", stroke=tint(SKY, 0.2), stroke_width=5, opacity=0.8)
    svg.circle(100, 100, 84, fill="none", stroke=WHITE, stroke_width=3, opacity=0.35)
    svg.path("M44 72A62 62 0 0 1 78 38", fill="none", stroke=WHITE, stroke_width=12,
             stroke_linecap="round", opacity=0.75)
    svg.circle(56, 94, 6, fill=WHITE, opacity=0.7)
    svg.path("M150 146A62 62 0 0 1 128 160", fill="none", stroke=WHITE, stroke_width=6,
             stroke_linecap="round", opacity=0.4)
    write("town/bubble.svg", svg)


def coin_fly(write):
    """The coin on its way to the counter: the counter's own coin with a glint beside it."""
    svg = Svg(160, 160)
    svg.circle(80, 80, 70, fill=GOLD, opacity=0.18)
    icons.coin(svg, 80, 82, 108)
    svg.polygon(star_points(128, 34, 16, 4, tips=4, turn=0), fill=WHITE)
    svg.polygon(star_points(36, 128, 10, 3, tips=4, turn=0), fill=tint(GOLD, 0.6),
                stroke=shade(GOLD, 0.2), stroke_width=1)
    write("town/coin_fly.svg", svg)


def town_effects(write):
    bubble(write)
    coin_fly(write)
