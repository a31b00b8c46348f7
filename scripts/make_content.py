#!/usr/bin/env python3
"""Runs every content generator, in the order their outputs build on each other.

    python3 scripts/make_content.py          # rewrite content/ from the generators
    python3 scripts/make_content.py --check  # regenerate into a copy and compare with content/

Several generators read a file another one wrote (data/language.json, data/monsters.json), so the
order below is the one that reproduces content/. A new generator goes into GENERATORS.
--check copies scripts/ and content/ into a temporary folder, runs the generators there and compares
the result with content/ byte for byte: content edited by hand, or a generator changed and left
unrun, fails it with the files that differ.
"""

import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

GENERATORS = [
    "make_levels.py",
    "make_sounds.py",
    "content/projectiles.py",
    "content/monsters.py",
    "content/bosses.py",
    "content/plants.py",
    "content/cannon.py",
    "content/skills.py",
    "content/panels.py",
    "content/menu_panels.py",
    "content/home_panels.py",
    "content/shop_panels.py",
    "content/menus.py",
    "content/service_screens.py",
    "content/older_game.py",
    "content/classic_menus.py",
    "art/make_all.py",
    "art/menus.py",
    "art/ui.py",
    "art/home.py",
    "art/classic.py",
]


def generate(root):
    """Runs each generator of root/scripts; returns the first that failed, or None."""
    for script in GENERATORS:
        path = os.path.join(root, "scripts", script)
        run = subprocess.run([sys.executable, path], cwd=os.path.dirname(path), stdout=subprocess.DEVNULL)
        if run.returncode != 0:
            return script
    return None


def differences(made, shipped):
    """Paths (relative to content/) that differ, are missing from either side or are extra."""
    found = []
    for here, _, files in os.walk(made):
        rel = os.path.relpath(here, made)
        other = os.path.join(shipped, rel)
        for name in files:
            theirs = os.path.join(other, name)
            if not os.path.isfile(theirs):
                found.append(f"{os.path.normpath(os.path.join(rel, name))}: made, not in content/")
            elif not filecmp.cmp(os.path.join(here, name), theirs, shallow=False):
                found.append(f"{os.path.normpath(os.path.join(rel, name))}: differs from what its generator makes")
    for here, _, files in os.walk(shipped):
        rel = os.path.relpath(here, shipped)
        for name in files:
            if not os.path.exists(os.path.join(made, rel, name)):
                found.append(f"{os.path.normpath(os.path.join(rel, name))}: in content/, gone after regenerating")
    return sorted(found)


def check():
    with tempfile.TemporaryDirectory(prefix="lanehold-content-") as tmp:
        for folder in ("scripts", "content"):
            shutil.copytree(os.path.join(ROOT, folder), os.path.join(tmp, folder),
                            ignore=shutil.ignore_patterns("__pycache__"))
        failed = generate(tmp)
        if failed:
            print(f"scripts/{failed} failed", file=sys.stderr)
            return 1
        found = differences(os.path.join(tmp, "content"), os.path.join(ROOT, "content"))
    for line in found:
        print(f"content/{line}", file=sys.stderr)
    if found:
        print("run python3 scripts/make_content.py and commit content/", file=sys.stderr)
    return 1 if found else 0


def main(argv):
    if argv[1:] == ["--check"]:
        return check()
    if argv[1:]:
        print("usage: make_content.py [--check]", file=sys.stderr)
        return 2
    failed = generate(ROOT)
    if failed:
        print(f"scripts/{failed} failed", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
