"""The lawn: five lanes of nine cells, the porch on the left, the street on the right; one board per skin
(the day lawn, a night garden, autumn and winter), the same ground in other colours."""
from artkit import *

COL0, CW = -3.2, 0.9          # centre of column 0, cell width (the battle scene's cells)
ROW4, CH = -1.7, 0.65         # centre of row 4 (bottom lane), cell height
LEFT, RIGHT = COL0 - CW / 2, COL0 + 8.5 * CW        # -3.65 .. 4.45
BOTTOM, TOP = ROW4 - CH / 2, ROW4 + 4.5 * CH        # -2.025 .. 1.225


def cell_centre(row, col):
    return (COL0 + CW * col, ROW4 + CH * (4 - row))


def board(theme):
    """The lawn in one of the themes below: the day lawn's colours recoloured, and the theme's own touches
    drawn last."""
    P = lambda colour: theme["colours"].get(colour, colour)
    rnd = seeded(7)
    s = []
    # Ground beyond everything.
    s.append(rect((2.0, -0.05), 15.0, 6.2, lin((0, 3), (0, -3), P("#2e6421"), P("#3d7a2a"))))

    # Garden behind the lawn: bushes, a fence, a hedge along the top lane.
    s.append(rect((2.0, 2.1), 15.0, 1.9, lin((0, 2.9), (0, 1.2), P("#2a5a1e"), P("#3f7a2b"))))
    for i in range(25):
        x = -5.4 + i * 0.62 + rnd.uniform(-0.1, 0.1)
        r = rnd.uniform(0.32, 0.45)
        s.append(circle((x, 2.55 + rnd.uniform(-0.08, 0.08)), r, rad((x - 0.1, 2.65), r * 1.2, P("#4f9a35"), P("#2c6420"))))
    for i in range(26):
        x = -3.85 + i * 0.33
        s.append(rect((x, 1.8), 0.16, 0.78, lin((x - 0.08, 0), (x + 0.08, 0), P("#e9d3a4"), P("#c9a874")),
                      stroke=P("#8a6a3e"), width=0.018, radius=0.03))
        s.append(poly([(x - 0.08, 2.19), (x, 2.28), (x + 0.08, 2.19)], P("#e3c996"), stroke=P("#8a6a3e"), width=0.018))
    for y in (1.62, 2.0):
        s.append(rect((0.4, y), 8.5, 0.07, P("#c9a874"), stroke=P("#8a6a3e"), width=0.014, radius=0.02))
    for i in range(45):
        x = -3.75 + i * 0.19
        r = 0.12 + 0.03 * ((i * 7) % 3)
        s.append(circle((x, 1.32 + 0.02 * ((i * 5) % 3)), r, rad((x - 0.04, 1.38), r, P("#5fae3c"), P("#2f6d22")),
                        stroke=P("#25561b"), width=0.015))

    # Porch on the players' side: a wall, boards and paving stones.
    s.append(rect((-4.85, -0.4), 1.3, 5.0, lin((-5.5, 0), (-4.2, 0), P("#9b7b58"), P("#cfb58c"))))
    for i in range(9):
        x = -5.45 + i * 0.16
        s.append(line([(x, -2.9), (x, 2.2)], P("#8a6a48"), 0.012, alpha=0.7))
    s.append(rect((-3.93, -0.4), 0.56, 5.0, lin((-4.21, 0), (-3.65, 0), P("#c8bda4"), P("#ddd3bb"))))
    for row in range(5):
        cx, cy = -3.93, ROW4 + CH * (4 - row)
        for k, dy in enumerate((-0.15, 0.15)):
            s.append(rect((cx + (0.03 if k else -0.03), cy + dy), 0.44, 0.26,
                          lin((0, cy + dy + 0.13), (0, cy + dy - 0.13), P("#ebe3cf"), P("#c3b697")),
                          stroke=P("#9c8f72"), width=0.014, radius=0.05))
    s.append(rect((LEFT - 0.03, -0.4), 0.06, 5.0, lin((LEFT - 0.06, 0), (LEFT, 0), P("#00000000"), P("#0000004a"))))

    # Edging and the lawn itself: a base green with the lighter cells of the checker on top.
    s.append(rect(((LEFT + RIGHT) / 2, (BOTTOM + TOP) / 2), RIGHT - LEFT + 0.12, TOP - BOTTOM + 0.12, P("#6e4a28"),
                  radius=0.05))
    s.append(rect(((LEFT + RIGHT) / 2, (BOTTOM + TOP) / 2), RIGHT - LEFT, TOP - BOTTOM,
                  lin((0, TOP), (0, BOTTOM), P("#5fae33"), P("#4f9a2b"))))
    for row in range(5):
        for col in range(9):
            cx, cy = cell_centre(row, col)
            if (row + col) % 2 == 0:
                s.append(rect((cx, cy), CW, CH, lin((0, cy + CH / 2), (0, cy - CH / 2), P("#86d24c"), P("#70bf3d"))))
            for _ in range(2):
                tx, ty = cx + rnd.uniform(-0.3, 0.3), cy + rnd.uniform(-0.22, 0.2)
                w = rnd.uniform(0.035, 0.05)
                s.append(line([(tx - w, ty + w * 1.6), (tx, ty), (tx + w * 0.3, ty + w * 2.0), (tx, ty), (tx + w, ty + w * 1.4)],
                              P("#3f8a25"), 0.014, alpha=0.55))
    # Soft light from the top left and a shade at the lower edge of every lane.
    s.append(ellipse((-1.0, 0.7), 4.2, 1.8, rad((-1.0, 0.7), 4.2, P("#ffffff18"), P("#ffffff00"))))
    for row in range(5):
        _, cy = cell_centre(row, 0)
        y = cy - CH / 2
        s.append(rect(((LEFT + RIGHT) / 2, y + 0.03), RIGHT - LEFT, 0.06, lin((0, y + 0.06), (0, y), P("#00000000"), P("#00000022"))))

    # Where the monsters come from: rough dark grass, a kerb and the street.
    edge = [(RIGHT - 0.02, TOP + 0.1)]
    y = TOP
    while y > BOTTOM:
        edge.append((RIGHT + rnd.uniform(0.03, 0.12), y))
        y -= 0.16
    edge += [(RIGHT + 0.05, BOTTOM - 0.1), (5.5, BOTTOM - 0.1), (5.5, TOP + 0.1)]
    s.append(poly(edge, lin((RIGHT, 0), (5.5, 0), P("#3e7027"), P("#2a4f1f"))))
    for i in range(14):
        x, y = RIGHT + 0.25 + rnd.uniform(0, 0.75), BOTTOM + 0.2 + i * 0.22 + rnd.uniform(-0.05, 0.05)
        s.append(line([(x - 0.04, y + 0.06), (x, y), (x + 0.04, y + 0.07)], P("#24461a"), 0.016, alpha=0.7))
    s.append(rect((5.7, -0.4), 0.4, 6.0, lin((5.5, 0), (5.9, 0), P("#c9c4b5"), P("#a59f8e")), stroke=P("#7e7869"), width=0.015))
    for i in range(16):
        y = -2.9 + i * 0.4
        s.append(line([(5.52, y), (5.88, y)], P("#8a8474"), 0.012))
    s.append(rect((7.0, -0.4), 2.2, 6.0, lin((5.9, 0), (8.1, 0), P("#4f535a"), P("#62666d"))))
    for i in range(9):
        y = -2.7 + i * 0.68
        s.append(rect((7.0, y), 0.07, 0.34, P("#e8c84a"), radius=0.02, alpha=0.85))
    s.append(rect((8.25, -0.4), 0.3, 6.0, P("#b3ad9d"), stroke=P("#7e7869"), width=0.015))
    s.append(rect((9.0, -0.4), 1.2, 6.0, P("#2e5a22")))

    # Flower bed under the bottom lane.
    s.append(rect(((LEFT + RIGHT) / 2, BOTTOM - 0.5), RIGHT - LEFT + 0.12, 0.9, lin((0, BOTTOM - 0.06), (0, BOTTOM - 0.9), P("#7a5532"), P("#5b3d22"))))
    for i in range(34):
        x = LEFT + 0.1 + i * 0.24 + rnd.uniform(-0.05, 0.05)
        y = BOTTOM - 0.22 - rnd.uniform(0, 0.25)
        s.append(ellipse((x, y), 0.05, 0.03, P("#9c7a55"), stroke=P("#6b4e31"), width=0.01))
    for i in range(13):
        x = LEFT + 0.3 + i * 0.62 + rnd.uniform(-0.1, 0.1)
        y = BOTTOM - 0.3 - rnd.uniform(0, 0.15)
        colour = [P("#ff7aa8"), P("#ffd34e"), P("#b48cff"), P("#ffffff")][i % 4]
        s.append(line([(x, y - 0.16), (x + 0.01, y)], P("#3d7f27"), 0.02))
        for k in range(5):
            a = math.radians(90 + k * 72)
            s.append(circle((x + math.cos(a) * 0.045, y + math.sin(a) * 0.045), 0.035, colour, stroke=P("#00000030"), width=0.008))
        s.append(circle((x, y), 0.028, P("#ffb02e")))
    s += theme.get("touches", lambda: [])()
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


