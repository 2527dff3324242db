# Stage 12: enclosures. Nested one-cell rings round large targets, buildings
# and blocks of targets, set between dividers on open ground: an arrow of
# small targets at the start, the carrier square of 100 item carriers ringed
# by buildings, a mosaic, a mirror-symmetric figure of sturdy targets and a
# double column of enclosures; the far end is open space for the boss fight.
GROUND = 66
SPACE = 255
WEDGE = 64
DIVIDER = 82
EDGE_TOP = 225
# The enclosure block: sheet rows 6-8, columns 6-8 (its centre never stands).
RINGS = [102, 103, 104, 118, 119, 120, 134, 135, 136]
TURN = 155         # the irregular enclosure's inward corner

SMALL, MEDIUM, PAIR, LARGE, BUILDING, CARRIER = 0, 5, 18, 24, 41, 49
PANEL, PANEL_FAR = 54, 59


def nest(s, top, left, bottom, right, depth):
    s.nested(top, left, bottom, right, [RINGS] * depth)


def terrain(s):
    s.fill(0, 0, 299, 19, GROUND)
    s.fill(0, 0, 29, 19, SPACE)
    s.fill(30, 0, 30, 19, EDGE_TOP)
    s.fill(32, 0, 32, 19, RINGS[1])
    s.fill(259, 0, 259, 19, RINGS[7])
    for r in (82, 90, 148, 168, 173, 185, 190, 211, 244, 245, 256, 261):
        s.fill(r, 0, r, 19, DIVIDER)
    for top, left, bottom, right in (
            (33, 1, 33, 19), (53, 3, 53, 19), (78, 3, 78, 10), (34, 19, 52, 19), (83, 19, 89, 19),
            (54, 3, 77, 3), (54, 10, 81, 10), (149, 0, 167, 0), (169, 0, 172, 0), (212, 7, 225, 8),
            (226, 7, 227, 10), (228, 9, 243, 10), (246, 9, 255, 10), (257, 9, 258, 10), (260, 9, 260, 10)):
        s.fill(top, left, bottom, right, DIVIDER)
    # the first screen repeats the last screen of stage 11: its wedge of
    # open ground widening to the start
    s.copy_previous(0, 14, to=285)


def enclosures(s):
    for left in (0, 11):
        nest(s, 247, left, 255, left + 8, 4)
        nest(s, 233, left, 241, left + 8, 4)
    nest(s, 217, 0, 223, 6, 3)
    nest(s, 215, 9, 225, 19, 5)
    nest(s, 191, 0, 210, 19, 5)
    nest(s, 174, 0, 184, 19, 2)
    nest(s, 176, 3, 182, 9, 3)
    nest(s, 176, 10, 182, 16, 3)
    nest(s, 149, 1, 167, 19, 9)
    nest(s, 128, 0, 147, 19, 3)
    nest(s, 83, 0, 88, 18, 2)
    for top in (54, 60, 66, 72):
        nest(s, top, 4, top + 5, 9, 2)
    for top in (54, 63, 72):
        nest(s, top, 11, top + 8, 19, 4)
    nest(s, 34, 0, 52, 18, 9)
    # the irregular one: its second ring turns in round the panel, and two
    # large targets share its centre
    s.patch(64, 14, [
        "aaabP",
        "aabtb",
        "cbtbd",
        "efgdd",
        "LLgdd",
    ], {"a": RINGS[1], "b": RINGS[2], "c": RINGS[0], "d": RINGS[5], "e": RINGS[6], "f": RINGS[8],
        "t": TURN, "g": GROUND, "P": PANEL, "L": LARGE})


def medium_figure(s):
    half = {r: [9] for r in range(92, 99)}
    half.update({99: [5, 6, 7, 8, 9], 100: [3, 4], 101: [1, 2], 103: [1, 2], 102: [0, 3, 4], 104: [0, 3, 4],
                 105: [1, 2, 5], 106: [0, 6], 107: [5, 7, 9], 108: [4, 7, 9], 109: [1, 2, 3, 6, 8, 9],
                 110: [0, 2, 3, 6, 8, 9], 111: [1, 3, 6, 8, 9], 112: [2, 5, 7, 9], 113: [5, 7, 9],
                 114: [5, 7, 9]})
    half.update({r: [4, 6, 8] for r in range(115, 119)})
    half.update({r: [3, 5, 7] for r in range(119, 124)})
    for r, columns in half.items():
        for c in columns:
            s.target(r, c, MEDIUM)
            s.target(r, 19 - c, MEDIUM)


