# Stage 13: open ground broken by rimmed masses (dark hollows edged with
# walls), channels, loops around islands, wall lines and strips, with 59
# closed rings around single targets and small groups, a funnel of medium
# targets, wedges of small targets, and targets as near the far end as row
# 17. Every row is its own mirror image but at three panels and inside the
# islands of rows 95-106 and 124-141.

ROWS, COLS = 300, 20


def new(fill):
    return [[fill] * COLS for _ in range(ROWS)]


def rect(r0, c0, r1, c1):
    return {(r, c) for r in range(r0, r1 + 1) for c in range(c0, c1 + 1)}


MASS = dict(n=224, s=225, w=240, e=241, nw=245, inw=247, ne=244, ine=246, sw=229, isw=231, se=228, ise=230,
            inside=255)
ISLE = dict(n=145, s=177, w=160, e=162, nw=144, inw=148, ne=146, ine=149, sw=176, isw=164, se=178, ise=165,
            inside=161)
SWAP = {}
for a, b in [(240, 241), (245, 244), (247, 246), (229, 228), (231, 230), (242, 243), (108, 110), (124, 126),
             (140, 142), (144, 146), (148, 149), (160, 162), (164, 165), (176, 178), (174, 175), (158, 159),
             (16, 17), (37, 38), (39, 40)]:
    SWAP[a] = b; SWAP[b] = a


def rims(g, cells, d, edge_in=True):
    cells = set(cells)

    def inside(r, c):
        if not (0 <= r < 300 and 0 <= c < 20):
            return edge_in
        return (r, c) in cells
    for (r, c) in cells:
        n, s, w, e = inside(r - 1, c), inside(r + 1, c), inside(r, c - 1), inside(r, c + 1)
        if not n: key = 'nw' if not w else 'ne' if not e else 'n'
        elif not s: key = 'sw' if not w else 'se' if not e else 's'
        elif not w: key = 'w'
        elif not e: key = 'e'
        else:
            oc = [k for k, (dr, dc) in (('inw', (-1, -1)), ('ine', (-1, 1)), ('isw', (1, -1)), ('ise', (1, 1)))
                  if not inside(r + dr, c + dc)]
            key = oc[0] if oc else 'inside'
        g[r][c] = d[key]


def R(r0, c0, r1, c1):
    return rect(r0, c0, r1, c1)


def mir(cells):
    return set(cells) | {(r, 19 - c) for (r, c) in cells}


ISLAND_GRASS = [(124, 8), (124, 12), (125, 9), (125, 12), (126, 8), (126, 11), (127, 8), (127, 11), (128, 10), (129, 12), (130, 10), (130, 12), (131, 8), (131, 10), (132, 8), (132, 10), (134, 11), (135, 7), (135, 10), (136, 7), (136, 9), (137, 8), (135, 11)]

