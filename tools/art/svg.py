"""A small SVG writer for the sprites, plus the polygon geometry the patterns need.

The game rasterizes with nanosvg, so everything here stays inside what it understands: paths,
basic shapes, groups with transforms, linear and radial gradients and opacity, all as
attributes. No text, filters, masks, clip paths, patterns or style sheets. Since there is no
clipping, patterns are cut to their container in Python (see clip_convex).
"""

import math
import re


def num(value):
    """Short, stable number text: at most two decimals, no trailing zeros."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def points_text(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def path_of(polygons):
    """One path holding many closed polygons, so a whole pattern layer is one shape."""
    parts = []
    for poly in polygons:
        if len(poly) < 3:
            continue
        head, *rest = poly
        parts.append(f"M{num(head[0])} {num(head[1])}" +
                     "".join(f"L{num(x)} {num(y)}" for x, y in rest) + "Z")
    return "".join(parts)


_NUMBER = re.compile(r"-?\d+\.\d+")


def _value(v):
    """Attribute text; numbers inside path data and transforms are shortened as well."""
    if isinstance(v, (int, float)):
        return num(v)
    return _NUMBER.sub(lambda m: num(float(m.group())), v)


class Svg:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self._defs = []
        self._body = []
        self._depth = 1
        self._next_id = 0

    # --- paint servers -------------------------------------------------------------------
    def _id(self, prefix):
        self._next_id += 1
        return f"{prefix}{self._next_id}"

    @staticmethod
    def _stops(stops):
        out = []
        for stop in stops:
            offset, colour, opacity = (stop + (1,))[:3]
            extra = "" if opacity == 1 else f' stop-opacity="{num(opacity)}"'
            out.append(f'<stop offset="{num(offset)}" stop-color="{colour}"{extra}/>')
        return "".join(out)

    def linear(self, x1, y1, x2, y2, stops):
        """A gradient in the drawing's own coordinates; returns the fill value."""
        gid = self._id("g")
        self._defs.append(
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{num(x1)}" '
            f'y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}">{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, cx, cy, r, stops, fx=None, fy=None):
        gid = self._id("r")
        focus = "" if fx is None else f' fx="{num(fx)}" fy="{num(fy)}"'
        self._defs.append(
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{num(cx)}" '
            f'cy="{num(cy)}" r="{num(r)}"{focus}>{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    # --- elements ------------------------------------------------------------------------
    def add(self, tag, **attrs):
        text = " ".join(f'{key.rstrip("_").replace("_", "-")}="{_value(v)}"'
                        for key, v in attrs.items() if v is not None)
        self._body.append("  " * self._depth + f"<{tag} {text}/>")

    def rect(self, x, y, w, h, r=0, **style):
        self.add("rect", x=x, y=y, width=w, height=h, rx=r or None, ry=r or None, **style)

    def circle(self, cx, cy, r, **style):
        self.add("circle", cx=cx, cy=cy, r=r, **style)

    def ellipse(self, cx, cy, rx, ry, **style):
        self.add("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **style)

    def path(self, d, **style):
        if d:
            self.add("path", d=d, **style)

    def polygon(self, points, **style):
        self.add("polygon", points=points_text(points), **style)

    def polygons(self, polys, **style):
        self.path(path_of(polys), **style)

    def open(self, transform=None, opacity=None):
        attrs = []
        if transform:
            attrs.append(f'transform="{transform}"')
        if opacity is not None:
            attrs.append(f'opacity="{num(opacity)}"')
        self._body.append("  " * self._depth + "<g" + "".join(" " + a for a in attrs) + ">")
        self._depth += 1

    def close(self):
        self._depth -= 1
        self._body.append("  " * self._depth + "</g>")

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
                f'height="{self.height}" viewBox="0 0 {self.width} {self.height}">')
        defs = ["  <defs>"] + ["    " + d for d in self._defs] + ["  </defs>"] if self._defs else []
        return "\n".join([head] + defs + self._body + ["</svg>"]) + "\n"


# --- geometry ----------------------------------------------------------------------------
def circle_points(cx, cy, r, segments=20, start=0.0):
    return [(cx + r * math.cos(start + 2 * math.pi * i / segments),
             cy + r * math.sin(start + 2 * math.pi * i / segments)) for i in range(segments)]


def rounded_rect_points(x, y, w, h, r, segments=6):
    """Rounded rectangle as a convex polygon, clockwise on screen."""
    r = min(r, w / 2, h / 2)
    corners = [(x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90),
               (x + r, y + r, 180)]
    points = []
    for cx, cy, start in corners:
        for i in range(segments + 1):
            a = math.radians(start + 90 * i / segments)
            points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def star_points(cx, cy, outer, inner, tips=5, turn=-90):
    points = []
    for i in range(tips * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + 180 * i / tips)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def rotate(points, cx, cy, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c)
            for x, y in points]


def _area(poly):
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1])) / 2


def clip_convex(subject, clip):
    """Sutherland-Hodgman: the part of subject inside the convex polygon clip."""
    sign = 1 if _area(clip) > 0 else -1

    def inside(p, a, b):
        return sign * ((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) >= 0

    def cross_point(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = list(subject)
    for a, b in zip(clip, clip[1:] + clip[:1]):
        if not out:
            break
        given, out = out, []
        for p, q in zip(given, given[1:] + given[:1]):
            if inside(q, a, b):
                if not inside(p, a, b):
                    out.append(cross_point(p, q, a, b))
                out.append(q)
            elif inside(p, a, b):
                out.append(cross_point(p, q, a, b))
    return out


def clip_all(polys, clip):
    """Clip every polygon of a pattern; ones already inside are kept as they are."""
    result = []
    for poly in polys:
        piece = clip_convex(poly, clip)
        if len(piece) >= 3 and abs(_area(piece)) > 0.5:
            result.append(piece)
    return result
