"""Writes the older flow's pictures (content/sprites/classic/) and its two settings figures
(content/skeletons/classic/): an autumn garden at dusk for its scenes, its own coin, the boards its
dialogs sit on, the level plaques, the switch icons and the intro sign. Interface images stretch a
picture's bounds over their rectangle. Run it after a change (python3 scripts/art/classic.py) and
commit the output."""
import math
import random

from artkit import Skeleton, circle, ellipse, leaf, lin, line, poly, rad, rect, rot_keys, star, write, xy_keys
from menus import H, W, cloud, fence, flower, hills, lawn, sky, sun_disc

BOX = [-0.5, -0.5, 0.5, 0.5]
EDGE = "#3a1e0c"
AUTUMN = ("#b5832e", "#a5762a", "#8d6322")


def sprite(name, shapes, bounds=BOX):
    write(f"sprites/classic/{name}.json", {"shapes": shapes, "bounds": bounds})


def maple(cx, cy, s, colour):
    """A round autumn tree: trunk and a crown of overlapping leaves."""
    shapes = [poly([(cx - 0.12 * s, cy - 1.4 * s), (cx + 0.12 * s, cy - 1.4 * s), (cx + 0.07 * s, cy),
                    (cx - 0.07 * s, cy)], fill="#5a3418")]
    rnd = random.Random(int(cx * 100))
    for _ in range(9):
        x, y = cx + rnd.uniform(-0.7, 0.7) * s, cy + rnd.uniform(-0.3, 0.6) * s
        shapes.append(circle((x, y), rnd.uniform(0.38, 0.55) * s, fill=colour))
    shapes.append(circle((cx - 0.2 * s, cy + 0.4 * s), 0.3 * s, fill="#ffffff", alpha=0.12))
    return shapes


def falling_leaves(seed, n, y0, y1):
    rnd = random.Random(seed)
    shapes = []
    for _ in range(n):
        x, y = rnd.uniform(0.3, W - 0.3), rnd.uniform(y0, y1)
        a = rnd.uniform(0, 360)
        tip = (x + 0.16 * math.cos(math.radians(a)), y + 0.16 * math.sin(math.radians(a)))
        shapes.append(poly(leaf((x, y), tip, 0.06), fill=rnd.choice(["#e2572b", "#f0a13a", "#c9362a"])))
    return shapes


def dusk_garden(top="#3b2a6a", bottom="#f6a25a", lawn_top=3.3):
    shapes = sky(top, bottom) + sun_disc(12.6, 3.9, 0.9) + cloud(3.2, 7.4, 0.9, 0.5) + cloud(9.6, 8.0, 0.7, 0.45)
    shapes += hills(["#7a4a5a", "#5f3a4e", "#4a2e42"], lawn_top + 0.7)
    shapes += maple(1.6, 4.6, 1.0, "#d2542a") + maple(14.4, 4.8, 1.1, "#e88a2c")
    shapes += fence(lawn_top - 0.1)
    shapes += lawn(lawn_top, AUTUMN)
    shapes += falling_leaves(5, 22, 0.3, 7.5)
    return shapes


def menu_backdrop():
    shapes = dusk_garden()
    for i, (x, petal) in enumerate(((1.0, "#ffb347"), (2.6, "#ff6f61"), (13.4, "#ffd966"), (15.0, "#ff8a5a"))):
        shapes += flower(x, 1.3 + (i % 2) * 0.6, 0.8, petal)
    return {"bounds": [0, 0, W, H], "shapes": shapes}


def level_backdrop():
    shapes = dusk_garden("#24315e", "#d77f59", 2.6)
    # A winding path through the plaques' rows.
    shapes.append(poly([(0, 0.9), (5, 1.6), (11, 0.8), (16, 1.5), (16, 0.4), (11, -0.2), (5, 0.5), (0, -0.1)],
                       fill="#c9a066", smooth=True, alpha=0.8))
    return {"bounds": [0, 0, W, H], "shapes": shapes}


