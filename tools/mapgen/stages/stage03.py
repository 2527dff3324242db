# Stage 3: the grey works. Grating decks on stone, orange frames around the
# guns, a field of light targets with a core of pairs, and near the middle a
# framed block of pairs, the stage's treasure; walls close the decks off.
from mapkit import WALL, RING_BLOCKS, RING_RIMS, spans

STONE = 68
PAVING = 84
GRATING = 208
SPACE = 255
FRAME = RING_BLOCKS[4]     # 108-110 / 124-126 / 140-142

LIGHT, STURDY, PAIR, ARMOURED, BUILDING, CARRIER, PANEL, PANEL_B = 3, 8, 12, 21, 29, 46, 56, 61


def framed(s, row, column, code):
    """A one-cell target in a frame of its own."""
    s.ring(row - 1, column - 1, row + 1, column + 1, FRAME)
    s.put(row, column, code)


def bridges_meet(grid):
    """Each grating bridge runs unbroken from the ground above its gap to the
    ground below it: no open space in its columns, not even one row."""
    failures = []
    for top, bottom in ((59, 66), (241, 249)):
        for r in range(top, bottom + 1):
            if any(grid[r][c] == SPACE for c in range(8, 12)):
                failures.append("the bridge of rows %d-%d is open at row %d" % (top + 1, bottom - 1, r))
    return failures


