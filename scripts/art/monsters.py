"""A sample walker for the gallery and the drawing benchmark: a goblin in a striped jumper, walking left."""
from artkit import *

GROUND = -0.28
SKIN, SKIN_DARK, SKIN_LIGHT, LINE = "#93a3c9", "#5f6c93", "#c4d0ee", "#2e3450"
JUMPER_A, JUMPER_B = "#d9573b", "#f0a23c"


def striped(centre, w, h, rot, stripes, radius):
    """A rounded box of alternating jumper stripes, clipped by drawing narrower bands on top."""
    shapes = [rect(centre, w, h, lin((0, centre[1] + h / 2), (0, centre[1] - h / 2), JUMPER_A, "#b23e2a"), stroke=LINE,
                   width=0.02, radius=radius, rot=rot)]
    for i in range(stripes):
        t = (i + 0.5) / stripes - 0.5
        c = (centre[0] - math.sin(math.radians(rot)) * t * h, centre[1] + math.cos(math.radians(rot)) * t * h)
        if i % 2 == 0:
            shapes.append(rect(c, w - 0.03, h / stripes * 0.55, JUMPER_B, rot=rot, radius=0.01, alpha=0.9))
    return shapes


def limb_arm():
    """Arm from the shoulder (bone origin) hanging down and a little forward."""
    return striped((0, -0.1), 0.085, 0.22, -8, 4, 0.04) + [
        ellipse((-0.02, -0.245), 0.055, 0.05, rad((-0.04, -0.23), 0.08, SKIN_LIGHT, SKIN), stroke=LINE, width=0.016),
        line([(-0.06, -0.26), (-0.085, -0.29)], LINE, 0.016), line([(-0.04, -0.285), (-0.055, -0.315)], LINE, 0.016),
        line([(-0.01, -0.292), (-0.015, -0.322)], LINE, 0.016),
    ]


def limb_leg(shade):
    return [
        rect((0, -0.11), 0.1, 0.24, lin((0, 0), (0, -0.22), shade, "#4a3a2c"), stroke=LINE, width=0.018, radius=0.035),
        rect((0.012, -0.07), 0.04, 0.05, "#8a6a48", stroke=LINE, width=0.01, radius=0.01, rot=12),
        ellipse((-0.035, -0.245), 0.085, 0.045, lin((0, -0.2), (0, -0.29), "#6a4a32", "#3a281c"), stroke=LINE, width=0.016),
    ]


def head_shape():
    return [
        poly([(0.1, 0.1), (0.24, 0.2), (0.16, 0.04)], rad((0.12, 0.1), 0.14, SKIN, SKIN_DARK), stroke=LINE, width=0.016),
        ellipse((0, 0.06), 0.185, 0.19, rad((-0.07, 0.12), 0.3, SKIN_LIGHT, SKIN, SKIN_DARK), stroke=LINE, width=0.022),
        poly([(-0.05, 0.24), (-0.02, 0.31), (0.0, 0.245), (0.04, 0.33), (0.06, 0.24), (0.1, 0.29), (0.1, 0.2)],
             "#4a3c6a", stroke=LINE, width=0.012),
        ellipse((-0.06, 0.15), 0.06, 0.03, "#ffffff40", rot=15),
        ellipse((-0.17, 0.02), 0.05, 0.04, rad((-0.18, 0.03), 0.06, "#b3c0e6", SKIN_DARK), stroke=LINE, width=0.016),
    ]


def eyes():
    return [
        ellipse((-0.075, 0.09), 0.05, 0.058, "#fffbe8", stroke=LINE, width=0.015),
        ellipse((0.02, 0.1), 0.038, 0.044, "#fffbe8", stroke=LINE, width=0.015),
        circle((-0.09, 0.085), 0.022, "#b02020"), circle((0.008, 0.095), 0.017, "#b02020"),
        circle((-0.093, 0.083), 0.01, "#111111"), circle((0.005, 0.093), 0.008, "#111111"),
        line([(-0.12, 0.16), (-0.07, 0.15), (-0.03, 0.16)], LINE, 0.018), line([(0.0, 0.155), (0.05, 0.148)], LINE, 0.016),
    ]


def jaw(open_):
    drop = 0.05 if open_ else 0.0
    shapes = [poly([(-0.15, -0.02), (0.06, -0.04), (0.04, -0.1 - drop), (-0.05, -0.13 - drop), (-0.14, -0.09 - drop)],
                   rad((-0.05, -0.06), 0.14, SKIN, SKIN_DARK), stroke=LINE, width=0.018, smooth=True)]
    if open_:
        shapes.append(ellipse((-0.06, -0.07), 0.07, 0.04, "#3a1020", stroke=LINE, width=0.012))
    shapes += [poly([(-0.12, -0.03), (-0.1, -0.075), (-0.085, -0.03)], "#fffbe8", stroke=LINE, width=0.01),
               poly([(-0.03, -0.035), (-0.015, -0.07), (0.0, -0.035)], "#fffbe8", stroke=LINE, width=0.01)]
    return shapes


