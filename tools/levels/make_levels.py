#!/usr/bin/env python3
"""Writes the brick fields of levels 11 to 100 (assets/Level/<n>.txt).

Run from anywhere:

    python3 tools/levels/make_levels.py            # writes assets/Level/11.txt ... 100.txt
    python3 tools/levels/make_levels.py --dry-run  # only prints the summary table
    python3 tools/levels/make_levels.py --out DIR  # writes somewhere else
    python3 tools/levels/make_levels.py --check    # fails when a committed file differs

Python 3 standard library only. It reads the library of drawings (shapes.py) and the table of
how each of them plays (measured.tsv, written by measure_fields.py); the seed is fixed, so
every run writes the same bytes. The files are committed and the build never runs this tool.
Levels 1 to 10 are drawn by hand and are never touched here.

How a level is made:
- Difficulty is measured, not counted: both built-in players have played every drawing as a
  field with a tenth, a fifth and three tenths of its bricks special, and the table says how
  often the one that plays like a person won and how many stars the other earned. Fields are
  at most seven rows deep: deeper ones send the ball back before a person can react.
- Every level has a target: the person's win rate falls steadily from the opening to the last
  band and the stars earned fall with it; every tenth level (20, 30 ... 90) is a breather, far
  easier than its band, and levels 25, 50, 75 and 100 are bosses, slow to clear and harder
  than the levels beside them. The drawings are shared out among the levels so that, over
  all of them, the fields and shares chosen meet the targets best (each drawing once), going
  by the measure of a field in that very level where the table has one
  (each run of measure_fields.py --levels measures the next few that fit each level best),
  else, far behind any such, by the rough measure.
  Every drawing is used once.
- A level that introduces a kind (11, 16 ... 41) gives it four or six bricks, placed where the
  ball reaches them early (nothing below them), so the player meets the new pickup at once.
- Specials never touch each other side by side or one above the other, so they never form a
  wall that has to be broken before the rest of the field can be reached. A breather's
  specials are split balls, the kind a player has known longest.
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
PLAYED_ROWS = 7               # the deepest field a level uses: a drawing is cut to it
SHARES = (0.10, 0.20, 0.30)   # of the bricks special, the ones measured
MAX_SPECIAL_SHARE = max(SHARES)
BREATHER_KIND = "C"
MIN_BRICKS, MIN_ROWS = 20, 4  # a field smaller than this is a breather's
MEASURED = Path(__file__).resolve().parent / "measured.tsv"
REFERENCE_LEVELS = (30, 70)   # fields are measured with the kinds known at these levels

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

    def cut(self, rows):
        """The drawing's top `rows` rows, or itself when it is no deeper."""
        if len(self.rows) <= rows:
            return self
        kept = self.rows[:rows]
        while kept and "o" not in kept[-1]:
            kept.pop()
        return Shape(self.title, "\n".join(kept))

    def has_brick(self, r, c):
        return 0 <= r < len(self.rows) and 0 <= c < COLUMNS and self.rows[r][c] == "o"


def is_breather(level):
    # Level 50 is a boss: it cannot be far easier than its band and harder than its neighbours.
    return level % 10 == 0 and not is_boss(level)


def introduced_kind(level):
    return next((k for k, at in INTRODUCED_AT.items() if at == level), None)


def progress(level):
    """0 at the first generated level, 1 at the last."""
    return (level - FIRST_LEVEL) / (LAST_LEVEL - FIRST_LEVEL)


def special_budget(level, shape, share=None):
    if share is not None:
        budget = max(2, int(share * shape.bricks))
        return max(budget, 4) if introduced_kind(level) else budget
    if is_breather(level):
        share = 0.08
    elif introduced_kind(level):
        share = MAX_SPECIAL_SHARE  # room for the new kind to be seen
    else:
        share = 0.10 + 0.10 * progress(level)
    budget = max(2, int(share * shape.bricks))
    return min(budget, int(MAX_SPECIAL_SHARE * shape.bricks))


def library():
    return [Shape(*s) for s in shapes.SMALL + shapes.SHAPES + [shapes.FINALE]]


def fields():
    """Every field a level can be made of: each drawing cut to each depth it can take."""
    for shape in library():
        depths = sorted({min(len(shape.rows), PLAYED_ROWS)}
                        | {d for d in (5, 6) if d < len(shape.rows)})
        for depth in depths:
            yield shape.cut(depth)


