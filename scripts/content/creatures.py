"""The monster figures: a mossy bog goblin, a lanky imp, a stone troll and a horned beetle knight.

Each builder returns (bones, slots) in the engine's skeleton format. Every figure has the same bone
names (root, hip, legBack, legFront, torso, head, armBack, armFront) so the shared walk, idle,
attack and death motions in monsters.py drive them all; a figure may add bones of its own (the
imp's tail, the knight's shield). Figures face left, the way they walk; shapes are in bone space,
limbs hang down (-y) from their joint.
"""
import math

from common import circle, ellipse, line, poly, rect

SHIELD_SLOT = "shield"


def shade(hex_colour, f):
    """Darker (f < 1) or lighter (f > 1, towards white) version of a colour."""
    v = [int(hex_colour[i:i + 2], 16) for i in (1, 3, 5)]
    if f <= 1:
        v = [c * f for c in v]
    else:
        v = [c + (255 - c) * (f - 1) for c in v]
    return "#" + "".join(f"{max(0, min(255, int(c))):02x}" for c in v)


def radial(centre, radius, *colours):
    n = len(colours) - 1
    return {"radial": [list(centre), radius], "stops": [[i / n, c] for i, c in enumerate(colours)]}


def linear(p0, p1, *colours):
    n = len(colours) - 1
    return {"linear": [list(p0), list(p1)], "stops": [[i / n, c] for i, c in enumerate(colours)]}


def ink(shape, colour, width=0.014):
    shape["stroke"] = colour
    shape["width"] = width
    return shape


def eye(c, r, iris, ink_colour, pupil="#1a1420", look=(-0.3, -0.1), slit=False, lid=None):
    """A big cartoon eye looking ahead (left) with a highlight; `lid` draws a brow-line over it."""
    x, y = c
    px, py = x + look[0] * r, y + look[1] * r
    shapes = [ink(ellipse(r, r * 1.12, "#fffdf0", center=c), ink_colour, 0.012),
              circle(r * 0.62, iris, center=(px, py))]
    if slit:
        shapes.append(ellipse(r * 0.16, r * 0.5, pupil, center=(px, py)))
    else:
        shapes.append(circle(r * 0.34, pupil, center=(px, py)))
    shapes.append(circle(r * 0.2, "#ffffff", center=(px - r * 0.18, py + r * 0.25)))
    if lid:
        shapes.append(line([(x - r * 1.1, y + r * (0.9 + lid)), (x, y + r * 1.25), (x + r * 1.1, y + r * (0.9 - lid))],
                           ink_colour, 0.018))
    return shapes


def pointed(base, tip, width, fill, ink_colour=None, bend=0.0):
    """A pointed leaf, ear or horn from base to tip, bulging `width` to each side and bending sideways."""
    bx, by = base
    tx, ty = tip
    dx, dy = tx - bx, ty - by
    length = math.hypot(dx, dy)
    nx, ny = -dy / length, dx / length
    left, right = [], []
    for t, w in ((0.0, 1.0), (0.3, 0.9), (0.6, 0.6), (0.85, 0.3)):
        b = bend * math.sin(t * math.pi * 0.9)
        cx, cy = bx + dx * t + nx * b, by + dy * t + ny * b
        left.append((cx + nx * width * w, cy + ny * width * w))
        right.append((cx - nx * width * w, cy - ny * width * w))
    s = poly(left + [(tx, ty)] + right[::-1], fill=fill, smooth=True)
    return ink(s, ink_colour) if ink_colour else s


def tuft(cx, cy, w, h, n, fill, ink_colour=None):
    """A bumpy mound of moss or hair: n rounded lumps along the top."""
    pts = [(cx - w / 2, cy)]
    for i in range(n):
        t0 = i / n
        pts.append((cx - w / 2 + w * (t0 + 0.5 / n), cy + h * (0.75 + 0.25 * math.sin(i * 2.3))))
        pts.append((cx - w / 2 + w * (t0 + 1.0 / n), cy + h * 0.45))
    pts[-1] = (cx + w / 2, cy)
    pts.append((cx, cy - h * 0.25))
    s = poly(pts, fill=fill, smooth=True)
    return ink(s, ink_colour, 0.012) if ink_colour else s


