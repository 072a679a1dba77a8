#!/usr/bin/env python3
"""make levels: both built-in players play every level headless, side by side, and the table of
what came of it is held to the targets below.

  usage: check_levels.py LEVEL_CHECK_EXE [--jobs N] [--seeds N] [--levels 1-10,25]
                         [--outside-log FILE]

"auto" is the player that sees where every ball is headed, "person" the one that plays like a
skilled person. Each plays every level with seeds 1..SEEDS; levels 51-100 are played again with
the time bonus a player has bought by then. Shares are percent of seeds; stars are means a seed
with a loss counting none.

Which figures the targets use: every per-level, breather, boss and ramp target below reads the
runs WITHOUT the time bonus, so the curve stands on the levels alone; the bonus runs are
reported beside them (the "+60s" columns and band lines) to show what a player who has upgraded
the town meets. A ball seen outside the arena fails the check in either.

Exit status: 0 every target met, 1 one or more missed (each printed on its own line), 2 the
level check could not be run or printed what this script does not read.
"""
import argparse
import concurrent.futures
import os
import subprocess
import sys
import time

# ---- targets: shares in % of seeds, stars as means a seed ---------------------------------------
SEEDS = 40                      # a level, for each player
BONUS = 60                      # seconds of time bonus for the second set of runs ...
BONUS_LEVELS = range(51, 101)   # ... of these levels

EVERY_LEVEL = {"auto wins": 90, "person wins": 10}  # at least, in every level
EARLY_LOSS = 10  # at most: seeds in which person loses a ball within 2 s of the first launch
OPENING = [  # levels, then at least: auto stars, auto 3-star share (None: no target), person wins
    (range(1, 6), 2.8, 80, 85),
    (range(6, 11), 2.6, None, 70),
]
RAMP = {  # by band of ten levels (means of the band's levels)
    "person first band at least": 80,  # levels 1-10, wins
    "person last band": (25, 45),      # levels 91-100, wins
    "person rise at most": 5,          # points a band may stand above the band before it
    "auto first band stars at least": 2.6,
    "auto last band stars": (1.6, 2.0),
}
# Person wins at least BREATHER_LEAD points above the mean of the other nine levels of its band.
# Level 50 is a boss, which cannot also be far easier than its band: it is held to the boss
# targets only.
BREATHERS = [n for n in range(10, 100, 10) if n != 50]
BREATHER_LEAD = 15
BOSSES = (25, 50, 75, 100)      # auto at most BOSS_AUTO_STARS and BOSS_AUTO_THREE; person wins
BOSS_AUTO_STARS = 1.7           # less than in the levels either side, but at least
BOSS_AUTO_THREE = 10            # BOSS_PERSON_FLOOR
BOSS_PERSON_FLOOR = 10
# ------------------------------------------------------------------------------------------------

SHOWN_ESCAPES = 30
FIELDS = ("level", "player", "bonus", "seeds", "wins", "stars", "three", "timeouts", "lost",
          "median", "early", "outside")


class Unreadable(Exception):
    pass


def parse_summary(line):
    words = line.split()
    if len(words) != 2 * len(FIELDS) or tuple(words[0::2]) != FIELDS:
        raise Unreadable(f"not a summary line: {line!r}")
    row = dict(zip(words[0::2], words[1::2]))
    out = {"player": row["player"]}
    for key in ("level", "bonus", "seeds", "wins", "three", "timeouts", "early", "outside"):
        out[key] = int(row[key])
    out["stars"] = float(row["stars"])
    out["lost"] = float(row["lost"])
    out["median"] = None if row["median"] == "-" else float(row["median"])
    n = out["seeds"]
    for key in ("wins", "three", "timeouts", "early"):
        out[key + "%"] = 100.0 * out[key] / n
    return out


def parse_levels(text):
    levels = []
    for part in text.split(","):
        a, _, b = part.partition("-")
        first, last = int(a), int(b or a)
        if not 1 <= first <= last <= 100:
            raise argparse.ArgumentTypeError(f"levels 1 to 100, not {part}")
        levels.extend(range(first, last + 1))
    return sorted(set(levels))


