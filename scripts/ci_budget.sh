#!/usr/bin/env bash
# Measures what CI costs on a small machine: a clean clone of COMMIT (default HEAD) runs `.ci/run`
# as CI does (CI=true, no standard input), pinned to two cores, with an empty compiler cache. Prints
# the wall time of each phase (setup, each build, each test run) and the ten slowest tests of each
# test run. Usage: scripts/ci_budget.sh [COMMIT] [--cores LIST] [--keep]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
commit=HEAD cores=0,1 keep=0
while (($#)); do
  case $1 in
    --cores) cores=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    -h|--help) sed -n '2,5p' "$0"; exit 0 ;;
    *) commit=$1; shift ;;
  esac
done

work=$(mktemp -d "${TMPDIR:-/tmp}/ci_budget.XXXXXX")
((keep)) || trap 'rm -rf "$work"' EXIT
git clone -q --no-hardlinks "$repo" "$work/src"
git -C "$work/src" checkout -q "$(git -C "$repo" rev-parse "$commit")"
mkdir "$work/ccache"
echo "commit $(git -C "$work/src" rev-parse --short HEAD), cores $cores, log $work/ci.log"

# Every line of output gets the seconds since the start, so the phases can be read off afterwards.
start=$(date +%s.%N)
set +e
(cd "$work/src" && CI=true CCACHE_DIR="$work/ccache" taskset -c "$cores" bash .ci/run </dev/null 2>&1) |
  python3 -u -c '
import sys, time
t0 = float(sys.argv[1])
for line in iter(sys.stdin.readline, ""):
    sys.stdout.write(f"{time.time() - t0:.1f} {line}")
    sys.stdout.flush()' "$start" >"$work/ci.log"
rc=${PIPESTATUS[0]}
set -e
total=$(python3 -c "import sys, time; print(time.time() - float(sys.argv[1]))" "$start")

python3 - "$work/ci.log" "$total" "$rc" <<'PY'
import re, sys
log, total, rc = sys.argv[1], float(sys.argv[2]), int(sys.argv[3])
phases, tests, builds = [["setup", 0.0]], {}, 0
current = None
for raw in open(log, encoding="utf-8", errors="replace"):
    t, _, line = raw.rstrip("\n").partition(" ")
    t = float(t)
    if re.match(r"\[1/\d+\] ", line):
        builds += 1
        phases.append([f"build {builds}", t])
    elif m := re.match(r"Test project (\S+)", line):
        current = m.group(1).rsplit("/", 1)[-1]
        phases.append([f"test {current}", t])
        tests[current] = []
    elif m := re.search(r"Test +#\d+: (\S+) \.+.*? ([\d.]+) sec", line):
        if current is not None:
            tests[current].append((float(m.group(2)), m.group(1)))
phases.append(["end", total])
print("\nphase                      wall")
sums = {}
for (name, t0), (_, t1) in zip(phases, phases[1:]):
    sums[name] = sums.get(name, 0.0) + (t1 - t0)
for name, secs in sums.items():
    print(f"{name:<24} {int(secs // 60):3d}m{secs % 60:04.1f}s")
print(f"{'total':<24} {int(total // 60):3d}m{total % 60:04.1f}s  (exit {rc})")
for where, rows in tests.items():
    print(f"\nslowest tests in {where}:")
    for secs, name in sorted(rows, reverse=True)[:10]:
        print(f"  {secs:8.2f}s  {name}")
sys.exit(rc)
PY