def fireflies():
    rnd = seeded(31)
    s = []
    for i in range(22):
        x = rnd.uniform(-5.3, 5.3)
        y = rnd.uniform(1.5, 2.8) if i % 3 else rnd.uniform(-2.85, -2.2)
        s.append(circle((x, y), 0.09, rad((x, y), 0.09, "#fff6a0a0", "#fff6a000")))
        s.append(circle((x, y), 0.018, "#fffbd0"))
    return s


def lanterns():
    s = [line([(-3.7, 2.32), (-1.2, 2.2), (1.3, 2.32), (3.8, 2.2), (5.2, 2.3)], "#2a2030", 0.012, smooth=True)]
    for i in range(9):
        x = -3.4 + i * 1.05
        y = 2.26 - 0.05 * abs(math.sin(i * 1.3))
        s.append(circle((x, y - 0.1), 0.2, rad((x, y - 0.1), 0.2, "#ffb45a55", "#ffb45a00")))
        s.append(ellipse((x, y - 0.1), 0.06, 0.075, lin((0, y - 0.03), (0, y - 0.18), "#ffd27a", "#e8782a"),
                         stroke="#6a2a10", width=0.01))
    return s


def moonlit_night():
    return lanterns() + fireflies() + [ellipse((0.4, 0.2), 5.0, 1.8, rad((0.4, 0.2), 5.0, "#b8d0ff10", "#b8d0ff00"))]