def shadow(width):
    return {"name": "shadow", "bone": "root", "attachment": "shadow", "attachments": {"shadow": {"shapes": [
        ellipse(width, 0.055, "#00000045", center=(0.02, 0)),
        ellipse(width * 0.6, 0.03, "#00000035", center=(0.02, 0))]}}}


def slot(name, bone, shapes, attachment=None, colour=None):
    s = {"name": name, "bone": bone, "attachment": attachment or name, "attachments": {attachment or name: {"shapes": shapes}}}
    if colour:
        s["color"] = colour
    return s


def body_slots(shadow_width, arms, legs, body, head, tail=None):
    """The draw order every figure shares, back to front; arms and legs are (back, front) shape lists."""
    slots = [shadow(shadow_width)]
    if tail:
        slots.append(slot("tail", "tail", tail))
    return slots + [slot("armBack", "armBack", arms[0], "arm"), slot("legBack", "legBack", legs[0], "leg"),
                    slot("body", "torso", body), slot("legFront", "legFront", legs[1], "leg"), slot("head", "head", head),
                    slot("armFront", "armFront", arms[1], "arm")]


def limb(length, top, bottom, fill, ink_colour, bend=0.0):
    """A tapered limb hanging from its joint: `top` and `bottom` are its half-widths."""
    b = bend
    return ink(poly([(-top, 0.01), (-bottom + b, -length * 0.55), (-bottom, -length), (bottom, -length),
                     (bottom + b, -length * 0.55), (top, 0.01)], fill=fill, smooth=True), ink_colour)


def claw_hand(c, r, fill, ink_colour, fingers=3, claw="#f4ecd2"):
    x, y = c
    shapes = []
    for i in range(fingers):
        a = math.radians(-150 + i * 28)
        shapes.append(ink(pointed((x + math.cos(a) * r * 0.6, y + math.sin(a) * r * 0.6),
                                  (x + math.cos(a) * r * 1.75, y + math.sin(a) * r * 1.75), r * 0.32, claw), ink_colour, 0.008))
    shapes.append(ink(circle(r, fill, center=c), ink_colour))
    return shapes


# Mossy bog goblin: round, short legged, big ears and a mushroom sprouting from its moss cap ----------

