#!/usr/bin/env python3
"""Photographs the same screens with two lanehold binaries and prints, per frame, how many pixels differ
(ImageMagick `compare -metric AE -fuzz 3%`; 0 means the same picture).

    scripts/frametimes/compare_frames.py BEFORE AFTER [--out DIR] [--only WORD] [--fuzz 3%] [--renderer NAME]

BEFORE and AFTER are lanehold programs (build/lanehold of two worktrees). Each reads the content of its
own source tree, so compare two trees with the same content: a tree from before a change in drawing has
older content too (new screens, texts, skeletons), and those frames differ for that reason alone. Build
BEFORE from today's tree with the drawing changes reverted instead.

Both programs draw with SDL's software renderer unless --renderer names another ("" leaves the choice to
the program): an older program drew through OpenGL where the newer one draws in software, and the two
renderers filter text and stretched pictures differently. Every run is offscreen, with its own fresh data
folder. The frames and, for each frame that differs, a diff image (differing pixels red) are kept in
DIR (default: a folder under /tmp, printed at the start). --only runs the cases whose name contains
WORD. Exit 1 when a frame differs or cannot be made.
"""
import argparse
import concurrent.futures
import json
import os
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent

# The older flow's home: its shop, settings and exit dialogs opened and closed.
OLDER_MENU = {
    "scene": "Loading",
    "until": {"time": 27},
    "actions": [
        {"at": 8, "press": "HomeManager/shopBtn"},
        {"at": 12, "press": "Shop/closeBtn"},
        {"at": 14, "press": "HomeManager/settingBtn"},
        {"at": 18, "press": "Setting/okBtn"},
        {"at": 20, "press": "HomeManager/exitBtn"},
        {"at": 24, "press": "ExitDialog/cancelBtn"},
    ],
}

# (name, lanehold arguments before --screenshot, times in seconds). A scenario given as a dict is
# written to a file first; a path is taken from the repository.
CASES = [
    ("battle", ["play", "--scenario", "tests/scenarios/level10_sensible.json"], [20, 60, 100, 148, 152, 156, 160, 165]),
    ("crowd", ["gallery", "--crowd", "200"], [2, 5, 10]),
    ("zoom", ["play"], [0.5, 1, 2, 3, 3.3, 3.6, 4, 4.4, 5, 6, 7, 8]),
    ("menus", ["play", "--scenario", "scripts/loop/menus.json"], [1, 5.5, 7.2, 7.8, 10.5, 13.5, 16, 18.9, 20.6, 21, 30]),
    ("victory", ["play", "--scenario", "scripts/loop/victory.json"], [30.15, 31, 70, 71, 73, 77]),
    ("defeat", ["play", "--scenario", "scripts/loop/defeat.json"], [88, 89, 92, 95, 185, 191]),
    ("older-menu", ["play", "--scenario", OLDER_MENU], [2, 5, 7.6, 9, 13, 15, 19, 21, 25]),
    ("older-level", ["play", "--scenario", {"scene": "Level", "until": {"time": 5}}], [0.5, 3]),
    ("older-finish", ["play", "--scenario", {"scene": "Finish", "until": {"time": 5}}], [0.5, 1.5]),
    ("older-battle", ["play", "--scenario", {"scene": "Game", "autoplay": True, "until": {"time": 60}}], [2, 10, 25, 40, 55]),
]
# Gallery pages are tried from 1 until a page repeats the one before it (the last page is shown for any
# later number).
GALLERY_PAGES = 40
GALLERY_AT = 1.5


