#!/usr/bin/env python3
"""Writes content/data/levels.json: ten levels of growing difficulty.

A level sends its monsters in three waves, each denser than the last, and later levels send more,
denser and heavier ones; from level 4 on, bosses lead the final wave (every boss kind appears in
levels 3-10). Monster positions: 0 Shambler, 1 Sprinter, 2 Brute, 3 Shieldbearer, then the bosses of
scripts/content/bosses.py: 4 Warlord, 5 Chieftain, 6 Knight, 7 Wizard, 8 Gatekeeper. Measure a change with
`lanehold balance`, which holds every level to the bands below (docs/levels.md).
"""
import json
import os

S, F, B, H = 0, 1, 2, 3  # Shambler, Sprinter (fast), Brute (heavy), Shieldbearer (shield)
WARLORD, CHIEFTAIN, KNIGHT, WIZARD, GATEKEEPER = 4, 5, 6, 7, 8
# The bosses at the head of each level's final wave.
BOSSES = [[], [], [], [GATEKEEPER], [CHIEFTAIN], [WARLORD], [KNIGHT], [WIZARD], [CHIEFTAIN, KNIGHT],
          [WARLORD, WIZARD, KNIGHT]]
PREVIEW = {S: "Prefabs/Preview/Shambler", F: "Prefabs/Preview/Sprinter", B: "Prefabs/Preview/Brute",
           H: "Prefabs/Preview/Shieldbearer"}

# Per level: lanes, number of monsters, the spacing of the opening trickle, of the middle push and of
# the final wave (seconds), and the monster pattern the list cycles through (heavier kinds later).
LEVELS = [
    (1, 4, 13.0, 10.0, 8.0, [S]),
    (1, 7, 10.0, 7.0, 5.0, [S, S, F]),
    (3, 11, 8.0, 5.0, 3.0, [S, F, S, S]),
    (3, 15, 7.0, 4.0, 2.2, [S, F, H, S]),
    (3, 20, 6.0, 3.2, 1.6, [S, F, H, S, B, F]),
    (5, 26, 5.0, 2.6, 1.2, [S, F, H, S, F, B]),
    (5, 34, 4.2, 2.2, 0.9, [S, H, F, B, S, F, H]),
    (5, 42, 3.6, 1.8, 0.75, [H, F, B, S, F, H, B]),
    (5, 54, 2.8, 1.4, 0.55, [H, F, B, S, F, H, B, F]),
    (5, 84, 2.2, 1.0, 0.32, [H, F, B, F, H, B, S, B, F]),
]
# The share of battles, in percent, that each lineup of `lanehold balance` must win: the automatic
# player and the sensible lineup win every level, the first levels forgive a thin or hurried defence,
# a thin one loses the last level and a hurried one every level from the sixth on.
def bands(level):
    b = [{"lineup": "auto", "minWin": 95 if level == 1 else 90}, {"lineup": "sensible", "minWin": 90}]
    if level <= 3:
        b += [{"lineup": "modest", "minWin": 90}, {"lineup": "weak", "minWin": 95 if level == 1 else 90}]
    if level == 10:
        b.append({"lineup": "modest", "maxWin": 20})
    if level >= 6:
        b.append({"lineup": "weak", "maxWin": 10})
    return b


FIRST_WAIT = 18.0  # time to set up before the first monster
WAVE_PAUSE = 8.0   # a breath before each of the two later waves


def build():
    levels = []
    for i, (lanes, count, trickle, push, final, pattern) in enumerate(LEVELS):
        # 40 % trickle, 30 % push, 30 % final wave.
        cut1, cut2 = round(count * 0.4), round(count * 0.7)
        swamps, kinds = [], []
        for j in range(count):
            m = pattern[j % len(pattern)]
            if j == 0:
                wait = FIRST_WAIT
            elif j in (cut1, cut2):
                wait = WAVE_PAUSE
            else:
                wait = trickle if j < cut1 else push if j < cut2 else final
            if j == cut2:
                for boss in BOSSES[i]:
                    swamps.append({"monterId": boss, "lastTime": wait})
                    wait = final * 4
            swamps.append({"monterId": m, "lastTime": wait})
            if m not in kinds:
                kinds.append(m)
        levels.append({"id": i, "NumberRow": lanes, "defaultMonter": [PREVIEW[k] for k in kinds[:3]],
                       "listSwamp": swamps, "bands": bands(i + 1)})
    return {"levels": levels}


if __name__ == "__main__":
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    with open(os.path.join(root, "content", "data", "levels.json"), "w") as f:
        json.dump(build(), f, indent=2)
        f.write("\n")