def bogling(k):
    skin, ink_c = "#7fb04a", "#2f4a1c"
    dark, light, moss = shade(skin, 0.72), shade(skin, 1.35), "#4e7d2e"
    bones = [
        {"name": "root", "y": k["feet"], "scaleX": k["scale"], "scaleY": k["scale"]},
        {"name": "hip", "parent": "root", "x": 0.02, "y": 0.2},
        {"name": "legBack", "parent": "hip", "x": 0.05},
        {"name": "legFront", "parent": "hip", "x": -0.05},
        {"name": "torso", "parent": "hip", "y": 0.02, "rotation": 6},
        {"name": "head", "parent": "torso", "x": -0.05, "y": 0.33},
        {"name": "armBack", "parent": "torso", "x": 0.09, "y": 0.24},
        {"name": "armFront", "parent": "torso", "x": -0.1, "y": 0.22},
    ]

    def leg(colour):
        return [limb(0.17, 0.045, 0.035, colour, ink_c),
                ink(ellipse(0.075, 0.035, colour, center=(-0.04, -0.185)), ink_c),
                line([(-0.09, -0.19), (-0.1, -0.205)], ink_c, 0.01), line([(-0.06, -0.205), (-0.065, -0.218)], ink_c, 0.01)]

    def arm(colour):
        return [limb(0.2, 0.035, 0.028, colour, ink_c, bend=-0.01)] + claw_hand((-0.005, -0.215), 0.038, colour, ink_c)

    body = [
        ink(ellipse(0.165, 0.19, radial((-0.06, 0.22), 0.32, light, skin, dark), center=(0, 0.16)), ink_c, 0.016),
        ellipse(0.09, 0.11, shade(skin, 1.55) + "c0", center=(-0.065, 0.12)),
        tuft(0.05, 0.28, 0.22, 0.08, 4, moss, ink_c),
        # A skirt of reed leaves round the waist.
    ] + [ink(pointed((x, 0.06), (x + 0.01, -0.06), 0.035, c), shade(c, 0.6), 0.01)
         for x, c in ((0.12, "#a8893e"), (0.07, "#c2a24b"), (0.0, "#a8893e"), (-0.06, "#c2a24b"), (-0.12, "#a8893e"))] + [
        ink(rect(0.31, 0.04, "#6b4a2a", center=(0, 0.06), radius=0.02), "#3a2614", 0.01)]

    head = [
        # Back ear, flopping behind; then the head, the front ear, nose and grin.
        pointed((0.08, 0.1), (0.3, 0.2), 0.05, dark, ink_c, bend=0.04),
        ink(ellipse(0.165, 0.135, radial((-0.07, 0.15), 0.28, light, skin, dark), center=(-0.01, 0.07)), ink_c, 0.016),
        pointed((-0.08, 0.15), (-0.2, 0.31), 0.045, skin, ink_c, bend=-0.03),
        tuft(0.0, 0.17, 0.26, 0.07, 4, moss, ink_c),
        ink(rect(0.025, 0.06, "#f3ead0", center=(0.04, 0.215), radius=0.01), "#8a7a5a", 0.008),
        ink(ellipse(0.06, 0.04, "#d8553c", center=(0.04, 0.25)), "#7a2a1c", 0.01),
        circle(0.01, "#fff4e0", center=(0.025, 0.26)), circle(0.008, "#fff4e0", center=(0.06, 0.255)),
    ] + eye((-0.1, 0.1), 0.045, "#f0c42c", ink_c, lid=0.3) + eye((-0.01, 0.11), 0.04, "#f0c42c", ink_c, lid=-0.2) + [
        ink(ellipse(0.05, 0.038, radial((-0.18, 0.06), 0.06, skin, dark), center=(-0.175, 0.045), rotation=-15), ink_c),
        circle(0.01, dark, center=(-0.16, 0.07)),
        ink(poly([(-0.15, 0.0), (-0.1, -0.045), (-0.02, -0.04), (0.03, 0.0), (-0.06, -0.015)], fill="#4a1c24", smooth=True),
            ink_c, 0.012),
        poly([(-0.09, -0.018), (-0.075, -0.045), (-0.06, -0.018)], fill="#fffbe8"),
    ]
    slots = body_slots(0.22, (arm(dark), arm(skin)), (leg(dark), leg(skin)), body, head)
    return bones, slots


# Lanky imp: stilt legs bent backwards at the knee, a whip tail, horns and a sly grin -------------------

