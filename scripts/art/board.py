"""The lawn: five lanes of nine cells, the porch on the left, the street on the right."""
from artkit import *

COL0, CW = -3.2, 0.9          # centre of column 0, cell width (the battle scene's cells)
ROW4, CH = -1.7, 0.65         # centre of row 4 (bottom lane), cell height
LEFT, RIGHT = COL0 - CW / 2, COL0 + 8.5 * CW        # -3.65 .. 4.45
BOTTOM, TOP = ROW4 - CH / 2, ROW4 + 4.5 * CH        # -2.025 .. 1.225


def cell_centre(row, col):
    return (COL0 + CW * col, ROW4 + CH * (4 - row))


def board():
    rnd = seeded(7)
    s = []
    # Ground beyond everything.
    s.append(rect((2.0, -0.05), 15.0, 6.2, lin((0, 3), (0, -3), "#2e6421", "#3d7a2a")))

    # Garden behind the lawn: bushes, a fence, a hedge along the top lane.
    s.append(rect((2.0, 2.1), 15.0, 1.9, lin((0, 2.9), (0, 1.2), "#2a5a1e", "#3f7a2b")))
    for i in range(25):
        x = -5.4 + i * 0.62 + rnd.uniform(-0.1, 0.1)
        r = rnd.uniform(0.32, 0.45)
        s.append(circle((x, 2.55 + rnd.uniform(-0.08, 0.08)), r, rad((x - 0.1, 2.65), r * 1.2, "#4f9a35", "#2c6420")))
    for i in range(26):
        x = -3.85 + i * 0.33
        s.append(rect((x, 1.8), 0.16, 0.78, lin((x - 0.08, 0), (x + 0.08, 0), "#e9d3a4", "#c9a874"),
                      stroke="#8a6a3e", width=0.018, radius=0.03))
        s.append(poly([(x - 0.08, 2.19), (x, 2.28), (x + 0.08, 2.19)], "#e3c996", stroke="#8a6a3e", width=0.018))
    for y in (1.62, 2.0):
        s.append(rect((0.4, y), 8.5, 0.07, "#c9a874", stroke="#8a6a3e", width=0.014, radius=0.02))
    for i in range(45):
        x = -3.75 + i * 0.19
        r = 0.12 + 0.03 * ((i * 7) % 3)
        s.append(circle((x, 1.32 + 0.02 * ((i * 5) % 3)), r, rad((x - 0.04, 1.38), r, "#5fae3c", "#2f6d22"),
                        stroke="#25561b", width=0.015))

    # Porch on the players' side: a wall, boards and paving stones.
    s.append(rect((-4.85, -0.4), 1.3, 5.0, lin((-5.5, 0), (-4.2, 0), "#9b7b58", "#cfb58c")))
    for i in range(9):
        x = -5.45 + i * 0.16
        s.append(line([(x, -2.9), (x, 2.2)], "#8a6a48", 0.012, alpha=0.7))
    s.append(rect((-3.93, -0.4), 0.56, 5.0, lin((-4.21, 0), (-3.65, 0), "#c8bda4", "#ddd3bb")))
    for row in range(5):
        cx, cy = -3.93, ROW4 + CH * (4 - row)
        for k, dy in enumerate((-0.15, 0.15)):
            s.append(rect((cx + (0.03 if k else -0.03), cy + dy), 0.44, 0.26,
                          lin((0, cy + dy + 0.13), (0, cy + dy - 0.13), "#ebe3cf", "#c3b697"),
                          stroke="#9c8f72", width=0.014, radius=0.05))
    s.append(rect((LEFT - 0.03, -0.4), 0.06, 5.0, lin((LEFT - 0.06, 0), (LEFT, 0), "#00000000", "#0000004a")))

    # Edging and the lawn itself: a base green with the lighter cells of the checker on top.
    s.append(rect(((LEFT + RIGHT) / 2, (BOTTOM + TOP) / 2), RIGHT - LEFT + 0.12, TOP - BOTTOM + 0.12, "#6e4a28",
                  radius=0.05))
    s.append(rect(((LEFT + RIGHT) / 2, (BOTTOM + TOP) / 2), RIGHT - LEFT, TOP - BOTTOM,
                  lin((0, TOP), (0, BOTTOM), "#5fae33", "#4f9a2b")))
    for row in range(5):
        for col in range(9):
            cx, cy = cell_centre(row, col)
            if (row + col) % 2 == 0:
                s.append(rect((cx, cy), CW, CH, lin((0, cy + CH / 2), (0, cy - CH / 2), "#86d24c", "#70bf3d")))
            for _ in range(2):
                tx, ty = cx + rnd.uniform(-0.3, 0.3), cy + rnd.uniform(-0.22, 0.2)
                w = rnd.uniform(0.035, 0.05)
                s.append(line([(tx - w, ty + w * 1.6), (tx, ty), (tx + w * 0.3, ty + w * 2.0), (tx, ty), (tx + w, ty + w * 1.4)],
                              "#3f8a25", 0.014, alpha=0.55))
    # Soft light from the top left and a shade at the lower edge of every lane.
    s.append(ellipse((-1.0, 0.7), 4.2, 1.8, rad((-1.0, 0.7), 4.2, "#ffffff18", "#ffffff00")))
    for row in range(5):
        _, cy = cell_centre(row, 0)
        y = cy - CH / 2
        s.append(rect(((LEFT + RIGHT) / 2, y + 0.03), RIGHT - LEFT, 0.06, lin((0, y + 0.06), (0, y), "#00000000", "#00000022")))

    # Where the monsters come from: rough dark grass, a kerb and the street.
    edge = [(RIGHT - 0.02, TOP + 0.1)]
    y = TOP
    while y > BOTTOM:
        edge.append((RIGHT + rnd.uniform(0.03, 0.12), y))
        y -= 0.16
    edge += [(RIGHT + 0.05, BOTTOM - 0.1), (5.5, BOTTOM - 0.1), (5.5, TOP + 0.1)]
    s.append(poly(edge, lin((RIGHT, 0), (5.5, 0), "#3e7027", "#2a4f1f")))
    for i in range(14):
        x, y = RIGHT + 0.25 + rnd.uniform(0, 0.75), BOTTOM + 0.2 + i * 0.22 + rnd.uniform(-0.05, 0.05)
        s.append(line([(x - 0.04, y + 0.06), (x, y), (x + 0.04, y + 0.07)], "#24461a", 0.016, alpha=0.7))
    s.append(rect((5.7, -0.4), 0.4, 6.0, lin((5.5, 0), (5.9, 0), "#c9c4b5", "#a59f8e"), stroke="#7e7869", width=0.015))
    for i in range(16):
        y = -2.9 + i * 0.4
        s.append(line([(5.52, y), (5.88, y)], "#8a8474", 0.012))
    s.append(rect((7.0, -0.4), 2.2, 6.0, lin((5.9, 0), (8.1, 0), "#4f535a", "#62666d")))
    for i in range(9):
        y = -2.7 + i * 0.68
        s.append(rect((7.0, y), 0.07, 0.34, "#e8c84a", radius=0.02, alpha=0.85))
    s.append(rect((8.25, -0.4), 0.3, 6.0, "#b3ad9d", stroke="#7e7869", width=0.015))
    s.append(rect((9.0, -0.4), 1.2, 6.0, "#2e5a22"))

    # Flower bed under the bottom lane.
    s.append(rect(((LEFT + RIGHT) / 2, BOTTOM - 0.5), RIGHT - LEFT + 0.12, 0.9, lin((0, BOTTOM - 0.06), (0, BOTTOM - 0.9), "#7a5532", "#5b3d22")))
    for i in range(34):
        x = LEFT + 0.1 + i * 0.24 + rnd.uniform(-0.05, 0.05)
        y = BOTTOM - 0.22 - rnd.uniform(0, 0.25)
        s.append(ellipse((x, y), 0.05, 0.03, "#9c7a55", stroke="#6b4e31", width=0.01))
    for i in range(13):
        x = LEFT + 0.3 + i * 0.62 + rnd.uniform(-0.1, 0.1)
        y = BOTTOM - 0.3 - rnd.uniform(0, 0.15)
        colour = ["#ff7aa8", "#ffd34e", "#b48cff", "#ffffff"][i % 4]
        s.append(line([(x, y - 0.16), (x + 0.01, y)], "#3d7f27", 0.02))
        for k in range(5):
            a = math.radians(90 + k * 72)
            s.append(circle((x + math.cos(a) * 0.045, y + math.sin(a) * 0.045), 0.035, colour, stroke="#00000030", width=0.008))
        s.append(circle((x, y), 0.028, "#ffb02e"))
    return {"bounds": [-5.5, -3.0, 9.5, 2.9], "shapes": s}