def targets(s):
    # the small-target arrow at the start
    for i, r in enumerate(range(262, 271)):
        s.fill(r, 9 - i, r, 10 + i, SMALL)
    s.fill(271, 7, 282, 12, SMALL)
    # the mosaic: 2 x 2 blocks of buildings, pairs, large targets, carriers
    for i, line in enumerate(["BPBPB", "PLCLP", "BCBCB", "PLCLP", "BPBPB"]):
        for j, kind in enumerate(line):
            r, c = 196 + 2 * i, 5 + 2 * j
            if kind == "B":
                s.building(r, c, BUILDING)
            elif kind == "P":
                s.pair(r, c, PAIR)
                s.pair(r + 1, c, PAIR)
            else:
                s.fill(r, c, r + 1, c + 1, LARGE if kind == "L" else CARRIER)
    # the carrier square and its ring of buildings
    s.fill(133, 5, 142, 14, CARRIER)
    for c in range(3, 16, 2):
        s.building(131, c, BUILDING)
        s.building(143, c, BUILDING)
    for r in range(133, 142, 2):
        s.building(r, 3, BUILDING)
        s.building(r, 15, BUILDING)
    medium_figure(s)
    # the double column: buildings in the small enclosures, small targets
    # beside them, pairs below
    for r in (56, 62, 68, 74):
        s.building(r, 6, BUILDING)
    s.fill(55, 0, 64, 1, SMALL)
    s.fill(67, 0, 76, 1, SMALL)
    for c in (1, 4, 7):
        s.pair(80, c, PAIR)
    for r in (85, 86):
        for c in (2, 4, 6, 11, 13, 15):
            s.pair(r, c, PAIR)
        s.fill(r, 8, r, 10, SMALL)
    # a large target in every one-cell centre
    s.place([(43, 9), (58, 15), (76, 15), (158, 10), (179, 6), (179, 13), (220, 3), (220, 14), (237, 4),
             (237, 15), (251, 4), (251, 15)], LARGE)
    for r, c in ((101, 10), (176, 2), (226, 19)):
        s.target(r, c, PANEL)
    s.target(33, 0, PANEL_FAR)


def describe(s):
    s.figures(
        counts={SMALL: 208, MEDIUM: 178, PAIR: 31, LARGE: 30, BUILDING: 37, CARRIER: 116, PANEL: 4,
                PANEL_FAR: 1},
        scoring=600, target_cells=747,
        first_target_row=33, last_target_row=282,
        open_far=29,
        special={(33, 0): 59, (64, 18): 54, (101, 10): 54, (176, 2): 54, (226, 19): 54,
                 (56, 6): 41, (62, 6): 41, (68, 6): 41, (74, 6): 41,
                 (43, 9): 24, (58, 15): 24, (76, 15): 24, (158, 10): 24, (179, 6): 24, (179, 13): 24,
                 (220, 3): 24, (220, 14): 24, (237, 4): 24, (237, 15): 24, (251, 4): 24, (251, 15): 24,
                 (68, 14): 24, (68, 15): 24},
        rows={64: [0, 0, 66, 82, 118, 134, 135, 135, 136, 120, 82, 118, 102, 103, 103, 103, 103, 104, 54, 120],
              137: [118, 118, 118, 41, 42, 49, 49, 49, 49, 49, 49, 49, 49, 49, 49, 41, 42, 120, 120, 120],
              200: [118, 118, 118, 118, 118, 41, 42, 49, 49, 41, 42, 49, 49, 41, 42, 120, 120, 120, 120, 120]},
        distinct_terrain=14,
        terrain={66: 1621, 255: 600, 225: 20, 82: 478, 64: 130, 102: 80, 103: 551, 104: 82, 118: 489,
                 120: 487, 134: 80, 135: 553, 136: 80, 155: 2},
        regions=[((133, 5, 142, 14), {CARRIER: 100}), ((196, 5, 205, 14), {BUILDING: 9, PAIR: 16, LARGE: 16,
                                                                          CARRIER: 16}),
                 ((262, 0, 282, 19), {SMALL: 162}), ((92, 0, 123, 19), {MEDIUM: 178, PANEL: 1}),
                 ((283, 0, 299, 19), {}), ((0, 0, 32, 19), {})],
    )
    s.check(medium_figure_mirrored)
    terrain(s)
    enclosures(s)
    targets(s)


def medium_figure_mirrored(grid):
    """Every medium target of the figure has its twin across the centre line."""
    return ["medium target at (%d, %d) has no twin" % (r, c)
            for r in range(92, 124) for c in range(20)
            if grid[r][c] == MEDIUM and grid[r][19 - c] != MEDIUM]
