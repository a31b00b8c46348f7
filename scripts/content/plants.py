"""Generates the plants: skeletons (idle, attack), card icons, plant templates, drag figures, ghosts,
the health pictures (shield, ring, buffs, death and rebirth effects) and the catalogue records.

Run from anywhere: python3 scripts/content/plants.py. Edit the KINDS table and the figure functions,
not the JSON. A figure faces right (towards the monsters); its root stands on the cell's centre and
its soil line 0.27 below it. The attack animation's duration is the plant's attack time; the volley
leaves at the kind's fixed fraction of it, where the figure's recoil keys are placed.
"""
import copy
import math

from common import write, text_key, glow, circle, ring, poly, ellipse, rect, line, star

SOIL = -0.27
LONG_RANGE = 8.8  # from a plant in the first column to beyond the monsters' spawn points
# Heads drawn a little larger than their shapes, so faces and weapons read at game zoom.
HEAD_SCALE = 1.15
# Square frame of a card picture, around the whole figure.
ICON_BOUNDS = [-0.45, -0.32, 0.55, 0.68]

# id order is the order of the cards in the selection. price in sun, health, damage of one shot,
# delay = reload seconds, attack = attack animation seconds, fraction = when the volley leaves,
# range = length of the line of sight.
KINDS = [
    dict(kind="SunShine", name="Sunbloom",
         price=50, health=100, damage=10, delay=10.0, attack=1.0, fraction=0.6, range=None),
    dict(kind="BellFlower", name="Chime Bell",
         price=100, health=100, damage=18, delay=1.0, attack=0.6, fraction=0.4, range=LONG_RANGE,
         bullet="BellFlowerBullet", muzzle="BellFlowerMuzzle"),
    dict(kind="RoseGunner", name="Thorn Rose",
         price=125, health=90, damage=14, delay=0.6, attack=0.5, fraction=0.1, range=4.6,
         bullet="RoseGunnerBullet", muzzle="RoseGunnerMuzzle"),
    dict(kind="ArcherFlower", name="Tulip Archer",
         price=150, health=100, damage=32, delay=1.3, attack=0.8, fraction=0.7, range=LONG_RANGE,
         bullet="ArcherFlowerBullet", muzzle="ArcherFlowerMuzzle"),
    dict(kind="BowGunFlower", name="Crossbow Iris",
         price=175, health=110, damage=48, delay=1.7, attack=0.9, fraction=0.7, range=LONG_RANGE,
         bullet="BowGunFlowerBullet", muzzle="BowGunFlowerMuzzle"),
    dict(kind="BellDualGunner", name="Twin Bells",
         price=200, health=120, damage=18, delay=1.1, attack=0.6, fraction=0.4, range=LONG_RANGE,
         bullet="BellDualGunnerBullet", muzzle="BellDualGunnerMuzzle"),
    dict(kind="BlueRoseGunner", name="Frost Rose",
         price=250, health=110, damage=11, delay=1.3, attack=0.7, fraction=0.2, range=LONG_RANGE,
         bullet="BlueRoseGunnerBullet", muzzle="BlueRoseGunnerMuzzle"),
    dict(kind="BazokaSprout", name="Boom Sprout",
         price=300, health=160, damage=90, delay=3.0, attack=1.0, fraction=0.4, range=LONG_RANGE,
         bullet="BazokaSproutBullet", muzzle="BazokaSproutMuzzle"),
    dict(kind="BladeLeaf", name="Blade Fern",
         price=125, health=320, damage=30, delay=0.6, attack=0.7, fraction=0.2, range=1.6,
         bullet="BladeLeafBullet", bulletUp="BladeLeafBulletUp"),
    dict(kind="DefFlower", name="Bark Guard",
         price=100, health=700, damage=30, delay=1.0, attack=0.8, fraction=0.7, range=1.2,
         muzzle="DefFlowerMuzzle"),
    dict(kind="PosionDefFlower", name="Venom Pitcher",
         price=175, health=110, damage=10, delay=2.2, attack=0.9, fraction=0.5, range=LONG_RANGE,
         bullet="PosionDefFlowerBullet", muzzle="PosionDefFlowerMuzzle"),
]

GREEN = "#4f9e3a"
GREEN_DARK = "#2f6b26"
LEAF = "#6cc04a"
LEAF_DARK = "#3f8a2e"
INK = "#23301f"


# ---- shape pieces -----------------------------------------------------------------------------------

def soil():
    return [ellipse(0.27, 0.07, {"linear": [[0, SOIL + 0.07], [0, SOIL - 0.07]], "stops": [[0, "#8a5a34"], [1, "#5a3820"]]},
                    center=(0, SOIL)),
            ellipse(0.18, 0.03, "#a8744a", center=(-0.03, SOIL + 0.02))]


