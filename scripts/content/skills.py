"""Writes the battle skills' content: the drag figure of each skill card (its icon over a pulsing target
ring, with the trigger that finds the target), the bomb and thunder effects with their damage carriers,
and the lane cannon's reload effect. The skill icons are sprites/skills/*; the shop catalogue names the
drag figures. Run it after a change and commit the output."""
import json
import math
import os

from common import ROOT, circle, ellipse, glow, line, poly, ring, star, write

# Skill id -> (name of its icon in sprites/skills, colour of its target ring).
SKILLS = [("Shield", "#7fd4ff"), ("Ring", "#ffe066"), ("Reload", "#9be06c"), ("Power", "#ff7a4a"),
          ("Speed", "#5ae0ff"), ("Bomb", "#ff9a3a"), ("Thunder", "#fff26a")]

# Damage and reach of the two board effects: a bomb clears a lane's crowd around the drop, a thunder
# strike hits the lanes next to it too. An ordinary monster under either takes it twice.
BOMB = {"damage": 260, "radius": 0.75, "life": 0.8}
THUNDER = {"damage": 200, "radius": 0.55, "life": 0.7}


def key(t, **kw):
    k = {"time": round(t, 3)}
    k.update(kw)
    return k


def colour_keys(*pairs):
    return [{"time": round(t, 3), "color": c} for t, c in pairs]


def drag_skeleton(name, tint):
    return {
        "bounds": [-0.5, -0.5, 0.5, 0.6],
        "bones": [{"name": "root"}, {"name": "ring", "parent": "root", "y": -0.02}, {"name": "icon", "parent": "root", "y": 0.16}],
        "slots": [
            {"name": "ring", "bone": "ring", "attachment": "ring", "attachments": {"ring": {"shapes": [
                circle(0.3, tint + "30"), ring(0.3, tint, 0.035), ring(0.2, "#ffffff", 0.015, alpha=0.7),
                line([(-0.38, 0), (-0.24, 0)], "#ffffff", 0.025), line([(0.24, 0), (0.38, 0)], "#ffffff", 0.025),
                line([(0, -0.38), (0, -0.24)], "#ffffff", 0.025), line([(0, 0.24), (0, 0.38)], "#ffffff", 0.025)]}}},
            {"name": "icon", "bone": "icon", "attachment": "icon",
             "attachments": {"icon": {"sprite": f"sprites/skills/{name}", "scale": 0.62}}},
        ],
        "animations": {"hover": {"duration": 0.8, "bones": {
            "ring": {"scale": [key(0, x=1, y=1, curve="easeInOut"), key(0.4, x=1.15, y=1.15, curve="easeInOut"), key(0.8, x=1, y=1)],
                     "rotate": [key(0, value=0), key(0.8, value=-45)]},
            "icon": {"translate": [key(0, x=0, y=0, curve="easeInOut"), key(0.4, x=0, y=0.05, curve="easeInOut"), key(0.8, x=0, y=0)]}}}},
    }


def drag_template(name):
    return {"name": f"{name}Drag", "layer": "Skill", "components": [
        {"type": "SkillItemDrag"},
        {"type": "CircleCollider2D", "radius": 0.2},
        {"type": "MeshRenderer", "sortingOrder": 90},
        {"type": "SkeletonAnimation", "skeleton": f"skeletons/skills/{name}Drag", "animation": "hover", "loop": True}]}