def lane_blocked():
    """Turned soil over a lane that a level closes: as long as the lawn, one lane high."""
    rnd = seeded(11)
    w, h = RIGHT - LEFT, CH
    s = [rect((0, 0), w + 0.04, h - 0.02, lin((0, h / 2), (0, -h / 2), "#8a6038", "#6a4526"), stroke="#4e321b", width=0.02,
              radius=0.08)]
    for i in range(int(w / 0.3)):
        x = -w / 2 + 0.15 + i * 0.3
        s.append(line([(x - 0.1, 0.18), (x + 0.1, 0.16)], "#5a3a20", 0.03, alpha=0.6))
        s.append(line([(x - 0.05, -0.1), (x + 0.12, -0.13)], "#5a3a20", 0.03, alpha=0.6))
    for i in range(24):
        x, y = rnd.uniform(-w / 2 + 0.1, w / 2 - 0.1), rnd.uniform(-h / 2 + 0.1, h / 2 - 0.1)
        r = rnd.uniform(0.025, 0.05)
        s.append(ellipse((x, y), r * 1.4, r, lin((0, y + r), (0, y - r), "#b4a48c", "#857560"), stroke="#5b4a36", width=0.01))
    return {"shapes": s}


def lane_glow():
    """A soft highlight laid over one cell while a plant is dragged over it."""
    return {"shapes": [rect((0, 0), CW - 0.04, CH - 0.04, "#ffffff40", stroke="#ffffffb0", width=0.025, radius=0.06)]}


if __name__ == "__main__":
    write("sprites/Board.json", board())
    write("sprites/CellHighlight.json", lane_glow())
    write("sprites/LaneBlocked.json", lane_blocked())
