# Stage 15: the boss rush. The scroll stands still at every multiple of 912
# stage frames; each of those ten stop screens is bare terrain (rings,
# enclosures and dividers on open ground, code 255 alone at the far end) and
# the short stretches between them hold every target, two item carriers in
# each stretch before the first nine stops. Only the seventh stop shows
# targets: the eight small targets in the notch of the stepped structure.
from mapkit import block

GROUND = 67
DIVIDER = 83
SPACE = 255
EDGE = 225        # the row under the far end
OCTAGON, ARC = 66, 64
RING = block(105)  # 105 106 107 / 121 122 123 / 137 138 139; the centre never stands
# Outline codes by the side of the outline a cell lies on; a concave corner
# is keyed by the one diagonal neighbour that lies outside.
OUTLINE = dict(TL=105, T=106, TR=107, L=121, R=123, BL=137, B=138, BR=139,
               out_se=173, out_sw=172, out_ne=157, out_nw=156)
# An inverted ring: drawn inside out, its corners concave.
INVERTED = [173, 138, 172, 123, 0, 121, 157, 106, 156]

SMALL, LARGE, BUILDING, CARRIER, PANEL = 4, 21, 29, 46, 55
STOPS = [912 * k for k in range(1, 11)]


def rect(top, left, bottom, right):
    return {(r, c) for r in range(top, bottom + 1) for c in range(left, right + 1)}


def outlines(s, cells, depth):
    """`depth` nested one-cell outlines of any region of cells, each directly
    inside the one before; cells beyond the grid lie outside the region.
    Returns what is left inside."""
    region = set(cells)
    for _ in range(depth):
        inner = {(r, c) for (r, c) in region
                 if all((r + dr, c + dc) in region for dr in (-1, 0, 1) for dc in (-1, 0, 1))}
        for (r, c) in region - inner:
            n, s_, w, e = [(r + dr, c + dc) not in region for dr, dc in ((-1, 0), (1, 0), (0, -1), (0, 1))]
            if (n and s_) or (w and e):
                raise ValueError("outline one cell thin at (%d, %d)" % (r, c))
            if n or s_ or w or e:
                key = ("T" if n else "B" if s_ else "") + ("L" if w else "R" if e else "")
            else:
                key = next("out_" + k for k, (dr, dc) in (("se", (1, 1)), ("sw", (1, -1)), ("ne", (-1, 1)),
                                                           ("nw", (-1, -1))) if (r + dr, c + dc) not in region)
            s.put(r, c, OUTLINE[key])
        region = inner
    return region


def enclosure(s, top, left, bottom, right, depth):
    s.nested(top, left, bottom, right, [RING] * depth)


def around(s, row, column, code, depth=1, rows=1, columns=1):
    """An enclosure of `depth` around an inner rectangle holding `code`."""
    enclosure(s, row - depth, column - depth, row + rows - 1 + depth, column + columns - 1 + depth, depth)
    if code == BUILDING:
        s.building(row, column, BUILDING)
    elif code is not None:
        for c in range(column, column + columns):
            s.target(row, c, code)


def hdiv(s, row, left=0, right=19):
    s.fill(row, left, row, right, DIVIDER)


def vdiv(s, column, top, bottom):
    s.fill(top, column, bottom, column, DIVIDER)