def imp(k):
    skin, ink_c = "#9457c4", "#2e1745"
    dark, light = shade(skin, 0.68), shade(skin, 1.35)
    bones = [
        {"name": "root", "y": k["feet"], "scaleX": k["scale"], "scaleY": k["scale"]},
        {"name": "hip", "parent": "root", "x": 0.03, "y": 0.43},
        {"name": "legBack", "parent": "hip", "x": 0.03},
        {"name": "legFront", "parent": "hip", "x": -0.03},
        {"name": "tail", "parent": "hip", "x": 0.06, "y": 0.03},
        {"name": "torso", "parent": "hip", "y": 0.01, "rotation": 16},
        {"name": "head", "parent": "torso", "x": -0.02, "y": 0.25},
        {"name": "armBack", "parent": "torso", "x": 0.04, "y": 0.2},
        {"name": "armFront", "parent": "torso", "x": -0.04, "y": 0.19},
    ]

    def leg(colour):
        # Thigh forward, shin back, a long pointed foot.
        return [line([(0, 0), (-0.07, -0.19), (0.03, -0.34), (0.0, -0.41)], ink_c, 0.062),
                line([(0, 0), (-0.07, -0.19), (0.03, -0.34), (0.0, -0.41)], colour, 0.04),
                ink(poly([(0.03, -0.4), (-0.02, -0.39), (-0.1, -0.425), (0.035, -0.432)], fill=colour, smooth=True), ink_c, 0.01),
                ink(circle(0.028, shade(colour, 1.15), center=(-0.07, -0.19)), ink_c, 0.01)]

    def arm(colour):
        return [line([(0, 0), (-0.02, -0.12), (-0.01, -0.24)], ink_c, 0.05),
                line([(0, 0), (-0.02, -0.12), (-0.01, -0.24)], colour, 0.03)] + claw_hand((-0.01, -0.25), 0.028, colour, ink_c)

    tail = [line([(0, 0), (0.12, -0.06), (0.2, 0.04), (0.17, 0.15)], ink_c, 0.04),
            line([(0, 0), (0.12, -0.06), (0.2, 0.04), (0.17, 0.15)], dark, 0.022),
            ink(poly([(0.17, 0.13), (0.12, 0.17), (0.175, 0.25), (0.225, 0.17)], fill="#e05a3c"), "#6a1c10", 0.01)]
    tail[0]["smooth"] = tail[1]["smooth"] = True

    body = [
        ink(ellipse(0.085, 0.14, radial((-0.03, 0.16), 0.22, light, skin, dark), center=(0, 0.1)), ink_c, 0.015),
        ellipse(0.045, 0.09, shade(skin, 1.5) + "a0", center=(-0.035, 0.08)),
        # A ragged scarf flying behind.
        ink(poly([(-0.07, 0.2), (0.06, 0.22), (0.2, 0.23), (0.17, 0.19), (0.22, 0.15), (0.06, 0.16), (-0.06, 0.15)],
                 fill="#e8a43a", smooth=True), "#7a4a10", 0.01),
        ink(poly([(-0.075, 0.005), (0.085, 0.005), (0.07, -0.05), (0.02, -0.02), (-0.02, -0.06), (-0.07, -0.03)],
                 fill="#3a2a4a"), ink_c, 0.01),
    ]
    head = [
        pointed((0.07, 0.08), (0.22, 0.09), 0.035, dark, ink_c, bend=0.02),
        ink(pointed((0.02, 0.14), (0.15, 0.28), 0.032, "#f2dca8", bend=0.05), "#6a5030", 0.01),
        ink(ellipse(0.115, 0.105, radial((-0.05, 0.12), 0.2, light, skin, dark), center=(0, 0.07)), ink_c, 0.015),
        # A pointed chin gives the head its wedge.
        ink(poly([(-0.1, 0.03), (-0.13, -0.04), (-0.02, -0.02)], fill=skin, smooth=True), ink_c, 0.012),
        ink(pointed((-0.05, 0.15), (-0.04, 0.3), 0.03, "#f2dca8", bend=0.04), "#6a5030", 0.01),
    ] + eye((-0.065, 0.09), 0.04, "#ffe14a", ink_c, slit=True, lid=0.5) + eye((0.015, 0.095), 0.034, "#ffe14a", ink_c,
                                                                           slit=True, lid=-0.4) + [
        ink(poly([(-0.12, 0.02), (-0.07, -0.01), (0.0, 0.0), (0.04, 0.04), (-0.02, 0.015)], fill="#3a0f22", smooth=True),
            ink_c, 0.01),
        poly([(-0.1, 0.013), (-0.09, -0.008), (-0.08, 0.01)], fill="#ffffff"),
        poly([(-0.05, 0.004), (-0.04, -0.014), (-0.03, 0.004)], fill="#ffffff"),
    ]
    slots = body_slots(0.16, (arm(dark), arm(skin)), (leg(dark), leg(skin)), body, head, tail=tail)
    return bones, slots


# Stone troll: a mossy boulder of a body, a small head sunk between the shoulders, fists like rocks ------

