# Stage 8: a sea platform of teal decks over open water. Grating decks with
# ringed buildings at the far end and half way, twin voids between batteries
# on the sides, the alternating ranks of rows 98 and 99, a walled yard with
# planters, a long void crossed by a bridge, and a last deck at the start.
# Its grid holds 801 scoring targets against a destroy-all total of 800.
from mapkit import RING_BLOCKS, WALL, is_building_top_left, is_one_cell
from rowart import art, frame, hole, ringed, spread

TEAL, PAVING, GRATING, SPACE, FLOOR, BRIDGE = 68, 84, 208, 255, 232, 211
LIGHT, STURDY, PAIR, ARMOURED, BUILDING, CARRIER = 0, 5, 14, 22, 33, 47
PANEL, STAR_PANEL = 56, 61
PEN = RING_BLOCKS[4]
WALLS = [WALL[k] for k in ("nw", "n", "ne", "w", "inside", "e", "sw", "s", "se")]

LEGEND = {
    ".": TEAL, "p": PAVING, "x": GRATING, "f": FLOOR, "{": WALL["w"], "}": WALL["e"],
    "L": LIGHT, "S": STURDY, "A": ARMOURED, "C": CARRIER,
    "[": PAIR, "]": PAIR + 1,
}


def ringed_buildings(grid):
    """12 of the 13 buildings stand in a ring of twelve one-cell targets."""
    ringed_count = 0
    for r in range(len(grid) - 1):
        for c in range(19):
            if not is_building_top_left(grid[r][c]):
                continue
            around = [(rr, cc) for rr in range(r - 1, r + 3) for cc in range(c - 1, c + 3)
                      if not (r <= rr <= r + 1 and c <= cc <= c + 1)]
            if all(0 <= rr < 300 and 0 <= cc < 20 and is_one_cell(grid[rr][cc]) for rr, cc in around):
                ringed_count += 1
    return [] if ringed_count == 12 else ["%d ringed buildings, want 12" % ringed_count]


def ring(s, top, left, pattern):
    ringed(s, top, left, pattern, BUILDING, LEGEND)


