# Stage 7: a desert plateau split by canyons. A gate of buildings at the far
# end, a solid field of gun pods and pairs, two long canyons with batteries
# of buildings, guns and armoured posts on their rims, two paved blocks of
# pairs on grating between them, and at the start blue-framed posts before
# a walled yard of sturdy guns.
from mapkit import RING_BLOCKS, WALL
from rowart import art, frame, hole, mirror_columns, spread

SAND, PAVING, GRATING, SPACE, FLOOR = 66, 82, 208, 255, 232
LIGHT, STURDY, PAIR, ARMOURED, BUILDING, CARRIER = 3, 8, 12, 21, 29, 46
PANEL, STAR_PANEL = 54, 59
POSTS = RING_BLOCKS[2]
WALLS = [WALL[k] for k in ("nw", "n", "ne", "w", "inside", "e", "sw", "s", "se")]

LEGEND = {
    ".": SAND, "p": PAVING, "x": GRATING,
    "L": LIGHT, "S": STURDY, "A": ARMOURED, "C": CARRIER,
    "[": PAIR, "]": PAIR + 1,
    "a": BUILDING, "b": BUILDING + 1, "c": BUILDING + 2, "d": BUILDING + 3,
    "q": POSTS[0], "w": POSTS[1], "e": POSTS[2], "r": POSTS[3], "y": POSTS[5],
    "z": POSTS[6], "v": POSTS[7], "m": POSTS[8],
}
ROAD = ".........p"

# One stretch of a canyon's batteries, columns 0-6 (mirrored on the right).
BATTERY = ["ab.SSS.", "cd.SSS.", "..L.L..", ".L.L.L.", ".A.L.A.", ".L...L.", "..L.L..", "...L..."]


def pair_block(s, top, carrier_column):
    """Twenty rows by ten columns (5-14) on grating: 50 pairs, 40 light
    targets and a carrier in the first row."""
    lines = ["xxxxxxxxxx"]
    for i in range(1, 20):
        if i % 2:
            lines.append("[][][][][]")
        elif i == 10:
            lines.append("xxxxxxxxxx")
        else:
            lines.append("LxLxLxLxLx" if i % 4 == 0 else "xLxLxLxLxL")
    art(s, top, lines, LEGEND, left=5)
    s.put(top, carrier_column, CARRIER)


