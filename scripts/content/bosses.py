"""Generates the bosses: skeletons, templates, weapons, fire ball, fire magic, the gate and their records.

Run from anywhere after monsters.py: python3 scripts/content/bosses.py. Edit the KINDS table, not the JSON.
A boss is an ordinary figure of creatures.py grown large (under two lanes tall, so that it does not hide
the lanes above it), recoloured, with a weapon in its hand and a headpiece; the shared motions of monsters.py drive it, and each kind adds its second animation ("skill").
Its weapon part follows the hand's "weapon" bone (BoneFollower), so the collider swings with the blow:
the reach is worked out from the pose at the moment of the blow, so that the weapon lands inside the
plant the boss stops at and is clear of it at rest.
"""
import json
import math
import os

from common import ROOT, hit_object, text_key, circle, ellipse, glow, line, poly, rect, ring, star, write
import creatures
import monsters
from projectiles import burst_skeleton

FEET = monsters.FEET
# A plant's box (its half width, and its extent above and below the lane's centre line).
PLANT_HALF = 0.28
PLANT_TOP, PLANT_BOTTOM = 0.30, -0.26

KINDS = [
    dict(name="Warlord", component="BossMotMat", figure="troll", scale=1.45, tint=None, weapon="club", hat="crown",
         attack=1.3, walk=1.9, hit=0.55, stride=12, bothArms=True, thickness=0.3, health=3200, damage=0,
         weaponDamage=160, delay=2.0, speed=0.12,
         info="A stone troll king with a boulder club: slow, and each blow flattens a plant.",
         zh=("石魔王", "手持巨石棒的石头巨魔之王:步子慢,每一击都能砸扁植物。")),
    dict(name="Chieftain", component="BossBoCap", bossID=1, figure="bogling", scale=1.4,
         tint={"#7fb04a": "#b0703a", "#4e7d2e": "#7a3a1c", "#2f4a1c": "#3a1a0a"}, weapon="axe", hat="feathers",
         attack=1.0, walk=1.4, hit=0.5, stride=20, health=2600, damage=0, weaponDamage=90, delay=1.6, speed=0.16,
         info="A goblin chieftain whose third swing arms a whirling double chop.",
         zh=("地精酋长", "地精酋长:砍过三下之后,换成旋风般的双重劈砍。")),
    dict(name="Knight", component="BossGiao", bossID=1, figure="beetle", scale=1.25, tint=None, weapon="mace",
         hat="plume", attack=1.1, walk=1.5, hit=0.5, stride=18, bothArms=True, health=2200, damage=0,
         weaponDamage=80, delay=1.6, speed=0.15, shield=dict(value=900, x=-0.333, y=0.02, size=(0.14, 0.56)),
         info="A beetle lord behind a great bark shield, swinging a spiked mace.",
         zh=("甲虫领主", "躲在巨大树皮盾后的甲虫领主,挥舞着狼牙锤。")),
    dict(name="Wizard", component="BossPhapSu", figure="imp", scale=1.25,
         tint={"#9457c4": "#3f7fd0", "#2e1745": "#10233f", "#e8a43a": "#e8d44a"}, weapon="staff", hat="wizard",
         attack=1.2, walk=1.3, hit=0.6, stride=22, health=2000, damage=45, delay=2.2, speed=0.14, reach=1.6,
         info="A sky-blue imp sorcerer: fire balls down its lane, and a rain of fire over the whole lawn.",
         zh=("蓝焰术士", "天蓝色的小鬼术士:沿本路投掷火球,还会让火雨落满整片草坪。")),
    dict(name="Gatekeeper", component="BossLuoiHai", figure="bogling", scale=1.4,
         tint={"#7fb04a": "#7a6ab8", "#4e7d2e": "#3a2a6a", "#2f4a1c": "#1a1030", "#f0c42c": "#7cf0ff"},
         weapon="key", hat="circlet", attack=1.0, walk=1.4, hit=0.5, stride=20, health=2400, damage=0,
         weaponDamage=70, delay=1.6, speed=0.2,
         info="A warden of the mists who opens a gate that carries monsters past the plants.",
         zh=("迷雾守门人", "迷雾中的守门人,打开传送门把怪物送过植物防线。")),
]


def tinted(obj, mapping):
    """The figure with every colour of `mapping` replaced, keeping any alpha suffix."""
    if not mapping:
        return obj
    text = json.dumps(obj)
    for old, new in mapping.items():
        text = text.replace(old, new)
    return json.loads(text)