def load_backdrop():
    shapes = dusk_garden("#1d1836", "#7a3e5a", 2.4)
    rnd = random.Random(12)
    for _ in range(40):
        x, y = rnd.uniform(0.2, W - 0.2), rnd.uniform(5.0, H - 0.2)
        shapes.append(circle((x, y), rnd.uniform(0.015, 0.04), fill="#fff5d8"))
    return {"bounds": [0, 0, W, H], "shapes": shapes}


def finish_backdrop():
    shapes = sky("#120d24", "#51284a") + hills(["#2e1c34", "#24152a"], 2.6) + lawn(2.0, ("#3d3020", "#35291a", "#2a2014"))
    rnd = random.Random(21)
    for _ in range(60):
        x, y = rnd.uniform(0.2, W - 0.2), rnd.uniform(3.0, H - 0.2)
        shapes.append(circle((x, y), rnd.uniform(0.015, 0.045), fill="#fff5d8"))
    shapes.append(circle((8, 6.4), 1.2, fill=rad((8, 6.4), 1.2, (0, "#fff0c060"), (1, "#fff0c000"))))
    shapes.append(circle((8, 6.4), 0.6, fill="#fff0c0"))
    return {"bounds": [0, 0, W, H], "shapes": shapes}


def coin():
    """The older flow's gold: a thick coin with a leaf struck in it, not the current flow's coin."""
    return [circle((0.03, -0.03), 0.46, fill="#8a5a0a"),
            circle((0, 0), 0.46, fill=rad((-0.14, 0.16), 0.6, "#fff3a0", "#f0b21e", "#c4820a"), stroke="#7a4c06", width=0.04),
            circle((0, 0), 0.34, stroke="#b87a0a", width=0.03),
            poly(leaf((0, -0.22), (0, 0.24), 0.13), fill="#c98a10", stroke="#8a5a06", width=0.02),
            line([(0, -0.22), (0, 0.18)], "#8a5a06", 0.02),
            ellipse((-0.16, 0.2), 0.12, 0.06, fill="#ffffff", rot=30, alpha=0.45)]


def board():
    """The boards every older dialog sits on: a planked panel with nails."""
    shapes = [rect((0.01, -0.012), 0.98, 0.96, fill="#2a1408", radius=0.06),
              rect((0, 0), 0.98, 0.96, fill=lin((0, 0.48), (0, -0.48), "#c98a4a", "#9a5e2a"), stroke=EDGE, width=0.012,
                   radius=0.06)]
    for k in range(1, 5):
        y = 0.48 - k * 0.192
        shapes.append(line([(-0.47, y), (0.47, y)], "#7a4520", 0.006))
    for x, y in ((-0.44, 0.43), (0.44, 0.43), (-0.44, -0.43), (0.44, -0.43)):
        shapes.append(circle((x, y), 0.014, fill="#d8d0c0", stroke="#5a4a3a", width=0.004))
    return shapes


def banner():
    """The ribbon a dialog's title sits on."""
    return [poly([(-0.5, 0.3), (-0.38, 0.0), (-0.5, -0.3), (-0.3, -0.3), (-0.3, 0.3)], fill="#8a1e1e"),
            poly([(0.5, 0.3), (0.38, 0.0), (0.5, -0.3), (0.3, -0.3), (0.3, 0.3)], fill="#8a1e1e"),
            rect((0, 0.05), 0.7, 0.6, fill=lin((0, 0.35), (0, -0.25), "#e04a3a", "#a82a22"), stroke="#5a1010", width=0.02,
                 radius=0.05)]


def plaque(open_):
    """A level plaque: a round wooden shield, bright when open."""
    face = lin((0, 0.45), (0, -0.45), "#f6c46a", "#c27c2e") if open_ else lin((0, 0.45), (0, -0.45), "#8a7a6a", "#5a4e44")
    return [circle((0.02, -0.03), 0.46, fill="#2a1408"),
            circle((0, 0), 0.46, fill=face, stroke=EDGE, width=0.04),
            circle((0, 0), 0.36, stroke="#ffffff" if open_ else "#9a8a7a", width=0.02, alpha=0.5)]


def button_face(top, bottom):
    return [rect((0.006, -0.02), 0.98, 0.9, fill="#2a1408", radius=0.22),
            rect((0, 0), 0.98, 0.9, fill=lin((0, 0.45), (0, -0.45), top, bottom), stroke=EDGE, width=0.02, radius=0.22),
            rect((0, 0.2), 0.86, 0.26, fill="#ffffff", alpha=0.2, radius=0.12)]