def describe(s):
    s.figures(
        counts={LIGHT: 620, STURDY: 270, PAIR: 184, ARMOURED: 76, BUILDING: 40, CARRIER: 10,
                PANEL: 3, STAR_PANEL: 2},
        scoring=1200, target_cells=1509,
        open_far=29, open_start=286,
        first_target_row=30, last_target_row=282, target_rows=197,
        special={(30, 15): PANEL, (133, 0): STAR_PANEL, (165, 19): STAR_PANEL, (219, 0): PANEL,
                 (275, 9): PANEL,
                 (36, 15): CARRIER, (54, 4): CARRIER, (94, 0): CARRIER, (110, 19): CARRIER,
                 (126, 0): CARRIER, (142, 8): CARRIER, (174, 11): CARRIER, (211, 6): CARRIER,
                 (227, 13): CARRIER, (264, 5): CARRIER},
        rows={68: [82] + [12, 13] * 9 + [82],
              264: [66, 3, 3, 66, 118, 46, 120, 66, 118, 29, 30, 120, 66, 118, 21, 120, 66, 3, 3, 66]},
        distinct_terrain=31, ground=SAND,
        terrain={SAND: 1757, PAVING: 414, GRATING: 135, SPACE: 1465},
        regions=[((62, 1, 81, 18), {LIGHT: 200, PAIR: 80}),
                 ((142, 5, 161, 14), {LIGHT: 40, PAIR: 50, CARRIER: 1}),
                 ((174, 5, 193, 14), {LIGHT: 40, PAIR: 50, CARRIER: 1})],
    )
    s.fill(30, 0, 285, 19, SAND)

    # -- the north gate, rows 30-42 -----------------------------------------
    art(s, 30, ["..SSSSSS..", "pppppppppp", ".ab.ab.AA.", ".cd.cd.AA.", "pppppppppp", ".L.L.L.L..", "...L.L.L..",
                "..qwwe..qw", "..rabyS.ra", "..rcdyS.rc", "..zvvm..zv", ROAD, ROAD], LEGEND)
    s.put(30, 15, PANEL)
    s.put(36, 15, CARRIER)
    # -- buildings flanking the road, rows 43-58 ----------------------------
    art(s, 43, [".ab.....x.", ".cd.SS..x.", ".ab.....x.", ".cd.SS..x.", "........x.", ".ab.AA..x.", ".cd.AA..x.",
                "........x.", "..L.L.L.x.", "...L.L.Lx.", "..LLLLL.x.", "..L.L.L.x.", "...L.L.Lx.", "........x.",
                "pppppppppp", "ppppppppxp"], LEGEND)
    s.put(54, 4, CARRIER)
    art(s, 57, ["..A..A..A."], LEGEND)
    s.fill(59, 8, 59, 11, PAVING)

    # -- the field, rows 62-81, on a paved apron ----------------------------
    s.fill(60, 0, 83, 19, PAVING)
    for i in range(20):
        if i in (2, 4, 6, 8, 10, 12, 14, 16):
            s.pairs(62 + i, 1, PAIR, 9)
        elif i == 18:
            s.put(62 + i, 1, LIGHT)
            s.pairs(62 + i, 2, PAIR, 8)
            s.put(62 + i, 18, LIGHT)
        else:
            s.fill(62 + i, 1, 62 + i, 18, LIGHT)
    s.replace(84, 8, 87, 11, SAND, PAVING)

    # -- the first canyon, rows 88-137 --------------------------------------
    for k in range(6):
        art(s, 89 + 8 * k, BATTERY, LEGEND)
    s.put(96, 3, ARMOURED)
    mirror_columns(s, 89, 136, 0, 6)
    s.put(96, 16, LIGHT)
    hole(s, 88, 7, 50, 6)
    s.put(94, 0, CARRIER)
    s.put(110, 19, CARRIER)
    s.put(126, 0, CARRIER)
    s.put(133, 0, STAR_PANEL)
    art(s, 139, [".S.S.S.S.."], LEGEND)
    s.replace(138, 8, 141, 11, SAND, PAVING)

    # -- the twin blocks of pairs with a crevasse between, rows 141-194 -----
    for top, column in ((142, 8), (174, 11)):
        s.fill(top - 1, 4, top + 20, 15, PAVING)
        pair_block(s, top, column)
    hole(s, 164, 8, 8, 4)
    art(s, 165, ["..SS______", "__________", "..SS______", "__________", "..SS______", "__________", "..SS______"],
        LEGEND)
    s.put(165, 19, STAR_PANEL)
    s.replace(194, 8, 197, 11, SAND, PAVING)
    art(s, 196, ["..[]..[].."], LEGEND)

    # -- the second canyon, rows 198-255, and a notch at its foot -----------
    for k in range(7):
        art(s, 199 + 8 * k, BATTERY, LEGEND)
    mirror_columns(s, 199, 254, 0, 6)
    hole(s, 198, 8, 58, 4)
    hole(s, 256, 17, 7, 3)
    s.put(211, 6, CARRIER)
    s.put(227, 13, CARRIER)
    s.put(219, 0, PANEL)
    s.replace(257, 8, 261, 11, SAND, PAVING)

    # -- the framed posts at the start, rows 262-267 ------------------------
    s.replace(262, 0, 263, 19, SAND, PAVING)
    s.replace(266, 0, 267, 19, SAND, PAVING)
    frame(s, 263, 4, 265, 6, POSTS)
    frame(s, 263, 8, 266, 11, POSTS)
    frame(s, 263, 13, 265, 15, POSTS)
    s.put(264, 5, CARRIER)
    s.building(264, 9, BUILDING)
    s.put(264, 14, ARMOURED)
    s.fill(264, 1, 265, 2, LIGHT)
    s.fill(264, 17, 265, 18, LIGHT)
    # -- the walled yard of sturdy guns, rows 268-284 -----------------------
    frame(s, 268, 0, 284, 19, WALLS, inside=FLOOR)
    for r in range(269, 282, 2):
        s.place([(r, c) for c in (1, 2, 4, 5, 14, 15, 17, 18)], STURDY)
    s.put(275, 9, PANEL)
    s.fill(282, 4, 282, 14, STURDY)

    # The sand, paving and grating the stage has to spare take the codes that
    # draw the same pictures: the sand of rows 195-202, where the second
    # canyon opens; the first row of the paved road at the gate; the middle
    # row of the first block of pairs and its top row left of the carrier.
    spread(s, SAND, 1757, [(78, (195, 0, 202, 19))])
    spread(s, PAVING, 414, [(87, (41, 9, 41, 9)), (92, (41, 10, 41, 10))])
    spread(s, GRATING, 135, [(212, (152, 5, 152, 9)), (216, (152, 10, 152, 14)), (220, (142, 5, 142, 7))])
