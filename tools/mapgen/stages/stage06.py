# Stage 6: a garrison on green fields. Walled compounds follow one another
# along a paved road, each with its buildings ringed by guns; pits open in
# the fields between them, and at the start two orange-framed lanes carry
# armoured posts every fourth row. Everything but the panels is laid out as
# a mirror image about the centre line.
from mapkit import RING_BLOCKS, WALL, is_building_top_left, is_one_cell
from rowart import HOLE_IN_LAND, art, frame, hole, ringed, spread

GRASS, PAVING, GRATING, SPACE, FLOOR = 64, 80, 208, 255, 232
LIGHT, STURDY, PAIR, ARMOURED, BUILDING, CARRIER, PANEL = 2, 7, 16, 23, 37, 48, 52
LANE = RING_BLOCKS[3]
WALLS = [WALL[k] for k in ("nw", "n", "ne", "w", "inside", "e", "sw", "s", "se")]

LEGEND = {
    ".": GRASS, "p": PAVING, "f": FLOOR, "{": WALL["w"], "}": WALL["e"],
    "L": LIGHT, "S": STURDY, "A": ARMOURED, "C": CARRIER, "N": PANEL,
    "[": PAIR, "]": PAIR + 1,
    "a": BUILDING, "b": BUILDING + 1, "c": BUILDING + 2, "d": BUILDING + 3,
}
ROAD = ".........p"

# The compounds, top and bottom rows; the road runs through them as a
# grating walkway in four of them and a paved one in the others.
COMPOUNDS = {"A": (40, 55), "B": (61, 73), "C": (83, 100), "D": (105, 125),
             "E": (140, 158), "F": (164, 184), "G": (189, 210), "H": (216, 240)}
GRATING_WALKS = "CDEF"


def ringed_buildings(grid):
    """19 of the 29 buildings stand in a ring of twelve one-cell targets."""
    ringed_count = 0
    for r in range(len(grid) - 1):
        for c in range(19):
            if not is_building_top_left(grid[r][c]):
                continue
            around = [(rr, cc) for rr in range(r - 1, r + 3) for cc in range(c - 1, c + 3)
                      if not (r <= rr <= r + 1 and c <= cc <= c + 1)]
            if all(0 <= rr < 300 and 0 <= cc < 20 and is_one_cell(grid[rr][cc]) for rr, cc in around):
                ringed_count += 1
    return [] if ringed_count == 19 else ["%d ringed buildings, want 19" % ringed_count]


def compound(s, top, left, bottom, right):
    frame(s, top, left, bottom, right, WALLS, inside=FLOOR)


def ring(s, top, left, pattern):
    ringed(s, top, left, pattern, BUILDING, LEGEND)


