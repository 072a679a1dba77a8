#!/usr/bin/env python3
"""Measures how hard every drawing of the shape library plays, and writes the table that
make_levels.py orders its levels by (tools/levels/measured.tsv).

    tools/levels/measure_fields.py build/level_check [--jobs N] [--seeds N]
    tools/levels/measure_fields.py build/level_check --levels [--shortlist K]

Each drawing, cut to every depth a level can take, is laid out as a field three times, with a
tenth, a fifth and three tenths of its bricks special, once with the kinds a player knows early
and once with all of them (placed the way the generator places them), and both built-in
players play every field with seeds 1..SEEDS. The
fields are played from a scratch copy of the game's data, so the committed levels are never
touched.

The rough measure says only roughly how a field plays in a given level: the kinds mixed in,
and where they sit, change it. With --levels, each level's shortlist (the K fields not yet
measured there that fit it best by the rough measure) is laid out exactly as that level would
make it and measured there; those rows join the table and the generator prefers them. Each such
run widens every level's choice. A run takes a few minutes; it is needed again only when the shapes, the placement of
specials or the game's rules change, and the table it writes is committed with the levels.
"""
import argparse
import concurrent.futures
import os
import random
import shutil
import sys
import tempfile
from pathlib import Path

import check_levels
import make_levels

# Each field is laid out as at these levels, with the kinds known by then (none of them new);
# the generator reads the measure of the one nearest the level it makes.
REFERENCE_LEVELS = make_levels.REFERENCE_LEVELS
BATCH = 100           # the level check plays levels 1 to 100


def candidates():
    for reference in REFERENCE_LEVELS:
        for shape in make_levels.fields():
            for share in make_levels.SHARES:
                yield reference, shape.title, share, make_levels.layout(reference, shape, share)


def shortlisted(count):
    """Batches of (level, title, share, rows): the k-th batch holds every level's k-th option."""
    measured = make_levels.read_measured()
    lists = {level: make_levels.shortlist(measured, level, count)
             for level in range(make_levels.FIRST_LEVEL, make_levels.LAST_LEVEL + 1)}
    for k in range(count):
        yield [(level, f.title, share, make_levels.layout(level, f, share))
               for level, options in lists.items() if k < len(options)
               for f, share in [options[k]]]


def scratch_install(root, exe):
    """A prefix whose bin/level_check reads its data from share/bricktown beside it."""
    repo = Path(__file__).resolve().parents[2]
    (root / "bin").mkdir()
    shutil.copy2(exe, root / "bin" / "level_check")
    data = root / "share" / "bricktown"
    data.mkdir(parents=True)
    for entry in (repo / "assets").iterdir():
        if entry.name != "Level":
            os.symlink(entry, data / entry.name)
    (data / "Level").mkdir()
    return root / "bin" / "level_check", data / "Level"


def play(exe, level_dir, batch, seeds, jobs):
    """Plays a batch of (level, title, share, rows) laid out as those levels; results by index."""
    for level, title, _, rows in batch:
        (level_dir / f"{level}.txt").write_text(make_levels.render(level, title, rows),
                                                 encoding="utf-8")
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        runs = {pool.submit(check_levels.run_one, str(exe), level, player, 0, seeds): (i, player)
                for i, (level, *_rest) in enumerate(batch) for player in ("auto", "person")}
        return {runs[done]: done.result()[0] for done in concurrent.futures.as_completed(runs)}


def row(level, title, share, rows, a, p):
    clear = "-" if a["median"] is None else f"{a['median']:.1f}"
    return (f"{level}\t{title}\t{len(rows)}\t{share:.2f}\t{a['wins%']:.0f}\t{a['stars']:.2f}\t"
            f"{a['three%']:.0f}\t{clear}\t{p['wins%']:.0f}\t{p['early%']:.0f}\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("exe", help="the level check program")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--seeds", type=int, default=30)
    ap.add_argument("--levels", action="store_true",
                    help="measure each level's shortlist in the level itself")
    ap.add_argument("--shortlist", type=int, default=8)
    ap.add_argument("--out", type=Path, default=make_levels.MEASURED)
    args = ap.parse_args()

    if args.levels:
        batches = list(shortlisted(args.shortlist))
        # Each run adds the next options of every level to what the table holds.
        kept = args.out.read_text(encoding="utf-8").splitlines(True)
    else:
        fields = list(candidates())
        batches = []
        for start in range(0, len(fields), BATCH):
            # The level check plays levels 1 to 100: a batch takes them in turn.
            batches.append([(n, title, share, rows) for n, (_, title, share, rows)
                            in enumerate(fields[start:start + BATCH], 1)])
        kept = ["# Written by tools/levels/measure_fields.py: how each drawing plays as a field.\n"
                f"# {args.seeds} seeds a field for each player; shares are % of seeds, stars a "
                "mean. Reference is the level the field was laid out as.\n",
                "reference\ttitle\trows\tshare\tauto_wins\tauto_stars\tauto_three\t"
                "auto_clear\tperson_wins\tperson_early\n"]
    lines = []
    with tempfile.TemporaryDirectory(prefix="bt-measure-") as tmp:
        exe, level_dir = scratch_install(Path(tmp), args.exe)
        for k, batch in enumerate(batches):
            results = play(exe, level_dir, batch, args.seeds, args.jobs)
            for i, (level, title, share, rows) in enumerate(batch):
                laid_out_as = level if args.levels else fields[k * BATCH + i][0]
                lines.append(row(laid_out_as, title, share, rows, results[(i, "auto")],
                                 results[(i, "person")]))
            print(f"measured batch {k + 1} of {len(batches)}", file=sys.stderr)
    args.out.write_text("".join(kept + lines), encoding="utf-8")
    print(f"wrote {args.out}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
