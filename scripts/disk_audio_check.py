#!/usr/bin/env python3
"""Hears what the game's window sends to the sound device, through SDL's disk audio driver.

    python3 scripts/disk_audio_check.py [build/lanehold]

Plays a scenario in an offscreen window at the game's own pace (--real-time): from the start screen to
the home, then the settings button, the music switch off and on, the sound switch off and on. The mixer's
output is written to a raw file (44100 Hz, 16-bit stereo) and read back:
- the button's click is found by its own waveform (normalised cross-correlation with Sounds/Button at
  11025 Hz) near each press, not by the time alone: the recording and the game's clock drift apart by a
  frame or more, and the music's drums are as loud as the click;
- the music is heard under the clicks, is silent while its switch is off and back after "on";
- the click of the press that turns the sound off is not heard;
- nothing reaches full scale.
It takes about 25 s of real time (7 s of CPU); ctest runs it as `disk_audio` in the normal build.
Exit code 0 when all holds.
"""

import array
import json
import math
import os
import subprocess
import sys
import tempfile
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RATE = 44100
LOW = 11025  # the rate the waveforms are compared at
# (game time of the press, what it presses, whether its click is to be heard)
PRESSES = [(9, "MainPanel/settingBtn", True), (11, "SettingPanel/musicCloseBtn", True),
           (14, "SettingPanel/musicOpenBtn", True), (17, "SettingPanel/soundCloseBtn", False),
           (19, "SettingPanel/soundOpenBtn", True)]
END = 23
MUSIC_OFF = (11.4, 13.6)  # the time the music switch is off, when its clicks are not found
MUSIC_ON = [(5, 8), (15, 16.5), (20, 22)]
CLICK, NO_CLICK = 0.45, 0.3  # correlation above which a click is there, below which it is not


def record(binary, folder):
    scenario = {"scene": "StartScene", "prefs": {"FirstTestValue": 1, "TestBrawns": 10, "TestLevels": 1},
                "actions": [{"at": t, "press": p} for t, p, _ in PRESSES], "until": {"time": END - 1}}
    path = os.path.join(folder, "audio.json")
    with open(path, "w") as f:
        json.dump(scenario, f)
    out = os.path.join(folder, "out.raw")
    env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=out, LANEHOLD_DATA_DIR=folder)
    subprocess.run([binary, "play", "--offscreen", "--real-time", "--scenario", path,
                    "--screenshot", os.path.join(folder, "end.png"), "--at", str(END)], env=env, check=True)
    raw = array.array("h")
    with open(out, "rb") as f:
        raw.frombytes(f.read())
    return raw


def button_glide():
    with wave.open(os.path.join(ROOT, "content/Sounds/Button.wav")) as w:
        clip = array.array("h")
        clip.frombytes(w.readframes(w.getnframes()))
        step = w.getframerate() // LOW
    return [sum(clip[i:i + step]) / step for i in range(0, len(clip) - step, step)][:int(0.04 * LOW)]


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build/lanehold")
    with tempfile.TemporaryDirectory() as folder:
        raw = record(binary, folder)
    step = RATE // LOW
    mono = [sum(raw[j:j + 2 * step]) / (2 * step) for j in range(0, len(raw) - 2 * step, 2 * step)]
    tpl = button_glide()
    tpl_norm = math.sqrt(sum(v * v for v in tpl))

    def match(at):
        seg = mono[at:at + len(tpl)]
        energy = math.sqrt(sum(v * v for v in seg)) or 1
        return sum(a * b for a, b in zip(seg, tpl)) / (energy * tpl_norm)

    def rms(t0, t1):
        seg = raw[int(t0 * RATE) * 2:int(t1 * RATE) * 2]
        return math.sqrt(sum(v * v for v in seg) / max(1, len(seg)))

    ok = True
    print(f"recorded {len(raw) / 2 / RATE:.2f} s")
    # The recording runs ahead of or behind the game's clock by however late the game's frames or the
    # audio thread were on a busy machine, and that grows during the run: each press is looked for where
    # the previous click found it, so only the drift between two presses matters.
    drift, found = -0.3, {}
    for t, press, heard in PRESSES:
        lo, hi = t + drift - 0.5, t + drift + 0.5
        best, at = max((match(lag), lag / LOW) for lag in range(int(lo * LOW), int(hi * LOW), 2))
        good = best >= CLICK if heard else best <= NO_CLICK
        ok &= good
        if heard and good:
            drift, found[press] = at - t, at
        print(f"{'ok ' if good else 'BAD'} {press} at {t} s: click {'wanted' if heard else 'not wanted'}, "
              f"best match {best:.2f} at {at:.3f} s of the recording")
    for t0, t1 in MUSIC_ON:
        level = rms(t0, t1)
        ok &= level > 1000
        print(f"{'ok ' if level > 1000 else 'BAD'} music {t0}-{t1} s: rms {level:.0f}")
    # Silent from just after the click that turned the music off to just before the one turning it on.
    off = (found.get("SettingPanel/musicCloseBtn", MUSIC_OFF[0]) + 0.4,
           found.get("SettingPanel/musicOpenBtn", MUSIC_OFF[1]) - 0.4)
    level = rms(*off)
    ok &= level < 50
    print(f"{'ok ' if level < 50 else 'BAD'} music switched off {off[0]:.2f}-{off[1]:.2f} s: rms {level:.0f}")
    peak = max(abs(v) for v in raw)
    ok &= peak < 32767
    print(f"{'ok ' if peak < 32767 else 'BAD'} loudest sample {peak} of 32767")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
