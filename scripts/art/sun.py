"""The sun: a glowing, slowly turning pickup, as a sprite (icons) and as an animated skeleton; the
battle's sun is its body as a sprite over a pulsing glow."""
from artkit import *


def glow():
    return [circle((0, 0), 0.46, rad((0, 0), 0.46, (0, "#fff7a0b0"), (0.5, "#ffd84058"), (1, "#ffb00000")))]


def rays():
    return [poly(star((0, 0), 0.37, 0.2, 8), "#ffc62e", stroke="#f0a020", width=0.012),
            poly(star((0, 0), 0.3, 0.18, 8, rot=112.5), "#ffe066", alpha=0.9)]


def face():
    return [
        circle((0, 0), 0.2, lin((-0.1, 0.15), (0.1, -0.15), "#fff6b0", "#ffb21e"), stroke="#e08a10", width=0.025),
        ellipse((-0.06, 0.08), 0.07, 0.04, "#ffffffa0", rot=30),
        ellipse((-0.06, 0.0), 0.018, 0.026, "#7a4208"), ellipse((0.06, 0.0), 0.018, 0.026, "#7a4208"),
        line([(-0.07, -0.06), (0, -0.1), (0.07, -0.06)], "#a05a00", 0.02, smooth=True),
        circle((-0.11, -0.05), 0.025, "#ff8a5a60"), circle((0.11, -0.05), 0.025, "#ff8a5a60"),
    ]


def sun_skeleton():
    k = Skeleton([-0.46, -0.46, 0.46, 0.46])
    k.bone("root")
    k.bone("glow", "root")
    k.bone("rays", "root")
    k.bone("face", "root")
    k.slot("glow", "glow", {"glow": glow()})
    k.slot("rays", "rays", {"rays": rays()})
    k.slot("face", "face", {"face": face()})
    k.anim("idle", 4.0, bones={
        "rays": {"rotate": rot_keys((0, 0), (4.0, -90), curve="linear")},
        "glow": {"scale": xy_keys((0, 1, 1), (1.0, 1.12, 1.12), (2.0, 1, 1), (3.0, 1.12, 1.12), (4.0, 1, 1))},
        "face": {"scale": xy_keys((0, 1, 1), (2.0, 1.04, 1.04), (4.0, 1, 1))},
    })
    k.anim("collect", 0.5, bones={
        "root": {"scale": xy_keys((0, 1, 1), (0.15, 1.25, 1.25), (0.5, 0.6, 0.6))},
        "rays": {"rotate": rot_keys((0, 0), (0.5, -120), curve="easeOut")},
    }, slots={n: {"color": color_keys((0, "#ffffffff"), (0.2, "#ffffffff"), (0.5, "#ffffff00"))} for n in ("glow", "rays", "face")})
    k.write("Sun")


def sun_glow():
    k = Skeleton([-0.62, -0.62, 0.62, 0.62])
    k.bone("root")
    k.bone("halo", "root")
    k.slot("halo", "halo", {"halo": [circle((0, 0), 0.62, rad((0, 0), 0.62, (0, "#fff7a0d0"), (0.45, "#ffd84070"),
                                                                 (1, "#ffb00000")))]})
    k.anim("idle", 1.6, bones={"halo": {"scale": xy_keys((0, 0.8, 0.8), (0.8, 1.15, 1.15), (1.6, 0.8, 0.8))}},
           slots={"halo": {"color": color_keys((0, "#ffffffb0"), (0.8, "#ffffffff"), (1.6, "#ffffffb0"))}})
    k.write("SunGlow")


if __name__ == "__main__":
    write("sprites/Sun.json", {"shapes": glow() + rays() + face()})
    sun_skeleton()
    # The battle's sun: its body as a sprite, its glow pulsing on a skeleton of its own.
    write("sprites/SunCore.json", {"shapes": rays() + face()})
    sun_glow()
