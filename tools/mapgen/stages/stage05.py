# Stage 5: a steel works on blue-grey stone. A grating causeway runs the
# length of the stage between framed batteries; half way a great field of
# gun pods widens around a framed arena with armoured posts on its rim and a
# building at its heart, and at the start two carrier clusters stand either
# side of the causeway.
from mapkit import RING_BLOCKS, unit_counts
from rowart import art, frame, spread

STONE, PLATES, GRATING, SPACE = 67, 83, 208, 255
LIGHT, STURDY, PAIR, ARMOURED, BUILDING, CARRIER, PANEL = 4, 9, 12, 21, 29, 46, 55
FRAME = RING_BLOCKS[1]

LEGEND = {
    ".": STONE, "p": PLATES, "x": GRATING,
    "L": LIGHT, "S": STURDY, "A": ARMOURED, "C": CARRIER, "N": PANEL,
    "[": PAIR, "]": PAIR + 1,
    "a": BUILDING, "b": BUILDING + 1, "c": BUILDING + 2, "d": BUILDING + 3,
    # the frames: corners q e z m, top w, bottom v, sides r y
    "q": FRAME[0], "w": FRAME[1], "e": FRAME[2], "r": FRAME[3], "y": FRAME[5],
    "z": FRAME[6], "v": FRAME[7], "m": FRAME[8],
}

ROAD = "........xx"   # the causeway, four cells wide
POST = ".......Lxx"   # the causeway lined with gun pods

CLUSTER = ["CLLLLLC", "LSLLLSL", "LLSLSLL", "LLLALLL", "LLLLLLL", "LLLALLL", "LSACASL",
           "LLLALLL", "LLLLLLL", "LLLALLL", "LLSLSLL", "LSLLLSL", "CLLLLLC"]