def describe(s):
    s.figures(
        counts={LIGHT: 483, STURDY: 150, PAIR: 62, ARMOURED: 83, BUILDING: 13, CARRIER: 10,
                PANEL: 3, STAR_PANEL: 2},
        scoring=801, target_cells=907,
        open_far=29, open_start=286,
        first_target_row=32, last_target_row=283, target_rows=134,
        special={(32, 0): STAR_PANEL, (70, 19): STAR_PANEL, (160, 3): PANEL, (227, 18): PANEL,
                 (267, 0): PANEL,
                 (62, 19): CARRIER, (72, 0): CARRIER, (82, 19): CARRIER, (92, 0): CARRIER,
                 (119, 17): CARRIER, (137, 2): CARRIER, (205, 1): CARRIER, (205, 18): CARRIER,
                 (249, 9): CARRIER, (283, 10): CARRIER},
        rows={62: [14, 15, 84, 124, 68, 68, 126, 84, 0, 33, 34, 0, 84, 124, 68, 68, 126, 84, 22, 47],
              98: [5, 0] * 10,
              99: [0, 5] * 10},
        distinct_terrain=31, ground=TEAL,
        terrain={TEAL: 1593, PAVING: 172, GRATING: 1264, SPACE: 1252},
    )
    s.check(ringed_buildings)
    s.fill(30, 0, 285, 19, TEAL)

    # -- the north deck: four ringed buildings on grating, rows 32-57 -------
    s.fill(32, 1, 55, 18, GRATING)
    art(s, 32, [".LLL..LLL.", "xxxxxxxxxx", "x[]xx[]xxx", "xxxxxxxxxx"], LEGEND)
    ring(s, 37, 2, "LSSL/S..S/S..S/LSSL")
    ring(s, 37, 6, "LLLL/L..L/L..L/LLLL")
    art(s, 42, ["xxxxxxxxxx", "xAxAxAxAxx", "xxxxxxxxxx", "xLLLLLLLLx", "xxxxxxxxxx"], LEGEND)
    art(s, 53, ["xxxxxxxxxx", "x[]x[]x[]x", "xxxxxxxxxx"], LEGEND)
    s.mirror(32, 57)
    s.replace(33, 0, 57, 0, GRATING, TEAL)
    s.replace(33, 19, 57, 19, GRATING, TEAL)
    s.put(32, 0, STAR_PANEL)
    # -- two empty pens either side of a ringed building, rows 60-64 --------
    for left in (3, 13):
        frame(s, 60, left, 64, left + 3, PEN, inside=TEAL)
        s.fill(60, left - 1, 64, left - 1, PAVING)
        s.fill(60, left + 4, 64, left + 4, PAVING)
    ring(s, 61, 8, "LLLL/L..L/L..L/LLLL")
    s.pair(62, 0, PAIR)
    s.pair(63, 0, PAIR)
    s.place([(62, 18), (63, 18), (63, 19)], ARMOURED)
    s.put(62, 19, CARRIER)
    s.fill(58, 1, 58, 18, PAVING)

    # -- the twin voids between the side batteries, rows 66-95 --------------
    sides = ["_LL_______"] * 30
    for k in (1, 5, 9, 13, 17, 21, 25):
        sides[k] = "_LS_______"
    sides[15] = "_LA_______"
    art(s, 66, sides, LEGEND)
    hole(s, 67, 5, 28, 4)
    hole(s, 67, 11, 28, 4)
    s.put(70, 19, STAR_PANEL)
    s.place([(72, 0), (82, 19), (92, 0)], CARRIER)
    # -- rows 98 and 99 between grating bands -------------------------------
    s.fill(97, 0, 100, 19, GRATING)
    s.row(98, [STURDY, LIGHT] * 10)
    s.row(99, [LIGHT, STURDY] * 10)

    # -- the middle deck: three ringed buildings, rows 102-135 --------------
    s.fill(102, 1, 135, 18, GRATING)
    ring(s, 104, 2, "AAAA/A..A/A..A/AAAA")
    art(s, 109, ["_xxxxxxxxx", "_LxLxLxLxL", "_xxxxxxxxx", "_[]x[]x[]x", "_xxxxxxxxx"], LEGEND)
    s.mirror(102, 135)
    ring(s, 116, 8, "LLLL/L..L/L..L/LLLL")
    art(s, 121, ["_xxxxxxxxx", "_SxSxSxSxx", "_xxxxxxxxx", "LLLLLLLLLL", "_xxxxxxxxx", "_[]x[]x[]x", "_xxxxxxxxx",
                 "_LLLLLLLLL"], LEGEND)
    s.put(119, 17, CARRIER)
    s.replace(135, 1, 135, 7, GRATING, TEAL)
    s.replace(135, 12, 135, 18, GRATING, TEAL)
    s.put(137, 2, CARRIER)

    # -- the walled yard, rows 143-197 --------------------------------------
    frame(s, 143, 2, 197, 17, WALLS, inside=FLOOR)
    ring(s, 144, 3, "SSSS/S..S/S..S/SSSS")
    art(s, 150, ["___fffffff", "___AfAfAff", "___fffffff", "___[][][]f", "___fffffff"], LEGEND)
    art(s, 162, ["___fffffff", "___LLLLLLL", "___fffffff", "___SSSSSSS", "___fffffff", "___LLLLLLL", "___fffffff",
                 "___[][][]f", "___fffffff", "___AfAfAfA", "___fffffff", "___LLLLLLL"], LEGEND)
    art(s, 181, ["___fffffff", "___LLLLLLL", "___fffffff", "___SSSSSSS", "___fffffff", "___LLLLLLL", "___fffffff",
                 "___[][][]f", "___fffffff", "___AfAfAfA", "___fffffff", "___LLLLLLL", "___fffffff", "___SfSfSfS"],
        LEGEND)
    # planters
    s.fill(195, 3, 196, 8, TEAL)
    s.fill(175, 3, 176, 5, TEAL)
    s.put(177, 3, TEAL)
    s.mirror(143, 197)
    s.put(177, 4, TEAL)
    ring(s, 156, 8, "ALLA/L..L/L..L/ALLA")
    s.building(178, 9, BUILDING)
    s.replace(144, 9, 196, 10, FLOOR, PAVING)
    art(s, 160, ["_____L_L__"], LEGEND)
    s.put(160, 3, PANEL)
    s.place([(205, 1), (205, 18)], CARRIER)

    # -- the long void and its bridge, rows 207-248 -------------------------
    art(s, 207, [".L...p....", "...L.p....", ".....p....", ".A.S.p...."] * 6
        + [".....p....", ".L.L.p....", ".....p....", ".A.S.p...."] * 4, LEGEND)
    hole(s, 210, 8, 38, 4)
    s.fill(228, 8, 228, 11, BRIDGE)
    s.put(227, 18, PANEL)
    s.put(249, 9, CARRIER)

    # -- the start deck, rows 252-284 ---------------------------------------
    s.fill(252, 1, 284, 18, GRATING)
    art(s, 255, ["LLxLxLxLxL"], LEGEND)
    ring(s, 258, 8, "SLLS/L..L/L..L/SLLS")
    art(s, 263, ["_LxLxLxLxx", "_xxxxxxxxx", "_SxSxSxSxx", "_xxxxxxxxx", "_LxLxLxLxx", "_xxxxxxxxx", "_[]x[]xxxx",
                 "_LxLxLxLxx", "_[]x[]x[]x", "_LxLxLxLxx", "_xxxxxxxxx", "LLxxLLxxxx", "_[]x[]xxxx", "LLxxLLxxxx",
                 "_xxxxxxxxx", "_LxLxLxLxx", "_[]x[]x[]x", "_LxLxLxLxx", "_xxxxxxxxx", "_LxxxxxLLx"], LEGEND)
    s.put(267, 0, PANEL)
    s.place([(283, 9), (283, 11)], LIGHT)
    s.put(283, 10, CARRIER)

    # The paving and grating the stage has to spare take the codes that draw
    # the same pictures: the paved row 58 below the north deck, and the
    # grating just above the last carrier.
    spread(s, PAVING, 172, [(89, (58, 1, 58, 9)), (94, (58, 10, 58, 18))])
    spread(s, GRATING, 1264, [(212, (281, 9, 281, 10)), (216, (282, 9, 282, 9)), (220, (282, 10, 282, 10))])