# Weapons and headpieces, in their bone's space: a weapon hangs from the hand along the arm (-y) -------

def weapon_shapes(kind):
    ink_c = "#1e160e"
    wood = "#7a4e26"
    handle = [line([(0, 0.06), (0, -0.3)], ink_c, 0.05), line([(0, 0.06), (0, -0.3)], wood, 0.032)]
    if kind == "club":
        return handle + [
            creatures.ink(ellipse(0.09, 0.12, creatures.radial((-0.03, -0.33), 0.14, "#c8ccd0", "#8a9298", "#5a6268"),
                                  center=(0, -0.36)), ink_c, 0.016),
            line([(-0.05, -0.3), (-0.02, -0.42)], "#4a5258", 0.01),
            circle(0.02, "#6a9a3a", center=(0.04, -0.3))]
    if kind == "axe":
        return handle + [
            creatures.ink(poly([(0.0, -0.22), (-0.17, -0.16), (-0.2, -0.3), (-0.15, -0.42), (0.0, -0.34)],
                               fill=creatures.linear((-0.2, 0), (0, 0), "#f4f4f4", "#a8b0b8"), smooth=True), ink_c, 0.014),
            line([(-0.18, -0.17), (-0.2, -0.3), (-0.16, -0.41)], "#ffffff", 0.01)]
    if kind == "mace":
        shapes = handle[:]
        for i in range(8):
            a = math.radians(i * 45)
            shapes.append(creatures.ink(creatures.pointed((math.cos(a) * 0.07, -0.36 + math.sin(a) * 0.07),
                                                          (math.cos(a) * 0.13, -0.36 + math.sin(a) * 0.13), 0.025,
                                                          "#d8d0c0"), ink_c, 0.008))
        shapes.append(creatures.ink(circle(0.08, creatures.radial((-0.02, -0.34), 0.1, "#c0a878", "#7a6030"),
                                           center=(0, -0.36)), ink_c, 0.014))
        return shapes
    if kind == "staff":
        return [line([(0, 0.38), (0, -0.34)], ink_c, 0.045), line([(0, 0.38), (0, -0.34)], "#5a3a8a", 0.028),
                glow(0.14, "#ff8a2a", core="#fff6c0", center=(0, 0.44)),
                creatures.ink(circle(0.05, "#ffb040", center=(0, 0.44)), "#7a2a0a", 0.01),
                poly([(-0.05, 0.38), (0, 0.36), (0.05, 0.38), (0.03, 0.33), (-0.03, 0.33)], fill="#c0a040")]
    if kind == "key":
        return [line([(0, 0.3), (0, -0.34)], ink_c, 0.045), line([(0, 0.3), (0, -0.34)], "#8a8aa8", 0.028),
                ring(0.09, ink_c, 0.05, center=(0, 0.38)), ring(0.09, "#b8a0ff", 0.03, center=(0, 0.38)),
                glow(0.09, "#8a5aff", core="#e0f8ff", center=(0, 0.38)),
                creatures.ink(rect(0.1, 0.04, "#8a8aa8", center=(-0.04, -0.3)), ink_c, 0.01),
                creatures.ink(rect(0.07, 0.04, "#8a8aa8", center=(-0.03, -0.22)), ink_c, 0.01)]
    raise ValueError(kind)


def moved(shape, by):
    shape["points"] = [[round(x + by[0], 4), round(y + by[1], 4)] for x, y in shape["points"]]
    return shape