def sample_walker():
    k = Skeleton([-0.5, -0.34, 0.45, 0.9])
    k.bone("root", y=GROUND)
    k.bone("hip", "root", x=0.02, y=0.3)
    k.bone("torso", "hip", y=0.02)
    k.bone("head", "torso", x=-0.03, y=0.36)
    k.bone("jaw", "head", y=-0.02)
    k.bone("armBack", "torso", x=0.07, y=0.28)
    k.bone("armFront", "torso", x=-0.06, y=0.27)
    k.bone("legBack", "hip", x=0.05, y=0.0)
    k.bone("legFront", "hip", x=-0.04, y=0.0)

    k.slot("shadow", "root", {"shadow": [ellipse((0.02, 0), 0.26, 0.06, "#00000045")]})
    k.slot("armBack", "armBack", {"arm": limb_arm()}, color="#c8c8d8")
    k.slot("legBack", "legBack", {"leg": limb_leg("#6e5440")}, color="#d0d0dc")
    k.slot("torso", "torso", {"torso": striped((0, 0.14), 0.27, 0.34, 0, 6, 0.08) + [
        rect((0, -0.015), 0.28, 0.07, "#5e4a38", stroke=LINE, width=0.016, radius=0.02),
        rect((0.05, 0.09), 0.08, 0.07, "#8aa04a", stroke=LINE, width=0.012, radius=0.01, rot=8),
        line([(0.02, 0.06), (0.08, 0.12)], LINE, 0.008), line([(0.03, 0.12), (0.08, 0.07)], LINE, 0.008),
    ]})
    k.slot("legFront", "legFront", {"leg": limb_leg("#7a5e48")})
    k.slot("head", "head", {"head": head_shape()})
    k.slot("jaw", "jaw", {"closed": jaw(False), "open": jaw(True)})
    k.slot("eyes", "head", {"eyes": eyes()})
    k.slot("armFront", "armFront", {"arm": limb_arm()})

    slots = [s["name"] for s in k.data["slots"]]
    k.anim("idle", 1.2, bones={
        "torso": {"rotate": rot_keys((0, 0), (0.6, 3), (1.2, 0)), "scale": xy_keys((0, 1, 1), (0.6, 1.02, 0.98), (1.2, 1, 1))},
        "head": {"rotate": rot_keys((0, 0), (0.4, -4), (0.9, 3), (1.2, 0))},
        "armFront": {"rotate": rot_keys((0, -5), (0.6, 6), (1.2, -5))},
        "armBack": {"rotate": rot_keys((0, 6), (0.6, -4), (1.2, 6))},
    }, slots={"jaw": {"attachment": attachment_keys((0, "closed"), (0.5, "open"), (0.7, "closed"))}})
    k.anim("walk", 1.0, bones={
        "legFront": {"rotate": rot_keys((0, -24), (0.5, 22), (1.0, -24))},
        "legBack": {"rotate": rot_keys((0, 22), (0.5, -24), (1.0, 22))},
        "hip": {"translate": xy_keys((0, 0, 0), (0.25, 0, 0.03), (0.5, 0, 0), (0.75, 0, 0.03), (1.0, 0, 0))},
        "torso": {"rotate": rot_keys((0, 6), (0.25, 9), (0.5, 6), (0.75, 9), (1.0, 6))},
        "head": {"rotate": rot_keys((0, 2), (0.25, -4), (0.5, 2), (0.75, -4), (1.0, 2))},
        "armFront": {"rotate": rot_keys((0, 22), (0.5, -18), (1.0, 22))},
        "armBack": {"rotate": rot_keys((0, -18), (0.5, 20), (1.0, -18))},
    })
    k.anim("attack", 0.8, bones={
        "torso": {"rotate": rot_keys((0, 4), (0.3, 16), (0.45, 10), (0.8, 4))},
        "head": {"rotate": rot_keys((0, 0), (0.25, -10), (0.4, 8), (0.8, 0)),
                 "translate": xy_keys((0, 0, 0), (0.3, -0.03, -0.02), (0.8, 0, 0))},
        "armFront": {"rotate": rot_keys((0, 10), (0.2, -60), (0.4, 70), (0.8, 10))},
        "armBack": {"rotate": rot_keys((0, 0), (0.3, -40), (0.5, 50), (0.8, 0))},
        "legFront": {"rotate": rot_keys((0, -10), (0.8, -10))},
        "legBack": {"rotate": rot_keys((0, 12), (0.8, 12))},
    }, slots={"jaw": {"attachment": attachment_keys((0, "closed"), (0.2, "open"), (0.4, "closed"), (0.55, "open"),
                                                    (0.65, "closed"))}})
    k.anim("death", 1.5, bones={
        "root": {"rotate": rot_keys((0, 0), (0.15, 8), (0.7, -86), (0.8, -80), (0.9, -84), curve="easeIn"),
                 "translate": xy_keys((0, 0, 0), (0.7, 0.12, 0), (1.5, 0.12, 0))},
        "head": {"rotate": rot_keys((0, 0), (0.3, 20), (0.75, -15), (0.9, -8))},
        "armFront": {"rotate": rot_keys((0, 0), (0.4, 120), (0.75, 160), (0.9, 150))},
        "armBack": {"rotate": rot_keys((0, 0), (0.4, 100), (0.8, 140))},
        "legFront": {"rotate": rot_keys((0, 0), (0.6, -30), (0.8, -10))},
    }, slots=dict({name: {"color": color_keys((0, "#ffffffff"), (1.1, "#ffffffff"), (1.5, "#ffffff00"))}
                   for name in slots if name not in ("armBack", "legBack")},
                  armBack={"color": color_keys((0, "#c8c8d8ff"), (1.1, "#c8c8d8ff"), (1.5, "#c8c8d800"))},
                  legBack={"color": color_keys((0, "#d0d0dcff"), (1.1, "#d0d0dcff"), (1.5, "#d0d0dc00"))},
                  jaw={"attachment": attachment_keys((0, "open")),
                       "color": color_keys((0, "#ffffffff"), (1.1, "#ffffffff"), (1.5, "#ffffff00"))}))
    k.write("SampleWalker")


if __name__ == "__main__":
    sample_walker()
