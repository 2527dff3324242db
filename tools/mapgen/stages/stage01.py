# Stage 1: green islands adrift in space. A paved fortress at the far end,
# grass islands with grass rims between, ringed buildings on every island,
# twin framed clusters half way, and metal grating bridges across the gaps.
from mapkit import LAND, WALL, RING_BLOCKS, Building, class_counts, spans
from rowart import walled_in

GRASS = 64
PAVING = 80
GRATING = 208
SPACE = 255
ISLAND = dict(LAND, inside=GRASS)
FRAME = RING_BLOCKS[1]       # the twin clusters' frames
COMPOUND = RING_BLOCKS[0]    # frames around the target fields
PAD = RING_BLOCKS[2]          # landing pads of the carriers

LIGHT, STURDY, PAIR, ARMOURED, HEAVY_ARMOURED = 1, 6, 18, 21, 24
BUILDING, CARRIER = 41, 49

CLUSTER = [
    "BB1BB",
    "BBXBB",
    "1XCX1",
    "BBXBB",
    "BB1BB",
]


def ringed_building(s, top, left, corner, side):
    """A building in a ring of twelve one-cell targets (4 x 4)."""
    for r in range(4):
        for c in range(4):
            edge_r, edge_c = r in (0, 3), c in (0, 3)
            if edge_r and edge_c:
                s.target(top + r, left + c, corner)
            elif edge_r or edge_c:
                s.target(top + r, left + c, side)
    s.building(top + 1, left + 1, BUILDING)


def field(s, top, left, bottom, right, code):
    for r in range(top, bottom + 1):
        for c in range(left, right + 1):
            s.target(r, c, code)