SHAPES = {
    'mid16': {16: (6, 13), 17: (5, 14), 18: (4, 15), 19: (3, 16), 20: (2, 17), 21: (1, 18), 22: (1, 18), 23: (1, 18), 24: (2, 17), 25: (1, 18)},
    'mid45': {45: (8, 11), 46: (7, 12), 47: (6, 13), 48: (5, 14), 49: (4, 15), 50: (4, 15), 51: (4, 15), 52: (4, 15), 53: (4, 15), 54: (4, 15), 55: (5, 14), 56: (6, 13), 57: (7, 12), 58: (8, 11)},
    'side45': {45: (0, 0), 46: (0, 1), 47: (0, 2), 48: (0, 2), 49: (0, 2), 50: (0, 2), 51: (0, 2), 52: (0, 2), 53: (0, 2), 54: (0, 2), 55: (0, 2), 56: (0, 2), 57: (0, 2), 58: (0, 2), 59: (0, 2), 60: (0, 2), 61: (0, 2), 62: (0, 2), 63: (0, 2), 64: (0, 2), 65: (0, 2), 66: (0, 2), 67: (0, 2), 68: (0, 2), 69: (0, 5), 70: (0, 6), 71: (0, 7), 72: (0, 7), 73: (0, 7), 74: (0, 6), 75: (0, 5), 76: (0, 4), 77: (0, 3), 78: (0, 2), 79: (0, 1), 80: (0, 0), 81: (0, 0)},
    'loop2': {117: (7, 12), 118: (6, 13), 119: (5, 14), 120: (4, 15), 121: (4, 15), 122: (3, 16), 123: (3, 16), 124: (3, 16), 125: (3, 16), 126: (3, 16), 127: (3, 16), 128: (3, 16), 129: (3, 16), 130: (3, 16), 131: (3, 16), 132: (3, 16), 133: (3, 16), 134: (3, 16), 135: (3, 16), 136: (3, 16), 137: (3, 16), 138: (3, 16), 139: (3, 16), 140: (3, 16), 141: (3, 16), 142: (3, 16), 143: (3, 16), 144: (4, 15), 145: (5, 14), 146: (6, 13), 147: (7, 12)},
    'vee': {189: (4, 15), 190: (5, 14), 191: (6, 13), 192: (7, 12), 193: (7, 12), 194: (8, 11), 195: (9, 10)},
    'side200': {199: (0, 4), 200: (0, 5), 201: (0, 6), 202: (0, 7), 203: (0, 7), 204: (0, 6), 205: (0, 6), 206: (0, 6), 207: (0, 6), 208: (0, 6), 209: (0, 6), 210: (0, 6), 211: (0, 5), 212: (0, 4), 213: (0, 3), 214: (0, 2)},
    'side236': {236: (0, 2), 237: (0, 3), 238: (0, 3), 239: (0, 2), 240: (0, 2), 241: (0, 2)},
    'octa': {242: (5, 14), 243: (4, 15), 244: (3, 16), 245: (2, 17), 246: (1, 18), 247: (0, 19), 248: (0, 19), 249: (0, 19), 250: (0, 19), 251: (1, 18), 252: (2, 17), 253: (3, 16)},
    'dia261': {261: (8, 11), 262: (7, 12), 263: (7, 12), 264: (8, 11), 265: (8, 11)},
    'side272': {269: (0, 2), 270: (0, 2), 271: (0, 3), 272: (0, 1), 273: (0, 3), 274: (0, 3), 275: (0, 3), 276: (0, 2), 277: (0, 1), 278: (0, 2), 279: (0, 2), 280: (0, 1), 281: (0, 0)},
    'loop1': {93: (2, 17), 94: (1, 18), 95: (1, 18), 96: (1, 18), 97: (1, 18), 98: (1, 18), 99: (1, 18), 100: (1, 18), 101: (1, 18), 102: (1, 18), 103: (1, 18), 104: (1, 18), 105: (1, 18), 106: (1, 18), 107: (1, 18), 108: (2, 17)}
}
PATCHES = [{97: (5, 8), 98: (5, 10), 99: (3, 10), 100: (3, 9), 101: (5, 9), 102: (5, 8)},
           {95: (13, 15), 96: (12, 15), 97: (12, 16), 98: (11, 16), 99: (12, 13)},
           {102: (12, 13), 103: (11, 14), 104: (11, 14), 105: (11, 14)},
           {104: (4, 9), 105: (6, 10), 106: (6, 7)}]
SPITS = {(95, 7): 147, (96, 7): 163, (97, 7): 180, (99, 3): 192, (99, 4): 196,
         (101, 13): 147, (102, 13): 186, (104, 15): 202, (105, 16): 179,
         (104, 5): 183, (103, 5): 147, (100, 13): 185, (106, 4): 192, (102, 6): 181, (103, 6): 179,
         (97, 9): 200, (97, 10): 194, (98, 9): 198, (96, 14): 149}


