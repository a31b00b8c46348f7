"""Writes the menu art under content/sprites/ui/: the start and loading backdrops (a garden scene,
16 x 9 units, stretched over the 1280x720 canvas; the title is a text drawn over it), the reward glow
and the pictures the local channel service hands out for its custom image slots 1 to 3.
Run: python3 scripts/art/menus.py"""
import math
import random

from artkit import circle, ellipse, rect, poly, line, leaf, star, lin, rad, write

W, H = 16.0, 9.0
BLEED = 0.3  # backdrops reach past their bounds, so no edge pixel of the picture is left bare


def sky(top, bottom):
    return [rect((W / 2, H / 2), W + 2 * BLEED, H + 2 * BLEED, fill=lin((0, H), (0, 0), top, bottom))]


def hills(colours, base):
    shapes = []
    for i, c in enumerate(colours):
        y = base + 0.9 - i * 0.45
        pts = [(-BLEED, 0), (-BLEED, y)]
        for k in range(0, 17):
            x = k
            pts.append((x, y + 0.35 * math.sin(k * 0.9 + i * 1.7) + 0.2 * math.sin(k * 2.3 + i)))
        pts += [(W + BLEED, y), (W + BLEED, 0)]
        shapes.append(poly(pts, fill=c, smooth=False))
    return shapes


def cloud(cx, cy, s, alpha=0.9):
    return [circle((cx + dx * s, cy + dy * s), r * s, fill="#ffffff", alpha=alpha)
            for dx, dy, r in ((-0.5, 0, 0.38), (0, 0.18, 0.5), (0.5, 0.02, 0.4), (0.95, -0.05, 0.28), (-0.9, -0.06, 0.25))]


def sun_disc(cx, cy, r):
    return [circle((cx, cy), r * 2.2, fill=rad((cx, cy), r * 2.2, (0, "#fff6b0c0"), (1, "#fff6b000"))),
            circle((cx, cy), r, fill=rad((cx - r * 0.3, cy + r * 0.3), r, "#fffbe0", "#ffd34a"))]


DAY = ("#67b840", "#56a336", "#3b7d24")
NIGHT = ("#2f6a24", "#28601f", "#1c4416")


def lawn(top, colours=DAY):
    """Five lanes of lawn in perspective (nearer lanes wider), light and dark stripes, up to `top`."""
    light, dark, edge = colours
    shapes = []
    rows = [0] + [top * f for f in (0.25, 0.49, 0.7, 0.88)] + [top]
    for i in range(5):
        y0, y1 = rows[i] - (BLEED if i == 0 else 0), rows[i + 1]
        shapes.append(poly([(-BLEED, y0), (W + BLEED, y0), (W + BLEED, y1), (-BLEED, y1)], fill=light if i % 2 == 0 else dark))
        shapes.append(line([(-BLEED, y1), (W + BLEED, y1)], edge, 0.04, alpha=0.6))
    return shapes


def fence(y, h=0.9):
    shapes = [rect((W / 2, y + h * 0.55), W, 0.12, fill="#d9c6a0"), rect((W / 2, y + h * 0.25), W, 0.12, fill="#d9c6a0")]
    for k in range(0, 33):
        x = 0.25 + k * 0.5
        shapes.append(poly([(x - 0.16, y), (x + 0.16, y), (x + 0.16, y + h), (x, y + h + 0.18), (x - 0.16, y + h)],
                           fill="#efe2c4", stroke="#b49c70", width=0.03))
    return shapes


def flower(cx, cy, s, petal, centre="#ffd23a"):
    shapes = [line([(cx, cy - 0.9 * s), (cx + 0.05 * s, cy - 0.3 * s), (cx, cy)], "#3e8a2a", 0.08 * s, smooth=True),
              poly(leaf((cx, cy - 0.6 * s), (cx + 0.45 * s, cy - 0.4 * s), 0.12 * s), fill="#4c9c30")]
    for k in range(6):
        a = math.radians(k * 60)
        shapes.append(ellipse((cx + math.cos(a) * 0.22 * s, cy + math.sin(a) * 0.22 * s), 0.2 * s, 0.12 * s,
                              fill=petal, rot=k * 60))
    shapes.append(circle((cx, cy), 0.14 * s, fill=centre, stroke="#b3801a", width=0.03 * s))
    return shapes