# The field: its width row by row; it spans the whole width in rows 120-145.
FIELD_WIDTHS = {}
for _r in range(103, 118):
    FIELD_WIDTHS[_r] = 2 + 2 * ((_r - 103) // 2)
FIELD_WIDTHS.update({118: 18, 119: 20})
FIELD_WIDTHS.update({_r: 20 for _r in range(120, 146)})
FIELD_WIDTHS.update(dict(zip(range(146, 155), (18, 18, 16, 16, 14, 14, 12, 10, 8))))


def field_shape(grid):
    """The field widens from 2 to 16 light targets, spans the whole width
    around the arena and narrows to 8."""
    failures = []

    def lights(r):
        return sum(1 for code in grid[r] if code == LIGHT)
    for r, want in ((103, 2), (117, 16), (154, 8)):
        if lights(r) != want:
            failures.append("field row %d: %d light targets, want %d" % (r, lights(r), want))
    for r in range(120, 146):
        if grid[r][0] != LIGHT or grid[r][19] != LIGHT:
            failures.append("field row %d does not span the whole width" % r)
    arena = unit_counts(grid, 120, 0, 145, 19)
    if arena.get(ARMOURED) != 20 or arena.get(BUILDING) != 1:
        failures.append("rows 120-145: %r armoured targets and %r buildings, want 20 and 1"
                        % (arena.get(ARMOURED), arena.get(BUILDING)))
    return failures


def describe(s):
    s.figures(
        counts={LIGHT: 1203, STURDY: 95, PAIR: 3, ARMOURED: 80, BUILDING: 9, CARRIER: 10, PANEL: 5},
        scoring=1400, target_cells=1435,
        open_far=30, open_start=284,
        first_target_row=34, last_target_row=279, target_rows=187,
        special={(34, 19): PANEL, (81, 12): PANEL, (146, 0): PANEL, (222, 6): PANEL, (222, 13): PANEL,
                 (267, 1): CARRIER, (267, 7): CARRIER, (267, 12): CARRIER, (267, 18): CARRIER,
                 (273, 4): CARRIER, (273, 15): CARRIER, (279, 1): CARRIER, (279, 7): CARRIER,
                 (279, 12): CARRIER, (279, 18): CARRIER},
        rows={189: [67, 4, 9, 4, 9, 4, 9, 4, 9, 4, 9, 4, 9, 4, 9, 4, 9, 4, 9, 67],
              273: [67, 4, 9, 21, 46, 21, 9, 4, 67, 208, 208, 67, 4, 9, 21, 46, 21, 9, 4, 67]},
        distinct_terrain=16, ground=STONE, mirror_rows=295,
        terrain={STONE: 1769, PLATES: 92, GRATING: 1332, SPACE: 940},
        regions=[((103, 0, 154, 19), {LIGHT: 572, ARMOURED: 20, BUILDING: 1, PANEL: 1})],
    )
    s.check(field_shape)
    s.fill(31, 0, 283, 19, STONE)

    # -- the north battery and the framed buildings, rows 31-63 -------------
    art(s, 31, [ROAD, ROAD,
                "..qwwwwwww", "..rLALALA[", "..rxLxLxLx", "..rSxSxSxx", "..rxLxLxLx", "..zvvvvvvv",
                POST, ROAD, POST, ROAD, POST, ROAD], LEGEND)
    s.put(34, 19, PANEL)
    art(s, 45, [".qwwwwe..x", ".rAxxAy..x", ".rxabxy..x", ".rxcdxy..x", ".rAxxAy..x", ".zvvvvm..x",
                POST, ROAD, "xxxxxxxxxx", "xLxLxLxLxx", "LxLxLxLxxx", "xLxLxLxLxx", "xxxxxxxxxx",
                POST, POST, POST, POST, POST, ".........["], LEGEND)
    # -- ranks of sturdy and light targets, rows 64-74 ----------------------
    art(s, 64, ["pppppppppx", ".S.S.S.S.x", "..L.L.L.Lx", ".L.L.L.L.x", "..L.L.L.Lx", ".S.S.S.S.x",
                "pppppppppx", POST, ROAD, POST, ROAD], LEGEND)
    # -- the framed panel platforms, rows 75-90 -----------------------------
    art(s, 75, [".qwwwwwwex", ".rxxLLxxyx", ".rxLSSLxyx", ".rLSxxSLyx", ".rLxxxxLyx", ".rLSxxSLyx",
                ".rxLSSLxyx", ".rxxLLxxyx", ".zvvvvvvmx", ROAD, POST, ".......pxx", POST,
                "ppppppppxx", POST, ".......pxx"], LEGEND)
    s.put(81, 12, PANEL)
    # -- before the field: armoured posts, rows 91-102 ----------------------
    art(s, 91, [".L......Lx", POST, ".A..LL..Ax", "....LL...x", ".A..LL..Ax", "....LL...x", ".L..LL..Lx",
                POST, "xxxxxxxxxx", ".........[", "xxxxxxxxxx", "xxxxxxxxxx"], LEGEND)

    # -- the field, rows 103-154, around the arena --------------------------
    s.fill(103, 0, 154, 19, GRATING)
    for r, width in FIELD_WIDTHS.items():
        s.fill(r, 10 - width // 2, r, 9 + width // 2, LIGHT)
    frame(s, 121, 5, 144, 14, FRAME, inside=STONE)
    s.fill(122, 9, 143, 10, GRATING)
    s.place([(121, 5), (121, 14), (144, 5), (144, 14), (121, 7), (121, 12), (144, 7), (144, 12)], ARMOURED)
    s.place([(r, c) for r in (124, 127, 130, 135, 138, 141) for c in (5, 14)], ARMOURED)
    s.building(132, 9, BUILDING)
    s.put(146, 0, PANEL)

    # -- south of the field: framed buildings and ranks, rows 155-203 -------
    art(s, 155, ["xxxxxxxxxx", POST, ROAD, POST, ROAD], LEGEND)
    art(s, 160, [".qwwwwwwex", ".rLxLLxLyx", ".rxSxxSxyx", ".rLxabxLyx", ".rLxcdxLyx", ".rxSxxSxyx",
                 ".rLxLLxLyx", ".zvvvvvvmx"] * 2, LEGEND)
    art(s, 176, [POST, ROAD, POST, "pppppppppx", ".L.L.L.L.x", "..L.L.L.Lx", ".L.L.L.L.x", "..L.L.L.Lx",
                 ".L.L.L.L.x", "pppppppppx", POST], LEGEND)
    # row 189's guns alternate across the width, off the centre line, and
    # the rank below steps with them
    art(s, 187, ["xxxxxxxxxx", ".L.L.L.L.L", ".LSLSLSLSLSLSLSLSLS.", "L.L.L.L.L.L.L.L.L.L.", "xxxxxxxxxx"], LEGEND)
    art(s, 192, [POST, ROAD, "..L..L...x", ".L.L.L...x", "..L..L...x", ROAD, POST,
                 "xxxxxxxxxx", "xLxLxLxLxx", "xxLxLxLxLx", "xxxxxxxxxx", POST, ROAD], LEGEND)
    # -- the twin panel platforms, rows 205-230 -----------------------------
    art(s, 205, [POST, ROAD, POST, ROAD, POST, ROAD, POST, ROAD,
                 "...qwwwwex", "...rxLLxyx", "...rLxxLyx", "...rxLLxyx", "...rLxxLyx", "...rxAAxyx", "...rLAALyx",
                 "...rLxxLyx", "...rLAALyx", "...rxAAxyx", "...rLxxLyx", "...rxLLxyx", "...rLxxLyx", "...rxLLxyx",
                 "...zvvvvmx", POST], LEGEND)
    s.put(222, 6, PANEL)
    s.put(222, 13, PANEL)
    # -- small framed posts and ranks down to the start, rows 231-263 -------
    art(s, 231, [ROAD, ".qwwe.qwex", ".rLAy.rSyx", ".rabyLrAyx", ".rcdy.rSyx", ".zvvm.zvmx", POST,
                 "LLLLLLLL.x", "SLSLSLSL.x", "LLLLLLLL.x", POST, "xxxxxxxxxx", "xLxLxLxLxx", "xxxxxxxxxx",
                 POST, "LLL..LLL.x", ".LL..LL..x", POST, "xxxxxxxxxx", "xAxAxAxAxx", "xxxxxxxxxx", POST,
                 POST, ROAD, "...L.L.L.x", POST, "..L.L.L.xx", POST, ".L.L.L.L.x", POST, "..L.L.L.Lx", POST],
        LEGEND)
    s.fill(263, 0, 263, 19, STONE)

    # -- the carrier clusters at the start, rows 264-283 --------------------
    s.fill(264, 0, 265, 19, GRATING)
    s.fill(281, 0, 282, 19, GRATING)
    art(s, 267, CLUSTER, LEGEND, left=1)
    art(s, 267, CLUSTER, LEGEND, left=12)
    s.fill(267, 9, 279, 10, GRATING)
    s.fill(31, 0, 32, 19, STONE)
    s.fill(283, 0, 283, 19, STONE)

    # The stone and grating the stage has to spare take the codes that draw
    # the same pictures: the stone where the causeway crosses row 263, and
    # the grating at the causeway's foot in the apron of rows 281-282.
    spread(s, STONE, 1769, [(79, (263, 8, 263, 11))])
    spread(s, GRATING, 1332, [(212, (281, 9, 281, 10)), (216, (282, 9, 282, 9)), (220, (282, 10, 282, 10))])
