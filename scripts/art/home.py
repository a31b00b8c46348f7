"""Writes the home screen's button icons and the lucky wheel (content/sprites/ui/). Each picture is drawn
in a unit box, as interface images stretch a picture's bounds over their rectangle. Run it after a
change (python3 scripts/art/home.py) and commit the output."""
import math

from artkit import circle, line, lin, poly, rad, rect, star, write

BOX = [-0.5, -0.5, 0.5, 0.5]
EDGE = "#3a2208"


def sprite(path, shapes, bounds=BOX):
    write(path, {"shapes": shapes, "bounds": bounds})


def arc(c, r, a0, a1, n=24):
    return [(c[0] + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             c[1] + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def gear():
    teeth = []
    for i in range(16):
        a = i * 22.5
        r = 0.46 if i % 2 == 0 else 0.36
        teeth += arc((0, 0), r, a - 11.25, a + 11.25, 3)
    return [poly(teeth, fill=lin((0, 0.46), (0, -0.46), "#e8eef4", "#8a98a8"), stroke=EDGE, width=0.04),
            circle((0, 0), 0.14, fill="#4a3a2a", stroke=EDGE, width=0.03)]


def calendar():
    return [rect((0, -0.04), 0.8, 0.74, fill="#fff8ea", stroke=EDGE, width=0.04, radius=0.08),
            rect((0, 0.22), 0.8, 0.22, fill="#d84a3a", stroke=EDGE, width=0.04, radius=0.06),
            line([(-0.2, 0.42), (-0.2, 0.26)], EDGE, 0.07), line([(0.2, 0.42), (0.2, 0.26)], EDGE, 0.07)] + [
        rect((-0.24 + 0.16 * (i % 4), -0.04 - 0.16 * (i // 4)), 0.1, 0.1, fill="#e0a020" if i == 5 else "#c8b89a")
        for i in range(8)]


def bag():
    return [line(arc((0, 0.12), 0.18, 0, 180), EDGE, 0.06),
            poly([(-0.36, 0.14), (0.36, 0.14), (0.42, -0.42), (-0.42, -0.42)],
                 fill=lin((0, 0.14), (0, -0.42), "#ffb347", "#d2691e"), stroke=EDGE, width=0.04),
            circle((0, -0.12), 0.1, fill="#ffe27a", stroke=EDGE, width=0.03)]


def gift():
    return [rect((0, -0.14), 0.74, 0.56, fill=lin((0, 0.14), (0, -0.42), "#ff6f9a", "#c2185b"), stroke=EDGE, width=0.04),
            rect((0, 0.16), 0.86, 0.18, fill="#ff8fb0", stroke=EDGE, width=0.04),
            rect((0, -0.06), 0.14, 0.72, fill="#ffe27a", stroke=EDGE, width=0.02),
            poly([(0, 0.26), (-0.28, 0.44), (-0.3, 0.26)], fill="#ffe27a", stroke=EDGE, width=0.03),
            poly([(0, 0.26), (0.28, 0.44), (0.3, 0.26)], fill="#ffe27a", stroke=EDGE, width=0.03)]


def palette():
    return [poly(arc((0, 0), 0.44, 60, 400, 30) + [(0.12, 0.1), (0.2, 0.3)], smooth=True,
                 fill="#f4d9a8", stroke=EDGE, width=0.04)] + [
        circle((x, y), 0.08, fill=c) for x, y, c in
        ((-0.22, 0.16, "#e53935"), (-0.26, -0.1, "#43a047"), (-0.04, -0.28, "#1e88e5"), (0.2, -0.18, "#fdd835"))]


def shield():
    return [poly([(0, 0.44), (0.36, 0.3), (0.3, -0.12), (0, -0.44), (-0.3, -0.12), (-0.36, 0.3)],
                 fill=lin((0, 0.44), (0, -0.44), "#8fd0ff", "#2a6fb0"), stroke=EDGE, width=0.04),
            line([(-0.14, 0.0), (-0.02, -0.12), (0.16, 0.12)], "#ffffff", 0.08)]


def games():
    colours = ("#e53935", "#43a047", "#1e88e5", "#fdd835")
    return [rect((-0.2 + 0.4 * (i % 2), 0.2 - 0.4 * (i // 2)), 0.34, 0.34, fill=c, stroke=EDGE, width=0.04, radius=0.07)
            for i, c in enumerate(colours)]


def wheel():
    """Eight segments: segment k (1..8) is centred 45 * (k - 1) degrees clockwise from the top."""
    colours = ("#ffd54a", "#66bb6a", "#ff8a65", "#4fc3f7", "#ffd54a", "#66bb6a", "#ff8a65", "#ba68c8")
    shapes = [circle((0, 0), 0.5, fill="#6b4423")]
    for k in range(8):
        centre = 90 - 45 * k
        shapes.append(poly([(0, 0)] + arc((0, 0), 0.45, centre - 22.5, centre + 22.5, 10), fill=colours[k],
                           stroke="#5a3310", width=0.012))
    for i in range(16):
        a = math.radians(i * 22.5)
        shapes.append(circle((0.475 * math.cos(a), 0.475 * math.sin(a)), 0.018, fill="#fff6c0"))
    shapes += [circle((0, 0), 0.09, fill=rad((-0.02, 0.02), 0.1, "#fff6c0", "#d4960a"), stroke="#5a3310", width=0.015)]
    return shapes


def pointer():
    return [poly([(-0.3, 0.4), (0.3, 0.4), (0, -0.45)], fill=lin((0, 0.4), (0, -0.45), "#ff5a4a", "#b0281a"),
                 stroke="#ffffff", width=0.05),
            circle((0, 0.22), 0.1, fill="#ffe27a")]


if __name__ == "__main__":
    sprite("sprites/ui/Gear.json", gear())
    sprite("sprites/ui/Calendar.json", calendar())
    sprite("sprites/ui/Bag.json", bag())
    sprite("sprites/ui/Gift.json", gift())
    sprite("sprites/ui/Palette.json", palette())
    sprite("sprites/ui/Shield.json", shield())
    sprite("sprites/ui/Games.json", games())
    sprite("sprites/ui/Wheel.json", wheel())
    sprite("sprites/ui/WheelPointer.json", pointer())