def sunbloom(cx, cy, s):
    """A big sun flower with a smiling face, the garden's hero."""
    shapes = [line([(cx, cy - 2.0 * s), (cx - 0.1 * s, cy - 1.0 * s), (cx, cy)], "#3e8a2a", 0.16 * s, smooth=True),
              poly(leaf((cx, cy - 1.3 * s), (cx + 0.9 * s, cy - 1.0 * s), 0.25 * s, 0.1 * s), fill="#4c9c30"),
              poly(leaf((cx, cy - 1.6 * s), (cx - 0.85 * s, cy - 1.4 * s), 0.22 * s, -0.1 * s), fill="#458f2c")]
    shapes.append(poly(star((cx, cy), 0.78 * s, 0.5 * s, 14), fill="#ffc21f", stroke="#e39b12", width=0.03 * s))
    shapes.append(circle((cx, cy), 0.48 * s, fill=rad((cx - 0.1 * s, cy + 0.1 * s), 0.5 * s, "#a86a2a", "#6e3f17")))
    shapes += [circle((cx - 0.16 * s, cy + 0.08 * s), 0.06 * s, fill="#2a160a"),
               circle((cx + 0.16 * s, cy + 0.08 * s), 0.06 * s, fill="#2a160a"),
               line([(cx - 0.18 * s, cy - 0.12 * s), (cx, cy - 0.22 * s), (cx + 0.18 * s, cy - 0.12 * s)], "#2a160a",
                    0.05 * s, smooth=True)]
    return shapes


def grass_tufts(seed, n, y0, y1):
    rnd = random.Random(seed)
    shapes = []
    for _ in range(n):
        x, y = rnd.uniform(0.2, W - 0.2), rnd.uniform(y0, y1)
        for k in (-1, 0, 1):
            shapes.append(poly(leaf((x + k * 0.05, y), (x + k * 0.12, y + 0.28), 0.035), fill="#3f8a28"))
    return shapes


def start_backdrop():
    shapes = sky("#6ec6f2", "#d8f1ff") + sun_disc(13.2, 7.4, 0.6) + cloud(3.0, 7.6, 1.0) + cloud(9.0, 8.1, 0.7)
    shapes += hills(["#8fcf6a", "#79bd55", "#66ab45"], 4.1)
    shapes += fence(3.45)
    shapes += lawn(3.55)
    shapes += grass_tufts(3, 26, 0.2, 3.3)
    for i, (x, petal) in enumerate(((1.3, "#ff7aa8"), (2.4, "#ffffff"), (13.7, "#b48cff"), (14.8, "#ff9a4a"))):
        shapes += flower(x, 1.6 + (i % 2) * 0.6, 0.9, petal)
    shapes += sunbloom(3.1, 2.7, 0.9) + sunbloom(12.9, 2.5, 0.8)
    return {"bounds": [0, 0, W, H], "shapes": shapes}


def load_strip():
    """The loading screen's garden: a strip of lawn and flowers along the bottom (16 x 4 units) with
    fireflies above, drawn over the loading background (black unless the channel sends a picture)."""
    shapes = hills(["#1f3d1c", "#183318"], 1.0)
    shapes += lawn(1.6, NIGHT)
    shapes += grass_tufts(11, 24, 0.1, 1.45)
    for i in range(9):
        shapes += flower(0.9 + i * 1.78, 1.1 + 0.3 * math.sin(i * 1.3), 0.6,
                         ["#ff7aa8", "#ffffff", "#b48cff", "#ff9a4a"][i % 4])
    shapes += sunbloom(2.2, 1.7, 0.55) + sunbloom(13.8, 1.6, 0.5)
    rnd = random.Random(4)
    for _ in range(14):
        x, y = rnd.uniform(0.5, W - 0.5), rnd.uniform(2.4, 3.8)
        shapes.append(circle((x, y), 0.14, fill=rad((x, y), 0.14, (0, "#fff6a0c0"), (1, "#fff6a000"))))
        shapes.append(circle((x, y), 0.035, fill="#fffbd0"))
    return {"bounds": [0, 0, W, 4], "shapes": shapes}


