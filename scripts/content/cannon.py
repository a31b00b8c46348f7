"""Writes the lane cannon's art and templates: its skeleton (idle, fire, spent), the ball and its
explosion. The cannons themselves are objects of content/scenes/GameScene.json. Run it after a change
and commit the output."""
from common import write, glow

IRON = {"radial": [[-0.03, 0.03], 0.12], "stops": [[0, "#8a9099"], [1, "#23262b"]]}
WOOD = {"linear": [[0, -0.03], [0, -0.17]], "stops": [[0, "#9a6a3c"], [1, "#6e4624"]]}
BARREL = {"linear": [[0, 0.1], [0, -0.1]], "stops": [[0, "#7fc35a"], [1, "#3e7d2c"]]}
WHEEL = {"radial": [[-0.02, 0.02], 0.09], "stops": [[0, "#b8875a"], [1, "#6b4424"]]}
GREY = "#8c8c8cff"
WHITE = "#ffffffff"


def wheel(x):
    return [{"type": "circle", "center": [x, -0.17], "radius": 0.085, "fill": WHEEL, "stroke": "#3e2612", "width": 0.02},
            {"type": "circle", "center": [x, -0.17], "radius": 0.022, "fill": "#3e2612"}]


def smoke():
    return [{"type": "circle", "center": [0.42 + dx, 0.02 + dy], "radius": rad, "fill": "#d9d9d9", "alpha": 0.75}
            for dx, dy, rad in ((0, 0, 0.07), (0.07, 0.05, 0.055), (0.12, -0.02, 0.045))]


def skeleton():
    barrel_keys_idle = [{"time": 0, "value": 0, "curve": "easeInOut"}, {"time": 0.8, "value": 3, "curve": "easeInOut"},
                        {"time": 1.6, "value": 0}]
    # Every look sets the tints and the smoke, so that any one of them may follow any other.
    def looks(tint, smoke_on):
        return {"carriage": {"color": [{"time": 0, "color": tint}]},
                "wheels": {"color": [{"time": 0, "color": tint}]},
                "barrel": {"color": [{"time": 0, "color": tint}]},
                "smoke": {"attachment": [{"time": 0, "name": "smoke" if smoke_on else None}]}}
    fire_slots = looks(WHITE, False)
    fire_slots["flash"] = {"attachment": [{"time": 0, "name": None}, {"time": 0.22, "name": "flash"}, {"time": 0.34, "name": None}]}
    fire_slots["smoke"] = {"attachment": [{"time": 0, "name": None}, {"time": 0.24, "name": "smoke"}],
                           "color": [{"time": 0.24, "color": "#ffffffff"}, {"time": 0.6, "color": "#ffffff40"}]}
    spent_slots = looks(GREY, True)
    spent_slots["smoke"]["color"] = [{"time": 0, "color": "#ffffff40"}, {"time": 0.8, "color": "#ffffff90"}]
    spent_slots["carriage"]["color"] = [{"time": 0, "color": WHITE}, {"time": 0.5, "color": GREY}]
    spent_slots["wheels"]["color"] = [{"time": 0, "color": WHITE}, {"time": 0.5, "color": GREY}]
    spent_slots["barrel"]["color"] = [{"time": 0, "color": WHITE}, {"time": 0.5, "color": GREY}]
    idle_slots = looks(WHITE, False)
    idle_slots["smoke"]["color"] = [{"time": 0, "color": WHITE}]
    return {
        "bounds": [-0.42, -0.3, 0.62, 0.34],
        "bones": [{"name": "root"},
                  {"name": "carriage", "parent": "root"},
                  {"name": "barrel", "parent": "root", "x": 0.02, "y": 0.065, "rotation": 8},
                  {"name": "leaf", "parent": "root", "x": -0.22, "y": 0.06}],
        "slots": [
            {"name": "shadow", "bone": "root", "attachment": "shadow", "attachments": {"shadow": {"shapes": [
                {"type": "ellipse", "center": [0, -0.24], "radius": [0.3, 0.06], "fill": "#00000055"}]}}},
            {"name": "leaf", "bone": "leaf", "attachment": "leaf", "attachments": {"leaf": {"shapes": [
                {"type": "polygon", "points": [[0, 0.04], [-0.12, 0.18], [-0.08, 0.02], [0.02, -0.04]], "smooth": True,
                 "fill": {"linear": [[-0.08, 0.16], [0.02, -0.03]], "stops": [[0, "#9be06c"], [1, "#4f9a36"]]},
                 "stroke": "#33682a", "width": 0.012}]}}},
            {"name": "carriage", "bone": "carriage", "attachment": "carriage", "attachments": {"carriage": {"shapes": [
                {"type": "rect", "center": [-0.04, -0.1], "size": [0.46, 0.14], "radius": 0.04, "fill": WOOD,
                 "stroke": "#4a2e16", "width": 0.02}]}}},
            {"name": "barrel", "bone": "barrel", "attachment": "barrel", "attachments": {"barrel": {"shapes": [
                {"type": "rect", "center": [0.06, -0.005], "size": [0.5, 0.2], "radius": 0.09, "fill": BARREL,
                 "stroke": "#2b5a1e", "width": 0.02},
                {"type": "ellipse", "center": [0.31, -0.005], "radius": [0.05, 0.1], "fill": "#2a4a1c", "stroke": "#1d3513", "width": 0.015},
                {"type": "rect", "center": [0, 0], "size": [0.05, 0.21], "fill": "#c9a545", "stroke": "#8a6d22", "width": 0.01}]}}},
            {"name": "flash", "bone": "barrel", "attachments": {"flash": {"shapes": [
                glow(0.2, "#ffb347cc", center=(0.42, 0)),
                {"type": "circle", "center": [0.4, 0], "radius": 0.07, "fill": "#fff6c8"}]}}},
            {"name": "smoke", "bone": "barrel", "attachments": {"smoke": {"shapes": smoke()}}},
            {"name": "wheels", "bone": "carriage", "attachment": "wheels", "attachments": {"wheels": {"shapes": wheel(-0.17) + wheel(0.12)}}},
        ],
        "animations": {
            "idle": {"duration": 1.6, "bones": {"barrel": {"rotate": barrel_keys_idle},
                                                 "leaf": {"rotate": [{"time": 0, "value": 0, "curve": "easeInOut"},
                                                                     {"time": 0.8, "value": -8, "curve": "easeInOut"},
                                                                     {"time": 1.6, "value": 0}]}},
                     "slots": idle_slots},
            "fire": {"duration": 0.6, "bones": {
                "barrel": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": "easeIn"}, {"time": 0.22, "x": 0.03, "y": 0},
                                         {"time": 0.26, "x": -0.1, "y": 0, "curve": "easeOut"}, {"time": 0.6, "x": 0, "y": 0}],
                           "rotate": [{"time": 0, "value": 0}, {"time": 0.22, "value": -3}, {"time": 0.26, "value": 7, "curve": "easeOut"},
                                      {"time": 0.6, "value": 0}]},
                "carriage": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.26, "x": -0.04, "y": 0, "curve": "easeOut"},
                                           {"time": 0.6, "x": 0, "y": 0}]}},
                     "slots": fire_slots},
            "spent": {"duration": 0.8, "bones": {
                "barrel": {"rotate": [{"time": 0, "value": 0, "curve": "easeOut"}, {"time": 0.5, "value": -20}, {"time": 0.8, "value": -17}],
                           "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 0, "y": -0.03}]},
                "leaf": {"rotate": [{"time": 0, "value": 0}, {"time": 0.6, "value": 35}]}},
                      "slots": spent_slots},
        },
    }


