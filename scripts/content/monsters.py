"""Generates the ordinary monsters: skeletons (walk, attack, idle, death), templates, hit objects, records.

Run from anywhere: python3 scripts/content/monsters.py. Edit the KINDS table, not the JSON.
A figure faces left (the way it walks); its root stands on the lane's centre line and its feet 0.34
below it, so any figure size keeps its feet on the lane.
"""
import json
import os

from common import ROOT, write, glow, circle, poly, ellipse, rect, line
from projectiles import burst_skeleton

FEET = -0.34

# Each kind: look, proportions, timing, reach, and the catalogue record's numbers.
KINDS = [
    dict(name="Shambler", info="A slow, stubborn walker.", scale=1.0, width=0.26, skin="#93b07f", coat="#6d5039",
         trousers="#4b4d5e", eyes="#ffe45c", hair="#3b3a2e", attack=0.8, walk=1.3, hit=0.5,
         box=(0.32, 0.54), reach=0.45, hitAt=0.38, health=220, damage=20, delay=1.0, speed=0.22),
    dict(name="Sprinter", info="Lean and fast; hits lightly but often.", scale=0.95, width=0.2, skin="#a9bd88",
         coat="#5b3f7a", trousers="#2f2f3f", eyes="#ff6b5c", hair="#5b3f7a", hood=True, attack=0.6, walk=0.7,
         hit=0.5, lean=14, box=(0.28, 0.52), reach=0.42, hitAt=0.36, health=160, damage=15, delay=0.7, speed=0.42),
    dict(name="Brute", info="A hulking bruiser that flattens what it reaches.", scale=1.3, width=0.4,
         skin="#a08c6a", coat="#7a4a2a", trousers="#3d3228", eyes="#ff9a3c", hair="#2e241c", tusks=True,
         attack=1.1, walk=1.6, hit=0.55, box=(0.44, 0.56), reach=0.6, hitAt=0.5, health=900, damage=60,
         delay=1.6, speed=0.14),
    dict(name="Shieldbearer", info="Walks behind a plank door that soaks up shots.", scale=1.0, width=0.27,
         skin="#88a88f", coat="#3f5a6b", trousers="#40434f", eyes="#fff07a", hair="#5a5a5a", helmet=True,
         attack=0.8, walk=1.3, hit=0.5, box=(0.32, 0.54), reach=0.62, hitAt=0.55, health=240, damage=20,
         delay=1.0, speed=0.2, shield=dict(value=400, x=-0.46, size=(0.12, 0.56))),
]

WHOLE_SHIELD = "zombie_0014_Layer-5"
WORN = ["shieldWorn0", "shieldWorn1", "shieldWorn2", "shieldWorn3"]


