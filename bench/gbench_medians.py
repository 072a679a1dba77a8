#!/usr/bin/env python3
"""Prints "NAME MEDIAN UNIT" for every benchmark in a Google Benchmark JSON file: the median of
its repetitions in real time (what a player waits for), in the unit the benchmark reports.
    usage: gbench_medians.py FILE.json"""
import json
import re
import sys

with open(sys.argv[1], encoding="utf-8") as file:
    runs = json.load(file)["benchmarks"]
for run in runs:
    if run.get("aggregate_name") == "median":
        name = re.sub(r"/repeats:\d+$", "", run["run_name"])
        print(name, f"{run['real_time']:.6g}", run["time_unit"])