def shoot(binary, args, times, out, renderer):
    """Runs one command and returns the frame files by time (missing when not written)."""
    out.parent.mkdir(parents=True, exist_ok=True)
    cmd = [str(binary)] + args[:1] + ["--offscreen"] + args[1:] + ["--screenshot", str(out)]
    for t in times:
        cmd += ["--at", str(t)]
    with tempfile.TemporaryDirectory() as data:
        env = dict(os.environ, LANEHOLD_DATA_DIR=data, SDL_AUDIODRIVER="dummy")
        if renderer:
            env["SDL_RENDER_DRIVER"] = renderer
        run = subprocess.run(cmd, cwd=ROOT, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0:
        last = run.stderr.strip().splitlines()[-1:]
        print(f"  {' '.join(cmd)}: exit {run.returncode}: {last[0] if last else ''}")
    if len(times) == 1:
        return {times[0]: out}
    return {t: out.with_name(f"{out.stem}-{t:g}{out.suffix}") for t in times}


def differing(a, b, diff, fuzz):
    """Pixels that differ by more than fuzz, or None when either frame is missing."""
    if not a.exists() or not b.exists():
        return None
    diff.parent.mkdir(parents=True, exist_ok=True)
    run = subprocess.run(["compare", "-metric", "AE", "-fuzz", fuzz, str(a), str(b), str(diff)],
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    try:
        count = int(float(run.stderr.split()[0]))
    except (IndexError, ValueError):
        print(f"  compare {a.name}: {run.stderr.strip()}")
        return None
    if count == 0:
        diff.unlink(missing_ok=True)
    return count


def compare_case(name, args, times, binaries, out, fuzz, renderer):
    # The two programs run side by side.
    with concurrent.futures.ThreadPoolExecutor() as pool:
        runs = {side: pool.submit(shoot, binary, args, times, out / side / f"{name}.png", renderer)
                for side, binary in binaries.items()}
        frames = {side: run.result() for side, run in runs.items()}
    bad = 0
    for t in times:
        a, b = frames["before"][t], frames["after"][t]
        count = differing(a, b, out / "diff" / f"{name}-{t:g}.png", fuzz)
        print(f"{name:14} {t:>7g} s  {'missing' if count is None else count}")
        bad += count != 0
    return bad


def gallery_pages(binaries, out, fuzz, renderer, only):
    bad = 0
    previous = None
    for page in range(1, GALLERY_PAGES + 1):
        name = f"gallery-{page}"
        if only and only not in name:
            continue
        args = ["gallery", "--page", str(page)]
        after = shoot(binaries["after"], args, [GALLERY_AT], out / "after" / f"{name}.png", renderer)[GALLERY_AT]
        if previous and differing(previous, after, out / "diff" / "repeat.png", "0") == 0:
            after.unlink()
            break
        before = shoot(binaries["before"], args, [GALLERY_AT], out / "before" / f"{name}.png", renderer)[GALLERY_AT]
        count = differing(before, after, out / "diff" / f"{name}.png", fuzz)
        print(f"{name:14} {GALLERY_AT:>7g} s  {'missing' if count is None else count}")
        bad += count != 0
        previous = after
    return bad


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("before", type=pathlib.Path)
    parser.add_argument("after", type=pathlib.Path)
    parser.add_argument("--out", type=pathlib.Path)
    parser.add_argument("--only", default="")
    parser.add_argument("--fuzz", default="3%")
    parser.add_argument("--renderer", default="software", help="SDL_RENDER_DRIVER for both programs")
    args = parser.parse_args()
    binaries = {"before": args.before.resolve(), "after": args.after.resolve()}
    out = (args.out or pathlib.Path(tempfile.mkdtemp(prefix="compare_frames-"))).resolve()
    print(f"frames in {out}")
    bad = 0
    with tempfile.TemporaryDirectory() as tmp:
        for name, command, times in CASES:
            if args.only not in name:
                continue
            command = list(command)
            for i, part in enumerate(command):
                if isinstance(part, dict):
                    path = pathlib.Path(tmp) / f"{name}.json"
                    path.write_text(json.dumps(part))
                    command[i] = str(path)
            bad += compare_case(name, command, times, binaries, out, args.fuzz, args.renderer)
        bad += gallery_pages(binaries, out, args.fuzz, args.renderer, args.only)
    print("all frames the same" if bad == 0 else f"{bad} frame(s) differ or are missing")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