def bomb_skeleton():
    life = BOMB["life"]
    chunks = []
    for i in range(8):
        a = math.radians(i * 45 + 20)
        chunks.append(ellipse(0.05, 0.03, "#4a3420", center=(0.5 * math.cos(a), 0.5 * math.sin(a)), rotation=i * 45))
    smoke = [circle(rad, "#5a5048", center=(dx, dy), alpha=0.8)
             for dx, dy, rad in ((-0.3, 0.1, 0.22), (0.28, 0.14, 0.2), (0.0, 0.32, 0.24), (-0.12, -0.18, 0.18), (0.2, -0.16, 0.17))]
    return {
        "bounds": [-1.1, -1.1, 1.1, 1.1],
        "bones": [{"name": "root"}, {"name": "smoke", "parent": "root"}, {"name": "fire", "parent": "root"},
                  {"name": "ring", "parent": "root"}, {"name": "chunks", "parent": "root"}, {"name": "flash", "parent": "root"}],
        "slots": [
            {"name": "scorch", "bone": "root", "attachment": "scorch", "attachments": {"scorch": {"shapes": [
                ellipse(0.6, 0.18, "#1a120a90", center=(0, -0.22))]}}},
            {"name": "smoke", "bone": "smoke", "attachment": "smoke", "attachments": {"smoke": {"shapes": smoke}}},
            {"name": "fire", "bone": "fire", "attachment": "fire", "attachments": {"fire": {"shapes": [
                circle(0.62, {"radial": [[0, 0], 0.62], "stops": [[0, "#fffbe0"], [0.3, "#ffd23a"], [0.65, "#ff6a1a"], [1, "#c0200000"]]}),
                star(10, 0.7, 0.42, "#ff8a2ac0", 9)]}}},
            {"name": "ring", "bone": "ring", "attachment": "ring", "attachments": {"ring": {"shapes": [
                ring(0.55, "#fff0c0", 0.06)]}}},
            {"name": "chunks", "bone": "chunks", "attachment": "chunks", "attachments": {"chunks": {"shapes": chunks}}},
            {"name": "flash", "bone": "flash", "attachment": "flash", "attachments": {"flash": {"shapes": [
                glow(0.9, "#ffffffc0", core="#ffffff")]}}},
        ],
        "animations": {"boom": {"duration": life, "bones": {
            "fire": {"scale": [key(0, x=0.3, y=0.3, curve="easeOut"), key(0.18, x=1.1, y=1.1), key(life, x=1.25, y=1.25)],
                     "rotate": [key(0, value=0), key(life, value=20)]},
            "ring": {"scale": [key(0, x=0.4, y=0.4, curve="easeOut"), key(0.35, x=1.7, y=1.7)]},
            "chunks": {"scale": [key(0, x=0.3, y=0.3, curve="easeOut"), key(0.5, x=1.8, y=1.8)],
                       "rotate": [key(0, value=0), key(0.5, value=40)]},
            "smoke": {"scale": [key(0, x=0.4, y=0.4, curve="easeOut"), key(life, x=1.4, y=1.4)],
                      "translate": [key(0, x=0, y=0), key(life, x=0, y=0.25)]},
            "flash": {"scale": [key(0, x=0.5, y=0.5, curve="easeOut"), key(0.12, x=1.2, y=1.2)]}},
            "slots": {
                "flash": {"color": colour_keys((0, "#ffffffff"), (0.15, "#ffffff00"))},
                "fire": {"color": colour_keys((0, "#ffffffff"), (0.35, "#ffffffe0"), (0.6, "#ffffff00"))},
                "ring": {"color": colour_keys((0, "#ffffffff"), (0.35, "#ffffff00"))},
                "chunks": {"color": colour_keys((0, "#ffffffff"), (0.4, "#ffffffc0"), (0.5, "#ffffff00"))},
                "smoke": {"color": colour_keys((0, "#ffffff00"), (0.15, "#ffffffd0"), (life, "#ffffff00"))},
                "scorch": {"color": colour_keys((0, "#ffffffff"), (0.5, "#ffffffff"), (life, "#ffffff00"))}}}},
    }


def bolt(points, width, colour):
    return {"type": "line", "points": [[round(x, 4), round(y, 4)] for x, y in points], "stroke": colour, "width": width}