# The joints (226/227 in the loop's bands, 242/243 in its sides, 242 215/214
# 243 and 210 in the three-wide channels, 242 211 243 in the vee) are
# straight pieces: none of them turns a corner. The rims turn six more
# times one way than the other (244 and 229 against 245 and 228); the
# jetties into the island of rows 95-106, where rows need not mirror,
# carry those turns. A one-cell jetty has no piece of its own, so it shows
# one of its two corner pieces: the pair down from the top band and the one
# from the right side show their lower-left corner (229), the middle pair up
# from the bottom band and the one from the left side their upper-right
# (244); the outer pair up from the bottom band mirror as elsewhere. The
# jetties from the sides stand where their band's inner side opens both up
# and down, and their bases show the lower inner corner (230, 231).
#
# Rim figures: the band of rows 178-179 runs rim to the edges, and the side
# masses of rows 45-81 start on the edge at a point (row 45 one cell, row 46
# two) rather than under a top rim, two 224s fewer and two more turns each
# way at their tops; the masses of rows 236-241 end square, without the
# feet they once needed, and the side jetties' bases take the inner corners
# those feet gave up.
JETTIES = {(95, 8): 229, (95, 11): 229, (94, 8): 231, (94, 11): 230,
           (106, 8): 244, (106, 11): 244, (107, 8): 247, (107, 11): 246,
           (106, 5): 245, (106, 14): 244, (107, 5): 247, (107, 14): 246,
           (101, 3): 244, (101, 16): 229, (101, 2): 230, (101, 17): 231}


def rows_mass(spans):
    return {(r, c) for r, (a, b) in spans.items() for c in range(a, b + 1)}