def fallen_leaves():
    rnd = seeded(23)
    colours = ["#e0602a", "#f0b030", "#b04a2a", "#d88a2a"]
    s = []
    for i in range(60):
        if i < 24:
            x, y = rnd.uniform(-5.3, 5.3), rnd.uniform(1.25, 2.85)
        elif i < 44:
            x, y = rnd.uniform(LEFT, RIGHT), rnd.uniform(-2.9, BOTTOM - 0.08)
        else:
            # A few have blown onto the lawn, along the seams between lanes where they hide no plant.
            x, y = rnd.uniform(LEFT + 0.3, RIGHT - 0.3), ROW4 - CH / 2 + CH * rnd.randint(1, 4) + rnd.uniform(-0.04, 0.04)
        a = rnd.uniform(0, 360)
        size = rnd.uniform(0.07, 0.11)
        tip = (x + math.cos(math.radians(a)) * size, y + math.sin(math.radians(a)) * size)
        s.append(poly(leaf((x, y), tip, size * 0.4, 0.01), colours[i % 4], stroke="#6a2a10", width=0.008,
                      alpha=0.9 if i < 44 else 0.75))
    return s


def snowfall():
    rnd = seeded(19)
    s = []
    # Snow caps along the fence and the hedge, flakes over the garden, the bed and the street.
    for i in range(26):
        x = -3.85 + i * 0.33
        s.append(ellipse((x, 2.27), 0.1, 0.045, "#ffffff", stroke="#c8d8e8", width=0.008))
    for i in range(30):
        x = -3.75 + i * 0.29
        s.append(ellipse((x, 1.45), 0.16, 0.05, "#f8fbff", alpha=0.9))
    for i in range(70):
        x = rnd.uniform(-5.4, 9.4)
        y = rnd.uniform(1.3, 2.85) if i % 2 else rnd.uniform(-2.95, BOTTOM - 0.1)
        if LEFT < x < RIGHT and BOTTOM - 0.1 < y < TOP + 0.05:
            continue
        s.append(circle((x, y), rnd.uniform(0.015, 0.035), "#ffffff", alpha=0.85))
    for i in range(9):
        x = 7.0
        y = -2.7 + i * 0.68
        s.append(ellipse((x + 0.3, y + 0.1), 0.25, 0.06, "#eef4fa", alpha=0.8))
    return s


