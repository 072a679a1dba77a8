#!/usr/bin/env python3
"""Writes Brick Town's application icon: the SVG and its PNGs for the desktop's icon theme.

Run from the repository root:

    python3 tools/art/app_icon.py assets/icon

The SVG is the same bytes on every run; the PNGs are rendered from it with rsvg-convert, so the
files are committed and neither a build nor the game needs the tool. The picture reads at 32 px:
a striped shop awning, a row of bricks, a numbered ball flying off the paddle.
"""

import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from palette import COCOA, CREAM, GOLD, INK, MINT, ORANGE, SKY, TOMATO, WHITE, shade, tint  # noqa: E402

NAME = "io.github.bricktown.BrickTown"
SIZES = (32, 64, 128, 256)


def awning():
    """Five red and cream stripes with a scalloped edge, across the top of the tile."""
    parts = [f'<rect x="16" y="16" width="224" height="52" rx="20" fill="{TOMATO}"/>']
    for i in range(1, 5, 2):
        parts.append(f'<rect x="{16 + i * 44.8:.1f}" y="16" width="44.8" height="52" fill="{CREAM}"/>')
    for i in range(5):
        colour = CREAM if i % 2 else TOMATO
        cx = 16 + i * 44.8 + 22.4
        parts.append(f'<circle cx="{cx:.1f}" cy="68" r="22.4" fill="{colour}"/>')
    parts.append(f'<rect x="16" y="16" width="224" height="10" rx="5" fill="{shade(TOMATO, 0.25)}"/>')
    return parts


def bricks():
    parts = []
    for i, colour in enumerate((GOLD, MINT, ORANGE)):
        x = 30 + i * 68
        parts.append(f'<rect x="{x}" y="106" width="60" height="40" rx="10" fill="{shade(colour, 0.3)}"/>')
        parts.append(f'<rect x="{x}" y="102" width="60" height="38" rx="10" fill="{colour}"/>')
    return parts


def ball():
    """The ball with a bold 1 cut as a path, so the icon needs no font to draw its number."""
    return [
        f'<path d="M96 214 L132 176" stroke="{WHITE}" stroke-width="14" stroke-linecap="round" '
        'stroke-opacity="0.55"/>',
        f'<circle cx="150" cy="166" r="34" fill="{shade(TOMATO, 0.3)}"/>',
        f'<circle cx="150" cy="162" r="32" fill="{TOMATO}"/>',
        f'<circle cx="140" cy="150" r="9" fill="{WHITE}" fill-opacity="0.35"/>',
        f'<path d="M146 146 L158 140 L158 184 L146 184 L146 156 L138 160 L136 150 Z" fill="{WHITE}"/>',
    ]


def svg():
    body = [
        f'<rect x="8" y="8" width="240" height="240" rx="48" fill="{INK}"/>',
        f'<rect x="12" y="12" width="232" height="232" rx="44" fill="{SKY}"/>',
        f'<rect x="12" y="160" width="232" height="84" rx="44" fill="{tint(SKY, 0.35)}"/>',
        *awning(), *bricks(), *ball(),
        f'<rect x="44" y="212" width="104" height="22" rx="11" fill="{COCOA}"/>',
        f'<rect x="48" y="214" width="96" height="12" rx="6" fill="{tint(COCOA, 0.3)}"/>',
    ]
    inner = "\n  ".join(body)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
            f'viewBox="0 0 256 256">\n  {inner}\n</svg>\n')


def main(argv):
    if len(argv) != 2:
        print("usage: python3 tools/art/app_icon.py assets/icon", file=sys.stderr)
        return 2
    out = Path(argv[1])
    out.mkdir(parents=True, exist_ok=True)
    source = out / f"{NAME}.svg"
    source.write_text(svg())
    for size in SIZES:
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o",
                        str(out / f"{NAME}-{size}.png"), str(source)], check=True)
    print(f"wrote {source} and {len(SIZES)} PNGs")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
