#!/usr/bin/env python3
"""Fails, naming file, line and include, on any #include that points the wrong way between folders.

The order of the game folders is the `include-order` block of docs/architecture.md. Besides it:
engine/ includes only engine/; platform/ only engine/ and itself; app/ anything; the game folders
engine/ and the game folders at or below their own line. tests/ and bench/ are not checked.
Every folder holding game sources must be named in the order, and every named folder must exist.

Usage: check_includes.py [REPO]         check the tree (default: the repository this script is in)
       check_includes.py --self-test    show that the check catches a wrong include
"""
import os
import re
import sys
import tempfile

ORDER_DOC = os.path.join("docs", "architecture.md")
SOURCE_ENDINGS = (".h", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
# Folders with rules of their own, and folders the check leaves alone.
ENGINE, PLATFORM, APP = "engine", "platform", "app"
UNCHECKED = {"tests", "bench", "fuzz", "content", "docs", "scripts"}


def read_order(repo):
    """The game folders' levels from the top down: a list of lists of folder paths."""
    path = os.path.join(repo, ORDER_DOC)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    block = re.search(r"^```include-order\n(.*?)^```", text, re.S | re.M)
    if not block:
        sys.exit(f"{ORDER_DOC}: no ```include-order block")
    levels = []
    for line in block.group(1).splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            levels.append([folder.strip("/") for folder in line.split()])
    return levels


def source_files(repo):
    for top in sorted(os.listdir(repo)):
        if top in UNCHECKED or top.startswith((".", "build")) or not os.path.isdir(os.path.join(repo, top)):
            continue
        for dirpath, _, names in os.walk(os.path.join(repo, top)):
            for name in sorted(names):
                if name.endswith(SOURCE_ENDINGS):
                    yield os.path.relpath(os.path.join(dirpath, name), repo).replace(os.sep, "/")


def folder_of(path, folders):
    """The longest named folder that holds `path`, else its top folder."""
    best = None
    for folder in folders:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best or path.split("/", 1)[0]


def included_path(repo, including, target):
    """The repository path an include names: beside the including file first, then from the root."""
    beside = os.path.normpath(os.path.join(os.path.dirname(including), target)).replace(os.sep, "/")
    if os.path.isfile(os.path.join(repo, beside)):
        return beside
    return os.path.normpath(target).replace(os.sep, "/")


def check(repo):
    levels = read_order(repo)
    rank = {folder: i for i, level in enumerate(levels) for folder in level}
    game = set(rank)
    known = game | {ENGINE, PLATFORM, APP}
    problems = []

    for folder in sorted(game):
        if not os.path.isdir(os.path.join(repo, folder)):
            problems.append(f"{ORDER_DOC}: names {folder}/, which does not exist")

    def allowed(src, dst):
        if src == APP or src == dst:
            return True
        if src == ENGINE:
            return False
        if src == PLATFORM:
            return dst == ENGINE
        if dst == ENGINE:
            return True
        return dst in rank and rank[dst] > rank[src]

    for path in source_files(repo):
        src = folder_of(path, known)
        if src not in known:
            problems.append(f"{path}: its folder {src}/ is not in the include order of {ORDER_DOC}")
            continue
        with open(os.path.join(repo, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = included_path(repo, path, m.group(1))
                dst = folder_of(target, known)
                if dst not in known:
                    continue  # not one of the project's folders
                if not allowed(src, dst):
                    problems.append(f'{path}:{number}: includes "{m.group(1)}": {src}/ may not include {dst}/')
    return problems


def self_test():
    """Builds a small tree with one include of each kind and checks what the check says of it."""
    files = {
        ORDER_DOC: "```include-order\nhigh\nlow\n```\n",
        "engine/E.h": "",
        "low/L.h": '#include "engine/E.h"\n',
        "high/H.h": '#include "low/L.h"\n',
        "app/A.cpp": '#include "high/H.h"\n#include "platform/P.h"\n',
        "platform/P.h": '#include "engine/E.h"\n',
    }
    wrong = {
        "low/Up.cpp": '#include "high/H.h"\n',
        "engine/Game.cpp": '#include "low/L.h"\n',
        "platform/Up.cpp": '#include "low/L.h"\n',
        "low/Beside.cpp": '#include "../high/H.h"\n',
        "stray/S.h": "",
    }
    with tempfile.TemporaryDirectory() as repo:
        def write(tree):
            for rel, text in tree.items():
                os.makedirs(os.path.dirname(os.path.join(repo, rel)), exist_ok=True)
                with open(os.path.join(repo, rel), "w", encoding="utf-8") as f:
                    f.write(text)
        write(files)
        if check(repo):
            return [f"a tree with every include pointing down was refused: {check(repo)}"]
        write(wrong)
        found = "\n".join(check(repo))
        return [f"not caught: {rel}" for rel in wrong if rel not in found]


def main(argv):
    if argv[1:] == ["--self-test"]:
        failures = self_test()
        for failure in failures:
            print(failure)
        return 1 if failures else 0
    repo = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    problems = check(repo)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) against the order in {ORDER_DOC}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