def stem(height, colour=GREEN, width=0.05, bend=0.03):
    """A stalk tapering from its foot to the head."""
    top = width * 0.35
    pts = [(-width / 2, -0.02), (bend - width * 0.42, height * 0.5), (-top, height),
           (top, height), (bend + width * 0.42, height * 0.5), (width / 2, -0.02)]
    return [poly(pts, fill={"linear": [[-width / 2, 0], [width / 2, 0]], "stops": [[0, colour], [1, GREEN_DARK]]},
                 smooth=True)]


def leaf(length, width, colour=LEAF, vein=LEAF_DARK, flip=False):
    s = -1 if flip else 1
    pts = [(0, 0), (length * 0.35 * s, width), (length * 0.8 * s, width * 0.7), (length * s, 0),
           (length * 0.75 * s, -width * 0.5), (length * 0.3 * s, -width * 0.6)]
    return [poly(pts, fill={"linear": [[0, width], [0, -width]], "stops": [[0, colour], [1, vein]]}, smooth=True),
            line([(0.02 * s, 0), (length * 0.85 * s, 0.005)], vein, 0.012)]


def eyes(x=0.02, y=0.02, gap=0.07, size=0.032, angry=False):
    out = []
    for dx in (-gap / 2, gap / 2):
        out.append(ellipse(size * 0.8, size, "#ffffff", center=(x + dx, y), stroke=INK, width=0.01))
        out.append(circle(size * 0.5, INK, center=(x + dx + size * 0.25, y - size * 0.1)))
        out.append(circle(size * 0.16, "#ffffff", center=(x + dx + size * 0.35, y + size * 0.2)))
        if angry:
            out.append(line([(x + dx - size, y + size * 1.4), (x + dx + size, y + size * 0.9)], INK, 0.016))
    return out


def closed_eyes(x=0.02, y=0.02, gap=0.07, size=0.032):
    return [line([(x + dx - size * 0.8, y), (x + dx, y - size * 0.4), (x + dx + size * 0.8, y)], INK, 0.014)
            for dx in (-gap / 2, gap / 2)]


def smile(x=0.03, y=-0.05, w=0.05):
    return [line([(x - w / 2, y + 0.01), (x, y - 0.01), (x + w / 2, y + 0.01)], INK, 0.012)]


def petals(n, outer, inner, colours, rotation=0.0, center=(0, 0)):
    """A flower rim: n rounded petals around the centre, light to dark from the middle."""
    s = star(n, outer, inner, {"radial": [list(center), outer], "stops": [[0, colours[0]], [1, colours[1]]]},
             rotation)
    s["smooth"] = True
    s["points"] = [[round(x + center[0], 4), round(y + center[1], 4)] for x, y in s["points"]]
    return s


def bell(cx, cy, w, h, colour, rim):
    """A bell lying on its side, mouth to the right."""
    body = poly([(cx - w * 0.5, cy + h * 0.25), (cx - w * 0.2, cy + h * 0.5), (cx + w * 0.3, cy + h * 0.45),
                 (cx + w * 0.5, cy + h * 0.6), (cx + w * 0.5, cy - h * 0.6), (cx + w * 0.3, cy - h * 0.45),
                 (cx - w * 0.2, cy - h * 0.5), (cx - w * 0.5, cy - h * 0.25)],
                fill={"linear": [[cx, cy + h * 0.5], [cx, cy - h * 0.5]], "stops": [[0, colour], [1, rim]]},
                smooth=True)
    mouth = ellipse(w * 0.08, h * 0.55, rim, center=(cx + w * 0.48, cy))
    clapper = circle(h * 0.14, "#ffe27a", center=(cx + w * 0.56, cy), stroke="#c99a2a", width=0.01)
    return [body, mouth, clapper]


def rose(cx, cy, r, colour, dark, light):
    out = [circle(r, {"radial": [[cx, cy], r], "stops": [[0, light], [0.6, colour], [1, dark]]})]
    for i, k in enumerate((0.72, 0.48, 0.26)):
        out.append(ring(r * k, dark, 0.014 + 0.004 * i, center=(cx + r * 0.08 * i, cy - r * 0.05 * i), alpha=0.8))
    return out


# ---- figures: each returns its slots (attachments per bone) and how its attack moves ----------------

def figure_sunshine():
    return dict(
        head=[glow(0.3, "#ffe26a66"), petals(14, 0.27, 0.17, ["#ffe45a", "#ffab1c"]),
              circle(0.15, {"radial": [[0, 0], 0.15], "stops": [[0, "#c8742a"], [1, "#8e4a1c"]]})]
             + [circle(0.012, "#6a3412", center=(dx * 0.05, dy * 0.05))
                for dx, dy in ((-1, 1), (1, 1), (0, -1), (-1.6, -0.4), (1.6, -0.4))],
        face=eyes(0, 0.02, 0.08, 0.028) + smile(0, -0.055, 0.06),
        blink=closed_eyes(0, 0.02, 0.08, 0.028),
        headAt=(0, 0.48), stemH=0.46, leaves=(0.22, 0.09), gun=None)


