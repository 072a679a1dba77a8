"""Colours of the sprites: the game's seven palette colours plus the tints, shades and skin
themes derived from them. Keep the seven core values equal to presentation/Palette.h."""

CREAM = "#FFF6E5"
GOLD = "#FFC83D"
TOMATO = "#F2545B"
MINT = "#5CC8A8"
SKY = "#6EC6F5"
COCOA = "#5B3A29"
INK = "#2E2A3A"
WHITE = "#FFFFFF"


def _rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c))):02X}" for c in rgb)


def mix(a, b, t):
    """a blended towards b by t (0 keeps a, 1 gives b)."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex(x + (y - x) * t for x, y in zip(ra, rb))


def tint(colour, t):
    return mix(colour, WHITE, t)


def shade(colour, t):
    # Shading towards ink rather than black keeps shadows in the family of the palette.
    return mix(colour, INK, t)


def grey(colour):
    """Luminance-matched grey, lifted a little so locked art reads as pale rather than dirty."""
    r, g, b = _rgb(colour)
    y = 0.3 * r + 0.59 * g + 0.11 * b
    y = 70 + y * 0.72
    return _hex((y, y, y * 1.03))


# Blends that are still made only of palette colours.
ORANGE = mix(GOLD, TOMATO, 0.45)
BERRY = mix(TOMATO, SKY, 0.45)
# The one hue outside the seven: nine kinds need nine colours that a glance tells apart.
GRAPE = "#A77BE0"
LILAC = tint(GRAPE, 0.2)
LEAF = mix(MINT, GOLD, 0.35)
PINK = tint(TOMATO, 0.35)
STEEL = tint(mix(INK, SKY, 0.25), 0.35)
PAPER = tint(CREAM, 0.5)

# One colour per ball kind, in ball-kind order; the special brick, ball and pickup of a kind
# all wear it so the player learns one colour per power.
KIND_NAMES = ["longboard", "cracking", "weight", "bomb", "flame", "lightning", "variety",
              "destroy", "evolution"]
KIND_COLOURS = {
    "longboard": SKY,
    "cracking": MINT,
    "weight": STEEL,
    "bomb": mix(INK, COCOA, 0.25),
    "flame": ORANGE,
    "lightning": GOLD,
    "variety": GRAPE,
    "destroy": TOMATO,
    "evolution": LEAF,
}

# The six looks of a plain brick. A hit picks one at random, so they must all carry a white
# number equally well: mid-bright, saturated, none too pale.
BRICK_COLOURS = [TOMATO, mix(GOLD, ORANGE, 0.35), MINT, mix(SKY, INK, 0.08), GRAPE, ORANGE]


class Theme:
    """A skin palette: the paddle, the level background and the HUD of the same number share it."""

    def __init__(self, name, base, accent, pattern, night=False):
        self.name = name
        self.base = base
        self.accent = accent
        self.pattern = pattern
        self.night = night
        self.light = tint(base, 0.45)
        self.dark = shade(base, 0.35)
        self.deep = shade(base, 0.6)
        # The time bar must pop against its dark track, so pale skins fill it with the accent.
        r, g, b = _rgb(base)
        pale = 0.3 * r + 0.59 * g + 0.11 * b > 215
        self.bar = accent if night or pale else base
        # Likewise the HUD strip and awning, which would wash out in a near-white skin.
        self.pop = accent if pale else base
        if night:
            self.sky_top = shade(base, 0.62)
            self.sky_bottom = shade(base, 0.45)
        else:
            self.sky_top = tint(base, 0.86)
            self.sky_bottom = tint(base, 0.7)


THEMES = [
    Theme("bakery cream", mix(GOLD, CREAM, 0.25), TOMATO, "dots"),
    Theme("strawberry", PINK, tint(GOLD, 0.3), "seeds"),
    Theme("mint choc", MINT, COCOA, "chips"),
    Theme("blueberry", mix(SKY, INK, 0.3), tint(SKY, 0.5), "dots"),
    Theme("lemon", mix(GOLD, CREAM, 0.1), tint(MINT, 0.2), "stripes"),
    Theme("night market", mix(INK, SKY, 0.15), GOLD, "lanterns", night=True),
    Theme("watermelon", mix(TOMATO, PINK, 0.4), shade(COCOA, 0.3), "seeds"),
    Theme("caramel", mix(GOLD, COCOA, 0.35), CREAM, "waves"),
    Theme("matcha", mix(MINT, GOLD, 0.3), CREAM, "checks"),
    Theme("bubblegum", tint(BERRY, 0.3), SKY, "bubbles"),
    Theme("peach", tint(ORANGE, 0.2), PINK, "waves"),
    Theme("grape", mix(LILAC, INK, 0.2), tint(LILAC, 0.5), "checks"),
    Theme("sky soda", SKY, CREAM, "bubbles"),
    Theme("toffee", mix(COCOA, GOLD, 0.3), GOLD, "stripes"),
    Theme("cherry blossom", tint(PINK, 0.3), TOMATO, "petals"),
    Theme("orange sherbet", ORANGE, CREAM, "zigzag"),
    Theme("licorice", mix(INK, TOMATO, 0.15), TOMATO, "stripes", night=True),
    Theme("honey", GOLD, COCOA, "honeycomb"),
    Theme("lime", LEAF, tint(GOLD, 0.3), "dots"),
    Theme("cotton candy", tint(PINK, 0.15), SKY, "waves"),
    Theme("cocoa", COCOA, CREAM, "checks", night=True),
    Theme("coconut", tint(COCOA, 0.55), CREAM, "chips"),
    Theme("raspberry", BERRY, PINK, "hearts"),
    Theme("vanilla sky", tint(SKY, 0.3), GOLD, "stars"),
    Theme("pistachio", tint(LEAF, 0.25), COCOA, "zigzag"),
    Theme("plum dusk", mix(LILAC, INK, 0.45), GOLD, "stars", night=True),
    Theme("sprinkle party", CREAM, TOMATO, "confetti"),
]