def troll(k):
    stone, ink_c, moss = "#9aa2a8", "#2e3338", "#6a9a3a"
    dark, light = shade(stone, 0.7), shade(stone, 1.3)
    bones = [
        {"name": "root", "y": k["feet"], "scaleX": k["scale"], "scaleY": k["scale"]},
        {"name": "hip", "parent": "root", "x": 0.03, "y": 0.16},
        {"name": "legBack", "parent": "hip", "x": 0.07},
        {"name": "legFront", "parent": "hip", "x": -0.06},
        {"name": "torso", "parent": "hip", "y": 0.02, "rotation": 8},
        {"name": "head", "parent": "torso", "x": -0.22, "y": 0.31, "scaleX": 1.2, "scaleY": 1.2},
        {"name": "armBack", "parent": "torso", "x": 0.13, "y": 0.34},
        {"name": "armFront", "parent": "torso", "x": -0.06, "y": 0.33},
    ]

    def leg(colour):
        return [limb(0.13, 0.065, 0.06, colour, ink_c),
                ink(rect(0.17, 0.06, shade(colour, 0.85), center=(-0.03, -0.135), radius=0.025), ink_c)]

    def arm(colour):
        return [limb(0.25, 0.08, 0.055, colour, ink_c, bend=-0.02),
                ink(circle(0.03, moss, center=(0.03, -0.05)), shade(moss, 0.5), 0.008),
                ink(ellipse(0.095, 0.085, radial((-0.03, -0.27), 0.12, shade(colour, 1.2), colour), center=(-0.01, -0.3)),
                    ink_c, 0.016),
                line([(-0.07, -0.27), (-0.05, -0.32)], ink_c, 0.012), line([(-0.035, -0.255), (-0.02, -0.31)], ink_c, 0.012),
                line([(0.0, -0.25), (0.01, -0.3)], ink_c, 0.012)]

    rock = [(-0.2, 0.02), (-0.24, 0.2), (-0.18, 0.37), (-0.02, 0.45), (0.16, 0.42), (0.25, 0.28), (0.24, 0.08), (0.14, -0.02),
            (0.0, -0.04)]
    body = [
        ink(poly(rock, fill=linear((-0.1, 0.45), (0.1, -0.04), light, stone, dark), smooth=True), ink_c, 0.02),
        line([(-0.05, 0.3), (0.02, 0.22), (0.0, 0.12), (0.07, 0.05)], shade(stone, 0.55), 0.012),
        line([(0.14, 0.3), (0.18, 0.2)], shade(stone, 0.55), 0.012),
        ellipse(0.06, 0.03, "#ffffff38", center=(-0.1, 0.32), rotation=30),
        tuft(0.06, 0.36, 0.34, 0.09, 5, moss, shade(moss, 0.5)),
        poly([(0.2, 0.38), (0.25, 0.3), (0.26, 0.12), (0.21, 0.2)], fill=shade(moss, 0.8), smooth=True),
        circle(0.016, "#f5e27a", center=(0.0, 0.46)), circle(0.008, "#c0802a", center=(0.0, 0.46)),
        circle(0.014, "#ffffff", center=(0.12, 0.44)), circle(0.007, "#e0c040", center=(0.12, 0.44)),
        # A belt of twisted vine.
        ink(poly([(-0.2, 0.07), (0.2, 0.06), (0.18, 0.01), (-0.18, 0.0)], fill="#5a7a2a", smooth=True), "#2a3a10", 0.01),
    ]
    head = [
        ink(poly([(-0.12, 0.02), (-0.13, 0.12), (-0.06, 0.19), (0.06, 0.18), (0.11, 0.08), (0.08, -0.04), (-0.06, -0.05)],
                 fill=radial((-0.04, 0.1), 0.2, light, stone, dark), smooth=True), ink_c, 0.016),
        tuft(0.0, 0.15, 0.18, 0.06, 3, moss, shade(moss, 0.5)),
        circle(0.04, "#ffb02e50", center=(-0.075, 0.085)), circle(0.04, "#ffb02e50", center=(-0.005, 0.09)),
        circle(0.02, "#ffc84a", center=(-0.075, 0.085)), circle(0.017, "#ffc84a", center=(-0.005, 0.09)),
        circle(0.008, "#fff6d0", center=(-0.08, 0.09)), circle(0.007, "#fff6d0", center=(-0.01, 0.095)),
        # A heavy brow over the eyes.
        ink(poly([(-0.14, 0.11), (-0.04, 0.14), (0.04, 0.13), (0.03, 0.105), (-0.04, 0.115), (-0.13, 0.09)], fill=dark,
                 smooth=True), ink_c, 0.012),
        ink(poly([(-0.15, 0.0), (-0.05, -0.03), (0.05, -0.01), (0.07, -0.07), (-0.05, -0.09), (-0.15, -0.05)],
                 fill=shade(stone, 0.85), smooth=True), ink_c, 0.014),
        ink(poly([(-0.125, -0.015), (-0.115, 0.04), (-0.1, -0.02)], fill="#f3ead0"), "#6a6050", 0.008),
        ink(poly([(-0.035, -0.025), (-0.025, 0.03), (-0.012, -0.025)], fill="#f3ead0"), "#6a6050", 0.008),
    ]
    slots = body_slots(0.3, (arm(dark), arm(stone)), (leg(dark), leg(stone)), body, head)
    return bones, slots


