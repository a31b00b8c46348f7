"""Writes the menu pictures: entry frames and marks, small interface icons, the home backdrop and the
seven skill icons (content/sprites/ui/ and content/sprites/skills/). Interface images stretch a
picture's bounds over their rectangle, so each picture is drawn in a unit box. Run it after a change
(python3 scripts/art/ui.py) and commit the output."""
from artkit import circle, ellipse, line, lin, poly, rad, rect, star, write

BOX = [-0.5, -0.5, 0.5, 0.5]


def sprite(path, shapes, bounds=BOX):
    write(path, {"shapes": shapes, "bounds": bounds})


def badge(inner, outer, edge):
    """The round plate every skill icon sits on."""
    return [circle((0, 0), 0.48, fill=rad((-0.12, 0.16), 0.6, (0, inner), (1, outer)), stroke=edge, width=0.04),
            ellipse((-0.14, 0.22), 0.2, 0.09, fill="#ffffff", rot=25, alpha=0.25)]


def skill_icons():
    sprite("sprites/skills/Shield.json", badge("#7fd0ff", "#1f5f9a", "#0d3558") + [
        poly([(0, 0.33), (0.26, 0.22), (0.22, -0.08), (0, -0.32), (-0.22, -0.08), (-0.26, 0.22)],
             fill=lin((0, 0.33), (0, -0.32), "#e8f7ff", "#7cc4f0"), stroke="#0d3558", width=0.035),
        poly([(0, 0.2), (0.11, 0.05), (0, -0.18), (-0.11, 0.05)], fill="#5cb85c", stroke="#2d6a2d", width=0.02),
        line([(0, 0.15), (0, -0.14)], "#2d6a2d", 0.02)])
    sprite("sprites/skills/Ring.json", badge("#fff3b0", "#b8860b", "#6b4a05") + [
        ellipse((0, 0.0), 0.3, 0.12, stroke="#fff7d0", width=0.09),
        ellipse((0, 0.0), 0.3, 0.12, stroke="#e0a820", width=0.04),
        poly(star((0.22, 0.22), 0.1, 0.03, 4), fill="#ffffff"),
        poly(star((-0.24, -0.2), 0.07, 0.02, 4), fill="#ffffff"),
        poly(star((0.0, -0.02), 0.06, 0.02, 4), fill="#fffbe0")])
    sprite("sprites/skills/Reload.json", badge("#c9d3dc", "#4a5562", "#23282f") + [
        line([(0.3, 0.05), (0.22, 0.24), (0.04, 0.32), (-0.16, 0.27), (-0.29, 0.1)], "#ffd54a", 0.07, smooth=True),
        poly([(-0.38, 0.14), (-0.2, 0.16), (-0.3, -0.02)], fill="#ffd54a"),
        circle((0.02, -0.07), 0.19, fill=rad((-0.05, 0.0), 0.22, "#8a9099", "#23262b"), stroke="#111111", width=0.02),
        ellipse((-0.05, 0.0), 0.05, 0.03, fill="#ffffff", alpha=0.6, rot=30)])
    sprite("sprites/skills/Power.json", badge("#ff9a7a", "#a8261a", "#5a1109") + [
        poly([(0.0, 0.36), (0.17, 0.12), (0.22, -0.1), (0.12, -0.28), (0.0, -0.33), (-0.12, -0.28),
              (-0.22, -0.1), (-0.17, 0.12)], smooth=True, fill=lin((0, 0.36), (0, -0.33), "#ffe07a", "#ff7a1a")),
        poly([(0.0, 0.12), (0.09, -0.04), (0.08, -0.18), (0.0, -0.23), (-0.08, -0.18), (-0.09, -0.04)],
             smooth=True, fill="#fff6c8")])
    sprite("sprites/skills/Speed.json", badge("#9af0ff", "#1a7a94", "#0a3c4a") + [
        poly([(x - 0.1, 0.2), (x + 0.08, 0), (x - 0.1, -0.2), (x - 0.02, 0)], fill="#ffffff",
             stroke="#0a3c4a", width=0.02) for x in (-0.14, 0.02, 0.18)])
    sprite("sprites/skills/Bomb.json", badge("#ffd0a0", "#b05a1a", "#5a2a05") + [
        circle((-0.04, -0.08), 0.25, fill=rad((-0.12, 0.0), 0.3, "#5a5f68", "#121418")),
        rect((0.14, 0.16), 0.12, 0.09, fill="#3a3d44", rot=-40),
        line([(0.17, 0.2), (0.24, 0.29), (0.3, 0.28)], "#c8a060", 0.03, smooth=True),
        poly(star((0.32, 0.3), 0.1, 0.04, 6), fill="#ffe05a"),
        circle((0.32, 0.3), 0.03, fill="#ffffff"),
        ellipse((-0.13, 0.0), 0.07, 0.04, fill="#ffffff", alpha=0.35, rot=30)])
    sprite("sprites/skills/Thunder.json", badge("#d8c8ff", "#4a3a9a", "#221a50") + [
        ellipse((-0.1, 0.16), 0.16, 0.12, fill="#eef0f6"), ellipse((0.1, 0.18), 0.18, 0.14, fill="#eef0f6"),
        ellipse((0.0, 0.08), 0.28, 0.1, fill="#d8dce6"),
        poly([(0.04, 0.04), (-0.1, -0.14), (0.0, -0.14), (-0.08, -0.36), (0.14, -0.08), (0.03, -0.08),
              (0.1, 0.04)], fill="#ffe04a", stroke="#8a6a00", width=0.02)])