def thunder_skeleton():
    life = THUNDER["life"]
    path = [(0.05, 3.2), (-0.18, 2.5), (0.12, 1.9), (-0.2, 1.3), (0.1, 0.8), (-0.12, 0.35), (0, 0)]
    fork = [(0.12, 1.9), (0.45, 1.5), (0.35, 1.1)]
    sparks = []
    for i in range(8):
        a = math.radians(i * 45)
        sparks.append(bolt([(0.12 * math.cos(a), 0.12 * math.sin(a)), (0.42 * math.cos(a + 0.2), 0.42 * math.sin(a + 0.2))],
                           0.03, "#fffbd0"))
    return {
        "bounds": [-1.0, -0.8, 1.0, 3.4],
        "bones": [{"name": "root"}, {"name": "bolt", "parent": "root"}, {"name": "burst", "parent": "root"},
                  {"name": "sparks", "parent": "root"}],
        "slots": [
            {"name": "scorch", "bone": "root", "attachment": "scorch", "attachments": {"scorch": {"shapes": [
                ellipse(0.45, 0.13, "#20203090", center=(0, -0.1))]}}},
            {"name": "glow", "bone": "burst", "attachment": "glow", "attachments": {"glow": {"shapes": [
                glow(0.75, "#8ab8ffb0", core="#ffffff")]}}},
            {"name": "bolt", "bone": "bolt", "attachment": "bolt", "attachments": {"bolt": {"shapes": [
                bolt(path, 0.2, "#6a9aff80"), bolt(fork, 0.1, "#6a9aff80"),
                bolt(path, 0.09, "#dfe9ff"), bolt(fork, 0.05, "#dfe9ff"), bolt(path, 0.035, "#ffffff")]}}},
            {"name": "sparks", "bone": "sparks", "attachment": "sparks", "attachments": {"sparks": {"shapes": sparks}}},
        ],
        "animations": {"strike": {"duration": life, "bones": {
            "burst": {"scale": [key(0, x=0.4, y=0.4, curve="easeOut"), key(0.15, x=1.1, y=1.1), key(life, x=1.3, y=1.3)]},
            "sparks": {"scale": [key(0, x=0.5, y=0.5, curve="easeOut"), key(0.3, x=1.6, y=1.6)],
                       "rotate": [key(0, value=0), key(0.3, value=15)]}},
            "slots": {
                # The bolt flickers twice, then fades.
                "bolt": {"color": colour_keys((0, "#ffffffff"), (0.06, "#ffffff40"), (0.1, "#ffffffff"), (0.16, "#ffffff60"),
                                              (0.2, "#ffffffff"), (0.4, "#ffffff00"))},
                "glow": {"color": colour_keys((0, "#ffffffff"), (0.3, "#ffffffa0"), (life, "#ffffff00"))},
                "sparks": {"color": colour_keys((0, "#ffffffff"), (0.3, "#ffffff00"))},
                "scorch": {"color": colour_keys((0, "#ffffffff"), (0.45, "#ffffffff"), (life, "#ffffff00"))}}}},
    }


def effect_template(name, kind, stats, skeleton, animation, order):
    return {"name": name, "layer": "Bullet", "components": [
        {"component": "BulletAutoDestroy", "type": kind, "damage": stats["damage"], "time": stats["life"]},
        {"type": "CircleCollider2D", "radius": stats["radius"]}],
        "children": [{"name": "Burst", "components": [
            {"type": "MeshRenderer", "sortingOrder": order},
            {"type": "SkeletonAnimation", "skeleton": skeleton, "animation": animation, "loop": False}]}]}