def darker(hex_colour, f=0.75):
    v = [int(hex_colour[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{max(0, min(255, int(c * f))):02x}" for c in v)


def plank_door(k, cracks):
    """The shield picture: a plank door held edge-on in front of the body, losing pieces as it wears."""
    wood, dark = "#9a6a3a", "#5e3d1f"
    shapes = [rect(0.13, 0.6, wood, center=(0, 0.3), radius=0.02, stroke=dark, width=0.015)]
    for y in (0.12, 0.48):
        shapes.append(rect(0.15, 0.05, dark, center=(0, y), radius=0.01))
    shapes.append(circle(0.012, "#c9c9c9", center=(0.03, 0.12)))
    shapes.append(circle(0.012, "#c9c9c9", center=(0.03, 0.48)))
    for i in range(cracks):
        y = 0.56 - 0.13 * i
        shapes.append(line([(-0.06, y), (0.0, y - 0.06), (-0.02, y - 0.1), (0.05, y - 0.15)], "#2e1c0c", 0.012))
    if cracks >= 2:
        shapes.append(poly([(0.065, 0.6), (0.0, 0.52), (0.065, 0.47)], fill="#00000000", stroke=dark, width=0.01))
    if cracks >= 3:
        # The top splinters away.
        shapes[0] = rect(0.13, 0.46, wood, center=(0, 0.23), radius=0.02, stroke=dark, width=0.015)
        shapes.append(poly([(-0.065, 0.46), (-0.02, 0.53), (0.01, 0.47), (0.04, 0.55), (0.065, 0.46)], fill=wood))
    return shapes


def figure(k):
    w = k["width"]
    skin, coat, trousers, eyes = k["skin"], k["coat"], k["trousers"], k["eyes"]
    bones = [
        {"name": "root", "y": FEET, "scaleX": k["scale"], "scaleY": k["scale"]},
        {"name": "hip", "parent": "root", "x": 0.02, "y": 0.28},
        {"name": "legBack", "parent": "hip", "x": 0.045},
        {"name": "legFront", "parent": "hip", "x": -0.045},
        {"name": "torso", "parent": "hip", "y": 0.02, "rotation": k.get("lean", 4)},
        {"name": "head", "parent": "torso", "x": -0.02, "y": 0.32},
        {"name": "armBack", "parent": "torso", "x": w * 0.25, "y": 0.27},
        {"name": "armFront", "parent": "torso", "x": -w * 0.3, "y": 0.26},
    ]

    def leg(colour):
        return [rect(0.085, 0.25, colour, center=(0, -0.13), radius=0.03),
                ellipse(0.07, 0.035, "#2b2320", center=(-0.03, -0.27))]

    def arm(colour, hand):
        return [poly([(0.03, 0.03), (-0.2, -0.02), (-0.21, -0.075), (0.02, -0.045)], fill=colour),
                circle(0.045, hand, center=(-0.235, -0.05)),
                line([(-0.26, -0.03), (-0.29, -0.02)], darker(hand, 0.6), 0.015)]

    body = [rect(w, 0.34, coat, center=(0, 0.15), radius=0.06),
            poly([(-w / 2, 0.0), (-w / 2 + 0.05, -0.05), (-w / 2 + 0.1, 0.0), (w / 2 - 0.08, -0.04), (w / 2, 0.0)],
                 fill=darker(coat, 0.8)),
            line([(-w * 0.1, 0.3), (-w * 0.15, 0.05)], darker(coat, 0.6), 0.012),
            circle(0.014, "#d9c9a0", center=(-w * 0.22, 0.22)), circle(0.014, "#d9c9a0", center=(-w * 0.22, 0.12))]
    head = [ellipse(0.13, 0.14, skin, center=(-0.02, 0.1)),
            ellipse(0.05, 0.03, darker(skin, 0.85), center=(0.04, 0.04)),
            glow(0.05, eyes + "cc", core=eyes, center=(-0.085, 0.13)),
            circle(0.022, eyes, center=(-0.085, 0.13)), circle(0.016, eyes, center=(-0.025, 0.14)),
            line([(-0.12, 0.03), (-0.07, 0.045), (-0.03, 0.03)], "#3a2a2a", 0.014)]
    if k.get("hood"):
        head.insert(0, poly([(0.12, 0.02), (0.1, 0.24), (-0.02, 0.28), (-0.15, 0.2), (-0.11, 0.22), (0.02, 0.2),
                             (0.06, 0.05)], fill=k["coat"], smooth=True))
    elif k.get("helmet"):
        head.append(poly([(-0.15, 0.14), (-0.12, 0.24), (-0.02, 0.28), (0.1, 0.23), (0.13, 0.13)], fill="#7f868f",
                         smooth=True))
        head.append(rect(0.3, 0.025, "#5f666f", center=(-0.01, 0.135), radius=0.01))
    else:
        head.append(poly([(-0.1, 0.2), (-0.04, 0.26), (0.02, 0.22), (0.07, 0.25), (0.11, 0.18)], fill=k["hair"]))
    if k.get("tusks"):
        head.append(poly([(-0.12, 0.03), (-0.135, 0.09), (-0.1, 0.04)], fill="#f2ead0"))
        head.append(poly([(-0.06, 0.03), (-0.07, 0.09), (-0.04, 0.04)], fill="#f2ead0"))

    slots = [
        # A soft shadow grounds the figure on the lane.
        {"name": "shadow", "bone": "root", "attachment": "shadow", "attachments": {"shadow": {"shapes": [
            ellipse(0.2 + w * 0.4, 0.05, "#00000050", center=(0.02, -0.01)),
            ellipse(0.12 + w * 0.3, 0.03, "#00000040", center=(0.02, -0.01))]}}},
        {"name": "armBack", "bone": "armBack", "attachment": "arm", "attachments": {"arm": {"shapes": arm(darker(coat), darker(skin))}}},
        {"name": "legBack", "bone": "legBack", "attachment": "leg", "attachments": {"leg": {"shapes": leg(darker(trousers))}}},
        {"name": "body", "bone": "torso", "attachment": "body", "attachments": {"body": {"shapes": body}}},
        {"name": "legFront", "bone": "legFront", "attachment": "leg", "attachments": {"leg": {"shapes": leg(trousers)}}},
        {"name": "head", "bone": "head", "attachment": "head", "attachments": {"head": {"shapes": head}}},
        {"name": "armFront", "bone": "armFront", "attachment": "arm", "attachments": {"arm": {"shapes": arm(coat, skin)}}},
    ]
    if "shield" in k:
        s = k["shield"]
        bones.append({"name": "shield", "parent": "root", "x": s["x"] / k["scale"], "y": 0.02})
        atts = {WHOLE_SHIELD: {"shapes": plank_door(k, 0)}}
        for i, n in enumerate(WORN):
            atts[n] = {"shapes": plank_door(k, i + 1)}
        slots.append({"name": "shield", "bone": "shield", "attachment": WHOLE_SHIELD, "attachments": atts})
    return bones, slots


def animations(k, slot_names):
    walk, attack = k["walk"], k["attack"]
    h = walk / 2
    ease = "easeInOut"

    def rot(*keys):
        return [{"time": round(t, 3), "value": v, "curve": ease} for t, v in keys]

    def move(*keys):
        return [{"time": round(t, 3), "x": x, "y": y, "curve": ease} for t, x, y in keys]

    a = {}
    a["walk"] = {"duration": walk, "bones": {
        "legFront": {"rotate": rot((0, 20), (h, -20), (walk, 20))},
        "legBack": {"rotate": rot((0, -20), (h, 20), (walk, -20))},
        "hip": {"translate": move((0, 0, 0), (h / 2, 0, 0.02), (h, 0, 0), (h * 1.5, 0, 0.02), (walk, 0, 0))},
        "armFront": {"rotate": rot((0, -8), (h, 10), (walk, -8))},
        "armBack": {"rotate": rot((0, 10), (h, -8), (walk, 10))},
        "head": {"rotate": rot((0, 4), (h, -4), (walk, 4))},
        "torso": {"rotate": rot((0, 2), (h, -2), (walk, 2))}}}
    if "shield" in k:
        a["walk"]["bones"]["shield"] = {"translate": move((0, 0, 0), (h / 2, 0, 0.015), (h, 0, 0), (h * 1.5, 0, 0.015),
                                                         (walk, 0, 0))}
    a["idle"] = {"duration": 1.0, "bones": {
        "torso": {"scale": [{"time": 0, "x": 1, "y": 1, "curve": ease}, {"time": 0.5, "x": 1, "y": 1.03, "curve": ease},
                            {"time": 1.0, "x": 1, "y": 1}]},
        "head": {"rotate": rot((0, 0), (0.5, 5), (1.0, 0))},
        "armFront": {"rotate": rot((0, 0), (0.5, 6), (1.0, 0))},
        "armBack": {"rotate": rot((0, 0), (0.5, -4), (1.0, 0))}}}
    strike = attack * k["hit"]
    a["attack"] = {"duration": attack, "bones": {
        "torso": {"rotate": rot((0, 0), (strike * 0.7, -10), (strike, 18), (attack, 0))},
        "armFront": {"rotate": rot((0, 0), (strike * 0.75, -75), (strike, 30), (attack, 0))},
        "armBack": {"rotate": rot((0, 0), (strike * 0.85, -60), (strike * 1.1, 25), (attack, 0))},
        "head": {"rotate": rot((0, 0), (strike * 0.7, -8), (strike, 10), (attack, 0))},
        "legFront": {"rotate": rot((0, 0), (strike, 10), (attack, 0))}}}
    fall, death = 0.6, 1.5
    a["death"] = {"duration": death, "bones": {
        "hip": {"rotate": [{"time": 0, "value": 0, "curve": "easeIn"}, {"time": fall, "value": -82}],
                "translate": [{"time": 0, "x": 0, "y": 0, "curve": "easeIn"}, {"time": fall, "x": 0.14, "y": -0.12}]},
        "head": {"rotate": rot((0, 0), (fall, 25), (death, 30))},
        "armFront": {"rotate": rot((0, 0), (fall * 0.8, -40), (fall, 20))},
        "armBack": {"rotate": rot((0, 0), (fall * 0.8, -30), (fall, 10))},
        "legFront": {"rotate": rot((0, 0), (fall, -25))}},
        "slots": {n: {"color": [{"time": 0, "color": "#ffffff"}, {"time": 1.0, "color": "#ffffff"},
                                {"time": death, "color": "#ffffff00"}]} for n in slot_names}}
    if "shield" in k:
        a["death"]["bones"]["shield"] = {"rotate": [{"time": 0, "value": 0, "curve": "easeIn"},
                                                    {"time": fall, "value": 80}],
                                         "translate": [{"time": 0, "x": 0, "y": 0, "curve": "easeIn"},
                                                       {"time": fall, "x": -0.1, "y": -0.2}]}
    return a


def skeleton(k):
    bones, slots = figure(k)
    s = k["scale"]
    return {"bones": bones, "slots": slots, "animations": animations(k, [x["name"] for x in slots]),
            "bounds": [-0.65 * s, FEET - 0.05, 0.4 * s, FEET + 0.95 * s]}


def hit_template(k):
    name = k["name"] + "Hit"
    write(f"skeletons/fx/{name}.json", burst_skeleton("#ff5a4a", 0.16 * k["scale"], 0.2, core="#ffe0d0"))
    write(f"Prefabs/Monsters/{name}.json", {
        "name": name, "layer": "Effect",
        "components": [{"component": "MonterAttack", "type": "Single", "time": 0.2},
                       {"type": "BoxCollider2D", "size": [0.3, 0.3]}],
        "children": [{"name": "Burst", "components": [
            {"type": "MeshRenderer", "sortingOrder": 60},
            {"type": "SkeletonAnimation", "skeleton": f"skeletons/fx/{name}", "animation": "burst", "loop": False}]}]})


def monster_template(k):
    name = k["name"]
    root = {
        "name": name, "layer": "Zombies", "tag": "Zombies",
        "components": [
            {"type": "MonterBase", "anim": "", "RayStart": "RayStart", "RayEnd": "RayEnd", "HitPostion": "HitPostion",
             "animState": ["idle", "attack", "walk", "death"], "HitPrefab": f"Prefabs/Monsters/{name}Hit",
             "hitTimePecent": k["hit"]},
            {"type": "Movement", "velocity": [-1, 0], "style": "Enemy"},
            {"type": "MonterHealth"},
            {"type": "BaseOder"},
            {"type": "BoxCollider2D", "size": list(k["box"]), "offset": [0, 0.02]},
            {"type": "MeshRenderer"},
            {"type": "SkeletonAnimation", "skeleton": f"skeletons/monsters/{name}", "animation": "idle"}],
        "children": [
            {"name": "RayStart", "position": [-0.05, 0]},
            {"name": "RayEnd", "position": [-k["reach"], 0]},
            {"name": "HitPostion", "position": [-k["hitAt"], 0]}]}
    if "shield" in k:
        s = k["shield"]
        # Two levels below the root, like every monster part, so projectiles aim at the root's height.
        root["children"].append({"name": "Parts", "children": [{
            "name": "Shield", "layer": "Zombies", "tag": "Zombies", "position": [s["x"], 0.02],
            "components": [
                {"type": "Seld", "seldSlot": "shield", "seldCraftAttackment": WORN, "skeletonAnimation": "",
                 "maxValue": s["value"], "value": s["value"]},
                {"type": "BaseOder", "setOder": False},
                {"type": "BoxCollider2D", "size": list(s["size"])}]}]})
    write(f"Prefabs/Monsters/{name}.json", root)


def records():
    return {"monters": [
        {"name": k["name"], "id": i, "type": "Monter", "info": k["info"], "healthBasic": k["health"],
         "damageBasic": k["damage"], "delayAttack": k["delay"], "speedBasic": k["speed"],
         "prefab": f"Prefabs/Monsters/{k['name']}"} for i, k in enumerate(KINDS)]}


def keep_other_records(generated):
    """Records after the ordinary kinds (bosses, added by hand) stay as they are."""
    path = os.path.join(ROOT, "data", "monsters.json")
    try:
        with open(path, encoding="utf-8") as f:
            existing = json.load(f).get("monters", [])
    except (OSError, ValueError):
        existing = []
    generated["monters"] += [m for m in existing[len(KINDS):] if m.get("type") == "Boss"]
    return generated


def main():
    for k in KINDS:
        write(f"skeletons/monsters/{k['name']}.json", skeleton(k))
        hit_template(k)
        monster_template(k)
    write("data/monsters.json", keep_other_records(records()))


if __name__ == "__main__":
    main()
