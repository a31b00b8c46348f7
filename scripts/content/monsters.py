"""Generates the ordinary monsters: skeletons (walk, attack, idle, death), templates, hit objects, records.

Run from anywhere: python3 scripts/content/monsters.py. Edit the KINDS table, not the JSON.
A figure faces left (the way it walks); its root stands on the lane's centre line and its feet 0.26
below it, so any figure size keeps its feet on the lane.
"""
import json
import os

from common import ROOT, hit_object, text_key, write
from projectiles import burst_skeleton
import creatures

FEET = -0.26

# Each kind: figure, proportions, timing, reach, and the catalogue record's numbers.
KINDS = [
    dict(name="Shambler", figure="bogling", scale=1.0, attack=0.8,
         walk=1.3, hit=0.5, box=(0.32, 0.54), reach=0.45, hitAt=0.38, health=220, damage=20, delay=1.0, speed=0.22),
    dict(name="Sprinter", figure="imp", scale=0.95,
         attack=0.6, walk=0.7, hit=0.5, box=(0.28, 0.52), reach=0.42, hitAt=0.36, health=160, damage=15, delay=0.7,
         speed=0.42, stride=28, thickness=0.1),
    dict(name="Brute", figure="troll", scale=1.3,
         attack=1.1, walk=1.6, hit=0.55, box=(0.44, 0.56), reach=0.6, hitAt=0.5, health=900, damage=60,
         delay=1.6, speed=0.14, stride=14, bothArms=True, thickness=0.2),
    dict(name="Shieldbearer", figure="beetle",
         scale=1.0, attack=0.8, walk=1.3, hit=0.5, box=(0.32, 0.54), reach=0.62, hitAt=0.55, health=240, damage=20,
         delay=1.0, speed=0.2, shield=dict(value=400, x=-0.46, y=0.02, size=(0.12, 0.56))),
]

WHOLE_SHIELD = "zombie_0014_Layer-5"
WORN = ["shieldWorn0", "shieldWorn1", "shieldWorn2", "shieldWorn3"]


def figure(k):
    k = dict(k, feet=FEET)
    if k["figure"] == "beetle":
        return creatures.beetle_knight(k, WHOLE_SHIELD, WORN)
    return creatures.BUILDERS[k["figure"]](k)


