"""Generates the plants' projectiles, muzzle flashes and damage carriers (templates, sprites, burst skeletons).

Run from anywhere: python3 scripts/content/projectiles.py. Every file it writes is committed; edit the
tables below rather than the JSON.
"""
import math

from common import write, glow, circle, ring, poly, ellipse, rect, line, star

# Draw orders outside the lane scheme: bursts above every lane object, below the drag figure (90).
BURST_ORDER = 60

# Projectiles: style, speed (units/s), life (s, the projectile's own removal), sprite, collider radius,
# carrier made on impact. A Laze beam is itself the carrier (its own BulletAutoDestroy strikes).
BULLETS = {
    "ArcherFlowerBullet": dict(style="Basic", speed=6.5, life=2.5, sprite="arrow", radius=0.07,
                               carrier="ArcherFlowerExplosion"),
    "BazokaSproutBullet": dict(style="Basic", speed=4.0, life=3.5, sprite="rocket", radius=0.1,
                               carrier="BazokaSproutExplosion"),
    "BellDualGunnerBullet": dict(style="Basic", speed=7.0, life=2.2, sprite="pellet", radius=0.06,
                                 carrier="BellDualGunnerExplosion"),
    "BellFlowerBullet": dict(style="Canon", speed=3.2, life=4.0, sprite="chime", radius=0.12,
                             carrier="BellFlowerExplosion"),
    "BladeLeafBullet": dict(style="Basic", speed=11.0, life=1.0, sprite="blade", radius=0.1,
                            carrier="BladeLeafExplosion"),
    "BladeLeafBulletUp": dict(style="Basic", speed=11.0, life=1.0, sprite="bladeUp", radius=0.12,
                              carrier="BladeLeafUpExplosion"),
    "BlueRoseGunnerBullet": dict(style="Basic", speed=7.5, life=2.0, sprite="petal", radius=0.05,
                                 carrier="BlueRoseGunnerExplosion"),
    "BowGunFlowerBullet": dict(style="Link", speed=6.0, life=2.5, sprite="bolt", radius=0.08,
                               carrier="BowGunFlowerExplosion"),
    # Lobbed: rises out of the lane, is re-aimed by the plant after 1.4 s and falls on its target.
    "PosionDefFlowerBullet": dict(style="Link", speed=3.0, life=4.5, sprite="venom", radius=0.1,
                                  carrier="PosionDefFlowerExplosion", huong=[0, 1]),
    "RoseGunnerBullet": dict(style="Laze", speed=0, life=0.35, sprite="beam", beam=(4.6, 0.22),
                             beamType="MutilRow", beamDamage=14),
}

# Carriers made on impact: area rule, life (s), collider (circle radius or box size), damage (only
# Canon carriers keep it: the others receive the projectile's damage), burst colours.
CARRIERS = {
    "ArcherFlowerExplosion": dict(type="Single", life=0.2, radius=0.15, damage=20, colour="#ffd27a", size=0.35),
    "BazokaSproutExplosion": dict(type="MutilAll", life=0.35, radius=0.75, damage=60, colour="#ff7a2e", size=0.9),
    "BellDualGunnerExplosion": dict(type="Single", life=0.18, radius=0.15, damage=15, colour="#fff3a0", size=0.3),
    "BellFlowerExplosion": dict(type="Single", life=0.22, radius=0.18, damage=18, colour="#b7f0ff", size=0.4),
    "BladeLeafExplosion": dict(type="Single", life=0.18, radius=0.18, damage=30, colour="#b6ff7a", size=0.4),
    "BladeLeafUpExplosion": dict(type="MutilRow", life=0.2, box=(0.7, 0.4), damage=30, colour="#e2ff9a", size=0.45),
    "BlueRoseGunnerExplosion": dict(type="Single", life=0.15, radius=0.14, damage=8, colour="#8fb8ff", size=0.25),
    "BowGunFlowerExplosion": dict(type="MutilRow", life=0.25, box=(0.44, 0.45), damage=25, colour="#d9a0ff", size=0.5),
    "PosionDefFlowerExplosion": dict(type="Posion", life=3.5, radius=0.45, damage=8, colour="#8cff5a", size=0.6,
                                     puddle=True),
}

