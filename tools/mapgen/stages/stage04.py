# Stage 4: walled platforms strung across space, each leaning to one side,
# joined by grating bridges; half way the city of buildings in six rows of
# six, the platforms' streets lined with buildings and guns.
from mapkit import WALL, RING_BLOCKS, spans, mirror_rows
from rowart import walled_in

DIRT = 65
PAVING = 81
GRATING = 208
SPACE = 255
FRAME = RING_BLOCKS[1]     # 99-101 / 115-117 / 131-133
PAD = RING_BLOCKS[0]
GRASS, WORN, SAND, STONE = 76, 77, 78, 79   # the other floors

LIGHT, STURDY, PAIR, PAIR_B, ARMOURED, BUILDING, CARRIER, PANEL, PANEL_B = 0, 5, 10, 14, 22, 33, 47, 53, 58


def pad(s, row, column):
    s.ring(row - 1, column - 1, row + 1, column + 1, PAD)
    s.target(row, column, CARRIER)


def platform(s, cells, yards, floor=DIRT, gates=frozenset()):
    """A walled platform: wall over its cells but the yards, whose floors are
    dirt, and the gates, paved; the wall's rims face space outside, and the
    yards and gates within."""
    s.mass(cells - yards - gates, WALL)
    for r, c in yards:
        s.put(r, c, floor)
    for r, c in gates:
        s.put(r, c, PAVING)