def note(crossed):
    shapes = [circle((0, 0), 0.46, fill=rad((-0.1, 0.12), 0.55, "#8fe0ff", "#2a7ab0"), stroke=EDGE, width=0.04),
              ellipse((-0.12, -0.16), 0.11, 0.08, fill="#ffffff", rot=-20),
              ellipse((0.14, -0.1), 0.11, 0.08, fill="#ffffff", rot=-20),
              line([(-0.03, -0.15), (-0.03, 0.24), (0.23, 0.3), (0.23, -0.09)], "#ffffff", 0.05)]
    return shapes + ([line([(-0.3, -0.3), (0.3, 0.3)], "#e53935", 0.09)] if crossed else [])


def speaker(crossed):
    shapes = [circle((0, 0), 0.46, fill=rad((-0.1, 0.12), 0.55, "#ffd27a", "#c0781e"), stroke=EDGE, width=0.04),
              poly([(-0.26, -0.09), (-0.12, -0.09), (0.04, -0.24), (0.04, 0.24), (-0.12, 0.09), (-0.26, 0.09)], fill="#ffffff")]
    if crossed:
        return shapes + [line([(0.12, -0.12), (0.3, 0.12)], "#e53935", 0.07), line([(0.12, 0.12), (0.3, -0.12)], "#e53935", 0.07)]
    return shapes + [line([(0.12, -0.1), (0.17, 0), (0.12, 0.1)], "#ffffff", 0.04, smooth=True),
                     line([(0.2, -0.2), (0.29, 0), (0.2, 0.2)], "#ffffff", 0.04, smooth=True)]


def mark():
    """The shop entry's chosen mark: a green tick in a ring."""
    return [circle((0, 0), 0.46, fill=rad((-0.1, 0.1), 0.5, "#9af06a", "#2e8b2e"), stroke="#ffffff", width=0.07),
            line([(-0.22, 0.0), (-0.06, -0.16), (0.24, 0.16)], "#ffffff", 0.11)]


def intro_sign():
    """The sign that swings down over the home at the start and drops away."""
    shapes = [line([(-0.3, 0.5), (-0.28, 0.2)], "#6a4a2a", 0.02), line([(0.3, 0.5), (0.28, 0.2)], "#6a4a2a", 0.02)]
    shapes += [rect((0.01, -0.005), 0.96, 0.44, fill="#2a1408", radius=0.05),
               rect((0, 0), 0.96, 0.44, fill=lin((0, 0.22), (0, -0.22), "#e8a75a", "#b06a2a"), stroke=EDGE, width=0.012,
                    radius=0.05)]
    for x in (-0.4, 0.4):
        shapes += maple_leaf(x, 0.0, 0.11, "#d2542a")
    return shapes


def maple_leaf(cx, cy, s, colour):
    pts = []
    for k in range(10):
        a = math.radians(90 + k * 36)
        r = s if k % 2 == 0 else s * 0.45
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return [poly(pts, fill=colour, stroke="#7a2a10", width=0.008)]