# Muzzle flashes (no damage), except the strike of DefFlower, which is the damage carrier itself and
# reaches along the plant's lane in front of it.
MUZZLES = {
    "ArcherFlowerMuzzle": dict(colour="#ffe6a8"),
    "BazokaSproutMuzzle": dict(colour="#ffb36b", size=0.45),
    "BellDualGunnerMuzzle": dict(colour="#fff7c2"),
    "BellFlowerMuzzle": dict(colour="#c9f3ff", size=0.4),
    "BlueRoseGunnerMuzzle": dict(colour="#a8c8ff", size=0.22),
    "BowGunFlowerMuzzle": dict(colour="#e6c2ff"),
    "PosionDefFlowerMuzzle": dict(colour="#b2ff8c"),
    "RoseGunnerMuzzle": dict(colour="#ff9ac0", size=0.35),
    "DefFlowerMuzzle": dict(colour="#ffe08a", size=0.5, strike=dict(type="MutilRow", life=0.3, box=(1.3, 0.45),
                                                                    offset=(0.75, 0), damage=30)),
}


def sprites():
    """The projectiles' pictures, pointing right (+x)."""
    s = {}
    s["arrow"] = [line([(-0.16, 0), (0.1, 0)], "#8a5a2b", 0.025),
                  poly([(0.08, 0.035), (0.16, 0), (0.08, -0.035)], fill="#d8d8e0"),
                  poly([(-0.16, 0), (-0.2, 0.04), (-0.12, 0), (-0.2, -0.04)], fill="#e24a4a"),
                  glow(0.09, "#ffd27a", center=(0.12, 0))]
    s["rocket"] = [glow(0.12, "#ff8a3c", center=(-0.14, 0)),
                   rect(0.22, 0.08, "#6b8a3a", radius=0.03),
                   poly([(0.11, 0.04), (0.18, 0), (0.11, -0.04)], fill="#d94a2b"),
                   poly([(-0.1, 0.04), (-0.14, 0.08), (-0.06, 0.04)], fill="#4e6a28"),
                   poly([(-0.1, -0.04), (-0.14, -0.08), (-0.06, -0.04)], fill="#4e6a28")]
    s["pellet"] = [glow(0.1, "#fff08a"), circle(0.04, "#fff9d6")]
    s["chime"] = [glow(0.18, "#9fe8ff"), ring(0.1, "#e8fbff", 0.02), ring(0.15, "#bff2ff", 0.015, alpha=0.7)]
    s["blade"] = [poly([(-0.12, -0.06), (0.02, 0.02), (0.14, 0.09), (0.04, -0.01)], fill="#9ee85a"),
                  glow(0.12, "#c8ff8a")]
    s["bladeUp"] = [poly([(-0.12, 0.07), (0.02, -0.01), (0.15, -0.09), (0.04, 0.02)], fill="#c6f06a"),
                    glow(0.13, "#e2ff9a")]
    s["petal"] = [ellipse(0.06, 0.03, "#7aa6ff"), glow(0.07, "#b8d0ff")]
    s["bolt"] = [line([(-0.15, 0), (0.1, 0)], "#5a3a7a", 0.03),
                 poly([(0.08, 0.04), (0.17, 0), (0.08, -0.04)], fill="#e6d0ff"),
                 glow(0.1, "#d9a0ff", center=(0.12, 0))]
    s["venom"] = [glow(0.16, "#8cff5a"), circle(0.07, "#5fd13a"), circle(0.025, "#d9ffc4", center=(0.02, 0.025))]
    # A beam of stacked bands: a wide faint glow, the pink beam, a white-hot core.
    s["beam"] = [rect(4.6, 0.26, "#ff6fa840", center=(2.3, 0), radius=0.13),
                 rect(4.6, 0.14, "#ff6fa8c0", center=(2.3, 0), radius=0.07),
                 rect(4.6, 0.05, "#fff4f8", center=(2.3, 0), radius=0.025),
                 glow(0.2, "#ff6fa8", center=(0, 0))]
    return s


