"""The marks of the sign-in panel: the tick stamped on a claimed day and the check-in stamp that
takes the claim buttons' place once today is claimed. The day cards themselves are sign_days in
make_sprites.py."""

import icons
from palette import CREAM, INK, MINT, WHITE, shade, tint
from svg import Svg

SHADOW = 0.2  # the ink drop shadow of every other sprite


def claimed_tick(write):
    # A round stamp over the reward icon: bold enough to read on the small cards, see-through
    # enough that the reward still shows under it.
    svg = Svg(120, 120)
    edge = shade(MINT, 0.45)
    svg.circle(60, 66, 52, fill=INK, opacity=SHADOW)
    svg.circle(60, 60, 52, fill=MINT, stroke=edge, stroke_width=5, opacity=0.92)
    svg.circle(60, 60, 40, fill="none", stroke=WHITE, stroke_width=3, opacity=0.6)
    icons.check(svg, 60, 62, 70, WHITE, edge)
    write("sign/get.svg", svg)


def check_in_stamp(write):
    # A flat pill without the buttons' bevel, so it reads as done rather than as something to
    # press; a tick badge sits at its left and the game writes "checked in" beside it.
    width, height = 460, 150
    edge = shade(MINT, 0.45)
    r = (height - 24) / 2
    svg = Svg(width, height)
    svg.rect(6, 18, width - 12, height - 24, r, fill=INK, opacity=SHADOW)
    svg.rect(6, 8, width - 12, height - 24, r, fill=tint(MINT, 0.2), stroke=edge, stroke_width=5)
    svg.rect(12 + r * 0.5, 16, width - 24 - r, (height - 24) * 0.22, 12, fill=WHITE, opacity=0.35)
    svg.rect(16, 18, width - 32, height - 44, r - 10, fill="none", stroke=CREAM, stroke_width=3,
             opacity=0.7)
    svg.circle(8 + r, 8 + r, r - 16, fill=CREAM, stroke=edge, stroke_width=4)
    icons.check(svg, 8 + r, 10 + r, 64, MINT, edge)
    write("sign/checkedIn.svg", svg)


def sign_marks(write):
    claimed_tick(write)
    check_in_stamp(write)