def build():
    g = new(68)

    def fill(r0, c0, r1, c1, k):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1): g[r][c] = k

    def ring_(r0, c0, r1, c1):
        for c in range(c0, c1 + 1):
            if 0 <= c < 20: g[r0][c] = 109; g[r1][c] = 141
        for r in range(r0 + 1, r1):
            if c0 >= 0: g[r][c0] = 124
            if c1 < 20: g[r][c1] = 126
        if c0 >= 0: g[r0][c0] = 108; g[r1][c0] = 140
        if c1 < 20: g[r0][c1] = 110; g[r1][c1] = 142

    def ring(r0, c0, r1, c1, both=True):
        ring_(r0, c0, r1, c1)
        if both: ring_(r0, 19 - c1, r1, 19 - c0)

    def T(r, c, k, both=True):
        g[r][c] = k
        if both: g[r][19 - c] = SWAP.get(k, k)

    def B(r, c, both=True):
        g[r][c] = 37; g[r][c + 1] = 38; g[r + 1][c] = 39; g[r + 1][c + 1] = 40
        if both and c != 9: B(r, 18 - c, False)

    def Pr(r, c, both=True):
        g[r][c] = 16; g[r][c + 1] = 17
        if both and c != 9: Pr(r, 18 - c, False)

    def H(r, c0, c1, k, both=True):
        for c in range(c0, c1 + 1): T(r, c, k, both)

    def V(c, r0, r1, k, both=True):
        for r in range(r0, r1 + 1): T(r, c, k, both)

    def around16(r, c, k):
        for dr in (-2, -1, 0, 1, 2):
            for dc in (-2, -1, 0, 1, 2):
                if max(abs(dr), abs(dc)) == 2: T(r + dr, c + dc, k)

    fill(0, 0, 14, 19, 65)
    # 16-34: the middle mass, whose feet run down as the channels of columns
    # 1-2 and 17-18 to the band across the width: an arch over three ringed
    # buildings; two ringed large targets beside its top
    rims(g, rows_mass(SHAPES['mid16']) | mir(R(26, 1, 31, 2)) | R(32, 0, 34, 19), MASS)
    ring(16, 1, 18, 3); T(17, 2, 23)
    # the three ringed buildings under the arch
    ring(27, 4, 30, 7); ring_(27, 8, 30, 11)
    B(28, 5); B(28, 9)
    # 35-44: wall lines across, a channel (rows 37-43), nested rings open to
    # the edges
    H(35, 0, 9, 84); H(44, 0, 9, 84)
    # The channel starts at row 37, a row of open ground under the wall line
    # of row 35: the side masses reaching row 81 turn (80, 0) and (80, 19)
    # from corners into sides and put rim on (81, 0) and (81, 19), one more
    # 240 and 241 and two cells less of open ground; the channel's top row
    # gives them back (240 x 131, 241 x 131, 68 x 1303).
    rims(g, R(37, 9, 43, 10), MASS)
    V(8, 36, 43, 84)
    ring(36, -1, 43, 7); ring(37, -1, 42, 6)
    for c, k in ((1, 48), (4, 68)):
        T(39, c, k)
        for dr, dc in ((-1, 0), (1, 0), (0, -1), (0, 1)): T(39 + dr, c + dc, 23)
        for dr, dc in ((-1, -1), (-1, 1), (1, -1), (1, 1)): T(39 + dr, c + dc, 6)
    g[39][15] = 61
    H(41, 0, 5, 1)
    # 45-91: two side masses along the edges from row 45, a third mass
    # between the wall lines in columns 3 and 16; the side masses' gap
    # narrows to columns 8-11 and opens to the full width at row 82
    V(3, 45, 68, 84)
    rims(g, rows_mass(SHAPES['mid45']), MASS)
    side = mir(rows_mass(SHAPES['side45']))
    rims(g, side, MASS)
    H(59, 4, 9, 84); H(68, 4, 9, 84)
    ring(61, 4, 64, 7); B(62, 5)
    for c in (5, 8):
        ring(65, c - 1, 67, c + 1); T(66, c, 23)
    T(61, 9, 6); T(62, 9, 6)
    for r, (a, b) in zip(range(77, 82), ((9, 9), (9, 9), (9, 9), (8, 9), (8, 9))):
        H(r, a, b, 6)
    fill(82, 0, 91, 19, 6)
    Pr(82, 4); T(82, 6, 48); B(83, 5)
    for c in (4, 6, 8): Pr(89, c)
    for r, c in ((84, 0), (86, 2), (88, 0)): T(r, c, 23)
    H(90, 0, 3, 1); H(91, 0, 3, 1); T(89, 0, 1)
    # 92-108: a thin loop around an island of strips
    outer = rows_mass(SHAPES['loop1'])
    hole = rows_mass({95: (4, 15), **{r: (3, 16) for r in range(96, 106)}, 106: (4, 15)})
    rims(g, outer - hole, MASS)
    for (r, c) in hole: g[r][c] = 208
    for c in (6, 13):
        g[93][c] = 226; g[94][c] = 227; g[107][c] = 226; g[108][c] = 227
    for r in (98, 103):
        T(r, 1, 242); T(r, 2, 243)
    for (r, c), k in JETTIES.items():
        g[r][c] = k
    for spans in PATCHES:
        rims(g, rows_mass(spans), ISLE, edge_in=False)
    for (r, c), k in SPITS.items():
        g[r][c] = k
    g[97][13] = 61
    # 108-115: wall lines around rings, strips
    ring_(110, 8, 113, 11); B(111, 9)
    ring(114, 2, 117, 5); B(115, 3)
    ring(110, 3, 112, 5); T(111, 4, 23)
    H(109, 2, 9, 84); V(7, 110, 113, 84); H(113, 2, 6, 84)
    V(0, 108, 115, 208)
    # 116-149: a loop around an island, strips in columns 1 and 18
    hole2 = rows_mass({120: (9, 10), 121: (8, 11), 122: (7, 12), 123: (6, 13), **{r: (5, 14) for r in range(124, 142)},
                       142: (6, 13), 143: (7, 12), 144: (8, 11), 145: (9, 10)})
    outer2 = rows_mass(SHAPES['loop2'])
    rims(g, outer2 - hole2, MASS)
    for r in (124, 130, 135, 141):
        T(r, 3, 242); T(r, 4, 243)
    big_isle = hole2
    rims(g, big_isle, ISLE, edge_in=False)
    fill_pattern = [(r, c) for r in range(121, 145) for c in range(5, 15)
                    if g[r][c] == 161 and (r * 7 + min(c, 19 - c) * 3) % 5 != 0]
    for (r, c) in fill_pattern: g[r][c] = 68
    V(1, 116, 149, 208)
    B(128, 7, False); Pr(130, 8, False); Pr(133, 10, False); Pr(136, 11, False); Pr(139, 7, False)
    g[133][9] = 61; g[133][8] = 6; g[133][12] = 68
    for c in (6, 7, 13): g[133][c] = 161
    for r, c in ((122, 9), (143, 9), (123, 8), (142, 8), (130, 6), (136, 6)): T(r, c, 1)
    for r, c in ((123, 9), (142, 9), (127, 6), (137, 6)): T(r, c, 6)
    for r, c in ((125, 8), (125, 11), (126, 9), (127, 10), (131, 11), (134, 7), (135, 12), (138, 10), (140, 11)):
        g[r][c] = 6
    for r, c in ((124, 7), (129, 11), (135, 9), (140, 8)): g[r][c] = 1
    for r, c in ((127, 12), (134, 10), (140, 9)): g[r][c] = 23
    # 150-160: rings that run off both screen edges (rows 150-159)
    # Edge rings open to the screen edges; their inner corners meet the
    # column of ringed large targets.
    ring(150, -1, 159, 6)
    for r in range(152, 158): T(r, 6, 68)
    T(152, 6, 158); T(157, 6, 174)
    B(154, 0)
    for r, c in ((151, 0), (151, 1), (157, 0), (157, 1)): T(r, c, 1)
    for r in (151, 154, 157):
        ring(r - 1, 7, r + 1, 9); T(r, 8, 23)
    # 161-177: open ground between strips in columns 0 and 19
    V(0, 161, 177, 208)
    for r, c in ((166, 3), (166, 9), (169, 4), (172, 5), (175, 6), (175, 9)): B(r, c)
    ring(168, 6, 171, 8); T(170, 7, 48)
    ring_(172, 8, 174, 11); g[173][9] = 23; g[173][10] = 23
    ring(162, 1, 164, 3); T(163, 2, 23)
    ring(161, 5, 165, 7); T(163, 6, 1)
    # two of them a row above the others of row 177, so that targets stand
    # on 136 rows
    for r, c in ((165, 9), (168, 9), (177, 2), (174, 3)): T(r, c, 1)
    # 178-197: the band, the V-shaped mass with an island, the small-target wedges
    vmass = R(178, 0, 178, 19) | R(179, 1, 179, 18) | R(180, 4, 188, 15) | rows_mass(SHAPES['vee'])
    isle = rows_mass({180: (8, 11), 181: (7, 12), 182: (6, 13), 183: (6, 13), 184: (6, 13), 185: (6, 13), 186: (7, 12), 187: (8, 11)})
    rims(g, vmass - isle, MASS)
    rims(g, isle, ISLE, edge_in=False)
    ring_(182, 8, 185, 11); B(183, 9)
    for c in (9, 10):
        g[178][c] = 226; g[179][c] = 227
    T(188, 4, 242); T(188, 5, 211); T(188, 6, 243)
    g[179][0] = 56; g[179][19] = 68
    for r0, c0 in ((180, 0), (183, 0), (186, 1)):
        ring(r0, c0, r0 + 2, c0 + 2); T(r0 + 1, c0 + 1, 23)
    for r, k in zip(range(188, 197), (1, 2, 3, 4, 5, 5, 6, 7, 8)):
        H(r, 0, k - 1, 1)
    H(197, 0, 9, 1)
    # 198-216: two side loops around islands at the edges, the middle column of small targets
    edge_isle = rows_mass({202: (0, 1), 203: (0, 2), **{r: (0, 3) for r in range(204, 210)}, 210: (0, 2), 211: (0, 1)})
    side2 = rows_mass(SHAPES['side200'])
    rims(g, mir(side2 - edge_isle), MASS)
    for r in range(205, 210): T(r, 4, 240); T(r, 5, 210); T(r, 6, 241)
    T(204, 4, 242); T(204, 5, 215); T(204, 6, 243)
    T(210, 4, 242); T(210, 5, 214); T(210, 6, 243)
    rims(g, mir(edge_isle), ISLE)
    B(205, 0); B(208, 0)
    for r, c in ((203, 0), (204, 0), (204, 1), (205, 2), (206, 2), (207, 0), (207, 1), (207, 2), (208, 2),
                 (210, 0)):
        T(r, c, 23)
    # the stem widens at its top: four across row 199, six across row 198
    V(9, 200, 216, 1); H(199, 8, 9, 1); H(198, 7, 9, 1)
    # 217-222: strips, ringed carriers and large targets
    H(217, 0, 9, 208); H(222, 3, 9, 208)
    ring(218, 0, 222, 2); T(220, 1, 48)
    ring(219, 4, 221, 6); T(220, 5, 23)
    # strips in columns 3 and 16 close the frame of rows 217-222 between
    # the two rings
    V(3, 219, 221, 208)
    # 223-241: wall lines and strips around a column of ringed buildings, side masses
    for r in (225, 230, 235):
        ring_(r - 1, 8, r + 2, 11); B(r, 9)
    ring(231, 1, 234, 4); B(232, 2)
    ring(227, 4, 229, 6); T(228, 5, 23)
    ring_(238, 6, 240, 13)
    for c in range(7, 13): g[239][c] = 23
    V(7, 223, 235, 84); H(223, 2, 6, 84)
    # the lowest targets of columns 0-1 stand on the side masses' top rims
    # (row 236), and the masses end square on row 241
    rims(g, mir(rows_mass(SHAPES['side236'])), MASS)
    cells01 = [(r, c) for r in list(range(223, 231)) + [236] for c in (0, 1)]
    for i, (r, c) in enumerate(cells01):
        T(r, c, 1 if i % 18 in (0, 3, 8, 13, 16) else 6)
    # 242-253: the octagonal mass
    octa = rows_mass(SHAPES['octa'])
    rims(g, octa, MASS, edge_in=False)
    # 253-260: wall lines around the 5 x 8 ring, strips at the sides
    H(254, 5, 9, 84); V(5, 255, 259, 84); H(260, 0, 9, 84)
    ring_(255, 6, 259, 13)
    Pr(256, 7); B(256, 9); B(257, 7); Pr(258, 9)
    g[254][14] = 61
    ring(257, 1, 259, 3); T(258, 2, 23)
    # strips at the edges from row 253, beside the octagon's last row
    V(0, 253, 259, 208)
    for r, c in ((254, 1), (254, 2), (255, 1), (255, 2)): T(r, c, 1)
    # 261-273: mass, channel down to a band joining two side masses
    big = rows_mass(SHAPES['dia261']) | R(266, 9, 270, 10) | R(271, 0, 272, 19)
    big |= mir(rows_mass(SHAPES['side272']))
    rims(g, big, MASS)
    # two drips under the band
    T(273, 6, 229); T(272, 6, 231)
    ring(262, 1, 264, 3); T(263, 2, 23)
    ring(267, 5, 269, 7); T(268, 6, 48)
    around16(268, 6, 1)
    # 274-281: small targets around four ringed large targets
    ring(275, 4, 277, 6); T(276, 5, 23)
    ring(278, 7, 280, 9); T(279, 8, 23)
    for r in range(274, 282):
        for c in range(3, 10):
            if g[r][c] == 68 and (r, c) not in ((274, 9), (275, 9), (281, 3), (281, 4), (274, 3), (275, 3)):
                T(r, c, 1)
    # strips and wall lines on open ground
    V(0, 22, 31, 208); V(0, 92, 107, 208)
    H(148, 2, 9, 208); H(149, 2, 9, 208); H(160, 0, 9, 208); H(159, 7, 9, 208)
    H(92, 1, 9, 84); H(26, 3, 9, 84); H(31, 3, 9, 84); V(3, 27, 30, 84)
    H(114, 6, 9, 84); V(6, 115, 117, 84);
    V(3, 224, 230, 84); H(218, 3, 9, 208); V(6, 231, 237, 84)
    # the island's ground: more of it grass (161) than bare
    for r, c in ISLAND_GRASS:
        if g[r][c] == 68: g[r][c] = 161
    # start
    H(284, 0, 9, 224)
    fill(285, 0, 299, 19, 255)
    return g


