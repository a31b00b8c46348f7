#!/usr/bin/env python3
"""Plays a level with a build order through `lanehold sim` and prints how it went.

The simulator's "place" action does not pay, so the sun is counted here: 300 at the start, every sky
sun (one each 5 s from 17 s after play) and every sun plant's output are taken as collected, and each
plant of the build order is placed as soon as the counter covers its price (never before the cards
show, 7 s after play) on its cell, if the cell is free then.

    scripts/balance.py LEVEL [--lineup NAME] [--seed N] [--content DIR] [--keep FILE]
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SKY_FIRST, SKY_EVERY, SUN_VALUE = 17.0, 5.0, 50
CARDS_AT = 7.0
SUN_PLANT_FIRST, SUN_PLANT_EVERY = 12.0, 11.0  # start-up wait, reload and production animation

# Build orders: (plant position, row, column), placed in this order. Rows that a level keeps closed
# are skipped.
LINEUPS = {
    # What a careful player does: sun first, then a shooter in every lane, then walls and more fire.
    "sensible": (
        [(0, r, 0) for r in (2, 1, 3, 0, 4)]
        + [(1, r, 1) for r in (2, 1, 3, 0, 4)]
        + [(3, r, 2) for r in (2, 1, 3, 0, 4)]
        + [(9, r, 6) for r in (2, 1, 3, 0, 4)]
        + [(4, r, 3) for r in (2, 1, 3, 0, 4)]
        + [(1, r, 4) for r in (2, 1, 3, 0, 4)]
        + [(3, r, 5) for r in (2, 1, 3, 0, 4)]
    ),
    # A thin defence: one sun plant, one shooter and one wall per lane.
    "modest": ([(0, r, 0) for r in (2, 1, 3, 0, 4)] + [(1, r, 1) for r in (2, 1, 3, 0, 4)]
               + [(3, r, 2) for r in (2, 1, 3, 0, 4)] + [(9, r, 6) for r in (2, 1, 3, 0, 4)]),
    # A hurried player: no sun plants, cheap shooters only.
    "weak": [(1, r, 1) for r in (2, 1, 3, 0, 4)] + [(1, r, 2) for r in (2, 1, 3, 0, 4)],
}


class Refused(Exception):
    """A problem with the arguments or the files: reported as one line, exit code 2."""


def load(content, name):
    path = os.path.join(content, "data", name)
    try:
        with open(path) as f:
            return json.load(f)
    except OSError as e:
        raise Refused(f"cannot read {path}: {e.strerror}")
    except json.JSONDecodeError as e:
        raise Refused(f"{path} is not valid JSON: {e}")


def plan(level, lineup, prices, sun_plant):
    rows = {1: {2}, 3: {1, 2, 3}}.get(level["NumberRow"], {0, 1, 2, 3, 4})
    orders = [o for o in LINEUPS[lineup] if o[1] in rows]
    sun, t, events, actions = 300, CARDS_AT, [], []
    k = 0
    while SKY_FIRST + k * SKY_EVERY < 900:
        events.append(SKY_FIRST + k * SKY_EVERY)
        k += 1
    for plant, row, col in orders:
        price = prices[plant]
        events.sort()
        while sun < price:
            if not events:
                return actions
            t = max(t, events.pop(0))
            sun += SUN_VALUE
        sun -= price
        actions.append({"at": round(t, 4), "place": {"plant": plant, "row": row, "col": col}})
        if plant == sun_plant:
            n = 0
            while t + SUN_PLANT_FIRST + n * SUN_PLANT_EVERY < 900:
                events.append(t + SUN_PLANT_FIRST + n * SUN_PLANT_EVERY)
                n += 1
    return actions


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("level", type=int)
    ap.add_argument("--lineup", default="sensible", choices=sorted(LINEUPS))
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--content", default=os.path.join(ROOT, "content"))
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "lanehold"))
    ap.add_argument("--keep", help="also write the scenario to this file")
    a = ap.parse_args()
    levels = load(a.content, "levels.json")["levels"]
    plants = load(a.content, "plants.json")["plants"]
    prices = [p["price"] for p in plants]
    sun_plant = next(i for i, p in enumerate(plants) if p["PlantPrefab"].endswith("SunShine"))
    if not 1 <= a.level <= len(levels):
        raise Refused(f"there is no level {a.level} (the content has levels 1 to {len(levels)})")
    level = levels[a.level - 1]
    scenario = {
        "seed": a.seed,
        "level": a.level,
        "content": os.path.abspath(a.content),
        "actions": [{"at": 0, "startGame": {"plants": [0, 1, 3, 4, 9]}}] + plan(level, a.lineup, prices, sun_plant),
    }
    if a.keep:
        with open(a.keep, "w") as f:
            json.dump(scenario, f, indent=1)
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
        json.dump(scenario, f)
        path = f.name
    try:
        run = subprocess.run([a.binary, "sim", path], capture_output=True, text=True)
    except OSError as e:
        raise Refused(f"cannot run {a.binary}: {e.strerror}")
    finally:
        os.unlink(path)
    if run.returncode != 0:
        raise Refused(f"lanehold sim failed ({run.returncode}): {run.stderr.strip()}")
    out = run.stdout
    lines = [json.loads(l) for l in out.splitlines()]
    end = lines[-1]
    died = sum(1 for l in lines if l["ev"] == "plantRemoved")
    placed = sum(1 for l in lines if l["ev"] == "planted")
    killed = sum(1 for l in lines if l["ev"] == "monsterDied")
    left = [l for l in lines if l["ev"] == "removed"]
    total = len(level["listSwamp"])
    print(f"level {a.level} ({level['NumberRow']} lanes, {total} monsters) {a.lineup} seed {a.seed}: "
          f"{end['reason']} at {end['t']:.1f} s; killed {killed}, plants placed {placed}, lost {died}"
          + (f", monsters left {left[-1]['left']}" if left else ""))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Refused as e:
        print(f"balance.py: {e}", file=sys.stderr)
        sys.exit(2)