def describe(s):
    s.figures(
        counts={LIGHT: 257, STURDY: 124, PAIR: 47, PAIR_B: 13, ARMOURED: 55, BUILDING: 45, CARRIER: 9,
                PANEL: 2, PANEL_B: 3},
        scoring=550, target_cells=750,
        open_far=30, open_start=284,
        first_target_row=32, last_target_row=280, target_rows=162,
        special={(32, 15): 58, (107, 4): 58, (141, 6): 58, (213, 1): 53, (242, 18): 53,
                 (47, 18): 47, (60, 3): 47, (71, 4): 47, (71, 15): 47, (139, 11): 47, (183, 8): 47,
                 (223, 1): 47, (250, 18): 47, (273, 10): 47},
        rows={70: [0, 65, 115, 22, 22, 22, 117, 115, 33, 34, 10, 11, 117, 115, 22, 22, 22, 117, 65, 0],
              80: [65, 33, 34, 81, 33, 34, 81, 33, 34, 81, 81, 33, 34, 81, 33, 34, 81, 33, 34, 65]},
        regions=[((80, 0, 101, 19), {BUILDING: 36})],
        distinct_terrain=39, ground=65, mirror_rows=175,
        terrain={65: 1363, 81: 350, 208: 66, 255: 1796},
    )
    s.check(six_rows_of_six)
    s.check(lambda grid: walled_in(grid, [(32, 15)], set(WALL.values()), "panel"))

    # -- platform 1, rows 31-53, to the right --------------------------------
    # the wall thickens under the panel set in it, and the yard reaches
    # into the wall beside it
    platform(s, spans((31, 53, 3, 19)), spans((33, 51, 5, 18), (32, 32, 5, 13)) - spans((33, 33, 14, 16)),
             gates=spans((52, 53, 13, 14)))
    s.put(32, 11, PAVING)
    s.put(32, 15, PANEL_B)
    pad(s, 47, 18)
    for k in range(13):
        s.pair(34 + k, 7 + (k % 5) * 2, PAIR_B)
    s.field(35, 17, 45, 18, STURDY)
    s.fill(54, 13, 56, 14, GRATING)

    # -- platform 2, rows 57-76: the three frames ----------------------------
    platform(s, spans((57, 76, 0, 19)), spans((58, 65, 1, 18), (67, 74, 1, 18)),
             gates=spans((75, 76, 8, 11)))
    s.fill(57, 13, 57, 14, PAVING)  # through the one-cell wall: a plain opening
    s.field(59, 4, 64, 6, STURDY)
    s.field(59, 13, 64, 15, STURDY)
    for r in (59, 61, 62):  # the guns of the right hand stand one further in
        s.put(r, 15, DIRT)
        s.put(r, 12, STURDY)
    s.target(60, 3, CARRIER)
    s.ring(68, 2, 73, 6, FRAME)
    s.ring(68, 7, 73, 12, FRAME)
    s.ring(68, 13, 73, 17, FRAME)
    s.fill(69, 3, 72, 5, STONE)
    s.fill(69, 8, 72, 11, STONE)
    s.fill(69, 14, 72, 16, STONE)
    s.field(70, 3, 70, 5, ARMOURED)
    s.field(70, 14, 70, 16, ARMOURED)
    s.place([(71, 4), (71, 15)], CARRIER)
    s.building(70, 8, BUILDING)
    s.pair(70, 10, PAIR)
    s.field(66, 0, 75, 0, LIGHT)
    s.field(66, 19, 75, 19, LIGHT)
    s.fill(77, 0, 77, 19, GRATING)
    s.fill(78, 8, 78, 11, PAVING)

    # -- the city, rows 78-103 -----------------------------------------------
    s.mass(spans((78, 103, 0, 19)) - spans((78, 78, 8, 11)), dict(WALL, inside=DIRT))
    s.fill(79, 1, 102, 18, PAVING)
    s.land(89, 2, 90, 5, WALL)     # guard houses on the middle street
    s.land(89, 14, 90, 17, WALL)
    for r in (80, 83, 86, 93, 96, 99):
        s.fill(r, 0, r + 1, 0, DIRT)
        s.fill(r, 19, r + 1, 19, DIRT)
        for c in (1, 4, 7, 11, 14, 17):
            s.building(r, c, BUILDING)

    s.fill(104, 2, 104, 5, GRATING)

    # -- platform 4, rows 105-146, to the left -------------------------------
    platform(s, spans((105, 146, 0, 15), (129, 135, 0, 19)),
             spans((108, 125, 1, 14), (130, 133, 2, 17), (138, 145, 1, 12), (127, 128, 6, 9)),
             gates=spans((105, 107, 2, 5)))
    s.fill(146, 8, 146, 11, PAVING)
    s.fill(126, 10, 129, 11, PAVING)  # a plain passage between the yards
    s.fill(127, 6, 128, 9, GRASS)
    s.put(107, 4, PANEL_B)
    for k, r in enumerate(range(109, 125)):
        s.field(r, 1 + k % 4, r, 5 + k % 4, LIGHT)
        s.pair(r, 10, PAIR)
    s.field(131, 3, 132, 5, ARMOURED)
    s.field(131, 14, 132, 16, ARMOURED)
    pad(s, 139, 11)
    s.put(141, 6, PANEL_B)
    s.building(143, 2, BUILDING)
    s.building(143, 9, BUILDING)
    s.fill(147, 8, 149, 11, GRATING)

    # -- platform 5, rows 150-198, to the right ------------------------------
    platform(s, spans((150, 198, 3, 19), (150, 162, 2, 2)), spans((151, 176, 5, 18), (179, 195, 4, 17)),
             gates=spans((196, 198, 6, 9)))
    s.fill(150, 8, 150, 11, PAVING)
    for k, r in enumerate(range(152, 176)):
        s.field(r, 15 - k % 3, r, 18 - k % 3, LIGHT)
        if r % 2:
            s.pair(r, 7, PAIR)
    pad(s, 183, 8)
    s.field(181, 6, 189, 6, ARMOURED)
    s.field(181, 13, 189, 13, ARMOURED)
    s.place([(183, 5), (183, 14)], ARMOURED)
    for c in (9, 12, 15):
        s.building(192, c, BUILDING)
    s.fill(199, 6, 201, 9, GRATING)

    # -- platform 6, rows 202-232, to the left -------------------------------
    platform(s, spans((202, 232, 0, 14)), spans((204, 212, 3, 12), (213, 231, 1, 11)), WORN,
             gates=spans((202, 203, 6, 9)))
    s.fill(232, 8, 232, 11, PAVING)
    s.put(213, 1, PANEL)
    s.target(223, 1, CARRIER)
    for k, r in enumerate(range(205, 214)):
        s.field(r, 4 + k % 3, r, 7 + k % 3, LIGHT)
    s.field(214, 2, 230, 3, STURDY)
    for r in range(221, 228, 2):
        s.pair(r, 5, PAIR)
        s.pair(r, 8, PAIR)
    s.fill(233, 8, 235, 11, GRATING)

    # -- platform 7, rows 236-283, to the right ------------------------------
    platform(s, spans((236, 283, 3, 19)), spans((237, 251, 7, 18), (254, 281, 7, 17)), SAND,
             gates=spans((282, 283, 9, 10)))
    s.fill(236, 8, 236, 11, PAVING)
    s.fill(254, 7, 281, 17, DIRT)
    s.put(242, 18, PANEL)
    pad(s, 250, 18)
    s.target(273, 10, CARRIER)
    for c in (8, 11, 14):
        s.building(255, c, BUILDING)
    s.field(238, 8, 248, 9, STURDY)
    s.field(240, 10, 248, 10, STURDY)
    s.field(259, 8, 266, 8, ARMOURED)
    s.field(259, 11, 266, 11, ARMOURED)
    s.target(266, 10, ARMOURED)
    for r in range(262, 281, 2):
        s.pair(r, 15, PAIR)
    s.field(268, 8, 280, 9, LIGHT)
    s.put(268, 9, STURDY)


def six_rows_of_six(grid):
    """The city: buildings six abreast in six rows, top-left cells in rows
    80, 83, 86, 93, 96 and 99, columns 1, 4, 7, 11, 14 and 17."""
    failures = []
    for r in (80, 83, 86, 93, 96, 99):
        for c in (1, 4, 7, 11, 14, 17):
            if grid[r][c] != BUILDING:
                failures.append("no building at (%d, %d)" % (r, c))
    return failures
