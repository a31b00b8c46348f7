"""Helpers for writing lanehold vector sprites and skeletons (formats in docs/art.md).

Figures are authored in world units at the battle's zoom (about 141 pixels per unit; a lawn cell
is 0.8 x 0.65). Shapes are plain dicts; a Skeleton collects bones, slots and animations and writes
the JSON that the engine reads.
"""
import json
import math
import os
import random

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


def _r(v):
    if isinstance(v, float):
        v = round(v, 4)
        return int(v) if v == int(v) and abs(v) < 1e9 else v
    if isinstance(v, (list, tuple)):
        return [_r(x) for x in v]
    if isinstance(v, dict):
        return {k: _r(x) for k, x in v.items()}
    return v


def write(rel_path, data):
    path = os.path.join(ROOT, "content", rel_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(_r(data), f, separators=(",", ":"), ensure_ascii=False)
        f.write("\n")


# Paints -----------------------------------------------------------------------------------------

def lin(p0, p1, *stops):
    """Linear gradient; stops are colours spread evenly or (offset, colour) pairs."""
    return {"linear": [list(p0), list(p1)], "stops": _stops(stops)}


def rad(centre, radius, *stops):
    return {"radial": [list(centre), radius], "stops": _stops(stops)}


def _stops(stops):
    if all(isinstance(s, str) for s in stops):
        n = len(stops) - 1
        return [[i / n, c] for i, c in enumerate(stops)]
    return [list(s) for s in stops]


def _paint(d, fill, stroke, width, alpha):
    if fill is not None:
        d["fill"] = fill
    if stroke is not None:
        d["stroke"] = stroke
        d["width"] = width
    if alpha != 1:
        d["alpha"] = alpha
    return d


# Shapes -----------------------------------------------------------------------------------------

def circle(c, r, fill=None, stroke=None, width=0.02, alpha=1):
    return _paint({"type": "circle", "center": list(c), "radius": r}, fill, stroke, width, alpha)


def ellipse(c, rx, ry, fill=None, stroke=None, width=0.02, rot=0, alpha=1):
    d = {"type": "ellipse", "center": list(c), "radius": [rx, ry]}
    if rot:
        d["rotation"] = rot
    return _paint(d, fill, stroke, width, alpha)


def rect(c, w, h, fill=None, stroke=None, width=0.02, radius=0, rot=0, alpha=1):
    d = {"type": "rect", "center": list(c), "size": [w, h]}
    if radius:
        d["radius"] = radius
    if rot:
        d["rotation"] = rot
    return _paint(d, fill, stroke, width, alpha)


def poly(points, fill=None, stroke=None, width=0.02, smooth=False, alpha=1):
    d = {"type": "polygon", "points": [list(p) for p in points]}
    if smooth:
        d["smooth"] = True
    return _paint(d, fill, stroke, width, alpha)


def line(points, stroke, width, smooth=False, closed=False, alpha=1):
    d = {"type": "line", "points": [list(p) for p in points]}
    if smooth:
        d["smooth"] = True
    if closed:
        d["closed"] = True
    return _paint(d, None, stroke, width, alpha)


# Geometry helpers -------------------------------------------------------------------------------

def leaf(base, tip, width, bend=0.0):
    """A pointed leaf from base to tip: a smooth polygon, bulging `width` to each side."""
    bx, by = base
    tx, ty = tip
    dx, dy = tx - bx, ty - by
    length = math.hypot(dx, dy)
    nx, ny = -dy / length, dx / length
    pts = []
    for t, w in ((0.0, 0.0), (0.25, 0.8), (0.55, 1.0), (0.85, 0.55)):
        cx, cy = bx + dx * t + nx * bend * math.sin(t * math.pi), by + dy * t + ny * bend * math.sin(t * math.pi)
        pts.append((cx + nx * width * w, cy + ny * width * w))
    pts.append((tx, ty))
    for t, w in ((0.85, 0.55), (0.55, 1.0), (0.25, 0.8)):
        cx, cy = bx + dx * t + nx * bend * math.sin(t * math.pi), by + dy * t + ny * bend * math.sin(t * math.pi)
        pts.append((cx - nx * width * w, cy - ny * width * w))
    return pts


def rotate(points, degrees, about=(0, 0)):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    ox, oy = about
    return [(ox + (x - ox) * c - (y - oy) * s, oy + (x - ox) * s + (y - oy) * c) for x, y in points]


def shift(points, dx, dy):
    return [(x + dx, y + dy) for x, y in points]


def star(c, outer, inner, n, rot=90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = outer if i % 2 == 0 else inner
        pts.append((c[0] + math.cos(a) * r, c[1] + math.sin(a) * r))
    return pts


# Skeletons --------------------------------------------------------------------------------------

class Skeleton:
    def __init__(self, bounds):
        self.data = {"bounds": list(bounds), "bones": [], "slots": [], "animations": {}}

    def bone(self, name, parent=None, x=0, y=0, rotation=0, scale=None):
        b = {"name": name}
        if parent:
            b["parent"] = parent
        if x:
            b["x"] = x
        if y:
            b["y"] = y
        if rotation:
            b["rotation"] = rotation
        if scale:
            b["scaleX"], b["scaleY"] = scale
        self.data["bones"].append(b)
        return self

    def slot(self, name, bone, attachments, default=None, color=None):
        """attachments: {name: [shapes]} or {name: {"sprite": path, ...}}; default: the first one."""
        atts = {}
        for k, v in attachments.items():
            atts[k] = {"shapes": v} if isinstance(v, list) else v
        s = {"name": name, "bone": bone, "attachments": atts}
        if default is None and atts:
            default = next(iter(atts))
        if default:
            s["attachment"] = default
        if color:
            s["color"] = color
        self.data["slots"].append(s)
        return self

    def anim(self, name, duration, bones=None, slots=None):
        a = {"duration": duration}
        if bones:
            a["bones"] = bones
        if slots:
            a["slots"] = slots
        self.data["animations"][name] = a
        return self

    def write(self, name):
        write("skeletons/%s.json" % name, self.data)


def rot_keys(*pairs, curve="easeInOut"):
    """(time, degrees) pairs -> rotate keys."""
    return [dict({"time": t, "value": v}, **({"curve": curve} if curve != "linear" else {})) for t, v in pairs]


def xy_keys(*triples, curve="easeInOut"):
    """(time, x, y) triples -> translate or scale keys."""
    return [dict({"time": t, "x": x, "y": y}, **({"curve": curve} if curve != "linear" else {})) for t, x, y in triples]


def color_keys(*pairs, curve="linear"):
    return [dict({"time": t, "color": c}, **({"curve": curve} if curve != "linear" else {})) for t, c in pairs]


def attachment_keys(*pairs):
    return [{"time": t, "name": n} for t, n in pairs]


def seeded(seed):
    return random.Random(seed)
