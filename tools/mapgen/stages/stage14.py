# Stage 14: the densest stage. A carpet of small targets from row 81 to the
# start, broken by ringed islands of large targets around buildings and item
# carriers; toward the far end three lines of block lettering in mixed
# targets, a staggered field of pairs, open ground, and on the boss screen a
# symmetric figure of two arcs in an octagon of open ground.
from mapkit import Building, Pair

START = 65       # the bare start strip
GROUND = 66      # open ground
SURROUND = 67    # the end figure's surround
ARC = 64         # the end figure's arcs
RING = [99, 100, 101, 115, 116, 117, 131, 132, 133]  # sheet cells (6, 3) to (8, 5)

SMALL, EDGE_SMALL, MEDIUM, PAIR, LARGE, BUILDING, CARRIER, PANEL = 2, 1, 6, 10, 20, 25, 45, 54

# Top rows of the island bands and carrier blocks of the small-target field:
# "centre" one building island, "sides" two, "block" a carrier block.
BANDS = [(88, "centre"), (104, "sides"), (120, "centre"), (136, "sides"), (152, "block"),
         (178, "sides"), (194, "centre"), (210, "sides"), (226, "centre"), (242, "sides"),
         (258, "block")]

# The lettering band: IS / THE / BASE, one-cell strokes on open ground.
# M medium, L large, P pair (left cell, then p), C carrier, N panel.
LETTERS = {
    62: ["....PPLPP..PPLPP....",
         "......C....M........",
         "......M....MMNMM....",
         "......M........M....",
         "....PPLPP..MMLMM...."],
    68: ["..PPNPP.L..L.MPP....",
         "....M...M..M.M......",
         "....M...MPPM.MMM....",
         "....M...M..M.M......",
         "....L...L..L.NMM...."],
    74: ["NPP..PPPP.NPPL.LMMM.",
         "L..M.M..M.M....M....",
         "MMML.MPPL.PPPP.CMMM.",
         "M..M.M..M....M.M....",
         "LPP..L..M.MMML.LMML."],
}
LEGEND = {".": GROUND, "M": MEDIUM, "L": LARGE, "P": Pair(PAIR), "C": CARRIER, "N": PANEL}


def building_island(s, top, left):
    """6 x 6: the ring around twelve large targets and a building."""
    s.enclosure(top, left, top + 5, left + 5, RING, inside=LARGE)
    s.building(top + 2, left + 2, BUILDING)


def carrier_island(s, top, left):
    """5 x 5: the ring around eight large targets and an item carrier."""
    s.enclosure(top, left, top + 4, left + 4, RING, inside=LARGE)
    s.target(top + 2, left + 2, CARRIER)


def end_figure(s):
    """Rows 0-13: an octagon of open ground on the surround with two arcs,
    symmetric top to bottom and left to right; row 14 surround."""
    s.fill(0, 0, 14, 19, SURROUND)
    for r in range(14):
        half = r if r < 7 else 13 - r
        first = {0: 7, 1: 6, 2: 5, 3: 4}.get(half, 3)
        s.fill(r, first, r, 19 - first, GROUND)
        if half == 4:
            s.fill(r, 6, r, 8, ARC)
            s.fill(r, 9, r, 10, SURROUND)
        elif half >= 5:
            s.fill(r, 5, r, 7, ARC)
            s.fill(r, 8, r, 9, SURROUND)
    s.mirror(0, 13)


def describe(s):
    end_figure(s)
    s.fill(15, 0, 80, 19, GROUND)
    # Pair field: odd rows ten pairs, even rows nine between two small targets.
    for r in range(28, 61):
        if r % 2:
            s.pairs(r, 0, PAIR, 10)
        else:
            s.target(r, 0, EDGE_SMALL)
            s.pairs(r, 1, PAIR, 9)
            s.target(r, 19, EDGE_SMALL)
    for top, art in LETTERS.items():
        s.patch(top, 0, art, LEGEND)
    # The small-target field with its islands.
    s.fill(81, 0, 283, 19, SMALL)
    for c in (0, 2, 4, 15, 17, 19):
        s.put(81, c, GROUND)
    for top, kind in BANDS:
        if kind == "centre":
            building_island(s, top, 7)
        elif kind == "sides":
            building_island(s, top, 0)
            building_island(s, top, 14)
        else:
            for r in (top, top + 11):
                carrier_island(s, r, 2)
                carrier_island(s, r, 13)
            building_island(s, top + 5, 7)
    s.fill(284, 0, 299, 19, START)

    s.figures(
        counts={SMALL: 3278, EDGE_SMALL: 34, MEDIUM: 56, PAIR: 331, LARGE: 275, BUILDING: 16, CARRIER: 10,
                PANEL: 5},
        scoring=4000, target_cells=4384,
        first_target_row=28, last_target_row=283,
        special={(64, 13): PANEL, (68, 4): PANEL, (72, 13): PANEL, (74, 0): PANEL, (74, 10): PANEL,
                 (63, 6): CARRIER, (76, 15): CARRIER, (154, 4): CARRIER, (154, 15): CARRIER,
                 (165, 4): CARRIER, (165, 15): CARRIER, (260, 4): CARRIER, (260, 15): CARRIER,
                 (271, 4): CARRIER, (271, 15): CARRIER,
                 **{rc: BUILDING for rc in ((90, 9), (106, 2), (106, 16), (122, 9), (138, 2), (138, 16),
                                             (159, 9), (180, 2), (180, 16), (196, 9), (212, 2), (212, 16),
                                             (228, 9), (244, 2), (244, 16), (265, 9))}},
        rows={5: [67, 67, 67, 66, 66, 64, 64, 64, 67, 67, 67, 67, 64, 64, 64, 66, 66, 67, 67, 67],
              28: [1] + [10, 11] * 9 + [1],
              106: [115, 20, 25, 26, 20, 117, 2, 2, 2, 2, 2, 2, 2, 2, 115, 20, 25, 26, 20, 117],
              154: [2, 2, 115, 20, 45, 20, 117, 2, 2, 2, 2, 2, 2, 115, 20, 45, 20, 117, 2, 2]},
        distinct_terrain=12,
        terrain={START: 320, GROUND: 648, SURROUND: 164, ARC: 36, 99: 24, 100: 88, 101: 24, 115: 88, 117: 88,
                 131: 24, 132: 88, 133: 24},
        regions=[((62, 0, 66, 19), {MEDIUM: 12, LARGE: 4, PAIR: 6, CARRIER: 1, PANEL: 1}),
                 ((68, 0, 72, 19), {MEDIUM: 17, LARGE: 5, PAIR: 4, PANEL: 2}),
                 ((74, 0, 78, 19), {MEDIUM: 27, LARGE: 10, PAIR: 8, CARRIER: 1, PANEL: 2}),
                 ((28, 0, 60, 19), {PAIR: 313, EDGE_SMALL: 34})],
    )
    s.check(continues_stage_13)
    s.check(end_figure_symmetric)


def continues_stage_13(grid):
    """The first screen repeats the last screen of stage 13 (all code 65)."""
    return ["row %d is not the start strip" % r for r in range(284, 300) if set(grid[r]) != {START}]


def end_figure_symmetric(grid):
    failures = []
    for r in range(14):
        if grid[r] != grid[13 - r] or grid[r] != grid[r][::-1]:
            failures.append("end figure row %d is not symmetric" % r)
    return failures
