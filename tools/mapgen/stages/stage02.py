# Stage 2: a walled desert town. A gun battery at the far end, the great
# square of light targets behind its walls half way, then walled yards and
# streets, the plateau's edge falling away into space at both sides.
from mapkit import WALL, RING_BLOCKS, spans
from rowart import walled_in

SAND = 66
PAVING = 82
GRATING = 208
SPACE = 255
DUNE = 78            # darker sand
PAD = RING_BLOCKS[3]
PLAZA = RING_BLOCKS[2]
MARKET = RING_BLOCKS[4]

LIGHT, STURDY, PAIR, ARMOURED, BUILDING, CARRIER, PANEL = 4, 9, 16, 23, 37, 48, 54


def battery_row(s, row, left_slot, right_slot):
    """Guns in threes, two slots between paving."""
    s.row(row, [LIGHT, STURDY, ARMOURED, PAVING, left_slot, PAVING, ARMOURED, STURDY, LIGHT, PAVING,
                PAVING, LIGHT, STURDY, ARMOURED, PAVING, right_slot, PAVING, ARMOURED, STURDY, LIGHT])


def pad(s, row, column):
    s.ring(row - 1, column - 1, row + 1, column + 1, PAD)
    s.put(row, column, CARRIER)


def describe(s):
    s.figures(
        counts={LIGHT: 910, STURDY: 145, PAIR: 73, ARMOURED: 139, BUILDING: 23, CARRIER: 10, PANEL: 5},
        scoring=1300, target_cells=1447,
        open_far=29, open_start=285,
        first_target_row=35, last_target_row=281, target_rows=163,
        special={(39, 4): 54, (81, 19): 54, (154, 9): 54, (181, 18): 54, (257, 2): 54,
                 (39, 15): 48, (52, 2): 48, (52, 17): 48, (99, 3): 48, (99, 16): 48, (181, 1): 48,
                 (188, 18): 48, (196, 1): 48, (226, 4): 48, (244, 14): 48},
        rows={39: [4, 9, 23, 82, 54, 82, 23, 9, 4, 82, 82, 4, 9, 23, 82, 48, 82, 23, 9, 4],
              70: [66, 82] + [4] * 16 + [82, 66]},
        regions=[((69, 2, 93, 17), {LIGHT: 400})],
        distinct_terrain=41, ground=66,
        terrain={66: 1251, 82: 477, 208: 254, 255: 1544},
    )
    s.check(set_in_the_cliff)

    # -- the battery, rows 30-49 --------------------------------------------
    s.land(30, 0, 33, 19, WALL)
    s.fill(34, 0, 46, 19, PAVING)
    for r in (35, 37, 41, 43, 45):
        battery_row(s, r, ARMOURED, ARMOURED)
    battery_row(s, 39, PANEL, CARRIER)
    s.mass(spans((47, 49, 0, 8)), WALL)
    s.mass(spans((47, 49, 11, 19)), WALL)
    s.fill(47, 9, 49, 10, GRATING)

    # -- the approach, rows 50-64 -------------------------------------------
    s.fill(50, 0, 64, 19, SAND)
    s.fill(50, 9, 64, 10, PAVING)
    pad(s, 52, 2)
    pad(s, 52, 17)
    for r in (51, 53):
        s.field(r, 5, r, 8, PAIR)
        s.field(r, 11, r, 14, PAIR)
    for r in (56, 58, 60, 62):
        s.field(r, 2, r, 7, PAIR)
        s.field(r, 12, r, 17, PAIR)

    # -- the great square, rows 65-97 ---------------------------------------
    s.mass(spans((65, 66, 0, 19)), WALL)
    s.mass(spans((96, 97, 0, 19)), WALL)
    pad(s, 99, 3)
    pad(s, 99, 16)
    s.fill(67, 0, 95, 19, SAND)
    s.fill(67, 1, 95, 18, PAVING)
    s.field(67, 2, 67, 17, ARMOURED)
    s.field(69, 2, 93, 17, LIGHT)
    s.field(95, 2, 95, 17, ARMOURED)
    s.put(81, 19, PANEL)

    # -- rows 98-281: the town ----------------------------------------------

    # the plateau: sand inside cliff walls, wider where the carriers stand
    plateau = spans((96, 281, 2, 17), (178, 198, 1, 18), (282, 284, 4, 15),
                    (141, 168, 1, 1), (142, 168, 18, 18),
                    # the cliff bulges out around the panels set in it
                    (256, 258, 1, 1),
                    # and turns under the gun columns' last guns
                    (282, 282, 2, 3), (282, 282, 16, 17))
    s.mass(plateau, dict(WALL, inside=SAND))
    # the bulge around the panel at the right edge: its rim is drawn on the
    # map's last column
    for r, c, key in ((180, 18, "ine"), (180, 19, "ne"), (181, 19, "e"), (182, 19, "se"), (182, 18, "ise")):
        s.put(r, c, WALL[key])
    s.mass(spans((96, 97, 0, 19)), WALL)
    pad(s, 99, 3)
    pad(s, 99, 16)

    # street of buildings, guards down the middle
    s.fill(99, 9, 111, 10, PAVING)
    for r in (102, 105, 108):
        for c in (4, 7, 11, 14):
            s.building(r, c, BUILDING)
    s.field(101, 9, 110, 10, STURDY)

    # walled yard of light targets
    s.walled(112, 3, 140, 16, inside=PAVING)
    s.field(114, 5, 114, 14, ARMOURED)
    s.field(115, 6, 137, 13, LIGHT)
    s.field(138, 5, 138, 14, ARMOURED)

    # the crossing: pairs and guns in ranks
    s.fill(142, 5, 160, 14, GRATING)
    for r in range(143, 160, 2):
        s.pair(r, 3, PAIR)
        s.pair(r, 15, PAIR)
        s.place([(r, 6), (r, 9), (r, 13)], ARMOURED)
    s.put(154, 9, PANEL)

    # the plaza
    s.enclosure(166, 4, 200, 15, PLAZA, inside=GRATING)
    s.field(169, 6, 197, 13, LIGHT)
    pad(s, 181, 1)
    pad(s, 196, 1)
    pad(s, 188, 18)
    s.put(181, 18, PANEL)
    s.field(169, 5, 197, 5, STURDY)
    s.field(169, 14, 197, 14, STURDY)
    s.field(161, 9, 161, 10, STURDY)

    # the lower town behind its own wall
    s.land(204, 4, 205, 7, WALL)
    s.land(204, 12, 205, 15, WALL)
    s.fill(203, 9, 206, 10, PAVING)
    s.put(206, 10, SAND)
    s.fill(161, 5, 161, 8, GRATING)
    s.fill(161, 11, 161, 14, GRATING)
    for r in (208, 211):
        for c in (4, 7, 11, 14):
            s.building(r, c, BUILDING)
    for c in (4, 9, 14):
        s.building(214, c, BUILDING)
    pad(s, 226, 4)
    s.fill(216, 3, 217, 16, PAVING)
    s.fill(218, 7, 240, 12, PAVING)
    for r in range(219, 240, 2):
        s.pair(r, 7, PAIR)
        s.pair(r, 11, PAIR)
    s.pair(241, 9, PAIR)
    s.place([(241, 7), (241, 12)], ARMOURED)
    pad(s, 244, 14)
    s.put(257, 2, PANEL)
    s.enclosure(251, 3, 261, 16, MARKET, inside=GRATING)
    s.field(253, 5, 259, 14, LIGHT)
    s.field(263, 4, 263, 15, ARMOURED)
    s.field(267, 4, 267, 15, ARMOURED)
    s.field(262, 3, 281, 3, STURDY)
    s.field(262, 16, 281, 16, STURDY)
    s.put(281, 9, STURDY)
    s.land(270, 6, 277, 8, WALL)
    s.land(270, 11, 277, 13, WALL)


def set_in_the_cliff(grid):
    """The panels at (181, 18) and (257, 2) stand in bulges of the plateau's
    cliff, and the last guns of the gun columns, (281, 3) and (281, 16), on
    its corner: cliff or the plateau's own cells all round each, never open
    space."""
    plateau = set(WALL.values()) | {SAND}
    return (walled_in(grid, [(181, 18)], plateau, "panel")
            + walled_in(grid, [(257, 2)], plateau | {124}, "panel")
            + walled_in(grid, [(281, 3), (281, 16)], plateau | {STURDY}, "gun"))