def figure_bellflower():
    return dict(
        head=bell(0, 0, 0.34, 0.3, "#8fb4ff", "#3f5fc8") + [poly([(-0.17, 0.07), (-0.24, 0.16), (-0.12, 0.12)],
                                                                 fill=LEAF)],
        face=eyes(-0.04, 0.03, 0.075, 0.03), blink=closed_eyes(-0.04, 0.03, 0.075, 0.03),
        headAt=(0.02, 0.44), stemH=0.42, leaves=(0.2, 0.08), gun=None)


def figure_rosegunner():
    return dict(
        head=rose(0, 0, 0.16, "#e0303c", "#8a1420", "#ff8a8a")
             + [poly([(-0.1, -0.14), (0, -0.2), (0.1, -0.14), (0, -0.1)], fill=LEAF_DARK)],
        face=eyes(-0.02, 0.0, 0.07, 0.026, angry=True), blink=closed_eyes(-0.02, 0.0, 0.07, 0.026),
        gun=[rect(0.2, 0.06, {"linear": [[0, 0.03], [0, -0.03]], "stops": [[0, "#7ccf5a"], [1, "#2f7a22"]]},
                  center=(0.1, 0), radius=0.02),
             poly([(0.2, 0.03), (0.26, 0), (0.2, -0.03)], fill="#f2f2d0")],
        gunAt=(0.14, -0.02), headAt=(0, 0.44), stemH=0.42, leaves=(0.2, 0.08))


def figure_archerflower():
    return dict(
        head=[poly([(-0.12, -0.1), (-0.15, 0.08), (-0.08, 0.16), (-0.03, 0.06), (0, 0.18), (0.04, 0.06),
                    (0.09, 0.16), (0.14, 0.08), (0.12, -0.1), (0, -0.15)],
                   fill={"linear": [[0, 0.18], [0, -0.15]], "stops": [[0, "#ffb44a"], [1, "#e0542a"]]}, smooth=True)],
        face=eyes(0.0, 0.0, 0.07, 0.028), blink=closed_eyes(0.0, 0.0, 0.07, 0.028),
        gun=[line([(0.02, 0.2), (0.09, 0.1), (0.11, 0), (0.09, -0.1), (0.02, -0.2)], "#8a5a2a", 0.03),
             line([(0.02, 0.2), (0.02, -0.2)], "#f2ead0", 0.008),
             line([(-0.06, 0), (0.2, 0)], "#6a4420", 0.014),
             poly([(0.2, 0.025), (0.25, 0), (0.2, -0.025)], fill="#c8c8c8")],
        gunAt=(0.14, -0.02), headAt=(-0.02, 0.5), stemH=0.48, leaves=(0.22, 0.08))


def figure_bowgunflower():
    return dict(
        head=[petals(6, 0.17, 0.09, ["#f0d0ff", "#8a3fc8"], rotation=15),
              circle(0.07, "#ffd84a", stroke="#c89a2a", width=0.01)],
        face=eyes(0, 0.01, 0.06, 0.022), blink=closed_eyes(0, 0.01, 0.06, 0.022),
        gun=[rect(0.26, 0.05, "#8a5a2a", center=(0.06, 0), radius=0.015),
             line([(0.17, 0.14), (0.21, 0.07), (0.22, 0), (0.21, -0.07), (0.17, -0.14)], "#5a3a1a", 0.028),
             line([(0.17, 0.14), (0.08, 0), (0.17, -0.14)], "#f2ead0", 0.008),
             poly([(0.19, 0.02), (0.27, 0), (0.19, -0.02)], fill="#9aa0a8")],
        gunAt=(0.1, -0.06), headAt=(-0.03, 0.46), stemH=0.44, leaves=(0.22, 0.09))


def figure_belldualgunner():
    return dict(
        head=bell(0, 0.08, 0.28, 0.18, "#ffe07a", "#d08a1a") + bell(0, -0.1, 0.28, 0.18, "#ffe07a", "#d08a1a")
             + [rect(0.05, 0.3, GREEN_DARK, center=(-0.13, -0.01), radius=0.02)],
        face=eyes(-0.05, 0.09, 0.06, 0.022), blink=closed_eyes(-0.05, 0.09, 0.06, 0.022),
        headAt=(0.02, 0.42), stemH=0.38, leaves=(0.2, 0.08), gun=None)


def figure_bluerosegunner():
    return dict(
        head=rose(0, 0, 0.15, "#4a7ae8", "#1e3a8a", "#b0d0ff"),
        face=eyes(-0.03, 0.01, 0.065, 0.025, angry=True), blink=closed_eyes(-0.03, 0.01, 0.065, 0.025),
        gun=[rect(0.2, 0.03, "#7a8a9a", center=(0.1, dy), radius=0.01) for dy in (0.035, 0, -0.035)]
            + [rect(0.04, 0.11, "#4a5a6a", center=(0.02, 0), radius=0.01)],
        gunAt=(0.14, -0.02), headAt=(0, 0.44), stemH=0.42, leaves=(0.2, 0.08))