SPECIAL_PANELS = {(39, 15): 61, (97, 13): 61, (133, 9): 61, (254, 14): 61, (179, 0): 56}
CARRIERS = [(39, 1), (39, 18), (82, 6), (82, 13), (170, 7), (170, 12), (220, 1), (220, 18), (268, 6), (268, 13)]
BUILDINGS = {28: (5, 9, 13), 62: (5, 13), 83: (5, 13), 111: (9,), 115: (3, 15), 128: (7,), 154: (0, 18),
             166: (3, 9, 15), 169: (4, 14), 172: (5, 13), 175: (6, 9, 12), 183: (9,), 205: (0, 18), 208: (0, 18),
             225: (9,), 230: (9,), 232: (2, 16), 235: (9,), 256: (9,), 257: (7, 11)}
PAIRS = {82: (4, 14), 89: (4, 6, 8, 10, 12, 14), 130: (8,), 133: (10,), 136: (11,), 139: (7,), 256: (7, 11),
         258: (9,)}
TELL = {17: "68 124 23 126 68 245 247 255 255 255 255 255 255 246 244 68 124 23 126 68",
        39: "23 48 23 23 68 23 126 126 84 240 241 84 124 124 23 61 23 23 48 23",
        133: "68 208 68 240 241 160 161 161 6 61 16 17 68 161 162 240 241 68 208 68",
        257: "208 108 109 110 68 84 124 37 38 39 40 37 38 126 84 68 108 109 110 208"}
