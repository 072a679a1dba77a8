#!/usr/bin/env python3
"""Presented frame intervals from a PRESENT_LOG (see window/first_present.c) between two moments.

usage: frame_intervals.py LOG FROM_S TO_S [FPS]
Prints one key=value line: presents, fps (presents a second over the window), p50_ms, p95_ms,
p99_ms, max_ms and repeats (intervals of 1.5 periods or more: a period that showed the frame
before it again).
"""
import sys


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def main():
    path, start, end = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
    period = 1 / float(sys.argv[4]) if len(sys.argv) > 4 else 1 / 60
    with open(path) as log:
        times = [t for t in (float(line) for line in log if line.strip()) if start <= t <= end]
    gaps = [(b - a) * 1000 for a, b in zip(times, times[1:])]
    if not gaps:
        print("presents=%d" % len(times))
        return
    print("presents=%d fps=%.2f p50_ms=%.2f p95_ms=%.2f p99_ms=%.2f max_ms=%.2f repeats=%d" % (
        len(times), len(gaps) / (times[-1] - times[0]), percentile(gaps, 0.5),
        percentile(gaps, 0.95), percentile(gaps, 0.99), max(gaps),
        sum(1 for g in gaps if g >= 1500 * period)))


main()