def figure_bazokasprout():
    return dict(
        head=[ellipse(0.2, 0.17, {"radial": [[-0.05, 0.05], 0.22], "stops": [[0, "#a8e06a"], [1, "#4a8a2a"]]}),
              poly([(-0.02, 0.15), (-0.1, 0.28), (0.0, 0.2), (0.06, 0.3), (0.05, 0.15)], fill=LEAF, smooth=True)],
        face=eyes(0.03, 0.0, 0.08, 0.03, angry=True), blink=closed_eyes(0.03, 0.0, 0.08, 0.03),
        gun=[rect(0.3, 0.1, {"linear": [[0, 0.05], [0, -0.05]], "stops": [[0, "#b08a5a"], [1, "#6a4a2a"]]},
                  center=(0.05, 0), radius=0.03),
             ellipse(0.025, 0.055, "#2a1a10", center=(0.2, 0)),
             rect(0.04, 0.12, "#4a3020", center=(-0.06, 0), radius=0.01)],
        gunAt=(0.04, 0.17), headAt=(-0.02, 0.16), stemH=0.14, leaves=(0.2, 0.09))


def figure_bladeleaf():
    blade = [poly([(0, -0.02), (0.08, 0.03), (0.34, 0.02), (0.4, 0), (0.34, -0.02), (0.08, -0.04)],
                  fill={"linear": [[0, 0.03], [0, -0.04]], "stops": [[0, "#e6fff0"], [1, "#5ab07a"]]}),
             line([(0.05, -0.005), (0.36, 0)], "#2f7a4a", 0.008)]
    return dict(
        head=[circle(0.1, {"radial": [[0, 0.02], 0.11], "stops": [[0, "#9ae07a"], [1, "#3f8a3a"]]}),
              poly([(-0.06, 0.08), (-0.02, 0.16), (0.0, 0.08)], fill=LEAF_DARK)],
        face=eyes(0.02, 0.01, 0.06, 0.022, angry=True), blink=closed_eyes(0.02, 0.01, 0.06, 0.022),
        gun=blade, gunAt=(0.02, -0.04), headAt=(0, 0.36), stemH=0.34, leaves=(0.3, 0.05), bladeLeaves=True)


def figure_defflower():
    ribs = [line([(x, -0.2), (x * 1.1, 0), (x, 0.2)], "#5a3a1a", 0.012) for x in (-0.12, -0.04, 0.04, 0.12)]
    return dict(
        head=[rect(0.36, 0.44, {"linear": [[-0.18, 0], [0.18, 0]], "stops": [[0, "#8a6a3a"], [0.5, "#b08a5a"],
                                                                               [1, "#7a5a2a"]]},
                   center=(0, 0), radius=0.12)] + ribs
             + [poly([(-0.1, 0.22), (-0.04, 0.3), (0.02, 0.22)], fill=LEAF), circle(0.03, "#ff7ab0", center=(0.05, 0.24))],
        face=eyes(0.03, 0.06, 0.08, 0.03), blink=closed_eyes(0.03, 0.06, 0.08, 0.03),
        gun=[circle(0.07, {"radial": [[0, 0], 0.07], "stops": [[0, "#c8a06a"], [1, "#7a5a2a"]]}),
             line([(-0.1, 0), (-0.03, 0)], "#7a5a2a", 0.05)],
        gunAt=(0.2, -0.06), headAt=(0, 0.0), stemH=0.0, leaves=(0.16, 0.07))


def figure_posiondefflower():
    return dict(
        head=[poly([(-0.12, 0.14), (-0.1, -0.08), (0, -0.16), (0.1, -0.08), (0.12, 0.14)],
                   fill={"linear": [[0, 0.14], [0, -0.16]], "stops": [[0, "#c07ae8"], [1, "#5a2a8a"]]}, smooth=True),
              ellipse(0.13, 0.04, "#3a1a5a", center=(0, 0.14)),
              ellipse(0.1, 0.025, "#7aff5a", center=(0, 0.145)),
              circle(0.025, "#9aff7a", center=(-0.03, 0.19)), circle(0.018, "#9aff7a", center=(0.04, 0.21))],
        face=eyes(0.01, 0.0, 0.065, 0.025), blink=closed_eyes(0.01, 0.0, 0.065, 0.025),
        headAt=(0, 0.44), stemH=0.4, leaves=(0.2, 0.08), gun=None)


FIGURES = {
    "SunShine": figure_sunshine, "BellFlower": figure_bellflower, "RoseGunner": figure_rosegunner,
    "ArcherFlower": figure_archerflower, "BowGunFlower": figure_bowgunflower,
    "BellDualGunner": figure_belldualgunner, "BlueRoseGunner": figure_bluerosegunner,
    "BazokaSprout": figure_bazokasprout, "BladeLeaf": figure_bladeleaf, "DefFlower": figure_defflower,
    "PosionDefFlower": figure_posiondefflower,
}


# ---- skeletons ------------------------------------------------------------------------------------