def describe(s):
    s.fill(0, 0, 299, 19, GROUND)
    s.fill(0, 0, 25, 19, SPACE)
    s.fill(26, 0, 26, 19, EDGE)
    # The start figure is the boss screen of stage 14, cell for cell.
    s.copy_previous(0, 14, to=285)
    for r in (27, 56, 68, 82, 129, 158, 178, 195, 196, 213, 214, 252, 253):
        hdiv(s, r)

    # Stop 9: the great enclosure around the open cell (37, 10).
    vdiv(s, 0, 28, 55)
    enclosure(s, 28, 1, 46, 19, 9)
    # Rows 44-56: carriers, five ringed large targets, a double divider.
    vdiv(s, 9, 47, 55)
    vdiv(s, 10, 47, 55)
    hdiv(s, 47, 1, 8)
    around(s, 50, 4, CARRIER, 2)
    around(s, 50, 17, CARRIER, 2)
    for r, c in ((50, 13), (54, 1), (54, 7), (54, 13), (54, 17)):
        around(s, r, c, LARGE)
    s.target(54, 4, PANEL)
    # Stop 8: a whole-width enclosure holding two 5 x 5 enclosures.
    enclosure(s, 57, 0, 67, 19, 2)
    around(s, 62, 6, None, 2)
    around(s, 62, 13, None, 2)
    # Rows 72-84.
    vdiv(s, 0, 69, 78)
    vdiv(s, 1, 69, 78)
    vdiv(s, 10, 69, 81)
    around(s, 74, 4, BUILDING, 2, rows=2, columns=2)
    for c, code in ((1, LARGE), (4, CARRIER), (7, LARGE)):
        around(s, 80, c, code)
    around(s, 76, 15, CARRIER, 4)
    for c in (9, 10):
        vdiv(s, c, 83, 84)
    # Stops 7 and 6: the stepped structure, rings with a whole-width top at
    # row 85, closing around (91, 6) on the left and stepping in and out
    # around the notch of small targets on the right.
    vdiv(s, 6, 98, 128)
    vdiv(s, 5, 113, 128)
    outlines(s, rect(85, 0, 97, 12) | rect(85, 13, 128, 19) | rect(102, 7, 128, 12), 3)
    enclosure(s, 88, 3, 94, 9, 3)
    outlines(s, rect(105, 10, 110, 16) | rect(111, 10, 116, 14) | rect(117, 10, 125, 12), 1)
    s.fill(99, 8, 100, 11, SMALL)
    hdiv(s, 98, 0, 5)
    hdiv(s, 120, 0, 4)
    # Rows 101-113: eight 3 x 3 enclosures.
    for r in (102, 105, 108, 111):
        for c in (1, 4):
            around(s, r, c, CARRIER if (r, c) in ((105, 1), (111, 4)) else LARGE)
    # Rows 129-141.
    vdiv(s, 18, 130, 141)
    around(s, 132, 2, CARRIER, 2)
    around(s, 132, 15, CARRIER, 2)
    around(s, 131, 6, BUILDING, 1, rows=2, columns=2)
    around(s, 131, 10, BUILDING, 1, rows=2, columns=2)
    s.target(130, 19, PANEL)
    # Two plain rings the counts force: this one and the whole-width ring of
    # rows 167-170.  Without them the structures the layout names hold 125,
    # 122, 126 and 125 of the ring corners 105, 107, 137, 139 (127, 124, 128,
    # 127 wanted) and 511 of 106, 507 of 138, 548 of 121, 552 of 123 (535,
    # 531, 551, 555 wanted).  Every concave corner of the table is spent on
    # the five inverted rings, the notched ring and the stepped structure,
    # so the missing corners need two more closed outlines, one of each
    # corner apiece, whose tops hold 24 cells of 106 and whose sides hold 3 of
    # 121: inner widths summing to 24.  Of the structures whose size the
    # layout leaves open, the stepped structure's open chambers (rows 88-94,
    # columns 10-16; rows 106-125, columns 11-16) take rings 5 and 3 cells
    # wide inside at most, and stop 2's two rings can widen by 4 cells
    # together: 12 of the 24.  So the two rings stand on open ground between
    # the stops, here and below the carriers of row 161.
    s.ring(135, 5, 137, 12, RING)
    for c in (9, 10):
        vdiv(s, c, 138, 141)
    # Stop 5.
    vdiv(s, 0, 142, 157)
    around(s, 149, 10, None, 3)
    for r in (147, 151):
        for c in (2, 5, 15, 18):
            around(s, r, c, None)
    for c in (9, 10):
        vdiv(s, c, 142, 145)
        vdiv(s, c, 153, 157)
    # Rows 158-170: the panel in its inverted ring.
    s.ring(159, 2, 163, 6, RING)
    s.ring(160, 3, 162, 5, INVERTED)
    s.target(161, 4, PANEL)
    around(s, 161, 10, CARRIER, 2)
    around(s, 161, 17, CARRIER, 2)
    for c in (9, 12, 15, 18):
        around(s, 165, c, LARGE)
    vdiv(s, 0, 159, 163)
    vdiv(s, 7, 159, 163)
    vdiv(s, 13, 159, 163)
    vdiv(s, 14, 159, 163)
    s.ring(167, 0, 170, 19, RING)
    # Stop 4: four 6 x 6 enclosures.
    for top in (171, 179):
        for left in (2, 12):
            enclosure(s, top, left, top + 5, left + 5, 2)
        for c in (0, 9, 10, 19):
            vdiv(s, c, top, top + 6)
    # Rows 186-198.
    around(s, 189, 3, CARRIER, 3)
    around(s, 189, 16, CARRIER, 3)
    around(s, 188, 9, LARGE, 2, columns=2)
    s.target(193, 19, PANEL)
    for c in (9, 10):
        vdiv(s, c, 191, 194)
        vdiv(s, c, 197, 198)
    # Stop 3: a whole-width enclosure around two pairs of nested inverted rings.
    enclosure(s, 199, 0, 212, 19, 3)
    for left in (4, 10):
        s.ring(203, left, 208, left + 5, INVERTED)
        s.ring(204, left + 1, 207, left + 4, INVERTED)
    # Rows 215-227.
    vdiv(s, 7, 215, 227)
    vdiv(s, 8, 215, 227)
    around(s, 220, 3, CARRIER, 3)
    around(s, 220, 14, CARRIER, 5)
    # Stop 2: the whole-width ring of rows 228-249, notched up to row 234.
    outlines(s, rect(228, 0, 249, 19) - rect(235, 8, 249, 11), 1)
    for r in (236, 239, 242):
        hdiv(s, r, 1, 6)
        hdiv(s, r, 13, 18)
    s.ring(229, 2, 232, 8, RING)
    s.ring(229, 11, 232, 17, RING)
    around(s, 246, 3, CARRIER, 2)
    around(s, 246, 16, CARRIER, 2)
    s.target(250, 0, PANEL)
    # Stop 1: two 9 x 9 enclosures beside the double divider.
    for c in (9, 10):
        vdiv(s, c, 254, 255)
        vdiv(s, c, 256, 282)
    enclosure(s, 260, 0, 268, 8, 4)
    enclosure(s, 260, 11, 268, 19, 4)
    # Rows 272-283.
    hdiv(s, 283, 3, 16)
    vdiv(s, 3, 281, 283)
    vdiv(s, 16, 281, 283)
    hdiv(s, 281, 0, 3)
    hdiv(s, 281, 16, 19)
    around(s, 276, 1, LARGE)
    around(s, 276, 18, LARGE)
    around(s, 276, 5, CARRIER, 2)
    around(s, 276, 14, CARRIER, 2)

    s.figures(
        counts={SMALL: 8, LARGE: 21, BUILDING: 3, CARRIER: 18, PANEL: 5},
        scoring=50, target_cells=64,
        first_target_row=50, last_target_row=276,
        special={**{rc: PANEL for rc in ((54, 4), (130, 19), (161, 4), (193, 19), (250, 0))},
                 **{rc: CARRIER for rc in ((50, 4), (50, 17), (76, 15), (80, 4), (105, 1), (111, 4), (132, 2),
                                            (132, 15), (161, 10), (161, 17), (189, 3), (189, 16), (220, 3),
                                            (220, 14), (246, 3), (246, 16), (276, 5), (276, 14))},
                 **{rc: BUILDING for rc in ((74, 4), (131, 6), (131, 10))},
                 **{rc: LARGE for rc in ((50, 13), (54, 1), (54, 7), (54, 13), (54, 17), (80, 1), (80, 7),
                                          (102, 1), (102, 4), (105, 4), (108, 1), (108, 4), (111, 1), (165, 9),
                                          (165, 12), (165, 15), (165, 18), (188, 9), (188, 10), (276, 1),
                                          (276, 18))},
                 **{(r, c): SMALL for r in (99, 100) for c in range(8, 12)}},
        rows={37: [83] + [121] * 9 + [67] + [123] * 9,
              54: [121, 21, 123, 67, 55, 67, 121, 21, 123, 83, 83, 67, 121, 21, 123, 67, 121, 21, 123, 67],
              132: [121, 121, 46, 123, 123, 121, 31, 32, 123, 121, 31, 32, 123, 121, 121, 46, 123, 123, 83, 67],
              290: [67, 67, 67, 66, 66, 64, 64, 64, 67, 67, 67, 67, 64, 64, 64, 66, 66, 67, 67, 67]},
        distinct_terrain=18,
        terrain={GROUND: 1860, DIVIDER: 692, SPACE: 520, EDGE: 20, 105: 127, 107: 124, 137: 128, 139: 127,
                 106: 535, 121: 551, 123: 555, 138: 531, 173: 8, 172: 9, 157: 5, 156: 8, OCTAGON: 100, ARC: 36},
    )
    s.check(stop_screens)
    s.check(whole_dividers)
    s.check(outlines_joined)
    s.check(enclosed_targets)