# Horned beetle knight: a glossy shell, a great horn, insect legs and a bark shield ---------------------

def bark_shield(wear):
    """The shield picture, 0.6 tall from the bone upwards; `wear` 0..4 chips, cracks and breaks it."""
    bark, dark, rim = "#8a5a32", "#4e2f16", "#2e1a0a"
    top = [0.6, 0.6, 0.58, 0.48, 0.38][wear]
    outline = [(-0.085, 0.02), (-0.095, 0.3), (-0.08, top - 0.05), (0.0, top), (0.08, top - 0.05), (0.095, 0.3),
               (0.085, 0.02), (0.0, 0.0)]
    if wear >= 3:
        # The top has splintered away: a jagged edge instead of the rounded crown.
        outline = [(-0.085, 0.02), (-0.095, 0.3), (-0.09, top), (-0.05, top + 0.05), (-0.02, top - 0.01),
                   (0.02, top + 0.06), (0.05, top), (0.09, top + 0.03), (0.095, 0.3), (0.085, 0.02), (0.0, 0.0)]
    shapes = [ink(poly(outline, fill=linear((-0.09, 0), (0.09, 0), shade(bark, 1.25), bark, dark), smooth=wear < 3),
                  rim, 0.018)]
    for x in (-0.05, 0.0, 0.045):
        pts = [(x + 0.012 * math.sin(i * 1.7 + x * 40), 0.05 + i * (top - 0.12) / 5) for i in range(6)]
        shapes.append(line(pts, dark, 0.01))
    shapes.append(ink(ellipse(0.025, 0.035, shade(bark, 0.8), center=(0.02, 0.22)), dark, 0.01))
    shapes.append(circle(0.01, rim, center=(0.02, 0.22)))
    for y in (0.12, min(0.44, top - 0.1)):
        shapes.append(ink(rect(0.2, 0.035, "#c9a66b", center=(0, y), radius=0.012), "#6a4a20", 0.01))
    if wear < 3:
        shapes.append(tuft(0.0, top - 0.06, 0.14, 0.06, 3, "#6a9a3a", "#2a4a14"))
    cracks = [[(-0.06, 0.52), (-0.02, 0.45), (-0.04, 0.38), (0.01, 0.32)],
              [(0.07, 0.3), (0.03, 0.25), (0.05, 0.18)],
              [(-0.07, 0.25), (-0.03, 0.2), (-0.05, 0.14), (0.0, 0.08)],
              [(0.0, top - 0.02), (0.01, 0.2), (-0.01, 0.04)]]
    for c in cracks[:wear]:
        shapes.append(line([(x, min(y, top - 0.03)) for x, y in c], rim, 0.014))
    if wear >= 2:
        shapes.append(poly([(0.095, 0.36), (0.05, 0.33), (0.095, 0.27)], fill="#d9b07a"))
    return shapes


