"""Helpers shared by the content generators: writing JSON files under content/ and small shape builders."""
import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "content"))


def write(path, data):
    """Writes content/<path> as JSON (stable key order as given). Skeletons are generated figures of
    thousands of numbers that every run reads: they are written without indentation, which halves
    their size and the time spent parsing them. Everything else stays indented for reading."""
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        if path.startswith("skeletons/"):
            json.dump(data, f, separators=(",", ":"), ensure_ascii=False)
        else:
            json.dump(data, f, indent=2, ensure_ascii=False)
        f.write("\n")


def hit_object(name, skeleton, life, collider, kind="Single"):
    """The template of a monster's or boss's hit object: a MonterAttack carrier on "Effect" that lives
    `life` seconds, with a burst skeleton drawn in front of the lanes."""
    return {
        "name": name, "layer": "Effect",
        "components": [{"component": "MonterAttack", "type": kind, "time": life}, collider],
        "children": [{"name": "Burst", "components": [
            {"type": "MeshRenderer", "sortingOrder": 60},
            {"type": "SkeletonAnimation", "skeleton": skeleton, "animation": "burst", "loop": False}]}]}


def text_key(kind, name):
    """The language table's key prefix of a catalogue record: "plant.sunbloom" for the plant Sunbloom."""
    return kind + "." + "".join(c for c in name.lower() if c.isalnum())


def r(v):
    return round(v, 4)


def glow(radius, colour, core="#ffffff", center=(0, 0)):
    """A soft glowing disc: white-hot core fading through `colour` to transparent."""
    return {"type": "circle", "center": list(center), "radius": r(radius),
            "fill": {"radial": [list(center), r(radius)],
                     "stops": [[0, core], [0.3, colour], [1, colour[:7] + "00"]]}}


def circle(radius, fill, center=(0, 0), **kw):
    s = {"type": "circle", "center": [r(center[0]), r(center[1])], "radius": r(radius), "fill": fill}
    s.update(kw)
    return s


def ring(radius, stroke, width, center=(0, 0), alpha=1.0):
    return {"type": "circle", "center": list(center), "radius": r(radius), "stroke": stroke, "width": r(width),
            "alpha": alpha}


def poly(points, fill=None, stroke=None, width=None, smooth=False):
    s = {"type": "polygon", "points": [[r(x), r(y)] for x, y in points]}
    if fill:
        s["fill"] = fill
    if stroke:
        s["stroke"] = stroke
        s["width"] = width
    if smooth:
        s["smooth"] = True
    return s


def ellipse(rx, ry, fill, center=(0, 0), rotation=0, **kw):
    s = {"type": "ellipse", "center": [r(center[0]), r(center[1])], "radius": [r(rx), r(ry)], "fill": fill}
    if rotation:
        s["rotation"] = rotation
    s.update(kw)
    return s


def rect(w, h, fill, center=(0, 0), radius=0, rotation=0, **kw):
    s = {"type": "rect", "center": [r(center[0]), r(center[1])], "size": [r(w), r(h)], "fill": fill}
    if radius:
        s["radius"] = r(radius)
    if rotation:
        s["rotation"] = rotation
    s.update(kw)
    return s


def line(points, stroke, width):
    return {"type": "line", "points": [[r(x), r(y)] for x, y in points], "stroke": stroke, "width": r(width)}


def star(n, outer, inner, fill, rotation=0.0):
    pts = []
    for i in range(2 * n):
        a = math.radians(rotation) + math.pi * i / n
        rad = outer if i % 2 == 0 else inner
        pts.append((rad * math.cos(a), rad * math.sin(a)))
    return poly(pts, fill=fill)
