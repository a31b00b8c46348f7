#!/usr/bin/env python3
"""Plays the game's loop in the window offscreen and saves its frames in both languages, for looking at
every screen without playing: start, home, level list, selection, shop, battle, pause, victory, next
level, defeat, replay, home. Each scenario of scripts/loop/ is played by `lanehold play --scenario`
(its panel presses happen as a person's clicks) and photographed at the times listed below; it runs
first in the simulator, and a press that did not come through is named, since its frames would then
show something else.

    scripts/loop_frames.py [OUT]      frames in OUT (default build/loop-frames), e.g. menus-zh-7.8.png

Needs a built build/lanehold. The player's real profile is not touched: each run keeps its data in a
temporary folder."""
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
LANEHOLD = os.path.join(ROOT, "build", "lanehold")

# Seconds of each scenario worth a frame: what is on screen then is in the comment.
SHOTS = {
    # start panel, home, level list popping in and settled, loading, selection under the message,
    # selection, shop over it, the plants chosen, the battle's HUD
    "menus": [1, 5.5, 7.2, 7.8, 10.5, 13.5, 16, 18.9, 20.6, 30],
    # pause popping in and up, victory, its panel, loading the next level, the next level
    "victory": [30.15, 31, 70, 71, 73, 77],
    # defeat, its panel, loading the replay, the replay, defeat again, home
    "defeat": [88, 89, 92, 95, 185, 191],
}


def run(args, env):
    return subprocess.run([LANEHOLD] + args, env=env, capture_output=True, text=True)


def main():
    out = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "loop-frames"))
    os.makedirs(out, exist_ok=True)
    problems = 0
    with tempfile.TemporaryDirectory() as tmp:
        for name, times in SHOTS.items():
            with open(os.path.join(ROOT, "scripts", "loop", name + ".json")) as f:
                scenario = json.load(f)
            for lang in ("en", "zh"):
                scenario["language"] = lang
                path = os.path.join(tmp, f"{name}-{lang}.json")
                with open(path, "w") as f:
                    json.dump(scenario, f)
                env = dict(os.environ, LANEHOLD_DATA_DIR=os.path.join(tmp, f"data-{name}-{lang}"),
                           SDL_AUDIODRIVER="dummy")
                sim = run(["sim", path], env)
                for line in sim.stdout.splitlines():
                    if '"refused"' in line:
                        print(f"{name}-{lang}: {line}")
                        problems += 1
                args = ["play", "--offscreen", "--scenario", path, "--screenshot", os.path.join(out, f"{name}-{lang}.png")]
                for t in times:
                    args += ["--at", str(t)]
                play = run(args, env)
                if play.returncode != 0:
                    print(f"{name}-{lang}: play ended with {play.returncode}: {play.stderr.strip()}")
                    problems += 1
    print(f"frames in {out}" + (f"; {problems} problem(s) above" if problems else ""))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