def drum_figure():
    """The music figure: a pumpkin drummer. Its stick strikes on "shoot"; "stand" is its rest."""
    k = Skeleton([-0.5, -0.5, 0.5, 0.5])
    k.bone("root")
    k.bone("body", "root")
    k.bone("arm", "body")
    k.slot("drum", "root", {"drum": [ellipse((0, -0.34), 0.3, 0.1, fill="#b02a2a", stroke=EDGE, width=0.02),
                                     rect((0, -0.4), 0.6, 0.12, fill="#d84a3a", stroke=EDGE, width=0.02),
                                     ellipse((0, -0.3), 0.3, 0.08, fill="#f4e6c8", stroke=EDGE, width=0.02)]})
    k.slot("body", "body", {"body": [ellipse((0, 0.06), 0.26, 0.22, fill=rad((-0.08, 0.12), 0.3, "#ffb347", "#d9701a"),
                                             stroke=EDGE, width=0.02),
                                     rect((0, 0.3), 0.05, 0.08, fill="#4a7a2a"),
                                     circle((-0.08, 0.1), 0.03, fill="#2a1408"), circle((0.08, 0.1), 0.03, fill="#2a1408"),
                                     line([(-0.09, -0.02), (0, -0.06), (0.09, -0.02)], "#2a1408", 0.02, smooth=True)]})
    k.slot("arm", "arm", {"arm": [line([(0.22, 0.0), (0.32, 0.2)], "#6a3a18", 0.03), circle((0.32, 0.2), 0.03, fill="#f4e6c8")]})
    k.anim("stand", 1.6, bones={"body": {"translate": xy_keys((0, 0, 0), (0.8, 0, 0.015), (1.6, 0, 0))}})
    k.anim("shoot", 0.6, bones={"arm": {"rotate": rot_keys((0, 0), (0.15, -70), (0.3, 10), (0.45, -60), (0.6, 0))},
                                "body": {"scale": xy_keys((0, 1, 1), (0.15, 1.06, 0.94), (0.3, 1, 1), (0.45, 1.06, 0.94),
                                                          (0.6, 1, 1))}})
    k.write("classic/DrumFigure")


def horn_figure():
    """The sound figure: a mushroom blowing a horn. It blows on "shoot"; "animation" is its idle sway."""
    k = Skeleton([-0.5, -0.5, 0.5, 0.5])
    k.bone("root")
    k.bone("body", "root")
    k.bone("horn", "body")
    k.slot("body", "body", {"body": [rect((0, -0.18), 0.22, 0.3, fill="#f4e6c8", stroke=EDGE, width=0.02, radius=0.06),
                                     ellipse((0, 0.08), 0.32, 0.2, fill=rad((-0.1, 0.14), 0.35, "#ff6a5a", "#b0281a"),
                                             stroke=EDGE, width=0.02),
                                     circle((-0.14, 0.12), 0.04, fill="#ffffff"), circle((0.1, 0.16), 0.05, fill="#ffffff"),
                                     circle((-0.05, -0.12), 0.025, fill="#2a1408"), circle((0.05, -0.12), 0.025, fill="#2a1408")]})
    k.slot("horn", "horn", {"horn": [poly([(0.12, -0.13), (0.4, -0.2), (0.4, 0.0), (0.12, -0.07)], fill="#f0c040", stroke=EDGE,
                                          width=0.015)]})
    k.anim("animation", 2.0, bones={"body": {"rotate": rot_keys((0, -3), (1.0, 3), (2.0, -3))}})
    k.anim("shoot", 0.5, bones={"horn": {"scale": xy_keys((0, 1, 1), (0.12, 1.3, 1.3), (0.3, 1.15, 1.15), (0.5, 1, 1))},
                                "body": {"rotate": rot_keys((0, 0), (0.12, 8), (0.5, 0))}})
    k.write("classic/HornFigure")


if __name__ == "__main__":
    write("sprites/classic/MenuBackdrop.json", menu_backdrop())
    write("sprites/classic/LevelBackdrop.json", level_backdrop())
    write("sprites/classic/LoadBackdrop.json", load_backdrop())
    write("sprites/classic/FinishBackdrop.json", finish_backdrop())
    sprite("Coin", coin())
    sprite("Board", board())
    sprite("Banner", banner())
    sprite("PlaqueOpen", plaque(True))
    sprite("PlaqueLocked", plaque(False))
    sprite("ButtonGreen", button_face("#8ad85a", "#3a8a2a"))
    sprite("ButtonRed", button_face("#f07a5a", "#b0301e"))
    sprite("ButtonAmber", button_face("#ffd27a", "#d0861e"))
    sprite("MusicOn", note(False))
    sprite("MusicOff", note(True))
    sprite("SoundOn", speaker(False))
    sprite("SoundOff", speaker(True))
    sprite("Mark", mark())
    sprite("Shadow", [ellipse((0, 0), 0.5, 0.5, fill=rad((0, 0), 0.5, (0, "#00000060"), (1, "#00000000")))])
    sprite("IntroSign", intro_sign(), [-0.5, -0.25, 0.5, 0.5])
    drum_figure()
    horn_figure()
