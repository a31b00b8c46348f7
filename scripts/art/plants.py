"""The first two plants: a pod shooter and a sun bloom."""
from artkit import *

GROUND = -0.22
LEAF_DARK, LEAF, LEAF_LIGHT, OUTLINE = "#2f7a22", "#4fa834", "#8fdc5a", "#1f5516"


def leaf_shape(base, tip, width, bend=0.0, light=LEAF_LIGHT, dark=LEAF_DARK):
    pts = leaf(base, tip, width, bend)
    return [poly(pts, lin(base, tip, dark, light), stroke=OUTLINE, width=0.014, smooth=True),
            line([base, ((base[0] * 0.4 + tip[0] * 0.6), (base[1] * 0.4 + tip[1] * 0.6) + bend * 0.5)], "#2a6a1c", 0.01,
                 alpha=0.6)]


def stem(points, width):
    return [line(points, OUTLINE, width + 0.026, smooth=True),
            line(points, lin((0, points[0][1]), (0, points[-1][1]), "#3d8c28", "#6cc444"), width, smooth=True)]


def sun_bloom():
    k = Skeleton([-0.4, -0.3, 0.4, 0.55])
    k.bone("root", y=GROUND)
    k.bone("stem", "root")
    k.bone("head", "stem", y=0.44)
    k.bone("petals", "head")
    k.bone("face", "head")
    k.bone("leafL", "root", x=-0.02, y=0.03)
    k.bone("leafR", "root", x=0.02, y=0.03)

    k.slot("shadow", "root", {"shadow": [ellipse((0, 0), 0.22, 0.05, "#00000040")]})
    k.slot("glow", "head", {"glow": [circle((0, 0), 0.42, rad((0, 0), 0.42, "#fff6a0d0", "#ffd84080", "#ffb00000"))]},
           default="")
    k.slot("leafL", "leafL", {"leaf": leaf_shape((0, 0), (-0.28, 0.12), 0.08, 0.03)})
    k.slot("leafR", "leafR", {"leaf": leaf_shape((0, 0), (0.28, 0.1), 0.08, -0.03)})
    k.slot("stem", "stem", {"stem": stem([(0, 0), (-0.02, 0.2), (0, 0.42)], 0.045)})
    back, front = [], []
    for i in range(12):
        pts = rotate(leaf((0, 0.1), (0, 0.27), 0.05), i * 30 + 15)
        back.append(poly(pts, lin((0, 0), (0, 0.27), "#e07b10", "#ffae2a"), stroke="#a8520a", width=0.012, smooth=True))
    for i in range(12):
        pts = rotate(leaf((0, 0.09), (0, 0.25), 0.055), i * 30)
        front.append(poly(pts, lin((0, 0), rotate([(0, 0.25)], i * 30)[0], "#ffb21e", "#ffe45a"), stroke="#c07010", width=0.012,
                          smooth=True))
    k.slot("petalsBack", "petals", {"petals": back})
    k.slot("petalsFront", "petals", {"petals": front})
    k.slot("faceDisc", "face", {"disc": [
        circle((0, 0), 0.135, rad((-0.04, 0.05), 0.2, "#d8944a", "#a86224", "#7a4212"), stroke="#5e300c", width=0.018),
        ellipse((-0.045, 0.07), 0.05, 0.025, "#ffffff40", rot=20),
    ]})
    smile = line([(-0.055, -0.035), (0, -0.07), (0.055, -0.035)], "#3a1c06", 0.018, smooth=True)
    cheeks = [circle((-0.085, -0.03), 0.025, "#ff6a5a70"), circle((0.085, -0.03), 0.025, "#ff6a5a70")]
    k.slot("face", "face", {
        "open": [ellipse((-0.045, 0.025), 0.022, 0.032, "#1a0e06"), ellipse((0.045, 0.025), 0.022, 0.032, "#1a0e06"),
                 circle((-0.038, 0.037), 0.009, "#ffffff"), circle((0.052, 0.037), 0.009, "#ffffff"), smile] + cheeks,
        "happy": [line([(-0.07, 0.02), (-0.045, 0.045), (-0.02, 0.02)], "#1a0e06", 0.018, smooth=True),
                  line([(0.02, 0.02), (0.045, 0.045), (0.07, 0.02)], "#1a0e06", 0.018, smooth=True),
                  poly([(-0.05, -0.03), (0.05, -0.03), (0.03, -0.075), (0, -0.085), (-0.03, -0.075)], "#6a1e0a", smooth=True)]
                 + cheeks,
    }, default="open")

    k.anim("idle", 1.6, bones={
        "stem": {"rotate": rot_keys((0, 0), (0.4, 2.5), (1.2, -2.5), (1.6, 0))},
        "head": {"rotate": rot_keys((0, 0), (0.5, -5), (1.3, 4), (1.6, 0)),
                 "scale": xy_keys((0, 1, 1), (0.8, 1.03, 0.97), (1.6, 1, 1))},
        "petals": {"rotate": rot_keys((0, 0), (0.8, 4), (1.6, 0))},
        "face": {"translate": xy_keys((0, 0, 0), (0.8, 0.006, -0.006), (1.6, 0, 0))},
        "leafL": {"rotate": rot_keys((0, 0), (0.8, -6), (1.6, 0))},
        "leafR": {"rotate": rot_keys((0, 0), (0.8, 6), (1.6, 0))},
    })
    k.anim("produce", 1.2, bones={
        "head": {"scale": xy_keys((0, 1, 1), (0.25, 1.14, 1.14), (0.45, 0.96, 0.96), (0.7, 1.06, 1.06), (1.2, 1, 1)),
                 "rotate": rot_keys((0, 0), (0.3, 4), (0.8, -3), (1.2, 0))},
        "petals": {"rotate": rot_keys((0, 0), (0.6, 30), (1.2, 30), curve="easeOut")},
        "stem": {"rotate": rot_keys((0, 0), (0.25, -3), (0.6, 2), (1.2, 0))},
        "leafL": {"rotate": rot_keys((0, 0), (0.3, -14), (1.2, 0))},
        "leafR": {"rotate": rot_keys((0, 0), (0.3, 14), (1.2, 0))},
    }, slots={
        "face": {"attachment": attachment_keys((0, "open"), (0.15, "happy"), (1.0, "open"))},
        "glow": {"attachment": attachment_keys((0, None), (0.1, "glow"), (1.15, None)),
                 "color": color_keys((0, "#ffffff00"), (0.3, "#ffffffff"), (0.8, "#ffffffb0"), (1.15, "#ffffff00"))},
    })
    k.write("SunBloom")


if __name__ == "__main__":
    sun_bloom()