def burst_skeleton(colour, size, life, puddle=False, core="#ffffff"):
    """A flash that swells and fades over the carrier's life: a glowing core, a ring that runs outwards
    faster, and sparks thrown off. A poison puddle stays and bubbles until its last moment."""
    quick = round(min(life, 0.3), 3)
    sparks = []
    for i in range(6):
        a = math.radians(i * 60 + 15)
        cx, cy = math.cos(a) * size * 0.75, math.sin(a) * size * 0.75
        sparks.append(poly([(cx + math.cos(a) * size * 0.16, cy + math.sin(a) * size * 0.16),
                            (cx + math.cos(a + 1.57) * size * 0.04, cy + math.sin(a + 1.57) * size * 0.04),
                            (cx - math.cos(a) * size * 0.08, cy - math.sin(a) * size * 0.08),
                            (cx - math.cos(a + 1.57) * size * 0.04, cy - math.sin(a + 1.57) * size * 0.04)],
                           fill=core))
    hot = {"type": "circle", "center": [0, 0], "radius": size,
           "fill": {"radial": [[0, 0], size], "stops": [[0, core], [0.25, colour], [0.6, colour + "99"],
                                                        [1, colour + "00"]]}}
    slots = [
        {"name": "glow", "bone": "core", "attachment": "glow", "attachments": {"glow": {"shapes": [hot]}}},
        {"name": "ring", "bone": "ring", "attachment": "ring",
         "attachments": {"ring": {"shapes": [ring(size * 0.7, colour, size * 0.06)]}}},
        {"name": "sparks", "bone": "sparks", "attachment": "sparks", "attachments": {"sparks": {"shapes": sparks}}},
    ]
    white, gone = "#ffffff", "#ffffff00"
    anim = {"duration": life,
            "bones": {"core": {"scale": [{"time": 0, "x": 0.35, "y": 0.35, "curve": "easeOut"},
                                         {"time": quick, "x": 1, "y": 1}]},
                      "ring": {"scale": [{"time": 0, "x": 0.3, "y": 0.3, "curve": "easeOut"},
                                         {"time": quick, "x": 1.45, "y": 1.45}]},
                      "sparks": {"scale": [{"time": 0, "x": 0.4, "y": 0.4, "curve": "easeOut"},
                                           {"time": quick, "x": 1.35, "y": 1.35}],
                                 "rotate": [{"time": 0, "value": 0}, {"time": quick, "value": 25}]}},
            "slots": {"glow": {"color": [{"time": 0, "color": white}, {"time": life, "color": gone}]},
                      "ring": {"color": [{"time": 0, "color": white}, {"time": quick, "color": gone}]},
                      "sparks": {"color": [{"time": 0, "color": white}, {"time": quick, "color": gone}]}}}
    if puddle:
        slots.insert(0, {"name": "puddle", "bone": "root", "attachment": "puddle", "attachments": {"puddle": {
            "shapes": [ellipse(size * 0.9, size * 0.3, colour + "88", center=(0, -0.15)),
                       ellipse(size * 0.6, size * 0.18, colour + "aa", center=(0.05, -0.14)),
                       circle(size * 0.12, "#d9ffc4aa", center=(size * 0.3, -0.1)),
                       circle(size * 0.08, "#d9ffc4aa", center=(-size * 0.35, -0.18))]}}})
        anim["bones"]["core"]["scale"] = [{"time": 0, "x": 0.4, "y": 0.4, "curve": "easeOut"},
                                          {"time": 0.3, "x": 1, "y": 1, "curve": "easeInOut"},
                                          {"time": round(life * 0.5, 3), "x": 0.8, "y": 0.8, "curve": "easeInOut"},
                                          {"time": life, "x": 1, "y": 1}]
        anim["slots"]["puddle"] = {"color": [{"time": 0, "color": white}, {"time": round(life * 0.8, 3), "color": white},
                                             {"time": life, "color": gone}]}
        anim["slots"]["glow"]["color"] = [{"time": 0, "color": white}, {"time": life, "color": "#ffffff40"}]
    bones = [{"name": "root"}, {"name": "core", "parent": "root"}, {"name": "ring", "parent": "root"},
             {"name": "sparks", "parent": "root"}]
    return {"bones": bones, "slots": slots, "animations": {"burst": anim},
            "bounds": [-size * 1.2, -size * 1.2, size * 1.2, size * 1.2]}