def rows_on_screen(frame):
    """Rows any part of which lies on the 480-pixel screen at a stage frame."""
    return [r for r in range(300) if -32 < 32 * (r - 285) + frame < 480]


def stop_screens(grid):
    """No stop screen shows a target but the seventh, whose bottom edge holds
    the small targets of rows 99-100; each stretch before stops 1 to 9 holds
    two item carriers."""
    failures = []
    for k, frame in enumerate(STOPS, 1):
        shown = {(r, c) for r in rows_on_screen(frame) for c in range(20) if grid[r][c] <= 62}
        want = {(r, c) for r in (99, 100) for c in range(8, 12)} if k == 7 else set()
        if shown != want:
            failures.append("stop %d shows targets %s" % (k, sorted(shown)))
    previous_top = 300
    for k, frame in enumerate(STOPS, 1):
        top = min(rows_on_screen(frame))
        stretch = [(r, c) for r in range(top, previous_top) for c in range(20)
                   if grid[r][c] == CARRIER and r not in rows_on_screen(frame)]
        if len(stretch) != (2 if k < 10 else 0):
            failures.append("stretch before stop %d holds %d carriers" % (k, len(stretch)))
        previous_top = top
    return failures


def whole_dividers(grid):
    rows = [r for r in range(300) if set(grid[r]) == {DIVIDER}]
    want = [27, 56, 68, 82, 129, 158, 178, 195, 196, 213, 214, 252, 253]
    return [] if rows == want else ["whole divider rows %s" % rows]