def animations(k, bones, slot_names):
    walk, attack = k["walk"], k["attack"]
    h = walk / 2
    ease = "easeInOut"
    has = {b["name"] for b in bones}
    hip_y = next(b["y"] for b in bones if b["name"] == "hip")
    stride = k.get("stride", 22)

    def rot(*keys):
        return [{"time": round(t, 3), "value": round(v, 3), "curve": ease} for t, v in keys]

    def move(*keys):
        return [{"time": round(t, 3), "x": round(x, 3), "y": round(y, 3), "curve": ease} for t, x, y in keys]

    def bob(lift):
        return move((0, 0, 0), (h / 2, 0, lift), (h, 0, 0), (h * 1.5, 0, lift), (walk, 0, 0))

    a = {}
    a["walk"] = {"duration": walk, "bones": {
        "legFront": {"rotate": rot((0, stride), (h, -stride), (walk, stride))},
        "legBack": {"rotate": rot((0, -stride), (h, stride), (walk, -stride))},
        "hip": {"translate": bob(0.025)},
        "armFront": {"rotate": rot((0, -stride * 0.8), (h, stride * 0.8), (walk, -stride * 0.8))},
        "armBack": {"rotate": rot((0, stride * 0.8), (h, -stride * 0.8), (walk, stride * 0.8))},
        "head": {"rotate": rot((0, 4), (h / 2, -3), (h, 4), (h * 1.5, -3), (walk, 4))},
        "torso": {"rotate": rot((0, 3), (h, -3), (walk, 3))}}}
    if "shield" in k:
        # The arm holds the shield still: it bobs with the steps instead of swinging.
        a["walk"]["bones"]["shield"] = {"translate": bob(0.02)}
        a["walk"]["bones"]["armFront"] = {"rotate": rot((0, -2), (h, 2), (walk, -2))}
    if "tail" in has:
        a["walk"]["bones"]["tail"] = {"rotate": rot((0, 12), (h, -12), (walk, 12))}
    a["idle"] = {"duration": 1.0, "bones": {
        "torso": {"scale": [{"time": 0, "x": 1, "y": 1, "curve": ease}, {"time": 0.5, "x": 1.02, "y": 1.04, "curve": ease},
                            {"time": 1.0, "x": 1, "y": 1}]},
        "head": {"rotate": rot((0, 0), (0.5, 6), (1.0, 0))},
        "armFront": {"rotate": rot((0, 0), (0.5, -8), (1.0, 0))},
        "armBack": {"rotate": rot((0, 0), (0.5, 6), (1.0, 0))}}}
    if "tail" in has:
        a["idle"]["bones"]["tail"] = {"rotate": rot((0, -6), (0.5, 14), (1.0, -6))}
    strike = attack * k["hit"]
    # A clawing swipe: the arm rises in front (negative turns swing a hanging arm forward) and chops down at the strike.
    swipe = rot((0, 0), (strike * 0.75, -150), (strike, -35), (attack, 0))
    a["attack"] = {"duration": attack, "bones": {
        "torso": {"rotate": rot((0, 0), (strike * 0.75, -8), (strike, 14), (attack, 0))},
        "armFront": {"rotate": swipe},
        "armBack": {"rotate": swipe if k.get("bothArms") else rot((0, 0), (strike * 0.85, -50), (strike * 1.1, 20), (attack, 0))},
        "head": {"rotate": rot((0, 0), (strike * 0.75, -8), (strike, 10), (attack, 0))},
        "legFront": {"rotate": rot((0, 0), (strike, -12), (attack, 0))}}}
    if "shield" in k:
        # A shield bash and a jab of the horn instead of a swipe.
        a["attack"]["bones"]["armFront"] = {"rotate": rot((0, 0), (strike * 0.75, 10), (strike, -6), (attack, 0))}
        a["attack"]["bones"]["shield"] = {"translate": move((0, 0, 0), (strike * 0.75, 0.05, 0.01), (strike, -0.07, 0),
                                                            (attack, 0, 0))}
        a["attack"]["bones"]["head"] = {"rotate": rot((0, 0), (strike * 0.75, -12), (strike, 22), (attack, 0))}
    if "tail" in has:
        a["attack"]["bones"]["tail"] = {"rotate": rot((0, 0), (strike, 30), (attack, 0))}
    fall, death = 0.6, 1.5
    # Lying down, the body rests on its side: the hip sinks to about the body's half thickness.
    sink = round(k.get("thickness", 0.15) - hip_y, 3)
    a["death"] = {"duration": death, "bones": {
        "hip": {"rotate": [{"time": 0, "value": 0, "curve": "easeIn"}, {"time": fall * 0.3, "value": 8, "curve": "easeIn"},
                           {"time": fall, "value": -84}, {"time": fall + 0.1, "value": -78}, {"time": fall + 0.2, "value": -82}],
                "translate": [{"time": 0, "x": 0, "y": 0, "curve": "easeIn"}, {"time": fall, "x": 0.14, "y": sink}]},
        "head": {"rotate": rot((0, 0), (fall, 25), (death, 30))},
        "armFront": {"rotate": rot((0, 0), (fall * 0.8, -60), (fall, -20))},
        "armBack": {"rotate": rot((0, 0), (fall * 0.8, -40), (fall, -10))},
        "legFront": {"rotate": rot((0, 0), (fall, -25))}},
        "slots": {n: {"color": [{"time": 0, "color": "#ffffff"}, {"time": 1.0, "color": "#ffffff"},
                                {"time": death, "color": "#ffffff00"}]} for n in slot_names}}
    if "shield" in k:
        a["death"]["bones"]["shield"] = {"rotate": [{"time": 0, "value": 0, "curve": "easeIn"},
                                                    {"time": fall, "value": 80}],
                                         "translate": [{"time": 0, "x": 0, "y": 0, "curve": "easeIn"},
                                                       {"time": fall, "x": -0.1, "y": -0.02}]}
    return a


def skeleton(k):
    bones, slots = figure(k)
    s = k["scale"]
    return {"bones": bones, "slots": slots, "animations": animations(k, bones, [x["name"] for x in slots]),
            "bounds": [round(v, 4) for v in (-0.6 * s, FEET - 0.06, 0.45 * s, FEET + 0.95 * s)]}


def hit_template(k):
    name = k["name"] + "Hit"
    write(f"skeletons/fx/{name}.json", burst_skeleton("#ff5a4a", 0.16 * k["scale"], 0.2, core="#ffe0d0"))
    write(f"Prefabs/Monsters/{name}.json",
          hit_object(name, f"skeletons/fx/{name}", 0.2, {"type": "BoxCollider2D", "size": [0.3, 0.3]}))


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
    """The catalogue records; names and infos are keys of the language table (data/language.json)."""
    return {"monters": [
        {"name": text_key("monster", k["name"]) + ".name", "id": i, "type": "Monter",
         "info": text_key("monster", k["name"]) + ".info", "healthBasic": k["health"],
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