def describe(s):
    s.figures(
        counts={LIGHT: 639, STURDY: 341, PAIR: 199, ARMOURED: 143, BUILDING: 18, CARRIER: 10,
                PANEL: 4, PANEL_B: 1},
        scoring=1350, target_cells=1608,
        open_far=29, open_start=284,
        first_target_row=30, last_target_row=281, target_rows=175,
        special={(30, 15): 56, (98, 10): 61, (154, 13): 56, (223, 17): 56, (273, 2): 56,
                 (33, 4): 46, (33, 15): 46, (83, 5): 46, (83, 14): 46, (195, 2): 46,
                 (195, 17): 46, (223, 2): 46, (241, 7): 46, (259, 14): 46, (277, 4): 46},
        rows={167: [68, 124] + [12, 13] * 8 + [126, 68],
              223: [84, 21, 46, 21, 84, 124, 124, 21, 126, 68, 68, 124, 21, 126, 126, 84, 21, 56, 21, 84]},
        regions=[((167, 2, 173, 17), {PAIR: 56}),
                 ((121, 2, 148, 17), {LIGHT: 232, PAIR: 108})],
        distinct_terrain=29, ground=68,
        terrain={68: 1427, 84: 371, 208: 694, 255: 1172},
    )

    s.fill(30, 0, 283, 19, STONE)

    # -- the north deck, rows 30-60 -----------------------------------------
    s.mass(spans((30, 58, 0, 1)), WALL)
    s.mass(spans((30, 58, 18, 19)), WALL)
    s.fill(30, 2, 58, 17, GRATING)
    s.put(30, 15, PANEL)
    framed(s, 33, 4, CARRIER)
    framed(s, 33, 15, CARRIER)
    s.field(36, 2, 43, 17, STURDY)
    s.field(48, 3, 53, 16, ARMOURED)
    s.place([(56, 7), (56, 12), (57, 8), (57, 9), (57, 11)], ARMOURED)

    # -- the yard, rows 66-118 ----------------------------------------------
    s.fill(60, 0, 65, 19, SPACE)
    s.fill(60, 8, 65, 11, GRATING)
    s.mass(spans((66, 118, 0, 1), (99, 106, 2, 2)), WALL)
    s.mass(spans((66, 118, 18, 19), (99, 106, 17, 17)), WALL)
    s.fill(68, 2, 81, 17, PAVING)
    s.fill(85, 2, 96, 17, PAVING)
    framed(s, 83, 5, CARRIER)
    framed(s, 83, 14, CARRIER)
    s.put(98, 10, PANEL_B)
    s.field(70, 3, 79, 16, LIGHT)
    s.field(87, 3, 94, 16, STURDY)
    s.field(101, 2, 116, 4, LIGHT)
    s.field(101, 15, 116, 17, LIGHT)
    s.place([(97, 10), (99, 10), (98, 11)], LIGHT)

    # -- the field, rows 121-148: a core of pairs flanked by light targets --
    s.fill(119, 0, 150, 19, GRATING)
    s.field(121, 2, 121, 17, LIGHT)
    s.field(122, 2, 148, 5, LIGHT)
    s.field(122, 14, 148, 17, LIGHT)
    s.field(122, 6, 148, 13, PAIR)

    # -- the crossing, rows 151-165 -----------------------------------------
    s.fill(151, 2, 165, 17, GRATING)
    s.put(154, 13, PANEL)
    s.field(151, 3, 164, 4, PAIR)
    s.field(151, 15, 164, 16, PAIR)
    for r in range(152, 165, 2):
        s.pair(r, 9, PAIR)

    # -- the framed block of pairs, rows 166-174 ----------------------------
    s.ring(166, 1, 174, 18, FRAME)
    s.field(167, 2, 173, 17, PAIR)

    # -- rows 175-283 -------------------------------------------------------
    s.mass(spans((176, 191, 2, 17), (175, 192, 5, 14)), RING_RIMS[4])
    # The platform of rows 232-241, its bottom corners cut, carries a deck
    # with cut corners that narrows into the bridge across the gap to the
    # walled yard.
    s.fill(242, 0, 248, 19, SPACE)
    s.fill(232, 0, 241, 1, SPACE)
    s.fill(232, 18, 241, 19, SPACE)
    for r, c in ((240, 2), (241, 2), (241, 3), (240, 17), (241, 17), (241, 16)):
        s.put(r, c, SPACE)
    s.fill(236, 6, 241, 13, GRATING)
    s.fill(235, 7, 235, 12, GRATING)
    s.fill(242, 7, 242, 12, GRATING)
    s.fill(243, 8, 248, 11, GRATING)
    s.fill(262, 3, 271, 16, PAVING)
    s.put(271, 16, STONE)
    s.land(259, 9, 260, 10, WALL)
    s.land(252, 5, 256, 8, WALL)
    s.land(252, 11, 256, 14, WALL)
    s.mass(spans((249, 283, 0, 1)), WALL)
    s.mass(spans((249, 283, 18, 19)), WALL)
    s.field(177, 4, 190, 15, LIGHT)
    s.field(177, 3, 190, 3, STURDY)
    s.field(177, 16, 190, 16, STURDY)
    framed(s, 195, 2, CARRIER)
    framed(s, 195, 17, CARRIER)
    s.building(198, 5, BUILDING)
    s.building(198, 13, BUILDING)
    for r in (203, 206, 209, 212):
        for c in (3, 6, 12, 15):
            s.building(r, c, BUILDING)
    s.ring(219, 5, 227, 14, FRAME)
    framed(s, 223, 7, ARMOURED)
    framed(s, 223, 12, ARMOURED)
    s.fill(215, 0, 231, 0, PAVING)
    s.fill(215, 4, 231, 4, PAVING)
    s.fill(215, 15, 231, 15, PAVING)
    s.fill(215, 19, 231, 19, PAVING)
    s.put(223, 2, CARRIER)
    s.put(223, 17, PANEL)
    s.field(215, 1, 231, 1, ARMOURED)
    s.field(219, 3, 227, 3, ARMOURED)
    s.field(219, 16, 227, 16, ARMOURED)
    s.field(215, 18, 231, 18, ARMOURED)
    s.put(241, 7, CARRIER)
    s.put(259, 14, CARRIER)
    s.field(255, 2, 281, 2, STURDY)
    s.put(273, 2, PANEL)
    s.put(277, 4, CARRIER)
    s.field(255, 17, 281, 17, STURDY)
    s.field(281, 3, 281, 16, STURDY)
    s.place([(241, 5), (241, 9), (241, 10), (241, 14), (259, 12), (259, 16)], STURDY)
    s.check(bridges_meet)
