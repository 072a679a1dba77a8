#!/usr/bin/env python3
"""Writes the brick fields of levels 11 to 100 (assets/Level/<n>.txt).

Run from anywhere:

    python3 tools/levels/make_levels.py            # writes assets/Level/11.txt ... 100.txt
    python3 tools/levels/make_levels.py --dry-run  # only prints the summary table
    python3 tools/levels/make_levels.py --out DIR  # writes somewhere else

Python 3 standard library only. The seed is fixed, so every run writes the same bytes; the
files are committed and the build never runs this tool. Levels 1 to 10 are drawn by hand and
are never touched here.

How a level is made:
- Its picture comes from shapes.py. Ordinary levels take the shapes in order of brick count
  (about 26 at level 11 up to 68 at level 99), so fields grow fuller and taller. Every tenth
  level (20, 30 ... 90) is a breather that takes a small shape instead, and level 100 is the
  finale.
- Specials take a share of the bricks that rises from 10 % to 20 %, and never more than 20 %,
  since a field of pickups is no longer a field of bricks. Later levels mix more kinds.
- A level that introduces a kind (11, 16 ... 41) gives it four or six bricks, placed where the
  ball reaches them early (nothing below them), so the player meets the new pickup at once.
- Specials never touch each other side by side or one above the other, so they never form a
  wall that has to be broken before the rest of the field can be reached.
- Mirrored shapes get their specials in mirrored pairs of the same kind.
"""

import argparse
import random
import sys
from pathlib import Path

import shapes

SEED = 20240611
FIRST_LEVEL, LAST_LEVEL = 11, 100
COLUMNS, MAX_ROWS = 8, 9
MAX_SPECIAL_SHARE = 0.20

# Kinds in the order the game introduces them, with the level that does so. Levels 1 and 6
# are hand-made but still count: their kinds are fair game from level 11 on.
INTRODUCED_AT = {"C": 1, "L": 6, "W": 11, "Z": 16, "B": 21, "F": 26, "D": 31, "V": 36, "E": 41}
KIND_NAMES = {"C": "Cracking", "L": "LongBoard", "W": "Weight", "Z": "Lightning", "B": "Bomb",
              "F": "Flame", "D": "Destroy", "V": "Variety", "E": "Evolution"}

LEGEND = """\
# Brick field of one level: rows run from the top of the arena down, 8 cells each.
#   .  empty        o  Normal       L  LongBoard    C  Cracking     W  Weight
#   B  Bomb         F  Flame        Z  Lightning    V  Variety      D  Destroy
#   E  Evolution
"""


class Shape:
    def __init__(self, title, picture):
        self.title = title
        self.rows = [line.strip() for line in picture.strip().splitlines()]
        if not 1 <= len(self.rows) <= MAX_ROWS:
            raise ValueError(f"{title}: {len(self.rows)} rows")
        for row in self.rows:
            if len(row) != COLUMNS or set(row) - {"o", "."}:
                raise ValueError(f"{title}: bad row {row!r}")
        self.bricks = sum(row.count("o") for row in self.rows)
        self.mirrored = all(row == row[::-1] for row in self.rows)

    def has_brick(self, r, c):
        return 0 <= r < len(self.rows) and 0 <= c < COLUMNS and self.rows[r][c] == "o"


def is_breather(level):
    return level % 10 == 0 and level != LAST_LEVEL


def introduced_kind(level):
    return next((k for k, at in INTRODUCED_AT.items() if at == level), None)


def progress(level):
    """0 at the first generated level, 1 at the last."""
    return (level - FIRST_LEVEL) / (LAST_LEVEL - FIRST_LEVEL)


def special_budget(level, shape):
    if is_breather(level):
        share = 0.08
    elif introduced_kind(level):
        share = MAX_SPECIAL_SHARE  # room for the new kind to be seen
    else:
        share = 0.10 + 0.10 * progress(level)
    budget = max(2, int(share * shape.bricks))
    return min(budget, int(MAX_SPECIAL_SHARE * shape.bricks))