def key(t, value=None, x=None, y=None, curve="easeInOut"):
    k = {"time": round(t, 4)}
    if value is not None:
        k["value"] = round(value, 3)
    if x is not None:
        k["x"] = round(x, 4)
        k["y"] = round(y, 4)
    if curve != "linear":
        k["curve"] = curve
    return k


def cycle(duration, amplitude, phase=0.0, steps=4):
    """A looping sway: a sine sampled at `steps` points, back to the start at the end."""
    return [key(duration * i / steps, amplitude * math.sin(2 * math.pi * (i / steps + phase)))
            for i in range(steps + 1)]


def idle_animation(duration):
    bones = {
        "stem": {"rotate": cycle(duration, 2.0)},
        "head": {"rotate": cycle(duration, 4.0, 0.15),
                 "scale": [key(0, x=1, y=1), key(duration / 2, x=1.03, y=0.97), key(duration, x=1, y=1)]},
        "leafL": {"rotate": cycle(duration, 7.0, 0.3)},
        "leafR": {"rotate": cycle(duration, 7.0, 0.55)},
    }
    blink = round(duration * 0.8, 3)
    return {"duration": duration, "bones": bones,
            "slots": {"face": {"attachment": [{"time": 0, "name": "open"}, {"time": blink, "name": "closed"},
                                              {"time": round(blink + 0.1, 3), "name": "open"}]}}}


def attack_animation(k):
    """Anticipation, the release at the volley fraction, recoil and return."""
    d, f = k["attack"], k["fraction"]
    t_pull = d * f * 0.6
    t_fire = d * f
    t_recoil = t_fire + (d - t_fire) * 0.3
    kind = k["kind"]
    head_rot = [key(0, 0), key(t_pull, 8), key(t_fire, -7, curve="easeOut"), key(t_recoil, -3), key(d, 0)]
    head_move = [key(0, x=0, y=0), key(t_pull, x=-0.03, y=0), key(t_fire, x=0.04, y=0, curve="easeOut"),
                 key(t_recoil, x=0.01, y=0), key(d, x=0, y=0)]
    head_scale = [key(0, x=1, y=1), key(t_pull, x=0.94, y=1.06), key(t_fire, x=1.1, y=0.92, curve="easeOut"),
                  key(t_recoil, x=1.02, y=0.98), key(d, x=1, y=1)]
    bones = {"head": {"rotate": head_rot, "translate": head_move, "scale": head_scale},
             "stem": {"rotate": [key(0, 0), key(t_pull, 4), key(t_fire, -3), key(d, 0)]}}
    if kind == "SunShine":
        bones["head"]["rotate"] = [key(0, 0), key(t_fire, 12), key(d, 0)]
        bones["head"]["scale"] = [key(0, x=1, y=1), key(t_pull, x=1.12, y=1.12), key(t_fire, x=0.9, y=0.9),
                                  key(d, x=1, y=1)]
    if kind == "PosionDefFlower":
        bones["head"]["rotate"] = [key(0, 0), key(t_pull, 25), key(t_fire, -20, curve="easeOut"), key(d, 0)]
    if kind == "DefFlower":
        bones["gun"] = {"translate": [key(0, x=0, y=0), key(t_pull, x=-0.06, y=0),
                                      key(t_fire, x=0.18, y=0, curve="easeOut"), key(t_recoil, x=0.1, y=0),
                                      key(d, x=0, y=0)]}
    if kind == "BladeLeaf":
        second = t_fire + 0.5  # the second blade, 0.5 s after the first
        rot = [key(0, 0), key(t_pull * 0.8, 50), key(t_fire, -40, curve="easeOut")]
        if second < d:
            rot += [key((t_fire + second) / 2, 45), key(second, -50, curve="easeOut")]
        rot.append(key(d, 0))
        bones["gun"] = {"rotate": rot}
    if kind == "ArcherFlower" or kind == "BowGunFlower":
        bones["gun"] = {"scale": [key(0, x=1, y=1), key(t_pull, x=0.88, y=1.08), key(t_fire, x=1.08, y=0.96),
                                  key(d, x=1, y=1)]}
    if kind == "BlueRoseGunner":
        bones["gun"] = {"translate": [key(0, x=0, y=0)] +
                        [key(t_fire + 0.04 * i + 0.02 * j, x=-0.03 * (1 - j), y=0, curve="linear")
                         for i in range(4) for j in (0, 1)] + [key(d, x=0, y=0)]}
    if kind in ("RoseGunner", "BazokaSprout"):
        bones["gun"] = {"translate": [key(0, x=0, y=0), key(t_fire, x=0, y=0), key(t_fire + 0.05, x=-0.05, y=0),
                                      key(d, x=0, y=0)]}
    keys_sorted(bones)
    return {"duration": d, "bones": bones}


def keys_sorted(bones):
    for timelines in bones.values():
        for name, ks in timelines.items():
            ks.sort(key=lambda k: k["time"])