def ui_pictures():
    sprite("sprites/ui/EntryFrame.json", [rect((0, 0), 0.96, 0.96, stroke="#c8963c", width=0.03, radius=0.08)])
    sprite("sprites/ui/EntryChosen.json", [
        rect((0, 0), 0.94, 0.94, stroke="#7cff5a", width=0.06, radius=0.08),
        rect((0, 0), 0.94, 0.94, fill="#7cff5a", alpha=0.12, radius=0.08)])
    sprite("sprites/ui/Tick.json", [
        circle((0, 0), 0.46, fill=rad((-0.1, 0.1), 0.5, "#8aef5a", "#2e8b2e"), stroke="#ffffff", width=0.07),
        line([(-0.22, 0.0), (-0.06, -0.16), (0.24, 0.16)], "#ffffff", 0.11)])
    sprite("sprites/ui/Padlock.json", [
        line([(-0.18, 0.02), (-0.18, 0.2), (-0.1, 0.32), (0, 0.36), (0.1, 0.32), (0.18, 0.2), (0.18, 0.02)],
             "#d8d8e0", 0.08, smooth=True),
        rect((0, -0.13), 0.56, 0.42, fill=lin((0, 0.08), (0, -0.34), "#ffd76a", "#c08a1a"), stroke="#6a4a0a",
             width=0.03, radius=0.06),
        circle((0, -0.09), 0.06, fill="#5a3a05"), rect((0, -0.2), 0.04, 0.12, fill="#5a3a05")], [-0.4, -0.4, 0.4, 0.4])
    # The flag on the battle's wave bar where a boss comes.
    sprite("sprites/ui/BossFlag.json", [
        rect((-0.26, 0), 0.07, 0.96, fill="#3a2410"),
        poly([(-0.23, 0.46), (0.42, 0.3), (0.1, 0.16), (0.42, 0.02), (-0.23, 0.02)],
             fill=lin((0, 0.46), (0, 0.02), "#ff6a50", "#b01818"), stroke="#4a0a0a", width=0.04),
        circle((0.02, 0.25), 0.07, fill="#ffe27a")])
    # The first battle's pointing hand, the fingertip at the top.
    sprite("sprites/ui/Hand.json", [
        poly([(-0.06, 0.5), (0.06, 0.5), (0.1, 0.44), (0.1, 0.08), (0.3, 0.04), (0.36, -0.02), (0.36, -0.32),
              (0.22, -0.5), (-0.2, -0.5), (-0.32, -0.3), (-0.36, -0.06), (-0.28, 0.02), (-0.16, -0.02), (-0.1, 0.0),
              (-0.1, 0.44)], fill=lin((0, 0.5), (0, -0.5), "#ffffff", "#f0dcc0"), stroke="#3a2410", width=0.05),
        line([(0.1, 0.08), (0.1, -0.1)], "#3a2410", 0.035),
        line([(0.22, 0.05), (0.22, -0.12)], "#3a2410", 0.035)])
    sprite("sprites/ui/Coin.json", [
        circle((0, 0), 0.46, fill=rad((-0.12, 0.12), 0.55, "#fff3a0", "#d4960a"), stroke="#8a5a00", width=0.05),
        circle((0, 0), 0.32, stroke="#b07800", width=0.04),
        rect((0, 0), 0.1, 0.34, fill="#b07800", radius=0.03)])
    sprite("sprites/ui/Energy.json", [
        circle((0, 0), 0.46, fill=rad((-0.12, 0.12), 0.55, "#9af0a0", "#2e8b3e"), stroke="#145a20", width=0.05),
        poly([(0.06, 0.34), (-0.2, -0.02), (-0.02, -0.02), (-0.08, -0.34), (0.2, 0.04), (0.02, 0.04)],
             fill="#ffe04a", stroke="#8a6a00", width=0.03)])
    sprite("sprites/ui/Video.json", [
        rect((0, 0), 0.9, 0.68, fill=lin((0, 0.34), (0, -0.34), "#ff7a7a", "#c0262a"), stroke="#ffffff",
             width=0.06, radius=0.14),
        poly([(-0.12, 0.18), (0.2, 0.0), (-0.12, -0.18)], fill="#ffffff")], [-0.5, -0.4, 0.5, 0.4])
    sprite("sprites/ui/Arrow.json", [
        poly([(-0.22, 0.4), (0.3, 0.0), (-0.22, -0.4), (-0.1, 0.0)], fill=lin((0, 0.4), (0, -0.4), "#ffe9a0", "#e0a020"),
             stroke="#6a4a0a", width=0.05)])
    sprite("sprites/ui/Close.json", [
        circle((0, 0), 0.46, fill=rad((-0.1, 0.1), 0.5, "#ff8a7a", "#b0281a"), stroke="#ffffff", width=0.06),
        line([(-0.16, 0.16), (0.16, -0.16)], "#ffffff", 0.1), line([(-0.16, -0.16), (0.16, 0.16)], "#ffffff", 0.1)])
    sprite("sprites/ui/Dot.json", [circle((0, 0), 0.46, fill="#ffe27a", stroke="#6a4a0a", width=0.08)])
    sprite("sprites/ui/DotDim.json", [circle((0, 0), 0.4, fill="#3a2614", stroke="#a07840", width=0.08)])
    sprite("sprites/ui/Star.json", [poly(star((0, 0), 0.48, 0.21, 5), fill=rad((0, 0.05), 0.5, "#fff6b0", "#f0a800"),
                                         stroke="#8a5a00", width=0.04)])
    sprite("sprites/ui/Sprout.json", [
        poly([(0, -0.2), (-0.34, 0.06), (-0.36, 0.3), (-0.12, 0.22)], smooth=True, fill="#6fcf4a", stroke="#2d6a2d", width=0.03),
        poly([(0, -0.2), (0.34, 0.1), (0.38, 0.36), (0.12, 0.26)], smooth=True, fill="#8ae05a", stroke="#2d6a2d", width=0.03),
        line([(0, -0.46), (0, -0.16)], "#3e7d2c", 0.07)])
    sky = lin((0, 0.5), (0, -0.1), "#7ec8f0", "#d8f0ff")
    grass = lin((0, 0.0), (0, -0.5), "#7ccf4c", "#3e8a2a")
    shapes = [rect((0, 0.2), 1.78, 0.62, fill=sky),
              circle((0.62, 0.36), 0.09, fill=rad((0.62, 0.36), 0.14, "#fffbe0", "#ffe27a")),
              ellipse((-0.5, 0.0), 0.6, 0.2, fill="#5fae3e"), ellipse((0.5, -0.02), 0.7, 0.22, fill="#4f9e34"),
              rect((0, -0.26), 1.78, 0.5, fill=grass)]
    for i in range(5):
        y = -0.08 - i * 0.085
        shapes.append(rect((0, y), 1.78, 0.04, fill="#ffffff", alpha=0.07))
    for x, y, s in ((-0.7, 0.28, 0.08), (-0.38, 0.34, 0.06), (0.2, 0.3, 0.07)):
        shapes += [ellipse((x, y), s * 1.6, s * 0.6, fill="#ffffff", alpha=0.85),
                   ellipse((x + s * 0.5, y + s * 0.3), s, s * 0.7, fill="#ffffff", alpha=0.85)]
    sprite("sprites/ui/HomeBackdrop.json", shapes, [-0.889, -0.5, 0.889, 0.5])


if __name__ == "__main__":
    skill_icons()
    ui_pictures()