def choose_shapes(rng):
    """Level number -> Shape, and the shapes left unused."""
    small = sorted((Shape(*s) for s in shapes.SMALL), key=lambda s: (s.bricks, s.title))
    pool = [Shape(*s) for s in shapes.SHAPES]
    breathers = [n for n in range(FIRST_LEVEL, LAST_LEVEL) if is_breather(n)]
    if len(small) < len(breathers):
        raise ValueError("not enough small shapes for the breathers")
    # Breathers take the small shapes smallest first; any left over join the ordinary pool.
    chosen = dict(zip(breathers, small))
    pool += small[len(breathers):]
    chosen[LAST_LEVEL] = Shape(*shapes.FINALE)

    # Ordinary levels walk up the library in order of size, so the curve is the library's own
    # spread of brick counts. Spare shapes are skipped evenly along it, and each run of three
    # neighbours is shuffled so equal sizes do not always come in drawing order.
    levels = [n for n in range(FIRST_LEVEL, LAST_LEVEL) if n not in chosen]
    pool.sort(key=lambda s: (s.bricks, len(s.rows), s.title))
    if len(pool) < len(levels):
        raise ValueError(f"{len(levels)} ordinary levels but only {len(pool)} shapes")
    picks = [round(i * (len(pool) - 1) / (len(levels) - 1)) for i in range(len(levels))]
    ordered = [pool[i] for i in picks]
    for start in range(0, len(ordered), 3):
        run = ordered[start:start + 3]
        rng.shuffle(run)
        ordered[start:start + 3] = run
    chosen.update(zip(levels, ordered))
    unused = [s for i, s in enumerate(pool) if i not in set(picks)]
    return chosen, unused


def choose_kinds(rng, level, units):
    """The kinds mixed into a level besides the one it introduces, newest favoured."""
    new = introduced_kind(level)
    known = [k for k, at in INTRODUCED_AT.items() if at <= level and k != new]
    if is_breather(level):
        # A breather sticks to one old friend rather than the latest kind.
        return [rng.choice(known[:-1] or known)]
    wanted = 2 + (level - FIRST_LEVEL) // 25
    if new:
        wanted -= 1
    wanted = max(1, min(wanted, len(known), units))
    weights = {k: 3 if level - INTRODUCED_AT[k] <= 15 else 1 for k in known}
    kinds = []
    while len(kinds) < wanted:
        candidates = [k for k in known if k not in kinds]
        kinds.append(rng.choices(candidates, [weights[k] for k in candidates])[0])
    return kinds


def place_specials(rng, level, shape):
    """Returns the grid rows with specials placed."""
    grid = [list(row) for row in shape.rows]
    budget = special_budget(level, shape)
    pair = 2 if shape.mirrored else 1
    units_wanted = budget // pair

    # A unit is one cell, or a cell and its mirror. Column 3 is left out of mirrored shapes
    # because its mirror, column 4, is its own neighbour.
    half = 3 if shape.mirrored else COLUMNS
    cells = [(r, c) for r in range(len(grid)) for c in range(half) if grid[r][c] == "o"]
    rng.shuffle(cells)

    def unit(cell):
        r, c = cell
        return [(r, c), (r, COLUMNS - 1 - c)] if shape.mirrored else [(r, c)]

    def exposed(cell):
        r, c = cell
        return not shape.has_brick(r + 1, c)

    taken = set()

    def fits(cells_of_unit, reach):
        for r, c in cells_of_unit:
            for dr in (-1, 0, 1):
                for dc in (-1, 0, 1):
                    if reach == 1 and dr and dc:
                        continue  # diagonal neighbours allowed on the second pass
                    if (r + dr, c + dc) in taken:
                        return False
        return True

    def take(count, kind, candidates):
        placed = 0
        # First keep specials apart diagonally too; only crowded shapes fall back to allowing
        # diagonal neighbours.
        for reach in (2, 1):
            for cell in candidates:
                if placed == count:
                    return placed
                u = unit(cell)
                if any(p in taken for p in u) or not fits(u, reach):
                    continue
                for r, c in u:
                    grid[r][c] = kind
                    taken.add((r, c))
                placed += 1
        return placed

    new = introduced_kind(level)
    if new:
        new_units = (6 if budget >= 10 else 4) // pair
        new_units = min(new_units, units_wanted)
        front = sorted(cells, key=lambda cell: not exposed(cell))
        units_wanted -= take(new_units, new, front)

    if units_wanted > 0:
        kinds = choose_kinds(rng, level, units_wanted)
        shares = [units_wanted // len(kinds) + (i < units_wanted % len(kinds))
                  for i in range(len(kinds))]
        for kind, share in zip(kinds, shares):
            take(share, kind, cells)
    return ["".join(row) for row in grid]


