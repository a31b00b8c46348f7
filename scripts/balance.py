#!/usr/bin/env python3
"""Plays a level with a build order through `lanehold sim` and prints how it went.

The scenario plays as a person does: a "collect" every second from the moment the cards show (7 s
after play) passes the pointer over the suns on screen, and each plant of the build order is dragged
from its card ("plant", paid by the game) as soon as the sun counted here covers its price. The count
starts at 300 and takes every sun as collected at the first "collect" after it has landed: the sky's
(one each 5 s from 17 s, landing 2.5 s later) and each sun plant's (12.6 s after planting, then every
11 s, landing 1.7 s later). A plant the game refuses (its cell taken, the sun short) is not retried.

    scripts/balance.py LEVEL [--lineup NAME] [--seed N] [--content DIR] [--keep FILE]
"""
import argparse
import json
import math
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SKY_FIRST, SKY_EVERY, SKY_LANDS, SUN_VALUE = 17.0, 5.0, 2.5, 50
CARDS_AT, COLLECT_EVERY, LAST_COLLECT = 7.0, 1.0, 400.0
# Start-up wait, reload and the fraction of the production animation; then reload plus animation.
SUN_PLANT_FIRST, SUN_PLANT_EVERY, PLANT_SUN_LANDS = 12.6, 11.0, 1.7
# The cards of the battle: these plant positions, in this order.
CARDS = [0, 1, 3, 4, 9]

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


def collected_at(t):
    """The first "collect" at or after t."""
    k = max(0, math.ceil((t - CARDS_AT) / COLLECT_EVERY - 1e-9))
    return CARDS_AT + k * COLLECT_EVERY


def plan(level, lineup, prices, sun_plant):
    rows = {1: {2}, 3: {1, 2, 3}}.get(level["NumberRow"], {0, 1, 2, 3, 4})
    orders = [o for o in LINEUPS[lineup] if o[1] in rows]
    sun, t, events, plants = 300, CARDS_AT, [], []
    k = 0
    while SKY_FIRST + k * SKY_EVERY < LAST_COLLECT:
        events.append(collected_at(SKY_FIRST + k * SKY_EVERY + SKY_LANDS))
        k += 1
    for plant, row, col in orders:
        price = prices[plant]
        events.sort()
        while sun < price:
            if not events:
                break
            t = max(t, events.pop(0))
            sun += SUN_VALUE
        if sun < price:
            break
        sun -= price
        plants.append({"at": round(t, 4), "plant": {"card": CARDS.index(plant), "row": row, "col": col}})
        if plant == sun_plant:
            n = 0
            while t + SUN_PLANT_FIRST + n * SUN_PLANT_EVERY < LAST_COLLECT:
                events.append(collected_at(t + SUN_PLANT_FIRST + n * SUN_PLANT_EVERY + PLANT_SUN_LANDS))
                n += 1
    collects = []
    k = 0
    while CARDS_AT + k * COLLECT_EVERY <= LAST_COLLECT:
        collects.append({"at": round(CARDS_AT + k * COLLECT_EVERY, 4), "collect": "all"})
        k += 1
    # At one moment the suns are collected before a card is taken up.
    return sorted(collects + plants, key=lambda a: (a["at"], "plant" in a))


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
        "actions": [{"at": 0, "startGame": {"plants": CARDS}}] + plan(level, a.lineup, prices, sun_plant),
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
    refused = sum(1 for l in lines if l["ev"] == "refused")
    killed = sum(1 for l in lines if l["ev"] == "monsterDied")
    left = [l for l in lines if l["ev"] == "removed"]
    total = len(level["listSwamp"])
    print(f"level {a.level} ({level['NumberRow']} lanes, {total} monsters) {a.lineup} seed {a.seed}: "
          f"{end['reason']} at {end['t']:.1f} s; killed {killed}, plants placed {placed}, refused {refused}, lost {died}"
          + (f", monsters left {left[-1]['left']}" if left else ""))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Refused as e:
        print(f"balance.py: {e}", file=sys.stderr)
        sys.exit(2)
