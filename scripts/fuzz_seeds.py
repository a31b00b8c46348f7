#!/usr/bin/env python3
"""Writes the fuzzers' seed inputs: SEEDS/content, SEEDS/scenario, SEEDS/run and SEEDS/profile.

content:  one input per shipped content/**/*.json: "<path under content/>\n<its bytes>"
scenario: the shipped tests/scenarios/*.json as they are
run:      the same scenarios, for the target that runs them
profile:  profile databases laid out as the game writes them (table prefs: key, type 1 int / 2 float /
          3 string, value), in both journal modes, plus an empty file and two databases of other shapes,
          each behind the target's 5-byte header (the kinds of the database, -wal and -shm files and the
          sizes of the last two); one of them with a live -wal and -shm as a running game leaves them

Usage: fuzz_seeds.py REPO SEEDS
"""
import os
import shutil
import sqlite3
import sys
import tempfile

PREFS_TABLE = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
ROWS = [("levelUnlocked", 1, 4), ("coins", 1, -2147483648), ("musicVolume", 2, 0.75), ("nanFloat", 2, None),
        ("name", 3, "player\u4e00"), ("empty", 3, ""), ("unknownType", 9, 1), ("big", 1, 2**40)]


def fresh(folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)


def content_seeds(repo, out):
    root = os.path.join(repo, "content")
    for dirpath, _, names in os.walk(root):
        for name in sorted(names):
            if not name.endswith(".json"):
                continue
            full = os.path.join(dirpath, name)
            rel = os.path.relpath(full, root).replace(os.sep, "/")
            with open(full, "rb") as f:
                body = f.read()
            with open(os.path.join(out, rel.replace("/", "_")), "wb") as f:
                f.write(rel.encode() + b"\n" + body)


def scenario_seeds(repo, out):
    folder = os.path.join(repo, "tests", "scenarios")
    for name in sorted(os.listdir(folder)):
        if name.endswith(".json"):
            shutil.copy(os.path.join(folder, name), os.path.join(out, name))


def database(path, statements, journal):
    db = sqlite3.connect(path)
    db.execute(f"PRAGMA journal_mode={journal}")
    for sql, args in statements:
        db.execute(sql, args)
    db.commit()
    db.close()


def profile_seeds(out):
    with tempfile.TemporaryDirectory() as tmp:
        made = {
            "prefs-wal": ([(PREFS_TABLE, ())] + [("INSERT INTO prefs VALUES (?, ?, ?)", r) for r in ROWS], "WAL"),
            "prefs-delete": ([(PREFS_TABLE, ())] + [("INSERT INTO prefs VALUES (?, ?, ?)", r) for r in ROWS],
                             "DELETE"),
            "prefs-empty": ([(PREFS_TABLE, ())], "WAL"),
            "other-tables": ([("CREATE TABLE notes (id INTEGER, text TEXT)", ()),
                              ("INSERT INTO notes VALUES (1, 'kept')", ())], "DELETE"),
            "prefs-other-shape": ([("CREATE TABLE prefs (a, b)", ()), ("INSERT INTO prefs VALUES (1, 2)", ())],
                                  "DELETE"),
        }
        for name, (statements, journal) in made.items():
            path = os.path.join(tmp, name)
            database(path, statements, journal)
            with open(path, "rb") as f:
                seed(out, name, f.read())
        # A game that is still running: the last writes sit in the -wal, not yet in the database.
        path = os.path.join(tmp, "live")
        db = sqlite3.connect(path)
        db.execute("PRAGMA journal_mode=WAL")
        db.execute("PRAGMA wal_autocheckpoint=0")
        db.execute(PREFS_TABLE)
        db.commit()
        db.execute("PRAGMA wal_checkpoint(TRUNCATE)")
        db.executemany("INSERT INTO prefs VALUES (?, ?, ?)", ROWS)
        db.commit()
        parts = []
        for suffix in ("", "-wal", "-shm"):
            with open(path + suffix, "rb") as f:
                parts.append(f.read()[:65535])
        db.close()
        seed(out, "prefs-live-wal", parts[0], parts[1], parts[2], kinds=0x14)
    seed(out, "empty-file", b"")


def seed(out, name, database_bytes, wal=b"", shm=b"", kinds=0):
    header = bytes([kinds]) + len(wal).to_bytes(2, "little") + len(shm).to_bytes(2, "little")
    with open(os.path.join(out, name), "wb") as f:
        f.write(header + database_bytes + wal + shm)


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    repo, seeds = argv[1], argv[2]
    for kind, make in (("content", lambda o: content_seeds(repo, o)), ("scenario", lambda o: scenario_seeds(repo, o)),
                       ("run", lambda o: scenario_seeds(repo, o)), ("profile", profile_seeds)):
        out = os.path.join(seeds, kind)
        fresh(out)
        make(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