def check(level, shape, rows):
    """Raises if a field breaks a rule the game or the players rely on."""
    where = f"level {level} ({shape.title})"
    specials = [(r, c) for r, row in enumerate(rows) for c, ch in enumerate(row)
                if ch not in "o."]
    bricks = sum(ch != "." for row in rows for ch in row)
    if bricks != shape.bricks:
        raise AssertionError(f"{where}: placing specials changed the shape")
    if len(specials) > MAX_SPECIAL_SHARE * bricks:
        raise AssertionError(f"{where}: {len(specials)} specials in {bricks} bricks")
    for r, c in specials:
        kind = rows[r][c]
        if INTRODUCED_AT[kind] > level:
            raise AssertionError(f"{where}: {KIND_NAMES[kind]} before level "
                                 f"{INTRODUCED_AT[kind]}")
        for nr, nc in ((r + 1, c), (r, c + 1)):
            if (nr, nc) in specials:
                raise AssertionError(f"{where}: specials touch at row {r}, column {c}")
    if shape.mirrored and any(row != row[::-1] for row in rows):
        raise AssertionError(f"{where}: mirrored shape lost its mirror")
    new = introduced_kind(level)
    if new:
        count = sum(row.count(new) for row in rows)
        if not 3 <= count <= 6:
            raise AssertionError(f"{where}: introduces {KIND_NAMES[new]} with {count} bricks")


def render(level, title, rows):
    return (LEGEND
            + "# Written by tools/levels/make_levels.py: change the generator, not this file.\n"
            + f"level {level}\ntitle \"{title}\"\ngrid\n"
            + "".join(row + "\n" for row in rows))


def main():
    repo = Path(__file__).resolve().parents[2]
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=repo / "assets" / "Level",
                        help="folder for the level files (default: %(default)s)")
    parser.add_argument("--dry-run", action="store_true", help="print the table, write nothing")
    args = parser.parse_args()

    rng = random.Random(SEED)
    chosen, unused = choose_shapes(rng)

    print(f"{'level':>5}  {'bricks':>6}  {'rows':>4}  {'specials':>8}  {'share':>5}  "
          f"{'kinds':<14} title")
    for level in range(FIRST_LEVEL, LAST_LEVEL + 1):
        shape = chosen[level]
        rows = place_specials(rng, level, shape)
        check(level, shape, rows)
        specials = sum(ch not in "o." for row in rows for ch in row)
        counts = {}
        for row in rows:
            for ch in row:
                if ch not in "o.":
                    counts[ch] = counts.get(ch, 0) + 1
        kinds = " ".join(f"{k}{n}" for k, n in sorted(counts.items(),
                                                       key=lambda kv: INTRODUCED_AT[kv[0]]))
        note = (" (introduces " + KIND_NAMES[introduced_kind(level)] + ")"
                if introduced_kind(level) else " (breather)" if is_breather(level) else "")
        print(f"{level:>5}  {shape.bricks:>6}  {len(rows):>4}  {specials:>8}  "
              f"{specials / shape.bricks:>5.0%}  {kinds:<14} {shape.title}{note}")
        if not args.dry_run:
            args.out.mkdir(parents=True, exist_ok=True)
            (args.out / f"{level}.txt").write_text(render(level, shape.title, rows),
                                                   encoding="utf-8", newline="\n")
    if unused:
        print("unused shapes: " + ", ".join(s.title for s in unused))
    return 0


if __name__ == "__main__":
    sys.exit(main())