def describe(s):
    posts = {(r, c): (CARRIER if r == 260 else ARMOURED) for r in range(244, 277, 4) for c in (4, 15)}
    s.figures(
        counts={LIGHT: 254, STURDY: 130, PAIR: 19, ARMOURED: 108, BUILDING: 29, CARRIER: 10, PANEL: 5},
        scoring=550, target_cells=661,
        open_far=29, open_start=285,
        first_target_row=32, last_target_row=276, target_rows=104,
        special={**posts,
            (58, 1): PANEL, (95, 18): PANEL, (149, 10): PANEL, (186, 5): PANEL, (246, 15): PANEL,
            (33, 2): CARRIER, (33, 17): CARRIER, (77, 3): CARRIER, (77, 16): CARRIER,
            (132, 1): CARRIER, (132, 18): CARRIER, (199, 5): CARRIER, (199, 14): CARRIER},
        rows={33: [80, 23, 48, 23, 80, 2, 37, 38, 2, 16, 17, 2, 37, 38, 2, 80, 23, 48, 23, 80],
              77: [7, 7, 7, 48, 7, 7, 7, 7, 23, 37, 38, 23, 7, 7, 7, 7, 48, 7, 7, 7]},
        distinct_terrain=32, ground=GRASS,
        terrain={GRASS: 1763, PAVING: 380, GRATING: 122, SPACE: 976},
        mirror_rows=295,
    )
    s.check(ringed_buildings)
    s.fill(30, 0, 284, 19, GRASS)

    # -- the paved plaza at the far end, rows 31-39 -------------------------
    art(s, 31, ["pppppppppp", "p.A.pLLLL.", "pACApLabL[", "p.A.pLcdL.", "p...pLLLL.", "pppppppppp",
                ROAD, "..L.L.L..p", ROAD], LEGEND)
    # -- compound A -----------------------------------------------------------
    compound(s, 40, 1, 55, 18)
    ring(s, 42, 3, "SSSS/S..S/S..S/SSSS")
    art(s, 48, [".{f[]f[]ff"], LEGEND)
    art(s, 50, [".{fLfLffff"], LEGEND)
    s.building(51, 8, BUILDING)
    s.mirror(40, 55)
    art(s, 56, [ROAD, ROAD, ".......L.p", ROAD, "..L...L..p"], LEGEND)
    s.put(58, 1, PANEL)
    # -- compound B -----------------------------------------------------------
    compound(s, 61, 2, 73, 17)
    ring(s, 63, 4, "ALLA/L..L/L..L/ALLA")
    art(s, 69, ["..{LfLfLff"], LEGEND)
    art(s, 71, ["..{f[]f[]f"], LEGEND)
    s.mirror(61, 73)
    # -- the sturdy line across the road, rows 74-82 ------------------------
    art(s, 74, [ROAD, ROAD, "........AL", "SSSCSSSSAa", "........Ac", "........AL", ROAD, ROAD, ROAD], LEGEND)
    # -- compound C, the panel outside its right wall -----------------------
    compound(s, 83, 2, 100, 17)
    ring(s, 85, 4, "LSSL/S..S/S..S/LSSL")
    art(s, 92, ["..{ffAfAfA"], LEGEND)
    art(s, 90, ["..{fSSSSSS"], LEGEND)
    art(s, 94, ["..{fLLLLLL"], LEGEND)
    s.building(97, 4, BUILDING)
    s.mirror(83, 100)
    s.put(95, 18, PANEL)
    s.put(95, 19, LIGHT)
    s.put(95, 0, LIGHT)
    # -- compound D -----------------------------------------------------------
    art(s, 101, [ROAD, ".L.L.L.L.p", ROAD, ROAD], LEGEND)
    compound(s, 105, 2, 125, 17)
    ring(s, 107, 3, "LLLL/L..L/L..L/LLLL")
    art(s, 113, ["..{SSSSSSf"], LEGEND)
    art(s, 115, ["..{LLLLLLf"], LEGEND)
    art(s, 117, ["..{ff[]fff"], LEGEND)
    art(s, 123, ["..{LfLfLff"], LEGEND)
    s.mirror(105, 125)
    s.building(120, 9, BUILDING)
    # -- the carriers beside the great pit, rows 126-139 --------------------
    art(s, 126, [ROAD, ROAD, ROAD, ROAD, ROAD, ".A........", "ACA.......", ".A........", ROAD, ROAD,
                 "...L.L.L.p", ROAD, ROAD, ROAD], LEGEND)
    hole(s, 127, 8, 7, 4, HOLE_IN_LAND)
    # -- compound E, the panel at its middle --------------------------------
    compound(s, 140, 2, 158, 17)
    ring(s, 142, 4, "SAAS/A..A/A..A/SAAS")
    art(s, 147, ["..{fffffLL"] * 4, LEGEND)
    art(s, 153, ["..{AffAfff"], LEGEND)
    art(s, 157, ["..{fSfffSf"], LEGEND)
    s.mirror(140, 158)
    s.put(149, 10, PANEL)
    art(s, 159, [ROAD, ROAD, "..L.L.L.Lp", ".L.L.L.L.p", ROAD], LEGEND)
    # -- compound F -----------------------------------------------------------
    compound(s, 164, 1, 184, 18)
    ring(s, 166, 3, "LLLL/L..L/L..L/LLLL")
    s.building(174, 7, BUILDING)
    art(s, 178, [".{f[][]fff"], LEGEND)
    art(s, 180, [".{fSfSfSff"], LEGEND)
    art(s, 171, [".{fLfLffff"], LEGEND)
    art(s, 182, [".{fLLLLLLf"], LEGEND)
    s.mirror(164, 184)
    art(s, 185, [ROAD, ".......L.p", ROAD, ROAD], LEGEND)
    s.put(186, 5, PANEL)
    # -- compound G, with carriers in its rings and planters ----------------
    compound(s, 189, 2, 210, 17)
    ring(s, 196, 4, "SSSS/S..S/S..S/SCSS")
    s.building(192, 4, BUILDING)
    art(s, 203, ["..{LLLLLLf"], LEGEND)
    art(s, 206, ["..{fAfAfAf"], LEGEND)
    art(s, 201, ["..{Af...Af", "..{ff...ff"], LEGEND)
    s.mirror(189, 210)
    art(s, 211, [ROAD] * 5, LEGEND)
    hole(s, 212, 2, 2, 6, HOLE_IN_LAND)
    s.mirror(211, 214)
    # -- compound H -----------------------------------------------------------
    compound(s, 216, 1, 240, 18)
    ring(s, 218, 4, "AAAA/A..A/A..A/AAAA")
    art(s, 225, [".{fLLLLLLf"], LEGEND)
    art(s, 227, [".{fSSSSSSf"], LEGEND)
    art(s, 230, [".{f[]f[]ff"], LEGEND)
    art(s, 238, [".{ffLfLfff"], LEGEND)
    s.mirror(216, 240)
    s.building(235, 9, BUILDING)
    art(s, 241, [ROAD, ROAD], LEGEND)

    # -- the armoured lanes at the start, rows 243-277 ----------------------
    for left in (3, 14):
        frame(s, 243, left, 277, left + 2, LANE, inside=PAVING)
    s.place([cell for cell, code in posts.items() if code == ARMOURED], ARMOURED)
    s.place([cell for cell, code in posts.items() if code == CARRIER], CARRIER)
    s.put(246, 15, PANEL)
    s.put(246, 4, LIGHT)
    art(s, 254, ["________LL"], LEGEND)
    art(s, 270, ["________LL"], LEGEND)
    art(s, 278, [ROAD] * 7, LEGEND)
    hole(s, 279, 2, 4, 3, HOLE_IN_LAND)
    s.mirror(278, 283)

    # -- the walkways through the compounds and the widened road ------------
    for name, (top, bottom) in COMPOUNDS.items():
        s.replace(top, 9, bottom, 10, FLOOR, GRATING if name in GRATING_WALKS else PAVING)
    widened = 0
    for r in range(30, 285):
        if widened < 33 and s.get(r, 9) == PAVING and s.get(r, 8) == GRASS and s.get(r, 11) == GRASS:
            s.put(r, 8, PAVING)
            s.put(r, 11, PAVING)
            widened += 1

    # The grass, paving and grating the stage has to spare take the codes
    # that draw the same pictures, each a whole small patch of its ground.
    spread(s, GRASS, 1763, [(76, (32, 9, 32, 10))])
    spread(s, PAVING, 380, [(85, (237, 9, 239, 10))])
    spread(s, GRATING, 122, [(212, (91, 9, 91, 10))])
