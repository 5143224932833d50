#!/usr/bin/env python3
"""Sets the time limits of content/data/levels.txt from the autopilot's own runs.

Plays every level with every garage vehicle (bench_all_levels N) on a copy of the data whose
limits are all 400 s, takes each level's fastest run, and sets its limit to
(seconds + 1) / (1 - f), rounded up, where the wished-for share of time left f falls evenly
from FIRST_SHARE on level 1 to LAST_SHARE on the last level. LAST_SHARE stays above the
three-star line, so the best vehicle's autopilot earns three stars on every level.

Usage: scripts/level-times.py [BENCH]  (default build/release/bench/bench_all_levels)
"""
import math
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

FIRST_SHARE = 0.45
LAST_SHARE = 0.33
PROBE_LIMIT = 400

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "content" / "data"
LEVEL_LINE = re.compile(r"^(\d+)(\s*\|\s*)(\d+)(\s*\|.*)$")
RESULT_LINE = re.compile(r"^\s+(\d+) \|\s+(\d+) \|\s+(\d+) \|")


def with_limits(text, limit_of):
    lines = []
    for line in text.splitlines(keepends=True):
        match = LEVEL_LINE.match(line.rstrip("\n"))
        if match:
            level = int(match.group(1))
            line = f"{level}{match.group(2)}{limit_of(level)}{match.group(4)}\n"
        lines.append(line)
    return "".join(lines)


def seconds_used(bench, data, vehicle):
    run = subprocess.run([bench, str(vehicle)], env={**os.environ, "OFFROAD_CONTENT_DIR": data},
                         capture_output=True, text=True, check=True)
    used = {}
    for line in run.stdout.splitlines():
        match = RESULT_LINE.match(line)
        if match:
            used[int(match.group(1))] = int(match.group(2)) - int(match.group(3))
    return used


def main():
    bench = sys.argv[1] if len(sys.argv) > 1 else str(ROOT / "build/release/bench/bench_all_levels")
    levels_text = (DATA / "levels.txt").read_text()
    vehicles = len(list((DATA / "vehicles").glob("*.txt")))
    with tempfile.TemporaryDirectory() as scratch:
        probe = pathlib.Path(scratch) / "data"
        shutil.copytree(DATA, probe)
        (probe / "levels.txt").write_text(with_limits(levels_text, lambda level: PROBE_LIMIT))
        runs = [seconds_used(bench, str(probe), vehicle) for vehicle in range(vehicles)]
    count = len(runs[0])
    if any(len(run) != count for run in runs):
        sys.exit("a run did not finish every level")
    fastest = {level: min(run[level] for run in runs) for level in runs[0]}

    def limit_of(level):
        share = FIRST_SHARE + (LAST_SHARE - FIRST_SHARE) * (level - 1) / max(count - 1, 1)
        return math.ceil((fastest[level] + 1) / (1 - share))

    (DATA / "levels.txt").write_text(with_limits(levels_text, limit_of))
    for level in sorted(fastest):
        print(f"level {level}: fastest {fastest[level]} s, free vehicle {runs[0][level]} s, "
              f"limit {limit_of(level)} s")


if __name__ == "__main__":
    main()