def skeleton(k):
    fig = FIGURES[k["kind"]]()
    hx, hy = fig["headAt"]
    lw, lh = fig["leaves"]
    stem_top = hy - SOIL  # the head bone sits on the stem's top; figures give its height above the root
    bones = [{"name": "root"},
             {"name": "stem", "parent": "root", "y": SOIL},
             {"name": "leafL", "parent": "stem", "x": -0.01, "y": round(min(0.1, fig["stemH"] * 0.3 + 0.04), 4)},
             {"name": "leafR", "parent": "stem", "x": 0.01, "y": round(min(0.14, fig["stemH"] * 0.35 + 0.05), 4)},
             {"name": "head", "parent": "stem", "x": hx, "y": round(stem_top, 4),
              "scaleX": HEAD_SCALE, "scaleY": HEAD_SCALE}]
    if fig.get("gun"):
        gx, gy = fig.get("gunAt", (0.1, 0))
        bones.append({"name": "gun", "parent": "head", "x": gx, "y": gy})
    colours = ("#b8f0c8", "#3f8a5a") if fig.get("bladeLeaves") else (LEAF, LEAF_DARK)

    def slot(name, bone, attachments, setup=None):
        return {"name": name, "bone": bone, "attachment": setup or next(iter(attachments)), "attachments": attachments}

    slots = [slot("soil", "root", {"soil": {"shapes": soil()}}),
             slot("leafBack", "leafL", {"leaf": {"shapes": leaf(lw, lh, *colours, flip=True), "rotation": 20}})]
    if fig["stemH"] > 0:
        slots.append(slot("stem", "stem", {"stem": {"shapes": stem(stem_top)}}))
    slots.append(slot("leafFront", "leafR", {"leaf": {"shapes": leaf(lw, lh, *colours), "rotation": 25}}))
    slots.append(slot("head", "head", {"head": {"shapes": fig["head"]}}))
    slots.append(slot("face", "head", {"open": {"shapes": fig["face"]}, "closed": {"shapes": fig["blink"]}}))
    if fig.get("gun"):
        slots.append(slot("gun", "gun", {"gun": {"shapes": fig["gun"]}}))
    idle = 2.0 if k["kind"] == "DefFlower" else 1.6
    return {
        "bounds": [-0.42, -0.36, 0.42, 0.72],
        "bones": bones,
        "slots": slots,
        "animations": {"idle": idle_animation(idle), "attack": attack_animation(k)},
    }


def icon(skel):
    """The card picture: the figure's setup pose flattened into one vector sprite."""
    shapes = []
    world = {}  # bone -> (x, y, scale) in the setup pose, which has no rotations
    for b in skel["bones"]:
        px, py, ps = world.get(b.get("parent"), (0, 0, 1))
        world[b["name"]] = (px + b.get("x", 0) * ps, py + b.get("y", 0) * ps, ps * b.get("scaleX", 1))
    for s in skel["slots"]:
        if s["name"] == "soil":
            continue
        att = s["attachments"][s["attachment"]]
        ox, oy, scale = world[s["bone"]]
        for shape in att["shapes"]:
            shapes.append(moved(shape, ox / scale, oy / scale, scale, rotate=att.get("rotation", 0)))
    return {"shapes": shapes, "bounds": ICON_BOUNDS}


def moved(shape, dx, dy, scale, rotate=0):
    """A copy of a shape rotated (degrees, about its origin), then moved and scaled."""
    s = copy.deepcopy(shape)
    c, sn = math.cos(math.radians(rotate)), math.sin(math.radians(rotate))

    def p(pt):
        x, y = pt
        x, y = x * c - y * sn, x * sn + y * c
        return [round((x + dx) * scale, 4), round((y + dy) * scale, 4)]

    if "center" in s:
        s["center"] = p(s["center"])
    elif s["type"] in ("circle", "ellipse", "rect"):
        s["center"] = p((0, 0))
    if "points" in s:
        s["points"] = [p(q) for q in s["points"]]
    if s["type"] == "circle":
        s["radius"] = round(s["radius"] * scale, 4)
    elif s["type"] in ("ellipse",):
        s["radius"] = [round(v * scale, 4) for v in s["radius"]]
        s["rotation"] = s.get("rotation", 0) + rotate
    elif s["type"] == "rect":
        s["size"] = [round(v * scale, 4) for v in s["size"]]
        if "radius" in s:
            s["radius"] = round(s["radius"] * scale, 4)
        if rotate:
            s["rotation"] = s.get("rotation", 0) + rotate
    if "width" in s:
        s["width"] = round(s["width"] * scale, 4)
    for paint in ("fill", "stroke"):
        g = s.get(paint)
        if isinstance(g, dict):
            if "linear" in g:
                g["linear"] = [p(q) for q in g["linear"]]
            if "radial" in g:
                g["radial"] = [p(g["radial"][0]), round(g["radial"][1] * scale, 4)]
    return s


# ---- health pictures -------------------------------------------------------------------------------