def hat_shapes(kind):
    ink_c = "#1e160e"
    if kind == "crown":
        return [creatures.ink(poly([(-0.12, 0.16), (-0.13, 0.27), (-0.07, 0.21), (-0.02, 0.3), (0.03, 0.21), (0.09, 0.28),
                                    (0.09, 0.16)], fill=creatures.linear((0, 0.3), (0, 0.16), "#fff0a0", "#e0a020")),
                              "#6a4a08", 0.014),
                circle(0.022, "#e03040", center=(-0.02, 0.2)), circle(0.014, "#40c0f0", center=(0.05, 0.2))]
    if kind == "feathers":
        shapes = [creatures.ink(creatures.pointed((x, 0.14), (x + dx, 0.42), 0.04, c, bend=0.03), "#3a1a0a", 0.01)
                  for x, dx, c in ((0.08, 0.1, "#3a9ad0"), (0.02, 0.02, "#e84a3a"), (-0.05, -0.08, "#f0c030"))]
        return shapes + [creatures.ink(rect(0.26, 0.05, "#e8d8a0", center=(0.0, 0.15), radius=0.02), "#6a5030", 0.01)]
    if kind == "plume":
        return [creatures.ink(poly([(-0.02, 0.1), (0.05, 0.2), (0.18, 0.26), (0.26, 0.2), (0.16, 0.16), (0.07, 0.08)],
                                   fill="#e83a5a", smooth=True), "#5a0a1a", 0.012)]
    if kind == "wizard":
        return [creatures.ink(poly([(-0.16, 0.15), (0.0, 0.5), (0.08, 0.55), (0.05, 0.45), (0.14, 0.14)],
                                   fill=creatures.linear((0, 0.5), (0, 0.14), "#3a4ab0", "#1a2070"), smooth=True),
                              ink_c, 0.014),
                creatures.ink(ellipse(0.19, 0.04, "#2a3490", center=(-0.01, 0.14)), ink_c, 0.012),
                moved(star(5, 0.04, 0.017, "#ffe060", rotation=18), (-0.02, 0.3)),
                circle(0.015, "#ffe060", center=(0.05, 0.22))]
    if kind == "circlet":
        return [creatures.ink(rect(0.28, 0.035, "#c0c0d8", center=(0.0, 0.16), radius=0.015), "#303048", 0.01),
                glow(0.06, "#8a5aff", core="#ffffff", center=(-0.06, 0.17)),
                creatures.ink(circle(0.022, "#b89aff", center=(-0.06, 0.17)), "#303048", 0.008)]
    raise ValueError(kind)


# Hands: where the weapon bone sits on each figure's arm -------------------------------------------------

HAND = {"troll": ("armFront", (-0.01, -0.3)), "bogling": ("armFront", (-0.005, -0.215)),
        "imp": ("armFront", (-0.01, -0.25)), "beetle": ("armBack", (-0.02, -0.21))}
WEAPON_TIP = (0.0, -0.36)


def figure(k):
    kk = dict(k, feet=FEET)
    if k["figure"] == "beetle":
        bones, slots = creatures.beetle_knight(kk, monsters.WHOLE_SHIELD, monsters.WORN)
    else:
        bones, slots = creatures.BUILDERS[k["figure"]](kk)
    arm, at = HAND[k["figure"]]
    bones.append({"name": "weapon", "parent": arm, "x": at[0], "y": at[1]})
    slots = tinted(slots, k.get("tint"))
    names = [s["name"] for s in slots]
    weapon = creatures.slot("weapon", "weapon", weapon_shapes(k["weapon"]))
    hat = creatures.slot("hat", "head", hat_shapes(k["hat"]))
    # The weapon is drawn with its arm: over the body for the front arm, behind it for the back one.
    slots.insert(names.index(arm) + (1 if arm == "armFront" else 0), weapon)
    slots.insert([s["name"] for s in slots].index("head") + 1, hat)
    return bones, slots


def skill_animation(k, base):
    """The second animation: a double chop for the armed bosses, a summoning for the wizard and the gate."""
    ease = "easeInOut"

    def rot(*keys):
        return [{"time": round(t, 3), "value": round(v, 3), "curve": ease} for t, v in keys]

    if k["component"] in ("BossBoCap", "BossGiao"):
        d = round(k["attack"] * 1.4, 3)
        s1, s2 = d * 0.3, d * 0.65
        chop = rot((0, 0), (s1 * 0.7, -160), (s1, -35), (s1 + (s2 - s1) * 0.5, -165), (s2, -35), (d, 0))
        return {"duration": d, "bones": {
            "armFront": {"rotate": chop}, "armBack": {"rotate": chop},
            "torso": {"rotate": rot((0, 0), (s1 * 0.7, -10), (s1, 16), (s2 * 0.9, -10), (s2, 18), (d, 0))},
            "head": {"rotate": rot((0, 0), (s1, 12), (s2, 14), (d, 0))}},
            "slots": {n: {"color": [{"time": 0, "color": "#ffffff"}, {"time": round(s1, 3), "color": "#ffb0a0"},
                                    {"time": round(s2, 3), "color": "#ff9080"}, {"time": d, "color": "#ffffff"}]}
                      for n in ("body", "head")}}
    # Both arms raised high, the figure rising on its toes and glowing.
    d = 2.2 if k["component"] == "BossPhapSu" else 1.5
    up = rot((0, 0), (0.35, -170), (d - 0.35, -175), (d, 0))
    return {"duration": d, "bones": {
        "armFront": {"rotate": up}, "armBack": {"rotate": rot((0, 0), (0.35, 160), (d - 0.35, 170), (d, 0))},
        "hip": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": ease}, {"time": 0.35, "x": 0, "y": 0.05, "curve": ease},
                              {"time": d - 0.35, "x": 0, "y": 0.07, "curve": ease}, {"time": d, "x": 0, "y": 0}]},
        "head": {"rotate": rot((0, 0), (0.35, -10), (d, 0))}},
        "slots": {n: {"color": [{"time": 0, "color": "#ffffff"}, {"time": 0.35, "color": "#ffe8a0"},
                                {"time": d - 0.35, "color": "#ffe8a0"}, {"time": d, "color": "#ffffff"}]}
                  for n in ("weapon", "hat", "body")}}