def ball_sprite():
    return {"shapes": [
        {"type": "circle", "radius": 0.11, "fill": IRON, "stroke": "#15171a", "width": 0.015},
        {"type": "ellipse", "center": [-0.035, 0.04], "radius": [0.035, 0.022], "rotation": 30, "fill": "#ffffff", "alpha": 0.55},
    ], "bounds": [-0.13, -0.13, 0.13, 0.13]}


def ball():
    return {"name": "CannonBall", "layer": "Bullet", "components": [
        {"component": "BulletAutoDestroy", "type": "Normal", "hasTakenDame": False, "time": 2.5},
        {"type": "BulletBase", "image": "Image", "style": "Basic", "speed": 5.0, "huong": [1, 0],
         "softExplosion": "Prefabs/Cannon/CannonBallExplosion", "expoPosition": "ExpoPosition"},
        {"type": "BaseOder", "addOderByType": 4, "setOder": False},
        {"type": "CircleCollider2D", "radius": 0.12}],
        "children": [
            {"name": "Image", "components": [{"type": "SpriteRenderer", "sprite": "sprites/fx/CannonBall"}]},
            {"name": "ExpoPosition", "position": [0.08, 0]}]}


def explosion():
    # A wide blast in the ball's own lane: the ball's damage reaches every monster near its target.
    return {"name": "CannonBallExplosion", "layer": "Bullet", "components": [
        {"component": "BulletAutoDestroy", "type": "MutilRow", "damage": 300, "time": 0.35},
        {"type": "CircleCollider2D", "radius": 0.8}],
        "children": [{"name": "Burst", "scale": [1.4, 1.4], "components": [
            {"type": "MeshRenderer", "sortingOrder": 60},
            {"type": "SkeletonAnimation", "skeleton": "skeletons/fx/BazokaSproutExplosion", "animation": "burst", "loop": False}]}]}


if __name__ == "__main__":
    write("skeletons/LaneCannon.json", skeleton())
    write("sprites/fx/CannonBall.json", ball_sprite())
    write("Prefabs/Cannon/CannonBall.json", ball())
    write("Prefabs/Cannon/CannonBallExplosion.json", explosion())