def health_sprites():
    write("sprites/plants/shadow.json", {"shapes": [ellipse(0.28, 0.07, "#00000040")]})
    write("sprites/plants/shield.json", {"shapes": [
        circle(0.42, {"radial": [[0, 0.1], 0.42], "stops": [[0, "#9ae0ff10"], [0.75, "#7ac8ff40"], [1, "#bfe8ffc0"]]}),
        ring(0.41, "#e0f6ff", 0.02, alpha=0.8),
        ellipse(0.1, 0.05, "#ffffff80", center=(-0.18, 0.22), rotation=30)]})
    write("sprites/plants/ring.json", {"shapes": [
        ellipse(0.2, 0.06, "#fff2a0", stroke="#e0b030", width=0.02, alpha=0.9),
        ellipse(0.14, 0.03, "#00000000", stroke="#fffbe0", width=0.01),
        star(4, 0.05, 0.015, "#ffffff", 45)]})
    write("sprites/plants/power.json", {"shapes": [
        glow(0.4, "#ff5a3a60", core="#ff9a6a30"),
        poly([(-0.05, 0.0), (0.02, 0.14), (0.0, 0.04), (0.06, 0.04), (-0.01, -0.12), (0.01, -0.0)], fill="#ffd04a")]})
    write("sprites/plants/speed.json", {"shapes": [
        glow(0.4, "#3ac8ff50", core="#8ae8ff20")]
        + [poly([(x, 0.06), (x + 0.07, 0), (x, -0.06), (x + 0.03, 0)], fill="#aef4ff") for x in (-0.12, -0.02, 0.08)]})
    write("sprites/plants/dead.json", {"shapes": [
        glow(0.35, "#8a7a5a80", core="#d0c0a0a0")]
        + [ellipse(0.05, 0.025, "#6a5a3a", center=(dx, dy), rotation=a)
           for dx, dy, a in ((-0.15, 0.05, 20), (0.12, 0.1, -30), (0.0, -0.1, 60), (0.18, -0.05, 10),
                             (-0.08, 0.18, -50))]})
    write("sprites/plants/rebon.json", {"shapes": [
        glow(0.45, "#fff07a90", core="#ffffffd0"),
        star(8, 0.3, 0.08, "#fffbd0c0", 22.5)]})


def picture_child(name, sprite, y=0.0, active=False):
    """A health picture: shown and hidden again and again, so its carrier never removes it."""
    return {"name": name, "active": active, "position": [0, y],
            "components": [{"component": "BulletAutoDestroy", "type": "Normal", "hasTakenDame": False, "auto": False},
                           {"type": "SpriteRenderer", "sprite": sprite}]}


def effect_template(name, sprite, life, pop):
    """Death and rebirth effects: a picture that grows and fades, removed by its carrier."""
    write(f"Prefabs/Effects/{name}.json", {
        "name": name, "layer": "Effect",
        "components": [{"component": "BulletAutoDestroy", "type": "Normal", "hasTakenDame": False, "time": life}],
        "children": [{"name": "Burst", "components": [
            {"type": "MeshRenderer"},
            {"type": "SkeletonAnimation", "skeleton": f"skeletons/plants/{name}", "animation": "burst",
             "loop": False}]}]})
    write(f"skeletons/plants/{name}.json", {
        "bounds": [-0.5, -0.5, 0.5, 0.5],
        "bones": [{"name": "root"}],
        "slots": [{"name": "burst", "bone": "root", "attachment": "burst",
                   "attachments": {"burst": {"sprite": sprite}}}],
        "animations": {"burst": {"duration": life, "bones": {"root": {
            "scale": [key(0, x=0.4, y=0.4), key(life * 0.3, x=pop, y=pop, curve="easeOut"), key(life, x=pop * 1.1, y=pop * 1.1)],
            "translate": [key(0, x=0, y=0), key(life, x=0, y=0.15)]}},
            "slots": {"burst": {"color": [{"time": 0, "color": "#ffffffff"}, {"time": round(life * 0.5, 3), "color": "#ffffffd0"},
                                          {"time": life, "color": "#ffffff00"}]}}}}})


# ---- templates -------------------------------------------------------------------------------------