def run_one(exe, level, player, bonus, seeds):
    cmd = [exe, str(level), str(seeds), "--player", player, "--bonus", str(bonus)]
    done = subprocess.run(cmd, capture_output=True, text=True)
    if done.returncode != 0:
        raise Unreadable(f"{' '.join(cmd)} exited {done.returncode}: {done.stderr.strip()}")
    lines = done.stdout.splitlines()
    escapes = [line for line in lines if line.startswith("outside ")]
    summaries = [line for line in lines if line.startswith("level ")]
    if len(summaries) != 1:
        raise Unreadable(f"{' '.join(cmd)} printed {len(summaries)} summary lines")
    return parse_summary(summaries[0]), escapes


def pct(x):
    return f"{x:3.0f}%"


def median_text(m):
    return "    -" if m is None else f"{m:5.1f}"


def band_of(level):
    return (level - 1) // 10


def mean(values):
    values = list(values)
    return sum(values) / len(values) if values else float("nan")


def main():
    ap = argparse.ArgumentParser(description="Both built-in players play every level.")
    ap.add_argument("exe", help="the level_check program")
    ap.add_argument("--jobs", type=int, default=os.cpu_count())
    ap.add_argument("--seeds", type=int, default=SEEDS)
    ap.add_argument("--levels", type=parse_levels, default=list(range(1, 101)),
                    help="which levels, like 1-10,25 (default all)")
    ap.add_argument("--outside-log", help="write every ball seen outside the arena there")
    args = ap.parse_args()
    if args.jobs < 1 or args.seeds < 1:
        ap.error("--jobs and --seeds want at least 1")

    jobs = [(lv, p, 0) for lv in args.levels for p in ("auto", "person")]
    jobs += [(lv, p, BONUS) for lv in args.levels if lv in BONUS_LEVELS for p in ("auto", "person")]
    started = time.monotonic()
    runs = {}
    escapes = []
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            futures = {pool.submit(run_one, args.exe, lv, p, b, args.seeds): (lv, p, b)
                       for lv, p, b in jobs}
            for future in concurrent.futures.as_completed(futures):
                summary, seen = future.result()
                runs[futures[future]] = summary
                escapes.extend(seen)
    except (Unreadable, ValueError, OSError) as e:
        print(f"check_levels: {e}", file=sys.stderr)
        return 2
    wall = time.monotonic() - started

    def r(level, player, bonus=0):
        return runs[(level, player, bonus)]

    print(f"{args.seeds} seeds a level for each player; +{BONUS}s: levels "
          f"{BONUS_LEVELS.start}-{BONUS_LEVELS.stop - 1} again with that time bonus")
    print("level |  auto: wins stars  3*  t/o  lost clear | person: wins early |"
          f" +{BONUS}s auto: wins stars  3* | person: wins | outside")
    for lv in args.levels:
        a, p = r(lv, "auto"), r(lv, "person")
        line = (f"{lv:5d} |        {pct(a['wins%'])} {a['stars']:5.2f} {pct(a['three%'])}"
                f" {a['timeouts']:4d} {a['lost']:5.2f} {median_text(a['median'])} |"
                f"         {pct(p['wins%'])}  {pct(p['early%'])} |")
        if (lv, "auto", BONUS) in runs:
            ab, pb = r(lv, "auto", BONUS), r(lv, "person", BONUS)
            line += (f"             {pct(ab['wins%'])} {ab['stars']:5.2f} {pct(ab['three%'])} |"
                     f"         {pct(pb['wins%'])} |")
        else:
            line += " " * 26 + "|" + " " * 14 + "|"
        outside = sum(runs[k]["outside"] for k in runs if k[0] == lv)
        line += f" {outside:7d}"
        print(line)

    bands = sorted({band_of(lv) for lv in args.levels})
    band = {}
    for b in bands:
        lvs = [lv for lv in args.levels if band_of(lv) == b]
        figures = {
            "auto wins": mean(r(lv, "auto")["wins%"] for lv in lvs),
            "auto stars": mean(r(lv, "auto")["stars"] for lv in lvs),
            "auto three": mean(r(lv, "auto")["three%"] for lv in lvs),
            "person wins": mean(r(lv, "person")["wins%"] for lv in lvs),
        }
        if all((lv, "auto", BONUS) in runs for lv in lvs):
            figures["bonus auto stars"] = mean(r(lv, "auto", BONUS)["stars"] for lv in lvs)
            figures["bonus person wins"] = mean(r(lv, "person", BONUS)["wins%"] for lv in lvs)
        band[b] = figures
    print()
    print("band    |  auto: wins stars  3* | person: wins |"
          f" +{BONUS}s auto: stars | person: wins")
    for b in bands:
        f = band[b]
        line = (f"{10 * b + 1:3d}-{10 * b + 10:<3d} |        {pct(f['auto wins'])} "
                f"{f['auto stars']:5.2f} {pct(f['auto three'])} |         {pct(f['person wins'])} |")
        if "bonus auto stars" in f:
            line += (f"             {f['bonus auto stars']:5.2f} |"
                     f"         {pct(f['bonus person wins'])}")
        print(line)

    missed = []

    def want(where, what, got, op, target, unit="%", note=""):
        """Notes a missed target; op is ">=", "<=", "<" or "in" (a (low, high) range)."""
        met = {">=": lambda: got >= target, "<=": lambda: got <= target,
               "<": lambda: got < target, "in": lambda: target[0] <= got <= target[1]}[op]()
        if met:
            return

        def text(x):
            return f"{x:.2f}" if unit == " stars" else f"{x:.0f}"
        wanted = f"{text(target[0])}-{text(target[1])}" if op == "in" else f"{op} {text(target)}"
        missed.append(f"{where}: {what} {text(got)}{unit}, wants {wanted}{unit}{note}")

    for lv in args.levels:
        a, p = r(lv, "auto"), r(lv, "person")
        where = f"level {lv}"
        want(where, "auto wins", a["wins%"], ">=", EVERY_LEVEL["auto wins"])
        want(where, "person wins", p["wins%"], ">=", EVERY_LEVEL["person wins"])
        want(where, "person loses a ball within 2 s of launch in", p["early%"], "<=", EARLY_LOSS)
        for lvs, stars, three, person in OPENING:
            if lv in lvs:
                want(where, "auto", a["stars"], ">=", stars, " stars")
                if three is not None:
                    want(where, "auto 3 stars in", a["three%"], ">=", three)
                want(where, "person wins", p["wins%"], ">=", person)
        rest = [o for o in args.levels if band_of(o) == band_of(lv) and o != lv]
        if lv in BREATHERS and rest:
            others = mean(r(o, "person")["wins%"] for o in rest)
            want(f"breather {lv}", f"person wins {p['wins%']:.0f}% against {others:.0f}% in the "
                 "rest of its band, a lead of", p["wins%"] - others, ">=", BREATHER_LEAD, " points")
        if lv in BOSSES:
            where = f"boss {lv}"
            want(where, "auto", a["stars"], "<=", BOSS_AUTO_STARS, " stars")
            want(where, "auto 3 stars in", a["three%"], "<=", BOSS_AUTO_THREE)
            want(where, "person wins", p["wins%"], ">=", BOSS_PERSON_FLOOR)
            for n in (lv - 1, lv + 1):
                if n in args.levels:
                    want(where, "person wins", p["wins%"], "<", r(n, "person")["wins%"],
                         note=f" (level {n}'s)")

    if 0 in band:
        want("band 1-10", "person wins", band[0]["person wins"], ">=",
             RAMP["person first band at least"])
        want("band 1-10", "auto", band[0]["auto stars"], ">=",
             RAMP["auto first band stars at least"], " stars")
    if 9 in band:
        want("band 91-100", "person wins", band[9]["person wins"], "in",
             RAMP["person last band"])
        want("band 91-100", "auto", band[9]["auto stars"], "in", RAMP["auto last band stars"],
             " stars")
    for b in bands:
        if b - 1 in band:
            want(f"band {10 * b + 1}-{10 * b + 10}", "person wins above the band before by",
                 band[b]["person wins"] - band[b - 1]["person wins"], "<=",
                 RAMP["person rise at most"], " points")

    escapes.sort()
    if args.outside_log:
        with open(args.outside_log, "w", encoding="utf-8") as log:
            log.writelines(line + "\n" for line in escapes)
    if escapes:
        where = f", all in {args.outside_log}" if args.outside_log else ""
        missed.append(f"{len(escapes)} balls seen outside the arena (first ones above{where})")
        print()
        for line in escapes[:SHOWN_ESCAPES]:
            print(line)
        if len(escapes) > SHOWN_ESCAPES:
            print(f"... and {len(escapes) - SHOWN_ESCAPES} more")
    print()
    for line in missed:
        print("MISSED " + line)
    runs_played = sum(v["seeds"] for v in runs.values())
    print(f"{runs_played} runs in {wall:.0f} s on {args.jobs} jobs")
    if missed:
        print(f"verdict: FAIL, {len(missed)} targets missed")
        return 1
    print("verdict: PASS, every target met")
    return 0


if __name__ == "__main__":
    sys.exit(main())
