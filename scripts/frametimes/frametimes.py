#!/usr/bin/env python3
"""Frame times of a window command as a player pays them, measured from outside the program.

    scripts/frametimes/frametimes.py [--from T] [--to T] [--dt S] [--core N] -- build/lanehold play ...

Builds present_timer.so (beside this script, in a temporary folder), runs the command pinned to one
core with it preloaded, and prints the median, 95th percentile and worst gap between presents for the
frames whose game time lies in [--from, --to) (frame i is at i * --dt seconds), with the program's peak
resident memory as /usr/bin/time reports it.
"""
import argparse
import os
import pathlib
import re
import subprocess
import sys
import tempfile


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--from", dest="start", type=float, default=0.0)
    parser.add_argument("--to", type=float, default=float("inf"))
    parser.add_argument("--dt", type=float, default=1 / 60)
    parser.add_argument("--core", type=int, default=13)
    parser.add_argument("--software", action="store_true", help="SDL_RENDER_DRIVER=software")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no command")
    here = pathlib.Path(__file__).resolve().parent
    with tempfile.TemporaryDirectory() as tmp:
        shim = pathlib.Path(tmp) / "present_timer.so"
        subprocess.run(["gcc", "-O2", "-shared", "-fPIC", "-o", str(shim), str(here / "present_timer.c"), "-ldl"], check=True)
        times_file = pathlib.Path(tmp) / "times"
        env = dict(os.environ, LD_PRELOAD=str(shim), PRESENT_TIMES=str(times_file))
        if args.software:
            env["SDL_RENDER_DRIVER"] = "software"
        run = subprocess.run(["taskset", "-c", str(args.core), "/usr/bin/time", "-v"] + command, env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        peak = re.search(r"Maximum resident set size \(kbytes\): (\d+)", run.stderr)
        times = [int(line) for line in times_file.read_text().split()] if times_file.exists() else []
    gaps = [(b - a) / 1e6 for i, (a, b) in enumerate(zip(times, times[1:]), start=1)
            if args.start <= i * args.dt < args.to]
    if run.returncode != 0:
        print(run.stderr, file=sys.stderr)
    if not gaps:
        print(f"no frames in the window ({len(times)} presents)")
        return 1
    gaps_sorted = sorted(gaps)
    pct = lambda p: gaps_sorted[min(len(gaps_sorted) - 1, int(p * len(gaps_sorted)))]
    print(f"frames {len(gaps)}: median {pct(0.5):.2f} ms, p95 {pct(0.95):.2f} ms, max {gaps_sorted[-1]:.2f} ms"
          f" ({sum(g > 20 for g in gaps)} over 20 ms); peak {int(peak.group(1)) / 1024 if peak else 0:.0f} MB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