def is_boss(level):
    return level % 25 == 0


def band(level):
    return (level - 1) // 10


# What a level aims at: the person's win rate (percent) and the stars the other player earns.
# The opening band is drawn by hand; the rest fall in even steps to the last band's.
PERSON_BY_BAND = [82, 78, 72, 66, 61, 56, 51, 46, 41, 36]
STARS_FIRST, STARS_LAST = 2.65, 1.7
BREATHER_LEAD = 22      # points above its band
BOSS_PERSON = (0.45, 12)  # of the band's rate, never below the floor
BOSS_STARS = 1.35
BOSS_NEIGHBOUR_LEAD = 12
# A field measured to break a level's rule costs more than one measured only roughly, which may
# still turn out right; either costs more than any miss of the targets.
BROKEN, UNSURE = 10 ** 6, 10 ** 4


def targets(level):
    person = PERSON_BY_BAND[band(level)]
    if is_boss(level - 1) or is_boss(level + 1):
        person += BOSS_NEIGHBOUR_LEAD  # a breath before and after, so the boss stands out
    stars = STARS_FIRST + (STARS_LAST - STARS_FIRST) * progress(level)
    if is_breather(level):
        return min(100, person + BREATHER_LEAD), max(stars, 2.6)
    if is_boss(level):
        return max(BOSS_PERSON[1], BOSS_PERSON[0] * person), BOSS_STARS
    return person, stars


def read_measured(path=MEASURED):
    """(reference, title, rows, share) -> how it played, from measure_fields.py's table."""
    table = {}
    lines = [line for line in path.read_text(encoding="utf-8").splitlines()
             if line and not line.startswith("#")]
    header = lines[0].split("\t")
    for line in lines[1:]:
        row = dict(zip(header, line.split("\t")))
        key = (int(row["reference"]), row["title"], int(row["rows"]), float(row["share"]))
        table[key] = {k: float(v) if v != "-" else None for k, v in row.items()
                      if k not in ("reference", "title", "rows", "share")}
    return table


def reference(level):
    return min(REFERENCE_LEVELS, key=lambda r: abs(r - level))


def measure_of(measured, level, field, share):
    """How a field plays in a level: measured in that very level when it was, else as laid out
    at the nearest reference level, which only says roughly (the kinds and where they sit
    change how it plays). The second value is True for a measure of the level itself."""
    key = (field.title, len(field.rows), share)
    if (level,) + key in measured:
        return measured[(level,) + key], True
    return measured[(reference(level),) + key], False


def cost(level, played, exact=True):
    """How far a measured field is from a level's targets; large when it breaks a rule."""
    person, stars = targets(level)
    c = ((played["person_wins"] - person) / 8) ** 2 + ((played["auto_stars"] - stars) / 0.25) ** 2
    winnable = 93 if is_boss(level) else 100  # a boss may be lost to the clock now and then
    if played["auto_wins"] < winnable or played["person_early"] > 5 or not played["auto_clear"]:
        c += BROKEN
    elif not is_boss(level) and (played["auto_clear"] > 200 or played["auto_stars"] < 1.5):
        c += BROKEN  # too near the clock to be won every time
    if is_breather(level) and played["person_wins"] >= person:
        c = ((played["auto_stars"] - stars) / 0.25) ** 2 * (played["auto_stars"] < stars)
    if (is_boss(level - 1) or is_boss(level + 1)) and played["person_wins"] < person - 8:
        c += 1000  # the boss would not stand out from its neighbour
    if is_boss(level):
        c += BROKEN * (played["auto_stars"] > 1.6 or played["auto_three"] > 5
                     or played["person_wins"] < BOSS_PERSON[1])
    return c if exact else c + UNSURE


def shortlist(measured, level, count):
    """The fields not yet measured in a level that, by the rough measure, best fit it: the next
    ones worth measuring there."""
    options = [(f, sh) for f in fields() for sh in SHARES if allowed(level, f)
               and (level, f.title, len(f.rows), sh) not in measured]
    return sorted(options, key=lambda o: (cost(level, measure_of(measured, level, *o)[0]),
                                          o[0].title, len(o[0].rows), o[1]))[:count]


def allowed(level, field):
    return is_breather(level) or (field.bricks >= MIN_BRICKS and len(field.rows) >= MIN_ROWS)