def skeleton(k):
    bones, slots = figure(k)
    anims = monsters.animations(k, bones, [x["name"] for x in slots])
    anims["skill"] = skill_animation(k, anims)
    s = k["scale"]
    return {"bones": bones, "slots": slots, "animations": anims,
            "bounds": [round(v, 4) for v in (-0.75 * s, FEET - 0.06, 0.55 * s, FEET + 1.25 * s)]}


# Forward kinematics of the setup pose with a few bones turned: where the weapon's tip is ------------

def tip_at(bones, turns, tip=WEAPON_TIP):
    by = {b["name"]: b for b in bones}

    def world(name):
        b = by[name]
        r = math.radians(b.get("rotation", 0) + turns.get(name, 0))
        sx, sy = b.get("scaleX", 1), b.get("scaleY", 1)
        m = (math.cos(r) * sx, math.sin(r) * sx, -math.sin(r) * sy, math.cos(r) * sy, b.get("x", 0), b.get("y", 0))
        if "parent" not in b:
            return m
        p = world(b["parent"])
        return (p[0] * m[0] + p[2] * m[1], p[1] * m[0] + p[3] * m[1], p[0] * m[2] + p[2] * m[3],
                p[1] * m[2] + p[3] * m[3], p[0] * m[4] + p[2] * m[5] + p[4], p[1] * m[4] + p[3] * m[5] + p[5])

    m = world("weapon")
    return (m[0] * tip[0] + m[2] * tip[1] + m[4], m[1] * tip[0] + m[3] * tip[1] + m[5])


def reach(k, bones):
    """The end of the reach: the plant it stops at has its right edge there. A melee boss stops where its
    chop, coming down from over its head, crosses the middle of that plant; the wizard stands off at its
    own distance."""
    if "reach" in k:
        return k["reach"]
    arm = HAND[k["figure"]][0]
    middle = (PLANT_TOP + PLANT_BOTTOM) / 2
    # The swing runs from -150 degrees down to -35; where does the tip pass the plant's middle height?
    arc = [tip_at(bones, {arm: -a, "torso": 14}) for a in range(150, 34, -1)]
    cross = min(arc, key=lambda p: abs(p[1] - middle))
    r = round(-cross[0] - PLANT_HALF, 3)
    rest = tip_at(bones, {})
    assert abs(cross[1] - middle) < 0.05, (k["name"], "the chop never comes down to the plant", cross)
    assert rest[0] > -r + 0.05 or rest[1] < PLANT_BOTTOM - 0.05, (k["name"], "the weapon rests in the plant", rest, r)
    print(k["name"], "reach", r, "chop", [round(v, 2) for v in cross], "rest", [round(v, 2) for v in rest])
    return r


# Templates ---------------------------------------------------------------------------------------------

def weapon_hit(k):
    name = k["name"] + "Hit"
    write(f"skeletons/fx/{name}.json", burst_skeleton("#ffb040", 0.28, 0.25, core="#fff4d0"))
    write(f"Prefabs/Monsters/{name}.json",
          hit_object(name, f"skeletons/fx/{name}", 0.25, {"type": "BoxCollider2D", "size": [0.3, 0.3]}))