def describe(s):
    s.figures(
        counts={LIGHT: 564, STURDY: 158, PAIR: 41, ARMOURED: 16, HEAVY_ARMOURED: 72,
                BUILDING: 39, CARRIER: 10, 52: 4, 57: 1},
        scoring=900, target_cells=1063,
        open_far=29, open_start=285,
        first_target_row=33, last_target_row=279, target_rows=153,
        special={(33, 0): 52, (88, 18): 57, (142, 0): 52, (199, 3): 52, (243, 17): 52,
                 (115, 4): 49, (115, 15): 49, (173, 6): 49, (173, 13): 49, (201, 5): 49,
                 (201, 14): 49, (224, 16): 49, (231, 3): 49, (256, 8): 49, (263, 11): 49},
        rows={39: [80, 18, 19, 18, 19, 18, 19, 64, 64, 80, 80, 64, 64, 18, 19, 18, 19, 18, 19, 80],
              115: [80, 115, 1, 24, 49, 24, 1, 117, 80, 64, 64, 80, 115, 1, 24, 49, 24, 1, 117, 80]},
        distinct_terrain=55, ground=64,
        terrain={64: 1290, 80: 649, 208: 358, 255: 1670},
    )
    s.check(twin_clusters)
    s.check(panels_set_in)

    # -- the far fortress, rows 30-54: pairs in ranks behind a wall ---------
    s.fill(35, 0, 52, 19, PAVING)
    s.fill(33, 2, 34, 17, PAVING)
    s.fill(33, 7, 52, 8, GRASS)
    s.fill(33, 11, 52, 12, GRASS)
    # the wall steps down to the map's sides; the panel at (33, 0) sits in
    # the step's body, wall all round it
    s.mass(spans((30, 32, 0, 19), (33, 33, 0, 2), (34, 34, 0, 1), (35, 35, 0, 0),
                 (33, 33, 17, 19), (34, 34, 18, 19), (35, 35, 19, 19)), WALL)
    s.put(33, 0, 52)
    for r in range(35, 44, 2):
        s.pairs(r, 1, PAIR, 3)
        s.pairs(r, 13, PAIR, 3)
    for r in range(36, 43, 2):
        s.place([(r, 1), (r, 6), (r, 13), (r, 18)], STURDY)
    ringed_building(s, 46, 2, ARMOURED, STURDY)
    ringed_building(s, 46, 14, ARMOURED, STURDY)
    s.place([(51, 7), (51, 8), (51, 11), (51, 12), (52, 7), (52, 8), (52, 11), (52, 12)], ARMOURED)
    s.mass(spans((51, 54, 0, 1), (53, 54, 0, 8)), WALL)
    s.mass(spans((51, 54, 18, 19), (53, 54, 11, 19)), WALL)
    s.fill(53, 9, 53, 10, PAVING)
    s.fill(54, 9, 54, 10, GRATING)

    # -- a grating bridge over open space -----------------------------------
    s.fill(55, 8, 60, 11, GRATING)

    # -- island A, rows 61-106: two framed fields ---------------------------
    s.mass(spans((61, 106, 2, 17), (66, 101, 1, 18), (107, 107, 3, 3)), ISLAND)
    # the shore bulges out to the map's edge around the panel at (88, 18)
    for r, c, key in ((87, 18, "ine"), (87, 19, "ne"), (88, 19, "e"), (89, 19, "se"), (89, 18, "ise")):
        s.put(r, c, ISLAND[key])
    s.enclosure(63, 3, 72, 16, COMPOUND, inside=PAVING)
    field(s, 64, 4, 71, 15, LIGHT)
    s.fill(74, 2, 79, 17, PAVING)
    ringed_building(s, 75, 3, HEAVY_ARMOURED, HEAVY_ARMOURED)
    ringed_building(s, 75, 13, HEAVY_ARMOURED, HEAVY_ARMOURED)
    s.put(88, 18, 57)
    s.enclosure(81, 3, 90, 16, COMPOUND, inside=PAVING)
    field(s, 82, 4, 89, 15, LIGHT)
    s.fill(91, 2, 92, 17, GRATING)
    s.fill(97, 5, 98, 14, GRATING)
    ringed_building(s, 93, 8, LIGHT, STURDY)
    s.building(94, 3, BUILDING)
    s.building(94, 15, BUILDING)
    s.place([(r, c) for r in range(99, 105) for c in (3, 4, 15, 16)], STURDY)

    # -- the twin clusters, rows 111-119 ------------------------------------
    s.fill(107, 8, 110, 11, GRATING)
    s.fill(111, 0, 119, 19, PAVING)
    s.fill(111, 9, 119, 10, GRASS)
    for r, c in ((111, 0), (111, 19), (119, 0), (119, 19)):
        s.put(r, c, SPACE)
    for left in (1, 12):
        s.ring(112, left, 118, left + 6, FRAME)
        s.patch(113, left + 1, CLUSTER,
                {"B": Building(BUILDING), "1": LIGHT, "X": HEAVY_ARMOURED, "C": CARRIER})
    s.fill(120, 8, 122, 11, GRATING)

    # -- island B, rows 123-166 ---------------------------------------------
    # its top corners give way to the corners of the fields' frames
    s.mass(spans((123, 166, 1, 18), (128, 160, 0, 19)) - {(123, 1), (123, 18)}, ISLAND)
    s.fill(124, 9, 165, 10, GRATING)
    for left in (2, 11):
        s.enclosure(124, left, 133, left + 6, COMPOUND, inside=PAVING)
        field(s, 125, left + 1, 132, left + 5, LIGHT)
    ringed_building(s, 135, 3, LIGHT, STURDY)
    ringed_building(s, 135, 13, LIGHT, STURDY)
    s.land(139, 3, 143, 7, WALL)
    s.land(139, 12, 143, 16, WALL)
    s.put(142, 0, 52)
    s.fill(144, 2, 151, 17, PAVING)
    for r in range(145, 150):
        s.pair(r, 4, PAIR)
        s.pair(r, 14, PAIR)
    s.pair(151, 9, PAIR)
    field(s, 153, 3, 160, 6, LIGHT)
    field(s, 153, 13, 160, 16, LIGHT)
    field(s, 163, 2, 163, 17, HEAVY_ARMOURED)

    # -- island C, rows 170-210 ---------------------------------------------
    s.fill(167, 8, 169, 11, GRATING)
    s.mass(spans((170, 170, 4, 15), (171, 210, 3, 16), (174, 206, 2, 17)), ISLAND)
    s.fill(171, 9, 209, 10, GRATING)
    pad(s, 173, 6)
    pad(s, 173, 13)
    s.enclosure(175, 4, 184, 15, COMPOUND, inside=PAVING)
    field(s, 176, 5, 183, 14, LIGHT)
    s.fill(186, 3, 191, 8, PAVING)
    s.fill(186, 11, 191, 16, PAVING)
    ringed_building(s, 187, 4, LIGHT, STURDY)
    ringed_building(s, 187, 12, LIGHT, STURDY)
    s.building(193, 5, BUILDING)
    s.building(193, 13, BUILDING)
    s.land(195, 6, 198, 13, WALL)
    s.put(199, 3, 52)
    s.land(201, 7, 202, 8, WALL)
    s.land(201, 11, 202, 12, WALL)
    pad(s, 201, 5)
    pad(s, 201, 14)
    s.place([(r, c) for r in range(203, 209) for c in (4, 5, 14, 15)], STURDY)

    # -- island D, rows 215-282 ---------------------------------------------
    s.fill(211, 7, 214, 12, GRATING)
    s.mass(spans((215, 284, 1, 18)), ISLAND)
    s.fill(216, 9, 283, 10, PAVING)
    s.put(283, 9, GRASS)  # the road's end, worn
    s.fill(244, 1, 250, 18, PAVING)
    s.fill(258, 1, 261, 18, GRATING)
    field(s, 217, 2, 222, 7, LIGHT)
    field(s, 217, 12, 222, 17, LIGHT)
    pad(s, 224, 16)
    ringed_building(s, 226, 2, HEAVY_ARMOURED, HEAVY_ARMOURED)
    ringed_building(s, 226, 14, HEAVY_ARMOURED, HEAVY_ARMOURED)
    pad(s, 231, 3)
    field(s, 233, 4, 252, 4, LIGHT)
    field(s, 233, 15, 252, 15, LIGHT)
    field(s, 233, 5, 236, 5, LIGHT)
    field(s, 233, 14, 236, 14, LIGHT)
    s.put(243, 17, 52)
    for r in (245, 248):
        for left in (2, 6, 12, 16):
            s.building(r, left, BUILDING)
    for r in (266, 269):
        for left in (4, 7, 11, 14):
            s.building(r, left, BUILDING)
    s.fill(253, 2, 254, 8, GRATING)
    s.fill(253, 11, 254, 17, GRATING)
    s.land(273, 5, 275, 7, WALL)
    s.land(273, 12, 275, 14, WALL)
    pad(s, 256, 8)
    pad(s, 263, 11)
    s.place([(r, c) for r in range(262, 280) for c in (2, 17)], STURDY)
    s.place([(279, 9), (279, 10)], STURDY)


def pad(s, row, column):
    """A carrier on its landing pad: a frame around it."""
    s.ring(row - 1, column - 1, row + 1, column + 1, PAD)
    s.put(row, column, CARRIER)


def twin_clusters(grid):
    """Rows 113-117 hold two like clusters: four buildings around a carrier
    with four light and four armoured targets, in columns 2-6 and 13-17."""
    failures = []
    for left in (2, 13):
        got = class_counts(grid, 113, left, 117, left + 4)
        want = {"building": 4, "carrier": 1, "light": 4, "armoured": 4}
        if got != want:
            failures.append("cluster at column %d: %r, want %r" % (left, got, want))
    return failures


def panels_set_in(grid):
    """The panel at (33, 0) sits in the fortress wall's body, the one at
    (88, 18) in the shore's bulge: wall or shore all round each."""
    return (walled_in(grid, [(33, 0)], set(WALL.values()), "panel")
            + walled_in(grid, [(88, 18)], set(ISLAND.values()), "panel"))