def assign(costs):
    """The cheapest way to give every row its own column (rows <= columns): the Hungarian
    method on a rectangular table of costs. Returns the column of each row."""
    n, m = len(costs), len(costs[0])
    inf = float("inf")
    u, v = [0.0] * (n + 1), [0.0] * (m + 1)
    owner = [0] * (m + 1)  # the row (1-based) holding each column; 0 for none
    way = [0] * (m + 1)
    for row in range(1, n + 1):
        owner[0] = row
        col = 0
        least = [inf] * (m + 1)
        done = [False] * (m + 1)
        while owner[col]:
            done[col] = True
            r, delta, nxt = owner[col], inf, 0
            for j in range(1, m + 1):
                if done[j]:
                    continue
                reduced = costs[r - 1][j - 1] - u[r] - v[j]
                if reduced < least[j]:
                    least[j], way[j] = reduced, col
                if least[j] < delta:
                    delta, nxt = least[j], j
            for j in range(m + 1):
                if done[j]:
                    u[owner[j]] += delta
                    v[j] -= delta
                else:
                    least[j] -= delta
            col = nxt
        while col:
            prev = way[col]
            owner[col] = owner[prev]
            col = prev
    column = [0] * n
    for j in range(1, m + 1):
        if owner[j]:
            column[owner[j] - 1] = j - 1
    return column


def choose_fields(measured):
    """Level number -> (Shape, share): every level gets its own drawing, and of all the ways
    to share the drawings out, the one that meets the levels' targets best overall."""
    levels = list(range(FIRST_LEVEL, LAST_LEVEL + 1))
    titles = sorted({f.title for f in fields()})
    best = {}  # (level, title) -> (cost, field, share)
    for level in levels:
        for field in fields():
            if not allowed(level, field):
                continue
            for share in SHARES:
                played, exact = measure_of(measured, level, field, share)
                option = (cost(level, played, exact), len(field.rows), share, field)
                key = (level, field.title)
                if key not in best or option[:3] < best[key][:3]:
                    best[key] = option
    forbidden = 10 ** 9
    table = [[best[(lv, t)][0] if (lv, t) in best else forbidden for t in titles]
             for lv in levels]
    chosen = {}
    for level, col in zip(levels, assign(table)):
        if (level, titles[col]) not in best:
            raise ValueError(f"no drawing left for level {level}")
        _, _, share, field = best[(level, titles[col])]
        chosen[level] = (field, share)
    return chosen


def choose_kinds(rng, level, units):
    """The kinds mixed into a level besides the one it introduces, newest favoured."""
    new = introduced_kind(level)
    known = [k for k, at in INTRODUCED_AT.items() if at <= level and k != new]
    if is_breather(level):
        # A breather sticks to the oldest friend: split balls, so a slip costs little.
        return [BREATHER_KIND]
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


def layout(level, shape, share):
    """The field a level makes of a drawing: the same whoever asks, in whatever order."""
    rng = random.Random(f"{SEED}:{level}:{shape.title}:{len(shape.rows)}:{share:.2f}")
    return place_specials(rng, level, shape, share)


def place_specials(rng, level, shape, share=None):
    """Returns the grid rows with specials placed: `share` of the bricks, or the level's own."""
    grid = [list(row) for row in shape.rows]
    budget = special_budget(level, shape, share)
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
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 when a file in --out differs from the tool's")
    args = parser.parse_args()
    stale = []

    measured = read_measured()
    chosen = choose_fields(measured)

    print(f"{'level':>5}  {'bricks':>6}  {'rows':>4}  {'specials':>8}  {'share':>5}  "
          f"{'kinds':<14} title")
    for level in range(FIRST_LEVEL, LAST_LEVEL + 1):
        shape, share = chosen[level]
        rows = layout(level, shape, share)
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
        text = render(level, shape.title, rows)
        path = args.out / f"{level}.txt"
        if args.check:
            if not path.is_file() or path.read_text(encoding="utf-8") != text:
                stale.append(path.name)
        elif not args.dry_run:
            args.out.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8", newline="\n")
    unused = sorted({s.title for s in library()} - {f.title for f, _ in chosen.values()})
    if unused:
        print("unused shapes: " + ", ".join(unused))
    if stale:
        print("not what the tool writes: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