T13 = {65: 300, 68: 1303, 255: 924, 224: 132, 225: 102, 240: 131, 241: 131, 245: 52, 247: 49, 244: 55, 246: 49,
       229: 60, 231: 54, 228: 57, 230: 54, 226: 6, 227: 6, 242: 18, 243: 18, 211: 2, 215: 2, 214: 2, 210: 10,
       84: 333, 208: 360, 108: 62, 109: 122, 110: 62, 124: 97, 126: 97, 140: 62, 141: 122, 142: 62,
       174: 1, 175: 1, 158: 1, 159: 1, 145: 9, 177: 12, 160: 27, 162: 25, 144: 18, 148: 12, 146: 18, 149: 12,
       176: 16, 164: 9, 178: 18, 165: 12, 161: 66, 147: 3, 179: 2, 192: 2, 163: 1, 180: 1, 181: 1, 183: 1,
       185: 1, 186: 1, 194: 1, 196: 1, 198: 1, 200: 1, 202: 1}


def check(g):
    out = []
    want = dict(SPECIAL_PANELS)
    for p in CARRIERS: want[p] = 48
    for r, cs in BUILDINGS.items():
        for c in cs:
            want[(r, c)] = 37; want[(r, c + 1)] = 38; want[(r + 1, c)] = 39; want[(r + 1, c + 1)] = 40
    for r, cs in PAIRS.items():
        for c in cs: want[(r, c)] = 16; want[(r, c + 1)] = 17
    for p, k in want.items():
        if g[p[0]][p[1]] != k: out.append(('special', p, g[p[0]][p[1]], k))
    for (r, c) in [(r, c) for r in range(300) for c in range(20)]:
        k = g[r][c]
        if 10 <= k <= 19 or 25 <= k <= 61:
            if (r, c) not in want: out.append(('extra', (r, c), k))
    for r, t in TELL.items():
        if g[r] != [int(x) for x in t.split()]: out.append(('tell', r, g[r]))
    # mirror rule
    exc = {(39, 15), (179, 0), (254, 14), (39, 4), (179, 19), (254, 5)}
    for r in range(300):
        for c in range(10):
            if (r, c) in exc or (r, 19 - c) in exc: continue
            if 95 <= r <= 106 and 3 <= c <= 16: continue
            if 124 <= r <= 141 and 7 <= c <= 12: continue
            a, b = g[r][c], g[r][19 - c]
            if SWAP.get(a, a) != b: out.append(('mirror', r, c, a, b))
    if any(k != 1 for k in g[197]): out.append(('row197', g[197]))
    return out