def part(name, components, position=(0, 0)):
    return {"name": name, "layer": "Zombies", "tag": "Zombies", "position": list(position),
            "components": components + [{"type": "BaseOder", "setOder": False}]}


def boss_template(k, bones):
    name = k["name"]
    r = reach(k, bones)
    s = k["scale"]
    kind = {"type": k["component"], "idleAnim": "idle", "moveAnims": "walk", "attackAnims": ["attack", "skill"],
            "deadAnim": "death", "skelAnim": "", "RayStart": "RayStart", "RayEnd": "RayEnd"}
    if "bossID" in k:
        kind["bossID"] = k["bossID"]
    children = [{"name": "RayStart", "position": [-0.05, 0]}, {"name": "RayEnd", "position": [-r, 0]}]
    parts = [part("Body", [{"type": "Body"}, {"type": "BoxCollider2D", "size": [round(0.34 * s, 3), 0.56],
                                                  "offset": [0, 0.02]}])]
    if k["component"] in ("BossBoCap", "BossGiao"):
        # The double chop reaches a little further: it keeps chopping a plant that the ordinary reach has lost.
        kind["RayEnd2"] = "RayEnd2"
        children.append({"name": "RayEnd2", "position": [round(-r - 0.1, 3), 0]})
    if k["component"] == "BossPhapSu":
        kind.update({"FireBallPr": "Prefabs/Monsters/FireBall", "FireBallPoint": "FireBallPoint",
                     "FireMagicPr": "Prefabs/Monsters/FireMagic", "pecentEffect": 0.6})
        children.append({"name": "FireBallPoint", "position": [-0.35, round(0.55 * s, 3)]})
    else:
        parts.append(part("Weapon", [
            {"type": "Weapon", "EffectHit": f"Prefabs/Monsters/{name}Hit", "baseDamage": k["weaponDamage"], "damage": k["weaponDamage"]},
            {"type": "BoneFollower", "skeleton": "", "bone": "weapon", "offset": list(WEAPON_TIP)},
            {"type": "BoxCollider2D", "size": [0.18, 0.18]}]))
    if k["component"] == "BossLuoiHai":
        kind.update({"TelepotLocal": "TelepotLocal", "TeleportPr": "Prefabs/Monsters/Gate"})
        children.append({"name": "TelepotLocal", "position": [-0.7, 0]})
    if "shield" in k:
        # The shield's x is given per unit of the figure's scale, so it stays on the drawn shield.
        sh = k["shield"]
        parts.append(part("Shield", [
            {"type": "Seld", "seldSlot": creatures.SHIELD_SLOT, "seldCraftAttackment": monsters.WORN,
             "skeletonAnimation": "", "maxValue": sh["value"], "value": sh["value"]},
            {"type": "BoxCollider2D", "size": list(sh["size"])}], position=(round(sh["x"] * s, 3), 0.02)))
    children.append({"name": "Parts", "children": parts})
    write(f"Prefabs/Monsters/{name}.json", {
        "name": name, "layer": "Zombies", "tag": "Zombies",
        "components": [kind, {"type": "Movement", "velocity": [-1, 0], "style": "Enemy"}, {"type": "MonterHealth"},
                       {"type": "BaseOder"}, {"type": "MeshRenderer"},
                       {"type": "SkeletonAnimation", "skeleton": f"skeletons/monsters/{name}", "animation": "idle"}],
        "children": children})


def fire_ball():
    write("skeletons/fx/FireBallBurst.json", burst_skeleton("#ff6a20", 0.3, 0.3, core="#fff2c0"))
    write("Prefabs/Monsters/FireBallExplosion.json",
          hit_object("FireBallExplosion", "skeletons/fx/FireBallBurst", 0.3, {"type": "CircleCollider2D", "radius": 0.18}))
    write("sprites/fx/fireball.json", {"shapes": [
        glow(0.2, "#ff6a20", core="#fff6d0"),
        poly([(0.05, 0.1), (0.3, 0.06), (0.22, 0.0), (0.32, -0.06), (0.05, -0.1)], fill="#ff8a3088", smooth=True),
        circle(0.08, "#fff0b0", center=(-0.02, 0.0))], "bounds": [-0.22, -0.22, 0.34, 0.22]})
    write("Prefabs/Monsters/FireBall.json", {
        "name": "FireBall", "layer": "Effect",
        "components": [{"type": "Bullet", "ExploEffect": "Prefabs/Monsters/FireBallExplosion"},
                       {"component": "MonterAttack", "type": "Normal", "hasTakenDame": False, "auto": True, "time": 4},
                       {"type": "Movement", "velocity": [-0.7, 0.25], "gravity": 0.008, "basicSpeed": 1, "speed": 1,
                        "style": "Bullet", "isMove": True},
                       {"type": "CircleCollider2D", "radius": 0.12}],
        "children": [{"name": "Image", "components": [{"type": "SpriteRenderer", "sprite": "sprites/fx/fireball"}]}]})