def plant_template(k):
    kind, r = k["kind"], k.get("range")
    comp = {"type": kind, "animState": ["idle", "attack"], "anim": "Skeleton", "sprite": "Shadow",
            "damagePerShoot": k["damage"], "timeReload": k["delay"]}
    children = [{"name": "Shadow", "position": [0, SOIL], "components": [
        {"type": "SpriteRenderer", "sprite": "sprites/plants/shadow"}]}]
    children.append({"name": "Skeleton", "components": [
        {"type": "MeshRenderer"},
        {"type": "SkeletonAnimation", "skeleton": f"skeletons/plants/{kind}", "animation": "idle", "loop": True}]})
    if kind == "SunShine":
        comp.update({"sunPrefab": "Prefabs/Sun", "effect": "Glow"})
        children.append({"name": "Glow", "active": False, "position": [0, 0.21], "components": [
            {"type": "SpriteRenderer", "sprite": "sprites/plants/rebon"}]})
    else:
        muzzle_y = 0.12
        comp.update({"start": "start", "end": "end"})
        if "bullet" in k:
            comp["BulletPrefab"] = f"Prefabs/Bullets/{k['bullet']}"
        if "muzzle" in k:
            comp["softMuzzle"] = f"Prefabs/Effects/{k['muzzle']}"
        if "bulletUp" in k:
            comp["BulletPrefabUp"] = f"Prefabs/Bullets/{k['bulletUp']}"
        children.append({"name": "start", "position": [0.3, muzzle_y]})
        children.append({"name": "end", "position": [round(0.3 + r, 3), muzzle_y]})
        if kind == "BellDualGunner":
            comp.update({"shoot1": "shoot1", "shoot2": "shoot2"})
            children.append({"name": "shoot1", "position": [0.3, 0.24]})
            children.append({"name": "shoot2", "position": [0.3, 0.06]})
        if kind == "PosionDefFlower":
            comp["Expo"] = "Expo"
            children.append({"name": "Expo", "position": [0.02, 0.45]})
    health = {"type": "HealPlants", "shell": "Shell", "ring": "Ring", "powerEffect": "Power", "speedEffect": "Speed",
              "deadEffect": "Prefabs/Effects/PlantDead", "rebonEffect": "Prefabs/Effects/PlantRebon",
              "basicHealth": k["health"]}
    children += [picture_child("Power", "sprites/plants/power", 0.15),
                 picture_child("Speed", "sprites/plants/speed", 0.15),
                 picture_child("Ring", "sprites/plants/ring", 0.6),
                 picture_child("Shell", "sprites/plants/shield", 0.12)]
    return {"name": kind, "layer": "Plants", "tag": "Plants",
            "components": [comp, health, {"type": "BaseOder"},
                           {"type": "BoxCollider2D", "size": [0.56, 0.56], "offset": [0, 0.02]}],
            "children": children}


def drag_template(k):
    """The figure that follows the finger while a card is dragged, drawn above the board."""
    return {"name": k["kind"] + "Drag", "layer": "Default",
            "components": [{"type": "ItemDrag"},
                           {"type": "BoxCollider2D", "size": [0.2, 0.2]},
                           {"type": "MeshRenderer", "sortingOrder": 90},
                           {"type": "SkeletonAnimation", "skeleton": f"skeletons/plants/{k['kind']}", "animation": "idle"}]}


def ghost_template(k):
    """The see-through plant shown in the cell under the drag figure."""
    return {"name": k["kind"] + "Temp", "layer": "Default",
            "components": [{"type": "BaseOder"}],
            "children": [{"name": "Skeleton", "components": [
                {"type": "MeshRenderer", "color": [1, 1, 1, 0.45]},
                {"type": "SkeletonAnimation", "skeleton": f"skeletons/plants/{k['kind']}", "animation": "idle"}]}]}


def record(i, k):
    """The catalogue record; its name and info are keys of the language table (data/language.json). The
    older selection offers the first five plants from the first level on (five make a battle), then one
    more each level."""
    kind = k["kind"]
    key = text_key("plant", k["name"])
    return {"name": key + ".name", "id": i, "health": k["health"], "damage": k["damage"], "delay": k["delay"],
            "info": key + ".info", "powerInfo": "", "soulInfo": "", "price": k["price"], "levelUnlock": min(max(0, i - 4), 9),
            "icon": f"sprites/plants/{kind}Icon", "imageInfo": f"sprites/plants/{kind}Icon",
            "iconLock": "sprites/plants/locked", "iconSelected": None,
            "plant": f"Prefabs/Plants/{kind}Drag", "PlantTemp": f"Prefabs/Plants/{kind}Temp",
            "PlantPrefab": f"Prefabs/Plants/{kind}"}


def main():
    health_sprites()
    write("sprites/plants/locked.json", {"shapes": [
        rect(0.7, 0.7, "#3a3a44", radius=0.1), rect(0.3, 0.24, "#c8c8d0", center=(0, -0.08), radius=0.04),
        line([(-0.1, 0.04), (-0.1, 0.14), (0, 0.2), (0.1, 0.14), (0.1, 0.04)], "#c8c8d0", 0.05)]})
    effect_template("PlantDead", "sprites/plants/dead", 0.9, 1.1)
    effect_template("PlantRebon", "sprites/plants/rebon", 1.0, 1.3)
    records = []
    for i, k in enumerate(KINDS):
        skel = skeleton(k)
        write(f"skeletons/plants/{k['kind']}.json", skel)
        write(f"sprites/plants/{k['kind']}Icon.json", icon(skel))
        write(f"Prefabs/Plants/{k['kind']}.json", plant_template(k))
        write(f"Prefabs/Plants/{k['kind']}Drag.json", drag_template(k))
        write(f"Prefabs/Plants/{k['kind']}Temp.json", ghost_template(k))
        records.append(record(i, k))
    write("data/plants.json", {"plants": records})


if __name__ == "__main__":
    main()