def collider(params):
    if "box" in params:
        c = {"type": "BoxCollider2D", "size": list(params["box"])}
        if "offset" in params:
            c["offset"] = list(params["offset"])
        return c
    return {"type": "CircleCollider2D", "radius": params["radius"]}


def burst_object(name, skeleton):
    return {"name": "Burst", "components": [
        {"type": "MeshRenderer", "sortingOrder": BURST_ORDER},
        {"type": "SkeletonAnimation", "skeleton": skeleton, "animation": "burst", "loop": False}]}


def carrier(name, params):
    write(f"skeletons/fx/{name}.json", burst_skeleton(params["colour"], params["size"], params["life"],
                                                       params.get("puddle", False)))
    write(f"Prefabs/Effects/{name}.json", {
        "name": name, "layer": "Bullet",
        "components": [
            {"component": "BulletAutoDestroy", "type": params["type"], "damage": params["damage"], "time": params["life"]},
            collider(params)],
        "children": [burst_object(name, f"skeletons/fx/{name}")]})


def muzzle(name, params):
    size = params.get("size", 0.3)
    strike = params.get("strike")
    life = strike["life"] if strike else 0.15
    write(f"skeletons/fx/{name}.json", burst_skeleton(params["colour"], size, life))
    comp = {"component": "BulletAutoDestroy", "type": "Normal", "hasTakenDame": False, "time": life}
    components = [comp]
    if strike:
        comp.update({"type": strike["type"], "hasTakenDame": True, "damage": strike["damage"]})
        components.append(collider(strike))
    write(f"Prefabs/Effects/{name}.json", {
        "name": name, "layer": "Bullet", "components": components,
        "children": [burst_object(name, f"skeletons/fx/{name}")]})


def bullet(name, params):
    base = {"type": "BulletBase", "image": "Image", "style": params["style"], "speed": params["speed"],
            "huong": params.get("huong", [1, 0])}
    # Removal after `life`: the projectile's own code never removes one that meets nothing.
    life = {"component": "BulletAutoDestroy", "type": "Normal", "hasTakenDame": False, "time": params["life"]}
    children = [{"name": "Image", "components": [{"type": "SpriteRenderer", "sprite": f"sprites/fx/{params['sprite']}"}]}]
    if params["style"] == "Laze":
        # The beam is its own carrier: it strikes each monster of the row that it touches.
        life.update({"type": params["beamType"], "hasTakenDame": True, "damage": params["beamDamage"]})
        shape = {"type": "BoxCollider2D", "size": list(params["beam"]), "offset": [params["beam"][0] / 2, 0]}
    else:
        base.update({"softExplosion": f"Prefabs/Effects/{params['carrier']}", "expoPosition": "ExpoPosition"})
        shape = {"type": "CircleCollider2D", "radius": params["radius"]}
        # Just ahead of the centre: a small carrier made there touches the monster that was met and
        # nothing behind it.
        children.append({"name": "ExpoPosition", "position": [0.05, 0]})
    if params.get("huong") == [0, 1]:
        children[0]["rotation"] = 90
    # The timed removal first, so the projectile's own row order (BaseOder offset 4) is the one that stays.
    write(f"Prefabs/Bullets/{name}.json", {
        "name": name, "layer": "Bullet",
        "components": [life, base, {"type": "BaseOder", "addOderByType": 4, "setOder": False}, shape],
        "children": children})


def main():
    for name, shapes in sprites().items():
        write(f"sprites/fx/{name}.json", {"shapes": shapes})
    for name, params in CARRIERS.items():
        carrier(name, params)
    for name, params in MUZZLES.items():
        muzzle(name, params)
    for name, params in BULLETS.items():
        bullet(name, params)


if __name__ == "__main__":
    main()