# Each theme maps the day lawn's colours to its own; a colour it leaves out stays as it is.
DAY = {"colours": {}}
NIGHT = {"colours": {
    "#2e6421": "#15302a", "#3d7a2a": "#1d3d33", "#2a5a1e": "#0f2420", "#3f7a2b": "#1a372d",
    "#4f9a35": "#24553f", "#2c6420": "#10291f", "#e9d3a4": "#8c98b0", "#c9a874": "#6e7a92",
    "#8a6a3e": "#3e4659", "#e3c996": "#8792aa", "#5fae3c": "#2f6e52", "#2f6d22": "#17402f",
    "#25561b": "#0f2a1f", "#9b7b58": "#4e4a5e", "#cfb58c": "#6b6680", "#8a6a48": "#3f3b50",
    "#c8bda4": "#6f7488", "#ddd3bb": "#80859a", "#ebe3cf": "#9aa0b5", "#c3b697": "#767c92",
    "#9c8f72": "#555a6e", "#6e4a28": "#2d2235", "#5fae33": "#2f6f4e", "#4f9a2b": "#285f43",
    "#86d24c": "#3f8a5e", "#70bf3d": "#367a52", "#3f8a25": "#1f4a33", "#ffffff18": "#b8d0ff16",
    "#ffffff00": "#b8d0ff00", "#3e7027": "#1d3d2c", "#2a4f1f": "#122a1f", "#24461a": "#0d2017",
    "#c9c4b5": "#7c8094", "#a59f8e": "#62667a", "#7e7869": "#4a4e60", "#8a8474": "#555a6c",
    "#4f535a": "#262a36", "#62666d": "#30343f", "#e8c84a": "#c8b45a", "#b3ad9d": "#6e7284",
    "#2e5a22": "#10261c", "#7a5532": "#3b2d2a", "#5b3d22": "#2a1f1d", "#9c7a55": "#5c5058",
    "#6b4e31": "#3e343b", "#ff7aa8": "#d86aa0", "#ffd34e": "#e8d06a", "#b48cff": "#9a80e0",
    "#ffffff": "#dfe6ff", "#3d7f27": "#1f4a30", "#ffb02e": "#e0a040"}, "touches": moonlit_night}
AUTUMN = {"colours": {
    "#2e6421": "#6b5a22", "#3d7a2a": "#7d6a2a", "#2a5a1e": "#5e4a1c", "#3f7a2b": "#7a5e26",
    "#4f9a35": "#d0702a", "#2c6420": "#8a3a14", "#5fae3c": "#c8862e", "#2f6d22": "#8a4e18",
    "#25561b": "#5e3410", "#5fae33": "#a8a23a", "#4f9a2b": "#948c30", "#86d24c": "#c4bb4a",
    "#70bf3d": "#b0a63e", "#3f8a25": "#7a7024", "#3e7027": "#7a6a28", "#2a4f1f": "#5a4a1c",
    "#24461a": "#4a3a12", "#2e5a22": "#5e4a1c", "#ff7aa8": "#e0602a", "#ffd34e": "#f0b030",
    "#b48cff": "#b04a2a", "#ffffff": "#f5e0b0", "#3d7f27": "#6a6020", "#ffb02e": "#8a3a14",
    "#ffffff18": "#ffe0a020", "#ffffff00": "#ffe0a000"}, "touches": fallen_leaves}
WINTER = {"colours": {
    "#2e6421": "#b8c8d8", "#3d7a2a": "#cbd8e4", "#2a5a1e": "#9fb4c8", "#3f7a2b": "#c0d0de",
    "#4f9a35": "#eef4fa", "#2c6420": "#9fb2c6", "#e9d3a4": "#f0e8dc", "#c9a874": "#d0c4b0",
    "#8a6a3e": "#8a7a62", "#e3c996": "#f4efe6", "#5fae3c": "#e8f0f8", "#2f6d22": "#a8bccf",
    "#25561b": "#7e94aa", "#5fae33": "#d2dde8", "#4f9a2b": "#c2cfdc", "#86d24c": "#edf3f9",
    "#70bf3d": "#dde7f1", "#3f8a25": "#a0b4c8", "#3e7027": "#c8d6e2", "#2a4f1f": "#a8b8c8",
    "#24461a": "#8ea0b4", "#2e5a22": "#d8e2ec", "#7a5532": "#8a9aac", "#5b3d22": "#6e7e90",
    "#9c7a55": "#b8c4d0", "#6b4e31": "#8090a2", "#ff7aa8": "#d83a3a", "#ffd34e": "#e85050",
    "#b48cff": "#c02a2a", "#3d7f27": "#4a6a50", "#ffb02e": "#ffe0a0", "#00000022": "#3a5a8030",
    "#4f535a": "#5a606a", "#62666d": "#6a707a"}, "touches": snowfall}

# The board of each skin, by skin id.
BOARDS = [("sprites/Board.json", DAY), ("sprites/BoardNight.json", NIGHT), ("sprites/BoardAutumn.json", AUTUMN),
          ("sprites/BoardWinter.json", WINTER)]


def write_all():
    for path, theme in BOARDS:
        write(path, board(theme))
    write("sprites/CellHighlight.json", lane_glow())
    write("sprites/LaneBlocked.json", lane_blocked())


if __name__ == "__main__":
    write_all()