def flame(height, width, fill):
    """A tongue of fire standing on the origin, leaning a little."""
    return poly([(-width, 0), (-width * 0.8, height * 0.45), (-width * 0.15, height * 0.8), (width * 0.1, height),
                 (width * 0.55, height * 0.55), (width, 0.05), (0, -width * 0.25)], fill=fill, smooth=True)


def fire_magic():
    """One strike of the volley: a pillar of fire slams onto the cell, bursts, and leaves the cell burning
    and scorched while the strike lasts, so the player sees which cells were hit."""
    life = 0.7
    hot = {"linear": [[0, 2.0], [0, 0]], "stops": [[0, "#ff300000"], [0.35, "#ff4a10e0"], [0.8, "#ffb040"],
                                                  [1, "#fff6d8"]]}
    column = [rect(0.5, 2.1, hot, center=(0, 1.0), radius=0.22),
              rect(0.16, 1.7, {"linear": [[0, 1.7], [0, 0]], "stops": [[0, "#fff2c000"], [1, "#ffffff"]]},
                   center=(0, 0.85), radius=0.08)]
    scorch = [ellipse(0.36, 0.11, "#2a0e0066", center=(0, -0.2)), ellipse(0.22, 0.06, "#4a1a0088", center=(0.02, -0.2))]
    tongues = []
    for dx, h, w in ((-0.2, 0.32, 0.08), (0.0, 0.46, 0.11), (0.19, 0.28, 0.07)):
        outer = flame(h, w, "#ff5a14e8")
        inner = flame(h * 0.6, w * 0.55, "#ffd060")
        for f in (outer, inner):
            f["points"] = [[round(x + dx, 3), round(y - 0.22, 3)] for x, y in f["points"]]
        tongues += [outer, inner]
    skel = burst_skeleton("#ff4a10", 0.5, life, core="#fff6d8")
    skel["bones"] += [{"name": "column", "parent": "root"}, {"name": "flames", "parent": "root", "y": -0.22}]
    skel["slots"][0:0] = [{"name": "scorch", "bone": "root", "attachment": "scorch",
                           "attachments": {"scorch": {"shapes": scorch}}},
                          {"name": "column", "bone": "column", "attachment": "column",
                           "attachments": {"column": {"shapes": column}}}]
    skel["slots"].append({"name": "flames", "bone": "flames", "attachment": "flames",
                          "attachments": {"flames": {"shapes": tongues}}})
    a = skel["animations"]["burst"]
    white, gone = "#ffffff", "#ffffff00"
    # The pillar lands at once (the strike hurts from its first frame), then squats into the burst.
    a["bones"]["column"] = {"scale": [{"time": 0, "x": 0.7, "y": 1.15, "curve": "easeOut"},
                                      {"time": 0.12, "x": 1, "y": 1, "curve": "easeIn"},
                                      {"time": 0.4, "x": 1.5, "y": 0.15}]}
    a["slots"]["column"] = {"color": [{"time": 0, "color": white}, {"time": 0.22, "color": white},
                                      {"time": 0.42, "color": gone}]}
    a["bones"]["flames"] = {"scale": [{"time": 0, "x": 0.6, "y": 0.2, "curve": "easeOut"},
                                      {"time": 0.2, "x": 1, "y": 1.1}, {"time": 0.35, "x": 1.05, "y": 0.85},
                                      {"time": 0.5, "x": 0.95, "y": 1.05}, {"time": life, "x": 0.8, "y": 0.4}]}
    a["slots"]["flames"] = {"color": [{"time": 0, "color": white}, {"time": 0.5, "color": white},
                                      {"time": life, "color": gone}]}
    a["slots"]["scorch"] = {"color": [{"time": 0, "color": white}, {"time": 0.55, "color": white},
                                      {"time": life, "color": gone}]}
    skel["bounds"] = [-0.6, -0.6, 0.6, 2.1]
    write("skeletons/fx/FireMagic.json", skel)
    write("Prefabs/Monsters/FireMagic.json",
          hit_object("FireMagic", "skeletons/fx/FireMagic", life, {"type": "BoxCollider2D", "size": [0.5, 0.45]}))