MASS_RIMS = set(MASS.values()) - {255}


def target_columns(row):
    return [c for c, k in enumerate(row) if k < 64]


def shape_failures(g):
    """The shapes a later change could quietly break."""
    out = []
    # the stem of columns 9-10 widens at its top, clear of the side masses
    if any(g[r][9] != 1 or g[r][10] != 1 for r in range(200, 217)):
        out.append("the stem does not run down columns 9-10 from row 200 to 216")
    if target_columns(g[199]) != [8, 9, 10, 11] or target_columns(g[198]) != list(range(7, 13)):
        out.append("the stem's top is not columns 8-11 in row 199 and 7-12 in row 198")
    # the edge rings close along rows 150 and 159 and nowhere lower
    for c in (0, 19):
        if g[150][c] != 109 or g[159][c] != 141 or g[160][c] in (141, 142, 140):
            out.append("the edge ring at column %d does not run from row 150 to 159" % c)
    # the side masses reach row 81 at both edges, and the gap below is clear
    if g[81][0] not in MASS_RIMS or g[81][19] not in MASS_RIMS:
        out.append("the side masses do not reach row 81")
    if any(k in MASS_RIMS for r in range(82, 92) for k in g[r]):
        out.append("the gap between the side masses is not full width from row 82")
    # the band of rows 178-179 runs across the width, rim to the edges
    if any(k not in (224, 226) for k in g[178]):
        out.append("the band's top row 178 is not rim across the width: %s" % g[178])
    # the octagon's stretch holds no strip; the edge strips start at row 253
    for r in range(242, 253):
        if 208 in g[r]:
            out.append("a strip stands in the octagon's stretch on row %d" % r)
    out += ring_targets_centred(g)
    out += targets_clear_of_open_background(g)
    out += no_single_ground_holes(g)
    return out


