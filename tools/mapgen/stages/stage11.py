# Stage 11: the dense stage. Fourteen structures of targets on open ground,
# built on four variants of every target class: a diamond, a cross, a clover,
# a building cluster, four teardrops, a ringed square, a pyramid of pairs,
# three crowned motifs and a quartered block. Most structures are split into
# quarters of one variant each. The start continues the floor of stage 10.
from mapkit import RING_BLOCKS

GROUND = 64        # open ground
SURROUND = 66      # around the far-end triangle and strip
START_FIELD = 83
START_SIDES = 67
OUTLINE = 80
PANEL = 52


def small(k):
    return k


def medium(k):
    return 5 + k


def pair(k):
    return 10 + 2 * k


def large(k):
    return 20 + k


def building(k):
    return 25 + 4 * k


def carrier(k):
    return 45 + k


def ring_block(k):
    # variant k draws its rings from sheet rows 6-8, columns 3k to 3k + 2
    return RING_BLOCKS[k]


def run(s, row, axis, width, code):
    """`width` cells of `code` centred on the line between columns axis and axis + 1."""
    s.fill(row, axis + 1 - width // 2, row, axis + width // 2, code)


def ringed(s, top, left, size, k, centre):
    """A ring of variant k, 3 x 3 round one target or 4 x 4 round a building."""
    s.ring(top, left, top + size - 1, left + size - 1, ring_block(k))
    if size == 3:
        s.target(top + 1, left + 1, centre)
    else:
        s.building(top + 1, left + 1, centre)


RHOMBUS = [2, 2, 4, 4, 6, 6, 8, 8, 6, 6, 4, 4, 2, 2]
TEARDROP = [2, 2, 4, 4, 6, 6, 8, 8, 10, 10, 10, 10, 10, 10, 8, 6]
OCTAGON = [4, 6, 8, 8, 8, 8, 6, 4]
CROWN = [[2, 9, 10, 17], [2, 3, 8, 9, 10, 11, 16, 17], [2, 3, 4, 7, 8, 9, 10, 11, 12, 15, 16, 17]] + \
    [list(range(2, 18))] * 4 + [list(range(3, 17))] * 2 + [list(range(4, 16)), list(range(6, 14))]
WINGS = [(0, 2), (0, 4), (0, 5), (1, 6), (2, 7), (3, 8), (4, 8), (6, 8)]


def terrain(s):
    s.fill(0, 0, 284, 19, GROUND)
    # the far end: a triangle of open ground widening to the strip
    s.fill(0, 0, 3, 19, SURROUND)
    for r in range(4, 13):
        s.fill(r, 0, r, 19, SURROUND)
        s.fill(r, 13 - r, r, r + 6, GROUND)
    s.fill(15, 0, 29, 6, SURROUND)
    s.fill(15, 13, 29, 19, SURROUND)
    # the start: the triangle's outline over the start field
    s.fill(275, 9, 275, 10, OUTLINE)
    for r in range(276, 285):
        s.fill(r, 285 - r, r, r - 266, START_FIELD)
        s.put(r, 284 - r, OUTLINE)
        s.put(r, r - 265, OUTLINE)
    # the outline that runs from the cross down round the diamond
    s.fill(236, 8, 236, 11, OUTLINE)
    s.fill(237, 8, 242, 8, OUTLINE)
    s.fill(237, 11, 242, 11, OUTLINE)
    s.fill(243, 1, 243, 8, OUTLINE)
    s.fill(243, 11, 243, 18, OUTLINE)
    s.fill(244, 1, 254, 1, OUTLINE)
    s.fill(244, 18, 254, 18, OUTLINE)
    s.fill(255, 0, 255, 1, OUTLINE)
    s.fill(255, 18, 255, 19, OUTLINE)
    # the first screen repeats the last screen of stage 10
    s.copy_previous(0, 14, to=285)


def diamond(s):
    for i, w in enumerate(RHOMBUS):
        run(s, 246 + i, 9, w, small(1))
        run(s, 260 + i, 9, w, small(3))
        run(s, 253 + i, 4, w, small(2))
        run(s, 253 + i, 14, w, small(4))


def cross(s):
    # the top-left quarter in its own variant; the others are its mirror images
    quarter = {}
    for r in (212, 213):
        for c in range(7):
            quarter[(r, c)] = medium
    for r in range(214, 219):
        for c in range(5):
            quarter[(r, c)] = small
        for c in (5, 6):
            quarter[(r, c)] = medium
    for r in range(219, 227):
        for c in range(2, 10):
            quarter[(r, c)] = medium
    for (r, c) in list(quarter):
        if 215 <= r <= 217 and 1 <= c <= 3 or 221 <= r <= 224 and 4 <= c <= 7:
            del quarter[(r, c)]
    for k, down, across in ((1, False, False), (4, False, True), (2, True, False), (3, True, True)):
        flip_r = (lambda r: 453 - r) if down else (lambda r: r)
        flip_c = (lambda c: 19 - c) if across else (lambda c: c)
        for (r, c), kind in quarter.items():
            s.target(flip_r(r), flip_c(c), kind(k))
        # rings and buildings keep their own orientation
        ringed(s, 236 if down else 215, 16 if across else 1, 3, k, carrier(k))
        ringed(s, 229 if down else 221, 12 if across else 4, 4, k, building(k))
    s.target(226, 0, PANEL)


def clover(s):
    for k, top, left in ((1, 198, 5), (4, 198, 10), (2, 203, 5), (3, 203, 10)):
        for r in range(top, top + 5):
            for c in range(left, left + 5):
                if r not in (top, top + 4) or c not in (left, left + 4):
                    s.target(r, c, small(k))
        s.target(top + 2, left + 2, carrier(k))
    s.target(202, 10, PANEL)
    s.fill(197, 7, 197, 13, small(1))
    s.fill(200, 15, 206, 15, small(4))
    s.fill(208, 7, 208, 13, small(3))
    s.fill(199, 4, 205, 4, small(2))


def building_cluster(s):
    for (r, c), k in (((188, 15), 1), ((190, 13), 2), ((190, 17), 4), ((192, 15), 3)):
        s.building(r, c, building(k))
    for r, c, k in ((187, 15, 1), (187, 16, 1), (188, 14, 1), (190, 12, 2), (191, 12, 2), (190, 19, 4),
                    (191, 19, 4), (193, 17, 3), (194, 15, 3), (194, 16, 3)):
        s.target(r, c, small(k))


def teardrops(s):
    for top, left, k in ((174, 0, 2), (167, 10, 4), (155, 2, 1), (143, 10, 3)):
        for i, w in enumerate(TEARDROP):
            run(s, top + i, left + 4, w, small(k))
    s.target(164, 19, PANEL)


def ringed_square(s):
    for k, top, left, ring_top, ring_left, centre in (
            (1, 139, 0, 141, 2, carrier(1)), (4, 139, 5, 141, 5, large(4)),
            (2, 144, 0, 144, 2, large(2)), (3, 144, 5, 144, 5, carrier(3))):
        s.fill(top, left, top + 4, left + 4, small(k))
        ringed(s, ring_top, ring_left, 3, k, centre)


def pyramid(s):
    for t in range(1, 10):
        if t <= 5:
            codes = [pair(2)] * t
        else:
            codes = [pair(4)] * (t - 5) + [pair(3)] * (10 - t) + [pair(1)] * (t - 5)
        for r in (117 + 2 * t, 118 + 2 * t):
            for i, code in enumerate(codes):
                s.pair(r, 10 - t + 2 * i, code)


def motif(s, top, k, stem):
    for i, columns in enumerate(CROWN):
        for c in columns:
            s.target(top + i, c, small(k))
    for i in range(stem):
        r = top + 11 + i
        s.fill(r, 9, r, 10, small(4))
        if i >= 2:
            a, b = WINGS[i - 2]
            s.fill(r, a, r, b, medium(4))
            s.fill(r, 19 - b, r, 19 - a, medium(4))


def quartered_block(s):
    for k, top, left in ((1, 32, 2), (4, 32, 10), (2, 40, 2), (3, 40, 10)):
        for i, w in enumerate(OCTAGON):
            run(s, top + i, left + 3, w, small(k))
        s.fill(top + 2, left + 2, top + 5, left + 5, medium(k))
        s.building(top + 3, left + 3, building(k))
    s.fill(31, 4, 31, 15, small(1))
    s.fill(34, 18, 45, 18, small(4))
    s.fill(48, 4, 48, 15, small(3))
    s.fill(34, 1, 45, 1, small(2))
    s.target(39, 9, PANEL)


# Each variant's ring stands three times: round a carrier and a building of
# the cross and round a target of the ringed square (corners 3, sides 4).
RING_CELLS = {code: 3 if code in (b[0], b[2], b[6], b[8]) else 4
              for b in RING_BLOCKS[1:5] for code in b if code != b[4]}


def describe(s):
    s.figures(
        counts={1: 424, 2: 423, 3: 424, 4: 345, 6: 84, 7: 84, 8: 84, 9: 318,
                12: 20, 14: 30, 16: 20, 18: 20, 22: 1, 24: 1,
                29: 3, 33: 3, 37: 3, 41: 3, 46: 3, 47: 2, 48: 3, 49: 2, 52: 5},
        classes={"light": 1616, "sturdy": 570, "pair": 90, "armoured": 2, "building": 12, "carrier": 10,
                 "panel": 5},
        scoring=2300, target_cells=2431,
        first_target_row=31, last_target_row=273,
        special={(39, 9): 52, (72, 19): 52, (164, 19): 52, (202, 10): 52, (226, 0): 52,
                 (142, 3): 46, (145, 6): 48, (200, 7): 46, (200, 12): 49, (205, 7): 47, (205, 12): 48,
                 (216, 2): 46, (216, 17): 49, (237, 2): 47, (237, 17): 48,
                 (35, 5): 29, (35, 13): 41, (43, 5): 33, (43, 13): 37, (188, 15): 29, (190, 13): 33,
                 (190, 17): 41, (192, 15): 37, (222, 5): 29, (222, 13): 41, (230, 5): 33, (230, 13): 37,
                 (142, 6): 24, (145, 3): 22},
        rows={35: [64, 2, 1, 1, 6, 29, 30, 6, 1, 1, 4, 4, 9, 41, 42, 9, 4, 4, 4, 64],
              135: [64, 18, 19, 18, 19, 18, 19, 18, 19, 16, 17, 12, 13, 12, 13, 12, 13, 12, 13, 64],
              142: [1, 1, 115, 46, 117, 124, 24, 126, 4, 4, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64],
              222: [64, 64, 6, 6, 115, 29, 30, 117, 6, 6, 9, 9, 124, 41, 42, 126, 9, 9, 64, 64]},
        distinct_terrain=37,
        terrain={64: 2609, 66: 380, 83: 208, 67: 182, 80: 78, **RING_CELLS},
        regions=[((274, 0, 299, 19), {}), ((0, 0, 30, 19), {})],
    )
    terrain(s)
    diamond(s)
    cross(s)
    clover(s)
    building_cluster(s)
    teardrops(s)
    ringed_square(s)
    pyramid(s)
    motif(s, 96, 1, 10)
    motif(s, 74, 2, 9)   # the middle motif ends a row early
    motif(s, 51, 3, 10)
    s.target(72, 19, PANEL)
    quartered_block(s)