def night_sky():
    """Stars and a crescent moon on nothing (16 x 9 units): the loading screen's sky over its black
    background, above the garden strip."""
    rnd = random.Random(9)
    shapes = []
    for _ in range(70):
        x, y = rnd.uniform(0.2, W - 0.2), rnd.uniform(3.6, H - 0.2)
        r = rnd.uniform(0.015, 0.045)
        shapes.append(circle((x, y), r * 3, fill=rad((x, y), r * 3, (0, "#ffffff50"), (1, "#ffffff00"))))
        shapes.append(circle((x, y), r, fill="#fffbe8"))
    shapes.append(circle((12.8, 7.4), 1.1, fill=rad((12.8, 7.4), 1.1, (0, "#fff6c860"), (1, "#fff6c800"))))
    moon = [(12.8 + 0.62 * math.cos(math.radians(a)), 7.4 + 0.62 * math.sin(math.radians(a))) for a in range(-110, 111, 10)]
    moon += [(12.55 + 0.5 * math.cos(math.radians(a)), 7.45 + 0.52 * math.sin(math.radians(a))) for a in range(95, -96, -10)]
    shapes.append(poly(moon, fill="#fff3c0"))
    return {"bounds": [0, 0, W, H], "shapes": shapes}


def bar_fill():
    """The loading bar's fill: fresh green with a light band along its top (stretched over the bar)."""
    return {"bounds": [0, 0, 10, 1], "shapes": [
        rect((5, 0.5), 10, 1, fill=lin((0, 1), (0, 0), "#b6f06a", "#4fa82c")),
        rect((5, 0.78), 10, 0.18, fill="#ffffff", alpha=0.35)]}


def reward_glow():
    shapes = [circle((0, 0), 1.0, fill=rad((0, 0), 1.0, (0, "#fff6b0e0"), (0.5, "#ffd34a80"), (1, "#ffd34a00")))]
    for k in range(12):
        a = math.radians(k * 30)
        b = math.radians(k * 30 + 9)
        shapes.append(poly([(0, 0), (math.cos(a) * 1.0, math.sin(a) * 1.0), (math.cos(b) * 1.0, math.sin(b) * 1.0)],
                           fill="#fff3a0", alpha=0.45))
    return {"bounds": [-1, -1, 1, 1], "shapes": shapes}


def custom_start():
    """Slot 1, the channel's start picture: the garden by night."""
    shapes = sky("#0d1b3a", "#3a4f8a")
    rnd = random.Random(7)
    shapes += [circle((rnd.uniform(0, W), rnd.uniform(4.5, H)), rnd.uniform(0.02, 0.05), fill="#ffffff") for _ in range(60)]
    shapes += [circle((12.5, 7.2), 0.8, fill=rad((12.2, 7.5), 0.8, "#fffde8", "#e8e0b0"))]
    shapes += hills(["#24452c", "#1d3a25", "#163020"], 4.0)
    shapes += lawn(3.4, NIGHT)
    shapes += sunbloom(8.0, 3.2, 1.1)
    return {"bounds": [0, 0, W, H], "shapes": shapes}


def custom_load():
    """Slot 2, the channel's loading picture: a field of sun flowers."""
    shapes = sky("#8fd8ff", "#e8f8ff") + sun_disc(8.0, 7.2, 0.7)
    shapes += hills(["#88c860", "#6db04a"], 3.6)
    rnd = random.Random(5)
    for i in range(14):
        shapes += sunbloom(0.6 + i * 1.13, rnd.uniform(2.2, 3.6), rnd.uniform(0.45, 0.6))
    return {"bounds": [0, 0, W, H], "shapes": shapes}


def custom_home():
    """Slot 3, the channel's home picture: a small banner."""
    return {"bounds": [0, 0, 8, 3], "shapes": [
        rect((4, 1.5), 7.8, 2.8, fill=lin((0, 3), (0, 0), "#ffcf4a", "#ff9a2a"), stroke="#9a5a10", width=0.1, radius=0.4),
        *sunbloom(1.3, 1.6, 0.5), *flower(6.7, 1.5, 0.8, "#ff7aa8")]}


if __name__ == "__main__":
    write("sprites/ui/StartBg.json", start_backdrop())
    write("sprites/ui/LoadStrip.json", load_strip())
    write("sprites/ui/NightSky.json", night_sky())
    write("sprites/ui/BarFill.json", bar_fill())
    write("sprites/ui/RewardGlow.json", reward_glow())
    write("sprites/ui/custom1.json", custom_start())
    write("sprites/ui/custom2.json", custom_load())
    write("sprites/ui/custom3.json", custom_home())