def neighbours(r, c):
    for rr, cc in ((r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)):
        if 0 <= rr < ROWS and 0 <= cc < COLS:
            yield rr, cc


def targets_clear_of_open_background(g):
    """No target stands beside a mass's dark fill (255): a target on a
    mass's rim reads as standing on the lip of a void. The four targets of
    row 236 on the side masses' top rims are the stretch's lowest."""
    allowed = {(236, 0), (236, 1), (236, 18), (236, 19)}
    return ["the target at (%d, %d) stands beside open background" % (r, c)
            for r in range(ROWS) for c in range(COLS)
            if g[r][c] < 64 and (r, c) not in allowed and any(g[a][b] == 255 for a, b in neighbours(r, c))]


def no_single_ground_holes(g):
    """A carpet of targets has no single cell of open ground in it (a cell
    of 68 with targets on every side), but the named one at (39, 4)."""
    return ["a single ground hole at (%d, %d) in a carpet of targets" % (r, c)
            for r in range(ROWS) for c in range(COLS)
            if g[r][c] == 68 and (r, c) != (39, 4) and all(g[a][b] < 64 for a, b in neighbours(r, c))]


def ring_targets_centred(g):
    """A closed ring around one target, its inside an odd number of cells
    high and wide, holds the target in the middle."""
    out = []
    for r0 in range(ROWS):
        for c0 in range(COLS):
            if g[r0][c0] != 108:
                continue
            c1 = c0 + 1
            while c1 < COLS and g[r0][c1] == 109:
                c1 += 1
            r1 = r0 + 1
            while r1 < ROWS and g[r1][c0] == 124:
                r1 += 1
            if c1 >= COLS or g[r0][c1] != 110 or r1 >= ROWS or g[r1][c0] != 140:
                continue
            inside = [(r, c) for r in range(r0 + 1, r1) for c in range(c0 + 1, c1)]
            targets = [(r, c) for r, c in inside if g[r][c] < 64]
            height, width = r1 - r0 - 1, c1 - c0 - 1
            if len(targets) == 1 and height % 2 and width % 2:
                centre = (r0 + 1 + height // 2, c0 + 1 + width // 2)
                if targets[0] != centre:
                    out.append("the ring at (%d, %d) holds its target at %s, want %s" % (r0, c0, targets[0], centre))
    return out

def describe(s):
    grid = build()
    for r in range(ROWS):
        s.row(r, grid[r])
    # The first screen is the last screen of stage 12, cell for cell.
    s.copy_previous(0, 14, to=285)
    special = dict(SPECIAL_PANELS)
    special.update({p: 48 for p in CARRIERS})
    for r, columns in BUILDINGS.items():
        special.update({(r, c): 37 for c in columns})
    for r, columns in PAIRS.items():
        special.update({(r, c): 16 for c in columns})
    s.figures(
        counts={1: 324, 6: 228, 16: 15, 23: 87, 37: 36, 48: 10, 61: 4, 56: 1},
        scoring=700, target_cells=828,
        first_target_row=17, last_target_row=281,
        special=special,
        rows={**{r: [int(x) for x in t.split()] for r, t in TELL.items()}, 197: [1] * 20},
        terrain=T13,
        distinct_terrain=64,
    )
    s.check(lambda g: [str(x) for x in check(g)])
    s.check(shape_failures)