def beetle_knight(k, whole, worn):
    shell, ink_c = "#3f66b0", "#141f3a"
    dark, light, horn = shade(shell, 0.6), shade(shell, 1.55), "#e0a83a"
    limbs = "#2c3050"
    s = k["shield"]
    bones = [
        {"name": "root", "y": k["feet"], "scaleX": k["scale"], "scaleY": k["scale"]},
        {"name": "hip", "parent": "root", "x": 0.04, "y": 0.24},
        {"name": "legBack", "parent": "hip", "x": 0.05},
        {"name": "legFront", "parent": "hip", "x": -0.04},
        {"name": "torso", "parent": "hip", "y": 0.02, "rotation": 4},
        {"name": "head", "parent": "torso", "x": -0.1, "y": 0.31},
        {"name": "armBack", "parent": "torso", "x": 0.06, "y": 0.24},
        {"name": "armFront", "parent": "torso", "x": -0.07, "y": 0.22},
        # The shield stands where its collider is, on the root, so the picture and the hits agree.
        {"name": "shield", "parent": "root", "x": s["x"] / k["scale"], "y": s["y"] / k["scale"]},
    ]

    def leg(colour):
        return [line([(0, 0), (-0.05, -0.11), (0.01, -0.22)], ink_c, 0.05),
                line([(0, 0), (-0.05, -0.11), (0.01, -0.22)], colour, 0.032),
                ink(circle(0.022, shade(colour, 1.4), center=(-0.05, -0.11)), ink_c, 0.008),
                ink(poly([(0.02, -0.215), (-0.05, -0.215), (-0.085, -0.24), (0.03, -0.245)], fill=colour, smooth=True), ink_c,
                    0.01)]

    body = [
        # Wing cases over the back, split down the middle, with a glossy streak; a ribbed belly in front.
        ink(ellipse(0.16, 0.2, radial((-0.05, 0.25), 0.34, light, shell, dark), center=(0.02, 0.17), rotation=-8), ink_c, 0.016),
        line([(0.0, 0.36), (0.06, 0.2), (0.1, 0.0)], ink_c, 0.012),
        ellipse(0.025, 0.09, "#ffffff55", center=(-0.06, 0.22), rotation=-20),
        ink(ellipse(0.06, 0.14, "#c9b27a", center=(-0.1, 0.14), rotation=-6), "#6a5a30", 0.01),
        line([(-0.15, 0.18), (-0.05, 0.18)], "#8a7a4a", 0.008), line([(-0.155, 0.12), (-0.05, 0.12)], "#8a7a4a", 0.008),
        line([(-0.145, 0.06), (-0.06, 0.06)], "#8a7a4a", 0.008),
    ]
    head = [
        ink(pointed((-0.05, 0.08), (-0.13, 0.33), 0.05, linear((0, 0.1), (0, 0.33), shade(horn, 0.75), horn, shade(horn, 1.4)),
                    bend=-0.06), "#5a3a08", 0.014),
        ink(ellipse(0.1, 0.09, radial((-0.04, 0.1), 0.16, light, shell, dark), center=(-0.01, 0.05)), ink_c, 0.015),
        ink(pointed((0.03, 0.1), (0.12, 0.22), 0.012, limbs, bend=0.02), ink_c, 0.006),
    ] + eye((-0.055, 0.04), 0.036, "#7cf0d0", ink_c, lid=0.4) + eye((0.015, 0.045), 0.03, "#7cf0d0", ink_c, lid=-0.3) + [
        ink(pointed((-0.08, -0.02), (-0.14, -0.055), 0.018, horn, bend=-0.01), "#5a3a08", 0.008),
        ink(pointed((-0.04, -0.03), (-0.085, -0.075), 0.016, horn, bend=-0.01), "#5a3a08", 0.008),
    ]
    # The front arm reaches forward to the grip on the shield's back.
    front_arm = [line([(0, 0), (-0.14, -0.07), (-0.27, -0.11)], ink_c, 0.05),
                 line([(0, 0), (-0.14, -0.07), (-0.27, -0.11)], shade(limbs, 1.3), 0.032),
                 ink(circle(0.03, shade(limbs, 1.5), center=(-0.28, -0.11)), ink_c, 0.01)]
    back_arm = [line([(0, 0), (0.02, -0.12), (-0.02, -0.2)], ink_c, 0.045),
                line([(0, 0), (0.02, -0.12), (-0.02, -0.2)], limbs, 0.028)] + claw_hand((-0.02, -0.21), 0.024, limbs, ink_c, 2)
    atts = {whole: {"shapes": bark_shield(0)}}
    for i, name in enumerate(worn):
        atts[name] = {"shapes": bark_shield(i + 1)}
    slots = body_slots(0.22, (back_arm, front_arm), (leg(shade(limbs, 0.8)), leg(limbs)), body, head)
    slots.append({"name": SHIELD_SLOT, "bone": "shield", "attachment": whole, "attachments": atts})
    return bones, slots


BUILDERS = {"bogling": bogling, "imp": imp, "troll": troll, "beetle": beetle_knight}