def outlines_joined(grid):
    """Every corner of an outline has a side on both arms."""
    arms = {105: ((0, 1, 106), (1, 0, 121)), 107: ((0, -1, 106), (1, 0, 123)),
            137: ((-1, 0, 121), (0, 1, 138)), 139: ((-1, 0, 123), (0, -1, 138)),
            173: ((0, 1, 138), (1, 0, 123)), 172: ((0, -1, 138), (1, 0, 121)),
            157: ((-1, 0, 123), (0, 1, 106)), 156: ((-1, 0, 121), (0, -1, 106))}
    failures = []
    for r in range(300):
        for c in range(20):
            for dr, dc, want in arms.get(grid[r][c], ()):
                rr, cc = r + dr, c + dc
                if not (0 <= rr < 300 and 0 <= cc < 20) or grid[rr][cc] != want:
                    failures.append("corner %d at (%d, %d) lacks %d" % (grid[r][c], r, c, want))
    return failures


def enclosed_targets(grid):
    """Every large target and item carrier is the inner cell of an enclosure."""
    failures = []
    for r in range(300):
        for c in range(20):
            if grid[r][c] in (LARGE, CARRIER):
                ok = (grid[r - 1][c] == 106 and grid[r + 1][c] == 138
                      and grid[r][c - 1] in (121, LARGE) and grid[r][c + 1] in (123, LARGE))
                if not ok:
                    failures.append("target at (%d, %d) is not enclosed" % (r, c))
    return failures