def gate():
    """A swirling violet portal that stands 12 s: the entrance carries monsters of its row to the exit."""
    life = 12.0
    swirl = []
    for i in range(3):
        swirl.append({"type": "ellipse", "center": [0, 0], "radius": [0.2 - i * 0.05, 0.42 - i * 0.1],
                      "stroke": ["#b89aff", "#8a5aff", "#e0d0ff"][i], "width": 0.05, "alpha": 0.9})
    bones = [{"name": "root"}, {"name": "swirl", "parent": "root", "y": 0.15}, {"name": "glow", "parent": "root", "y": 0.15}]
    slots = [{"name": "glow", "bone": "glow", "attachment": "glow",
              "attachments": {"glow": {"shapes": [ellipse(0.28, 0.5, {"radial": [[0, 0], 0.5], "stops": [
                  [0, "#ffffffd0"], [0.4, "#8a5affa0"], [1, "#3a1a8a00"]]})]}}},
             {"name": "swirl", "bone": "swirl", "attachment": "swirl", "attachments": {"swirl": {"shapes": swirl}}}]
    spin = {"duration": 1.2, "bones": {"swirl": {"rotate": [{"time": 0, "value": 0}, {"time": 1.2, "value": -360}]},
                                       "glow": {"scale": [{"time": 0, "x": 1, "y": 1, "curve": "easeInOut"},
                                                          {"time": 0.6, "x": 1.12, "y": 1.05, "curve": "easeInOut"},
                                                          {"time": 1.2, "x": 1, "y": 1}]}}}
    write("skeletons/fx/Gate.json", {"bones": bones, "slots": slots, "animations": {"spin": spin},
                                     "bounds": [-0.32, -0.4, 0.32, 0.7]})
    write("Prefabs/Monsters/Gate.json", {
        "name": "Gate", "layer": "Bullet",
        "components": [{"type": "GateTelepot"},
                       {"component": "BulletAutoDestroy", "type": "Normal", "hasTakenDame": False, "time": life},
                       {"type": "BoxCollider2D", "size": [0.3, 0.5], "enabled": False}],
        "children": [{"name": "Portal", "components": [
            {"type": "MeshRenderer", "sortingOrder": 50},
            {"type": "SkeletonAnimation", "skeleton": "skeletons/fx/Gate", "animation": "spin", "loop": True}]}]})


def records(first_id):
    """The catalogue records; names and infos are keys of the language table (data/language.json)."""
    return [{"name": text_key("monster", k["name"]) + ".name", "id": first_id + i, "type": "Boss",
             "info": text_key("monster", k["name"]) + ".info", "healthBasic": k["health"], "damageBasic": k["damage"],
             "delayAttack": k["delay"], "speedBasic": k["speed"], "prefab": f"Prefabs/Monsters/{k['name']}"}
            for i, k in enumerate(KINDS)]


def texts():
    """The bosses' entries of the language table, replacing any earlier ones."""
    path = os.path.join(ROOT, "data", "language.json")
    with open(path, encoding="utf-8") as f:
        table = json.load(f)
    mine = []
    for k in KINDS:
        key = text_key("monster", k["name"])
        mine += [{"key": key + ".name", "enLang": k["name"], "chLang": k["zh"][0]},
                 {"key": key + ".info", "enLang": k["info"], "chLang": k["zh"][1]}]
    keys = {e["key"] for e in mine}
    table["langs"] = [e for e in table["langs"] if e["key"] not in keys] + mine
    write("data/language.json", table)


def main():
    for k in KINDS:
        skel = skeleton(k)
        write(f"skeletons/monsters/{k['name']}.json", skel)
        if k["component"] != "BossPhapSu":
            weapon_hit(k)
        boss_template(k, skel["bones"])
    fire_ball()
    fire_magic()
    gate()
    path = os.path.join(ROOT, "data", "monsters.json")
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    ordinary = [m for m in data["monters"] if m["type"] == "Monter"]
    data["monters"] = ordinary + records(len(ordinary))
    write("data/monsters.json", data)
    texts()


if __name__ == "__main__":
    main()
