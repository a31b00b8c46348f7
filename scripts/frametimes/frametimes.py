#!/usr/bin/env python3
"""Frame times of a window command as a player pays them, measured from outside the program.

    scripts/frametimes/frametimes.py [--from T] [--to T] [--dt S] [--core N] [--slow MS] -- build/lanehold play ...
    scripts/frametimes/frametimes.py --first [--runs N] [--core N] -- build/lanehold play ...

Builds present_timer.so (beside this script, in a temporary folder), runs the command pinned to one
core with it preloaded, and prints the median, 95th percentile and worst gap between presents for the
frames whose game time lies in [--from, --to) (frame i is at i * --dt seconds), with the program's peak
resident memory as /usr/bin/time reports it. With --slow it lists each frame over MS ms with its game time.

With --first it prints instead the time from starting the command to its first present, for each of
--runs runs and their median, with the host's load average beside them.
"""
import argparse
import os
import pathlib
import re
import subprocess
import statistics
import sys
import tempfile
import time


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--from", dest="start", type=float, default=0.0)
    parser.add_argument("--to", type=float, default=float("inf"))
    parser.add_argument("--dt", type=float, default=1 / 60)
    parser.add_argument("--core", type=int, default=13)
    parser.add_argument("--software", action="store_true", help="SDL_RENDER_DRIVER=software")
    parser.add_argument("--first", action="store_true", help="time from start to the first present")
    parser.add_argument("--runs", type=int, default=1, help="with --first: how many runs to take the median of")
    parser.add_argument("--slow", type=float, metavar="MS", help="also list each frame slower than MS, with its game time")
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
        if args.first:
            return first_presents(command, env, times_file, args)
        run = subprocess.run(["taskset", "-c", str(args.core), "/usr/bin/time", "-v"] + command, env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        peak = re.search(r"Maximum resident set size \(kbytes\): (\d+)", run.stderr)
        times = [int(line) for line in times_file.read_text().split()] if times_file.exists() else []
    timed = [(i * args.dt, (b - a) / 1e6) for i, (a, b) in enumerate(zip(times, times[1:]), start=1)
             if args.start <= i * args.dt < args.to]
    gaps = [gap for _, gap in timed]
    if run.returncode != 0:
        print(run.stderr, file=sys.stderr)
    if not gaps:
        print(f"no frames in the window ({len(times)} presents)")
        return 1
    gaps_sorted = sorted(gaps)
    pct = lambda p: gaps_sorted[min(len(gaps_sorted) - 1, int(p * len(gaps_sorted)))]
    print(f"frames {len(gaps)}: median {pct(0.5):.2f} ms, p95 {pct(0.95):.2f} ms, max {gaps_sorted[-1]:.2f} ms"
          f" ({sum(g > 20 for g in gaps)} over 20 ms); peak {int(peak.group(1)) / 1024 if peak else 0:.0f} MB")
    if args.slow is not None:
        for at, gap in timed:
            if gap > args.slow:
                print(f"  {at:8.3f} s  {gap:6.2f} ms")
    return 0


def first_presents(command, env, times_file, args):
    """Start to first present, in ms, per run; the clock is the shim's (CLOCK_MONOTONIC)."""
    firsts = []
    for _ in range(args.runs):
        times_file.unlink(missing_ok=True)
        load = os.getloadavg()[0]
        began = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
        run = subprocess.run(["taskset", "-c", str(args.core)] + command, env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if run.returncode != 0:
            print(run.stderr, file=sys.stderr)
        first = times_file.read_text().split()[:1] if times_file.exists() else []
        if not first:
            print("no present")
            return 1
        firsts.append((int(first[0]) - began) / 1e6)
        print(f"first present {firsts[-1]:.1f} ms (load {load:.1f})")
    print(f"median of {len(firsts)}: {statistics.median(firsts):.1f} ms")
    return 0


if __name__ == "__main__":
    sys.exit(main())