def reload_skeleton():
    life = 0.6
    arrows = [poly([(x - 0.06, 0), (x, 0.09), (x + 0.06, 0), (x + 0.025, 0), (x + 0.025, -0.08), (x - 0.025, -0.08), (x - 0.025, 0)],
                   fill="#d8ff9a") for x in (-0.2, 0.2)]
    return {
        "bounds": [-0.6, -0.5, 0.6, 0.9],
        "bones": [{"name": "root"}, {"name": "swirl", "parent": "root"}, {"name": "arrows", "parent": "root"},
                  {"name": "ball", "parent": "root", "x": 0.3, "y": 0.8}],
        "slots": [
            {"name": "glow", "bone": "root", "attachment": "glow", "attachments": {"glow": {"shapes": [
                glow(0.5, "#9be06c90", core="#f0ffe0")]}}},
            {"name": "swirl", "bone": "swirl", "attachment": "swirl", "attachments": {"swirl": {"shapes": [
                {"type": "line", "points": [[round(0.38 * math.cos(math.radians(a)), 4), round(0.38 * math.sin(math.radians(a)), 4)]
                                            for a in range(0, 300, 20)], "smooth": True, "stroke": "#e6ffb0", "width": 0.045},
                poly([(0.38, 0.0), (0.3, 0.1), (0.46, 0.1)], fill="#e6ffb0")]}}},
            {"name": "arrows", "bone": "arrows", "attachment": "arrows", "attachments": {"arrows": {"shapes": arrows}}},
            {"name": "ball", "bone": "ball", "attachment": "ball", "attachments": {"ball": {"sprite": "sprites/fx/CannonBall"}}},
        ],
        "animations": {"burst": {"duration": life, "bones": {
            "swirl": {"rotate": [key(0, value=0), key(life, value=-300)],
                      "scale": [key(0, x=0.5, y=0.5, curve="easeOut"), key(0.25, x=1.1, y=1.1), key(life, x=1.2, y=1.2)]},
            "arrows": {"translate": [key(0, x=0, y=-0.1, curve="easeOut"), key(life, x=0, y=0.35)]},
            "ball": {"translate": [key(0, x=0, y=0, curve="easeIn"), key(0.3, x=-0.15, y=-0.75)],
                     "scale": [key(0, x=1, y=1), key(0.3, x=0.7, y=0.7)]}},
            "slots": {
                "glow": {"color": colour_keys((0, "#ffffff00"), (0.15, "#ffffffff"), (life, "#ffffff00"))},
                "swirl": {"color": colour_keys((0, "#ffffffff"), (0.4, "#ffffffe0"), (life, "#ffffff00"))},
                "arrows": {"color": colour_keys((0, "#ffffff00"), (0.1, "#ffffffff"), (life, "#ffffff00"))},
                "ball": {"attachment": [{"time": 0, "name": "ball"}, {"time": 0.3, "name": None}]}}}},
    }


def reload_template():
    return {"name": "CannonReload", "layer": "Effect", "components": [
        {"component": "BulletAutoDestroy", "type": "Normal", "hasTakenDame": False, "time": 0.6}],
        # The cannon makes it 0.2 left of its centre, near the screen's edge: the picture sits back on the barrel.
        "children": [{"name": "Burst", "position": [0.3, 0.05], "components": [
            {"type": "MeshRenderer", "sortingOrder": 60},
            {"type": "SkeletonAnimation", "skeleton": "skeletons/fx/CannonReload", "animation": "burst", "loop": False}]}]}


def shop_drag_figures():
    """Points each skill record of the shop catalogue at its drag figure, keeping the rest as it is."""
    path = os.path.join(ROOT, "data/shop.json")
    with open(path, encoding="utf-8") as f:
        shop = json.load(f)
    for record in shop["itemsShop"]:
        if 0 <= record["id"] < len(SKILLS):
            record["iconDrag"] = f"Prefabs/Skills/{SKILLS[record['id']][0]}Drag"
    write("data/shop.json", shop)


if __name__ == "__main__":
    for name, tint in SKILLS:
        write(f"skeletons/skills/{name}Drag.json", drag_skeleton(name, tint))
        write(f"Prefabs/Skills/{name}Drag.json", drag_template(name))
    write("skeletons/fx/SkillBomb.json", bomb_skeleton())
    write("skeletons/fx/SkillThunder.json", thunder_skeleton())
    write("Prefabs/Skills/Bomb.json", effect_template("Bomb", "MutilRow", BOMB, "skeletons/fx/SkillBomb", "boom", 70))
    write("Prefabs/Skills/Thunder.json", effect_template("Thunder", "MutilAll", THUNDER, "skeletons/fx/SkillThunder", "strike", 72))
    write("skeletons/fx/CannonReload.json", reload_skeleton())
    write("Prefabs/Cannon/CannonReload.json", reload_template())
    shop_drag_figures()
