# Stage 16, the final stage, drawn from the second map-chip sheet. From the
# start the map alternates yards of ringed targets with walled compounds of
# joined target holders (crosses, split blocks, satellite blocks) and link
# strips, up to a lattice of fifteen heavy targets just short of the open
# boss arena. A hundred heavy targets and ten item carriers score.

ROWS, COLS = 300, 20


def new(fill):
    return [[fill] * COLS for _ in range(ROWS)]


def build():
    """The whole grid, compound ground (99) where nothing else stands."""
    g = new(99)
    def P(r, c, k):
        if 0 <= c < 20: g[r][c] = k
    def fill(r0, c0, r1, c1, k):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1): g[r][c] = k
    def ring(r, c, t):
        for dc, k in zip((-1, 0, 1), (96, 97, 98)): P(r - 1, c + dc, k)
        P(r, c - 1, 112); P(r, c, t); P(r, c + 1, 114)
        for dc, k in zip((-1, 0, 1), (128, 129, 130)): P(r + 1, c + dc, k)
    def cross(r, c, top=233):
        for dc, k in zip((-1, 0, 1), (161, top, 162)): P(r - 1, c + dc, k)
        for dc, k in zip((-2, -1, 0, 1, 2), (176, 177, 62, 178, 179)): P(r, c + dc, k)
        for dc, k in zip((-1, 0, 1), (193, 99, 194)): P(r + 1, c + dc, k)
    def wide(r, cells, top_t=145, bot_t=146, top_s=159, bot_s=159):
        """widened cross row: cells is a list of codes between 177 and 178 (62 targets, others separators)."""
        c0 = r_c0 = wide.c0
        n = len(cells)
        P(r, c0 - 2, 176); P(r, c0 - 1, 177)
        for i, k in enumerate(cells): P(r, c0 + i, k)
        P(r, c0 + n, 178); P(r, c0 + n + 1, 179)
        P(r - 1, c0 - 1, 161); P(r - 1, c0 + n, 162)
        P(r + 1, c0 - 1, 193); P(r + 1, c0 + n, 194)
        for i, k in enumerate(cells):
            if top_t is not None: P(r - 1, c0 + i, top_t if k == 62 else top_s)
            if bot_t is not None: P(r + 1, c0 + i, bot_t if k == 62 else bot_s)
    def split4(r, c, t=62, mn=(157, 158)):
        for dc, k in zip(range(-2, 3), (164, 165, 233, 166, 167)): P(r - 1, c + dc, k)
        for dc, k in zip(range(-2, 3), (180, 181, t, 182, 183)): P(r, c + dc, k)
        for dc, k in zip(range(-2, 3), (196, 197, mn[0], 198, 199)): P(r + 1, c + dc, k)
        for dc, k in zip(range(-2, 3), (212, 213, mn[1], 214, 215)): P(r + 2, c + dc, k)
    def split5(r, c, s=234):
        rows = [(164, 165, 233, 166, 167), (224, 225, 62, 226, 227), (235, 99, 153, 99, 236),
                (240, 241, 234, 242, 243), (212, 213, s, 214, 215)]
        for i, row in enumerate(rows):
            for dc, k in zip(range(-2, 3), row): P(r - 1 + i, c + dc, k)
    def satellite(r, c):
        rows = [(168, 228, 233, 229, 171), (184, 244, 62, 245, 187), (172, 232, 146, 232, 172), (239, 99, 99, 99, 239)]
        for i, row in enumerate(rows):
            for dc, k in zip(range(-2, 3), row): P(r - 1 + i, c + dc, k)
    def yard(r0, c0, r1, c1, lines_r=(), lines_c=()):
        fill(r0, c0, r1, c1, 64)
        for r in lines_r:
            if r0 <= r <= r1: fill(r, c0, r, c1, 80)
        for c in lines_c:
            if c0 <= c <= c1: fill(r0, c, r1, c, 80)
    def hline(r, c0, c1, k): fill(r, c0, r, c1, k)
    def vline(c, r0, r1, k): fill(r0, c, r1, c, k)

    # far end and boss arena
    fill(0, 0, 29, 19, 255)
    hline(30, 0, 19, 116)
    # compound 31-53: lattice and satellites
    for r, sep in ((32, 175), (36, 191), (40, 223)):
        wide.c0 = 8
        wide(r, [62, sep, 62, sep, 62], top_t=None if r != 32 else 145, bot_t=None if r != 40 else 146)
    # each cross row of the lattice under its cross's top corners and over
    # its bottom ones
    for r in (33, 35, 37, 39):
        for c in (8, 10, 12): P(r, c, 153)
        for c in (9, 11): P(r, c, 154)
        P(r, 7, 161 if r in (35, 39) else 193); P(r, 13, 162 if r in (35, 39) else 194)
    # link rows 34 and 38
    for r in (34, 38):
        P(r, 7, 235); P(r, 13, 236)
        for c in (8, 10, 12): P(r, c, 62)
        for c in (9, 11): P(r, c, 207)
    P(34, 2, 204); hline(34, 3, 6, 190); hline(34, 14, 16, 190); P(34, 17, 205)
    vline(2, 35, 39, 188); vline(17, 35, 42, 188)
    P(38, 5, 204); P(38, 6, 190); P(38, 14, 205)
    vline(5, 39, 44, 189); vline(14, 39, 47, 189)
    # The strip that leaves link row 38 at column 14 runs straight down to
    # the top of the satellite (49, 14), centred on the same column; cross
    # row 40 reaches column 14 with its right arm, and a jog round it would
    # take turning pieces (204, 205) the stage has none of to spare. So
    # (40, 14) holds the strip, 189, and the arm's end, 179, stands beyond
    # it at (40, 15).
    P(40, 15, 179)
    satellite(41, 2); satellite(44, 17); satellite(46, 5); satellite(49, 14)
    # wall between the compound and the ring field
    hline(53, 0, 19, 115); hline(54, 0, 19, 116)
    # ring field 55-86
    yard(55, 0, 85, 19, lines_r=(55, 59, 63, 67, 71, 75, 79, 83), lines_c=(0, 4, 8, 11, 15, 19))
    contents = {57: (62, 62, 62, 62), 61: (62, 64, 64, 62), 65: (46, 64, 64, 62), 69: (64, 62, 62, 64),
                73: (64, 64, 62, 46), 77: (64, 62, 64, 52), 81: (62, 64, 64, 62)}
    for r, ts in contents.items():
        for c, t in zip((2, 6, 13, 17), ts): ring(r, c, t)
    hline(86, 0, 19, 115); hline(87, 0, 19, 116)
    # compound 87-99
    split5(89, 2); split5(89, 16)
    vline(2, 93, 93, 188); vline(16, 93, 93, 188)
    split4(95, 2, mn=(146, 99)); split4(95, 16, mn=(146, 99))
    wide.c0 = 8; wide(90, [62, 175, 62])
    hline(98, 0, 19, 115); hline(99, 0, 19, 116)
    # yard 100-107
    yard(100, 0, 106, 19, lines_r=(100,), lines_c=(0, 4, 8, 11, 15, 19))
    for c, t in zip((2, 6, 13, 17), (62, 46, 52, 46)): ring(103, c, t)
    hline(106, 0, 19, 115); hline(107, 0, 19, 116)
    # compound 108-119 between pockets
    fill(108, 0, 119, 2, 255); fill(108, 17, 119, 19, 255)
    vline(0, 108, 119, 101); vline(19, 108, 119, 101)
    vline(3, 108, 119, 132); vline(16, 108, 119, 131)
    wide.c0 = 6; wide(110, [62, 149, 207, 62, 62, 207, 150, 62], top_t=239, top_s=239, bot_s=99)
    P(109, 7, 232); P(109, 12, 232)
    for c0 in (6, 12):
        wide.c0 = c0; wide(116, [62, 62], top_t=239)
    hline(119, 0, 19, 116)
    # compound 120-141 between walls
    vline(0, 120, 141, 131); vline(19, 120, 141, 132)
    for cs in ((4, 5, 6, 7), (12, 13, 14, 15)):
        a, b, c2, d = cs
        for c, k in zip(cs, (168, 169, 170, 171)): P(121, c, k)
        for c, k in zip(cs, (184, 185, 186, 187)): P(122, c, k)
        # the group of four: two side by side over two apart
        for c, k in zip(range(a - 1, d + 2), (224, 225, 62, 62, 226, 227)): P(123, c, k)
        P(123, b, 62); P(123, c2, 62)
        for c, k in zip(range(a - 1, d + 2), (235, 153, 232, 232, 153, 236)): P(124, c, k)
        for c, k in zip(range(a - 1, d + 2), (240, 62, 241, 242, 62, 243)): P(125, c, k)
        for c, k in zip(range(a - 1, d + 2), (212, 232, 213, 214, 232, 215)): P(126, c, k)
        # the group's left side runs up beside the five-block
        P(121, a - 1, 164); P(122, a - 1, 235)
    # groups occupy cols 3-8 and 11-16; link strip between them on row 127
    P(127, 4, 204); hline(127, 5, 13, 190); P(127, 14, 205)
    cross(131, 11); cross(132, 3); cross(136, 7); cross(139, 15)
    hline(141, 0, 19, 115)
    # walled yard between pockets 142-148
    fill(142, 0, 148, 2, 255); fill(142, 17, 148, 19, 255)
    vline(3, 142, 148, 132); vline(16, 142, 148, 131)
    yard(142, 4, 148, 15, lines_r=(), lines_c=(4, 15))
    ring(145, 7, 46); ring(145, 12, 62)
    hline(142, 3, 16, 116); hline(148, 3, 16, 115)
    # compound 149-160
    hline(149, 0, 19, 116)
    for cs in ((1, 2, 3, 4), (15, 16, 17, 18)):
        for c, k in zip(cs, (168, 169, 170, 171)): P(150, c, k)
        for c, k in zip(cs, (184, 185, 186, 187)): P(151, c, k)
    # the two groups of four at rows 152-157 are in BLOCKS
    P(158, 3, 204); hline(158, 4, 7, 207); P(158, 8, 175); hline(158, 9, 15, 206); P(158, 16, 205)
    hline(160, 0, 19, 115)
    # yard 161-170
    yard(161, 0, 170, 19, lines_r=(161, 170), lines_c=(0, 4, 9, 10, 14, 19))
    for c, t in zip((2, 7, 12, 17), (46, 62, 64, 62)): ring(166, c, t)
    # 171-190: compound cols 0-7 behind a wall, yard cols 10-19 with the long ring
    vline(8, 171, 190, 131); vline(9, 171, 190, 132)
    hline(171, 0, 7, 116)
    split4(175, 4); split4(180, 4, t=99); split4(185, 4)
    yard(171, 10, 190, 19, lines_c=(10,), lines_r=())
    hline(171, 14, 19, 97); P(171, 14, 96); vline(14, 172, 189, 112); hline(190, 14, 19, 129); P(190, 14, 128)
    for r, t in ((174, 46), (178, 62), (183, 64), (187, 62)): ring(r, 17, t)
    # 191-206 yard and compound. The yard of rows 161-206 runs on at
    # columns 10-19 past the long ring, with no wall across it.
    yard(191, 0, 206, 19, lines_r=(191, 206), lines_c=(0, 19))
    fill(195, 7, 202, 17, 99)
    # the centre compound, rows 195-201, walled two cells thick above and
    # below; the cross of (204, 17) stands under its lower right corner
    hline(194, 7, 17, 116); hline(202, 8, 16, 115); hline(203, 8, 15, 116)
    # the block of three at rows 197-200 is in BLOCKS
    cross(200, 5); cross(204, 17)
    # 207-223: yard, two pockets, compound cols 10-18 with the tower
    yard(207, 0, 223, 19, lines_r=(207,), lines_c=(0, 4, 19))
    # two pockets at columns 1-3, parted by the yard's floor on row 215: the
    # upper one from the wall above the yard (row 206), the lower one down
    # into the upper row of the wall of rows 223-224, whose lower row runs on
    # under it
    fill(208, 1, 214, 3, 255); fill(216, 1, 223, 3, 255)
    fill(208, 10, 223, 18, 99)
    vline(9, 208, 223, 132); vline(19, 208, 223, 131)
    hline(207, 9, 19, 116)
    # the tower: three cross rows one over another, the rows between them
    # shared by the bottom corners of one and the top of the next
    for r, t in ((217, 62), (219, 62), (221, 172)):
        wide.c0 = 13; wide(r, [t, 191, t], top_t=None, bot_t=None)
    for c, k in zip(range(12, 17), (161, 239, 191, 239, 162)): P(216, c, k)
    for r in (218, 220):
        for c, k in zip(range(12, 17), (193, 153, 191, 153, 194)): P(r, c, k)
    for c, k in zip(range(12, 17), (193, 99, 99, 99, 194)): P(222, c, k)
    for c, k in zip(range(12, 16), (168, 169, 170, 171)): P(213, c, k)
    for c, k in zip(range(12, 16), (184, 185, 186, 187)): P(214, c, k)
    # yard 224-232
    yard(224, 0, 232, 19, lines_r=(224, 232), lines_c=(0, 4, 9, 10, 14, 19))
    for c, t in zip((2, 7, 12, 17), (46, 62, 52, 46)): ring(228, c, t)
    # 233-258: compound cols 0-12, wall and yard strip cols 13-19 (on to row 272)
    vline(13, 233, 272, 131); yard(233, 14, 272, 19, lines_c=(16,), lines_r=())
    hline(233, 0, 12, 116)
    # the block of two at rows 234-238 is in BLOCKS
    cross(239, 1); cross(239, 11)
    hline(241, 0, 12, 115); hline(242, 0, 12, 116)
    # the five of a die at rows 243-251 is in BLOCKS
    # pocket below beside a small walled compound (253-257), the compound's
    # lower wall (row 252) its roof; its own lower wall, row 259, runs on
    # from the small compound's and faces the yard, stepping down to row 260
    # at the grid's edge (in walls)
    fill(253, 0, 258, 5, 255)
    hline(253, 6, 12, 116); vline(6, 254, 257, 132); hline(258, 6, 12, 115)
    wide.c0 = 8; wide(255, [62, 191, 62], top_t=239, top_s=191, bot_t=232)
    P(254, 14, 100); P(256, 14, 105)
    hline(252, 0, 12, 115)
    # yard 259-272
    yard(259, 0, 272, 12, lines_r=(259,), lines_c=(0, 12))
    ring(262, 10, 52)
    fill(267, 0, 273, 6, 99)
    # the block of three at rows 268-272 is in BLOCKS
    # start: 273-284
    fill(273, 0, 283, 19, 99)
    fill(273, 0, 277, 5, 255); fill(274, 14, 277, 19, 255)
    # the yard strip ends on a wall over the right pocket
    hline(273, 14, 19, 115)
    hline(278, 0, 5, 116); hline(278, 14, 19, 116)
    # the start yard's walls face the yard beside the pockets and the
    # compounds below them
    vline(6, 273, 277, 132); vline(13, 273, 277, 131)
    vline(6, 278, 283, 131); vline(13, 278, 283, 132)
    yard(273, 7, 283, 12, lines_c=(7, 12), lines_r=(273,))
    ring(279, 10, 46)
    cross(281, 2, top=145); cross(281, 17, top=145)
    hline(284, 0, 19, 115)
    for c in range(5, 15): P(284, c, 102)
    P(284, 7, 105); P(284, 12, 105)
    walls(g)
    links(g)
    for (r, c), codes in BLOCKS.items():
        for i, k in enumerate(codes.split()):
            P(r, c + i, int(k))
    for (r, c), k in FINISH.items():
        P(r, c, k)
    fill(285, 0, 299, 19, 255)
    return g


def links(g):
    """Link strips down the yards' middle aisles and across the lower yard."""
    for top in (60, 64, 68, 72, 76):
        for r in range(top, top + 3):
            g[r][9] = g[r][10] = 189
    for r in range(101, 106):
        g[r][9] = 188
    g[101][10] = g[102][10] = 189
    g[105][10] = 204
    g[192][1], g[192][18] = 204, 205
    for c in range(2, 18):
        g[192][c] = 190
    g[205][1], g[205][6] = 204, 205
    for c in range(2, 6):
        g[205][c] = 190


def walls(g):
    """Walls between yards and compounds, edge walls and their joints.

    Every horizontal wall between two grounds is two cells thick, 115 (or
    117) over 116 (or 118): 250 such pairs. The figures, 115 + 117 = 300 and
    116 + 118 = 302, leave 50 lone 115s and 52 lone 116s, each against open
    background, a holder or a corner. Of the 52, row 30 takes 20 and the
    lower sides of the pockets on rows 119, 149, 224, 259-260 and 278 take
    25;
    corners and holders take the other 7. Where a vertical wall meets a
    band, its post stands on the band's row next to it: the upper row for a
    wall coming down ((223, 9), (223, 19), (258, 12)), the lower row for a
    wall going on down ((207, 9), (253, 12)). A band's end with no wall
    meeting it takes its post on either row, so (233, 19), (242, 0) and
    (242, 12) stand on the lower row, and the cross walls of rows 128-129
    and 211-212 stand free of the side walls, to leave the pocket beside
    the small compound its lower wall. The yard's corner post at (170, 9)
    went to the edge wall's top at (107, 19), which has a post as at
    (107, 0) in place of a band end showing its ground strip; its cell is
    yard line, where the lines of column 9 and row 170 meet over the post
    (171, 9) that tops the wall below.

    Open background: the lower pocket of rows 216-223 takes the upper row
    of the wall of rows 223-224 at columns 1-3 (3 cells of 255), and the
    wall's lower row runs on under it. The pocket beside the small compound
    takes its corner (258, 0) and reaches down at the grid's edge to
    (259, 0) and (259, 1) (3): its lower wall steps from row 259 down to
    row 260 at the post (259, 2) and ends on the post (260, 0), each post
    on its wall's row. 255 stays at 1130. Yard floor: row 225 at columns
    1-3 (3) lies under the band again, (259, 0) goes to the pocket and
    (260, 1-2) under its wall (3), and 64 stays at 785. Yard line: (260, 0)
    takes the wall's end post and (170, 9) comes in, and 80 stays at 628.
    The step's post is the 135 that stood at the band end (252, 0), now
    plain wall like the other left ends of its kind ((232, 0), (241, 0)),
    so 135 and 115 stay at 4 and 234. The yard's floor of row 215 parts
    the two pockets of rows 207-223 as before: joining them would give 255
    those three cells, but open background would meet the yard's lines at
    (215, 0) and (215, 4) without a wall.

    The two pockets meet their yard's lines at columns 0 and 4 (rows
    208-214 and 216-222) and the floor of row 215 between them without a
    wall: walls there take 14 cells a side, 28 cells of 80 turned into
    vertical wall, and row 215 would have to turn from floor into a wall
    facing a pocket on either side, while the figures hold 80 at 628, 255
    at 1130 and the vertical walls (101, 131, 132) at 95, 118 and 119, each
    of them already between two grounds or a ground and a pocket.
    """
    def recode(r, c0, c1, old, new):
        for c in range(c0, c1 + 1):
            if g[r][c] in old: g[r][c] = new
    YARD = (64, 80)
    # yards close with a wall where the next compound or yard begins, two
    # cells thick between two grounds: 115 faces the ground above, 116 the
    # ground below
    recode(161, 0, 19, YARD, 116)
    recode(170, 0, 8, YARD, 115)
    recode(190, 0, 7, (99,), 115); recode(191, 0, 9, YARD, 116)
    recode(206, 0, 19, YARD, 115); recode(207, 0, 8, YARD, 116)
    recode(223, 0, 19, YARD + (99, 131, 132), 115); recode(224, 0, 19, YARD, 116)
    recode(232, 0, 19, YARD, 115); recode(233, 15, 19, YARD, 116)  # the strip from row 234
    recode(259, 1, 12, YARD, 116)
    recode(266, 0, 6, YARD, 115); recode(267, 0, 6, (99,), 116)
    recode(118, 4, 15, (99,), 115)
    recode(193, 7, 17, YARD, 115)
    # cross walls inside the tall compounds
    recode(128, 4, 15, (99,), 115); recode(129, 4, 15, (99,), 116)
    recode(211, 10, 16, (99,), 115); recode(212, 10, 16, (99,), 116)
    # joints: 117 over 118 at fixed columns of the walls two cells thick
    for r in range(ROWS - 1):
        if r in (193, 202, 128, 211, 160):
            continue
        for c in (1, 5, 9, 10, 14, 18):
            if g[r][c] == 115 and g[r + 1][c] == 116:
                g[r][c], g[r + 1][c] = 117, 118
    for c in (5, 14):
        g[160][c], g[161][c] = 117, 118
    g[191][1] = 116
    # the cross wall of rows 128-129 carries a joint; where the yard's wall
    # at column 9 comes down onto the band of rows 223-224 the post stands
    # on the upper row, so the lower cell stays plain wall
    g[128][7], g[129][7] = 117, 118
    g[224][9] = 116
    # the pocket beside the small compound reaches two cells further down at
    # the grid's edge: its lower wall steps down from row 259 to row 260 at
    # column 2, where the post (259, 2) joins the two, and ends on the post
    # (260, 0) over the yard's line
    g[259][0] = g[259][1] = 255
    g[260][1] = g[260][2] = 116
    # edge walls: the compound between walls stands two cells in from either
    # edge, the lattice compound against single edge walls
    for r in range(120, 141):
        g[r][0], g[r][19] = 101, 101
        if g[r][1] == 99: g[r][1] = 132
        if g[r][18] == 99: g[r][18] = 131
    for r in list(range(35, 53)) + list(range(279, 284)):
        for c in (0, 19):
            if g[r][c] == 99: g[r][c] = 101
    # the yard strip beside the lower compounds behind a wall two cells thick
    for r in range(233, 273):
        if g[r][14] in YARD: g[r][14] = 132
    # joints across the vertical walls
    for r in (235, 240, 245, 250, 255, 260, 265, 270):
        if g[r][13] == 131: g[r][13], g[r][14] = 133, 134
    for r in (175, 180, 185):
        g[r][8], g[r][9] = 133, 134
    for r in (123, 126, 133, 138):
        g[r][0], g[r][1] = 133, 107
    for r in (124, 127, 132, 137):
        g[r][18], g[r][19] = 108, 134
    # the centre compound of rows 195-202 walled at both sides, the lattice
    # compound's upper rows two cells in, the edge wall by the split blocks
    for r in range(195, 203):
        if g[r][7] == 99: g[r][7] = 132
        if g[r][17] == 99: g[r][17] = 131
    for r in range(35, 37):
        g[r][1], g[r][18] = 132, 131
    for r in (279, 283):
        g[r][1], g[r][18] = 132, 131
    g[143][4] = 132
    g[254][12] = g[257][12] = 131
    for r in range(89, 98):
        g[r][19] = 101
    for r in (237, 243, 248, 251, 262, 267):
        if (g[r][13], g[r][14]) == (131, 132): g[r][13], g[r][14] = 133, 134
    for r in (121, 128, 140):
        g[r][0], g[r][1] = 133, 107
    # the wall behind the split blocks three cells thick in places
    for r in range(172, 190):
        g[r][7] = 131
    g[176][8] = g[181][8] = 101
    for r in range(37, 40):
        g[r][1] = 132
    for r in range(208, 223):
        if g[r][10] == 99: g[r][10] = 132
    g[243][14] = g[257][14] = g[122][19] = 134
    g[119][0] = 101
    # the pockets beside the compound of rows 108-119 and in the yard of
    # rows 207-223 reach up to the yard's wall above them, which faces the
    # yard alone
    for c in (1, 2, 17, 18):
        g[107][c] = 255
    for c in (1, 2, 3):
        g[207][c] = 255
    g[206][1] = 115
    # corners where walls meet
    for k, cells in CORNERS.items():
        for r, c in cells:
            g[r][c] = k


CORNERS = {
    119: [(119, 1)],
    120: [(119, 18), (149, 19)],
    121: [(54, 0), (260, 0), (87, 0), (99, 0), (107, 0), (149, 0), (171, 0), (278, 0)],
    122: [(107, 16), (207, 19), (194, 17), (278, 13), (171, 9), (191, 9), (223, 19), (118, 16), (107, 19),
          (190, 9), (54, 19)],
    135: [(141, 1), (259, 2), (242, 0)],
    136: [(141, 18), (253, 12), (242, 12), (233, 19), (258, 12)],
    137: [(107, 3), (207, 9), (194, 7), (278, 6), (242, 13), (253, 13), (259, 13), (171, 8), (191, 8)],
    138: [(118, 3), (223, 9), (203, 7), (258, 13), (252, 13), (241, 13), (232, 13), (170, 8), (190, 8),
          (53, 0), (141, 0), (141, 19), (53, 19)],
}

# The wider blocks, cell for cell: split-block pieces around more targets.
# Their form beyond the pieces every holder shares is open, so the joints
# and block cells that the single holders leave over stand here, between
# and beside their targets. The tower's three cross rows share rows 218 and
# 220, so two of the 22 crosses have no top corners of their own; their 161
# and 162 stand over targets here instead, on rows 236 and 269.
BLOCKS = {
    # rows 152-157: two groups of four, each two five-row forms side by
    # side, joined by plates between the targets; the link strip of row 158
    # leaves each group downward through a 234
    (152, 0): "164 165 232 172 172 232 166 167",
    (153, 0): "224 225 62 154 154 62 226 227",
    (154, 0): "235 99 153 99 99 153 99 236",
    (155, 0): "240 241 153 99 99 153 242 243",
    (156, 0): "149 150 62 144 144 62 149 150",
    (157, 0): "212 213 232 234 172 232 214 215",
    (152, 12): "164 165 232 172 172 232 166 167",
    (153, 12): "224 225 62 154 154 62 226 227",
    (154, 12): "235 99 153 99 99 153 99 236",
    (155, 12): "240 241 153 99 99 153 242 243",
    (156, 12): "149 150 62 144 144 62 149 150",
    (157, 12): "212 213 232 172 234 232 214 215",
    # rows 197-200: a split block widened to three targets, 233 over each.
    # It starts at row 197, not 196: its targets stand on row 198, and like
    # every holder that has them the block carries the 233 right above each
    # target in its top row (164 165 ... 166 167), so that row is 197; a row
    # above it would stand outside the block's top edge.
    (197, 8): "164 165 233 232 233 232 233 166 167",
    (198, 8): "149 150 62 159 62 159 62 149 150",
    (199, 8): "240 241 232 234 232 234 232 242 243",
    (200, 8): "212 213 158 157 158 157 158 214 215",
    # rows 234-238: two targets one over the other, the lower under a
    # cross's top
    (234, 4): "164 165 233 166 167",
    (235, 4): "224 144 62 144 227",
    (236, 4): "235 161 233 162 236",
    (237, 4): "240 241 62 242 243",
    (238, 4): "212 213 232 214 215",
    # rows 243-251: five like the five of a die under a satellite's
    # target-less top, a cross in the middle, plates under the lower pair
    # down to row 251; the compound's lower wall, row 252, roofs the small
    # walled compound of rows 253-257.
    (243, 4): "168 228 233 229 171",
    (244, 4): "184 244 99 245 187",
    (245, 3): "225 62 226 99 225 62 226",
    (246, 4): "232 161 145 162 232",
    (247, 4): "176 177 62 178 179",
    (248, 4): "232 193 232 194 232",
    (249, 3): "223 62 236 99 223 62 236",
    (250, 4): "232 99 99 99 232",
    (251, 4): "173 99 99 99 173",
    # rows 268-272: three targets side by side, the block cut by the grid's
    # edge on the left; it steps down on the right, columns 7-8 from row 269
    # to its bottom strip, the yard's floor over the step
    (268, 0): "239 165 239 165 239 166 167",
    (269, 0): "224 161 153 162 144 144 227 166 167",
    (270, 0): "62 191 62 191 62 172 172 172 172",
    (271, 0): "232 99 232 99 232 232 232 151 151",
    (272, 0): "157 157 157 157 157 158 158 158 158",
}


# Finishing cells: wall joints and corners where walls meet, joints between
# joined holders, and rare decoration on the compound ground.
FINISH = {
    (31, 6): 144, (31, 14): 144, (31, 17): 155, (33, 4): 156, (35, 15): 160, (37, 15): 163,
    (43, 13): 201, (44, 0): 144, (47, 2): 202, (48, 9): 203, (50, 1): 216, (51, 4): 217, (51, 9): 200,
    (52, 7): 218, (53, 1): 117, (53, 18): 117, (54, 1): 118, (54, 18): 118, (86, 1): 117, (86, 18): 117,
    (87, 1): 118, (87, 18): 118, (88, 7): 147, (91, 12): 147, (93, 5): 219, (94, 12): 221, (94, 13): 147,
    (97, 7): 230, (98, 1): 117, (98, 18): 117, (99, 1): 118, (99, 18): 118,
    (108, 12): 147, (113, 6): 231, (114, 8): 148, (112, 11): 237,
    (118, 14): 148, (119, 3): 121, (119, 16): 122, (121, 17): 238, (123, 17): 148, (125, 2): 246,
    (134, 6): 247, (130, 7): 248, (130, 0): 133, (130, 1): 134, (130, 17): 249, (130, 18): 133, (130, 19): 134,
    (131, 1): 148, (133, 8): 252, (134, 13): 253, (135, 0): 133, (135, 1): 107, (135, 17): 155, (135, 18): 108,
    (135, 19): 134, (137, 10): 156, (134, 16): 160, (140, 5): 163, (142, 3): 119,
    (142, 16): 120, (148, 3): 135, (148, 16): 136, (150, 13): 200, (150, 19): 151, (154, 18): 151,
    (156, 10): 201, (159, 13): 202, (173, 1): 203, (181, 1): 152, (184, 0): 216, (188, 3): 152,
    (189, 4): 217, (195, 16): 218, (199, 17): 152, (201, 15): 219, (209, 16): 221, (210, 13): 230,
    (213, 11): 152, (215, 17): 231, (221, 18): 173, (209, 12): 237, (236, 1): 238, (237, 11): 173,
    (244, 11): 246, (247, 11): 247, (250, 10): 248, (253, 6): 137,
    (258, 6): 138,
}


HEAVY = {32: (8, 10, 12), 34: (8, 10, 12), 36: (8, 10, 12), 38: (8, 10, 12), 40: (8, 10, 12), 41: (2,), 44: (17,), 46: (5,),
         49: (14,), 57: (2, 6, 13, 17), 61: (2, 17), 65: (17,), 69: (6, 13), 73: (13,), 77: (6,), 81: (2, 17), 89: (2, 16),
         90: (8, 10), 95: (2, 16), 103: (2,), 110: (6, 9, 10, 13), 116: (6, 7, 12, 13), 123: (5, 6, 13, 14),
         125: (4, 7, 12, 15), 131: (11,), 132: (3,), 136: (7,), 139: (15,), 145: (12,), 153: (2, 5, 14, 17),
         156: (2, 5, 14, 17), 166: (7, 17), 175: (4,), 178: (17,), 185: (4,), 187: (17,), 198: (10, 12, 14), 200: (5,),
         204: (17,), 217: (13, 15), 219: (13, 15), 228: (7,), 235: (6,), 237: (6,), 239: (1, 11), 245: (4, 8),
         249: (4, 8), 247: (6,), 255: (8, 10), 270: (0, 2, 4), 281: (2, 17)}
PANELS = [(77, 17), (103, 13), (228, 12), (262, 10)]
CARRIERS = [(65, 2), (73, 17), (103, 6), (103, 17), (145, 7), (166, 2), (174, 17), (228, 2), (228, 17), (279, 10)]
TELL = {32: "99 99 99 99 99 99 176 177 62 175 62 175 62 178 179 99 99 99 99 99",
        34: "99 99 204 190 190 190 190 235 62 207 62 207 62 236 190 190 190 205 99 99",
        57: "80 112 62 114 80 112 62 114 80 64 64 80 112 62 114 80 112 62 114 80",
        110: "101 255 255 132 176 177 62 149 207 62 62 207 150 62 178 179 131 255 255 101"}



def describe(s):
    grid = build()
    for r in range(ROWS):
        s.row(r, grid[r])
    special = {}
    for r, columns in HEAVY.items():
        for c in columns:
            special[(r, c)] = 62
    special.update({p: 52 for p in PANELS})
    special.update({p: 46 for p in CARRIERS})
    s.check(continues_stage_15)
    s.check(every_ring_centre)
    s.check(rare_decoration)
    s.check(single_crosses)
    s.check(split_blocks)
    s.check(satellite_blocks)
    s.check(far_wall)
    s.check(walls_face_their_ground)
    s.check(yard_strip)
    s.check(die_block)
    s.check(block_268_steps)
    s.check(open_background_walled)
    s.check(walls_turn_from_open_background)
    s.check(decoration_on_ground)
    s.check(no_compound_ground_in_yards)
    s.check(vertical_walls_meet_band_walls)
    s.check(bands_run_whole)
    s.check(corner_posts_end_walls)
    s.figures(
        counts={46: 10, 52: 4, 62: 100},
        scoring=110, target_cells=114,
        first_target_row=32, last_target_row=281,
        special=special,
        rows={r: [int(x) for x in t.split()] for r, t in TELL.items()},
        terrain={64: 785, 80: 628, 96: 49, 97: 53, 98: 48, 99: 907, 100: 1, 101: 95, 102: 8, 105: 3, 107: 8,
                 108: 5, 112: 66, 114: 48, 115: 234, 116: 239, 117: 66, 118: 63, 119: 2, 120: 3, 121: 9,
                 122: 12, 128: 49, 129: 53, 130: 48, 131: 118, 132: 119, 133: 27, 134: 26, 135: 4, 136: 6,
                 137: 10, 138: 14, 144: 11, 145: 8, 146: 19, 147: 4, 148: 4, 149: 7, 150: 7, 151: 4, 152: 4,
                 153: 31, 154: 12, 157: 10, 158: 10, 159: 9, 161: 22, 162: 22, 164: 13, 165: 13, 166: 13,
                 167: 13, 168: 10, 169: 5, 170: 5, 171: 10, 172: 20, 173: 4, 175: 4, 176: 21, 177: 22, 178: 22,
                 179: 22, 180: 5, 181: 5, 182: 5, 183: 5, 184: 10, 185: 5, 186: 5, 187: 10, 188: 20, 189: 47,
                 190: 37, 191: 12, 193: 22, 194: 22, 196: 5, 197: 5, 198: 5, 199: 5, 204: 7, 205: 6, 206: 7,
                 207: 10, 212: 13, 213: 13, 214: 13, 215: 13, 223: 4, 224: 8, 225: 8, 226: 8, 227: 8, 228: 5,
                 229: 5, 232: 46, 233: 25, 234: 8, 235: 11, 236: 11, 239: 25, 240: 8, 241: 8, 242: 8, 243: 8,
                 244: 5, 245: 5, 255: 1130},
        distinct_terrain=133,
    )


def continues_stage_15(grid):
    """The first screen repeats the boss screen of stage 15: code 255 alone."""
    return ["row %d is not open background" % r for r in range(285, 300) if set(grid[r]) != {255}]


RING_CENTRES = ([(r, c) for r in (57, 61, 65, 69, 73, 77, 81, 103) for c in (2, 6, 13, 17)]
                + [(r, c) for r in (166, 228) for c in (2, 7, 12, 17)]
                + [(145, 7), (145, 12), (174, 17), (178, 17), (183, 17), (187, 17), (262, 10), (279, 10)])


def every_ring_centre(grid):
    """48 rings: 96 97 98 / 112 T 114 / 128 129 130 around each centre; 14
    of them empty (yard floor 64)."""
    failures = []
    empty = 0
    for r, c in RING_CENTRES:
        around = [grid[r - 1][c - 1:c + 2], [grid[r][c - 1], grid[r][c + 1]], grid[r + 1][c - 1:c + 2]]
        if around != [[96, 97, 98], [112, 114], [128, 129, 130]]:
            failures.append("ring at (%d, %d) is not whole" % (r, c))
        empty += grid[r][c] == 64
    if empty != 14:
        failures.append("%d empty rings, want 14" % empty)
    return failures


DECORATION = (155, 156, 160, 163, 200, 201, 202, 203, 216, 217, 218, 219, 221, 230, 231, 237, 238, 246, 247,
              248, 249, 252, 253)


def rare_decoration(grid):
    """23 codes of rare decoration in 43 cells."""
    cells = sum(row.count(k) for row in grid for k in DECORATION)
    used = sum(1 for k in DECORATION if any(k in row for row in grid))
    return [] if (cells, used) == (43, 23) else ["rare decoration: %d cells of %d codes" % (cells, used)]


def holder_failures(grid, name, row, column, rows):
    """The holder's rows of codes, centred on its target cell's column and
    starting one row above it; None marks a cell the holder leaves open, and
    cells past the grid's edge are cut off."""
    failures = []
    for i, codes in enumerate(rows):
        r = row - 1 + i
        half = len(codes) // 2
        for j, k in enumerate(codes):
            c = column - half + j
            if k is not None and 0 <= c < COLS and grid[r][c] != k:
                failures.append("%s at (%d, %d): (%d, %d) holds %d, want %d" % (name, row, column, r, c, grid[r][c], k))
    return failures


SINGLE_CROSSES = [(131, 11), (132, 3), (136, 7), (139, 15), (200, 5), (204, 17), (239, 1), (239, 11), (281, 2), (281, 17)]


def single_crosses(grid):
    """Each single cross whole around its heavy target: 161 233 162 above
    (145 in the middle on row 281), 176 177 T 178 179, 193 99 194 below."""
    failures = []
    for r, c in SINGLE_CROSSES:
        top = 145 if r == 281 else 233
        failures += holder_failures(grid, "cross", r, c, [(161, top, 162), (176, 177, 62, 178, 179), (193, 99, 194)])
    return failures


SPLIT_BLOCKS = [(95, 2, 62), (95, 16, 62), (175, 4, 62), (180, 4, 99), (185, 4, 62)]
FIVE_ROW_BLOCKS = [(89, 2), (89, 16)]


def split_blocks(grid):
    """Each split block whole: 164 165 233 166 167 / 180 181 T 182 183 /
    196 197 m 198 199 / 212 213 n 214 215, m and n 157, 158 or 146, 99 (the
    empty one holds 99 in place of its target); the five-row form around
    the two at row 89, whose link strip leaves its bottom row."""
    failures = []
    for r, c, t in SPLIT_BLOCKS:
        failures += holder_failures(grid, "split block", r, c, [(164, 165, 233, 166, 167), (180, 181, t, 182, 183),
                                                             (196, 197, None, 198, 199), (212, 213, None, 214, 215)])
        if (grid[r + 1][c], grid[r + 2][c]) not in ((157, 158), (146, 99)):
            failures.append("split block at (%d, %d): %d over %d below its target" % (r, c, grid[r + 1][c], grid[r + 2][c]))
    for r, c in FIVE_ROW_BLOCKS:
        failures += holder_failures(grid, "five-row block", r, c, [(164, 165, 233, 166, 167), (224, 225, 62, 226, 227),
                                                                (235, 99, 153, 99, 236), (240, 241, 234, 242, 243),
                                                                (212, 213, None, 214, 215)])
    return failures


SATELLITES = [(41, 2), (44, 17), (46, 5), (49, 14)]


def satellite_blocks(grid):
    """Each satellite block whole: 168 228 233 229 171 / 184 244 T 245 187 /
    172 232 146 232 172 / 239 99 99 99 239."""
    failures = []
    for r, c in SATELLITES:
        failures += holder_failures(grid, "satellite", r, c, [(168, 228, 233, 229, 171), (184, 244, 62, 245, 187),
                                                           (172, 232, 146, 232, 172), (239, 99, 99, 99, 239)])
    return failures


def far_wall(grid):
    """The wall under the boss arena runs straight across: 116 on row 30."""
    return [] if grid[30] == [116] * COLS else ["row 30 is not 116 across"]


GROUND = (64, 80, 99)
CORNER_POSTS = (119, 120, 121, 122, 135, 136, 137, 138)
# what a band's upper and lower rows may hold: the plain wall, its joint,
# or a corner post where the band ends or another wall meets it
UPPER_BAND_ROW = (115, 117) + CORNER_POSTS
LOWER_BAND_ROW = (116, 118) + CORNER_POSTS


def walls_face_their_ground(grid):
    """A horizontal wall faces its ground: 115 (joint 117) never stands
    over ground, 116 (joint 118) never under it; between two grounds the
    wall is two cells thick, 115 over 116."""
    failures = []
    for r in range(ROWS - 1):
        for c in range(COLS):
            if grid[r][c] in (115, 117) and grid[r + 1][c] in GROUND:
                failures.append("(%d, %d): %d over ground %d" % (r, c, grid[r][c], grid[r + 1][c]))
            if grid[r + 1][c] in (116, 118) and grid[r][c] in GROUND:
                failures.append("(%d, %d): %d under ground %d" % (r + 1, c, grid[r + 1][c], grid[r][c]))
    return failures


def yard_strip(grid):
    """The yard strip at columns 15-19 runs from row 234 to row 272 under
    the wall of row 233."""
    failures = []
    if any(grid[233][c] not in LOWER_BAND_ROW for c in range(15, 20)):
        failures.append("row 233 is not wall (116) at columns 15-19: %s" % grid[233][15:])
    for r in range(234, 273):
        if any(grid[r][c] not in (64, 80) for c in range(15, 20)):
            failures.append("the yard strip is broken on row %d: %s" % (r, grid[r][15:]))
    return failures


def die_block(grid):
    """The five of a die spans rows 243-251 (holder cells in columns 4 and 8
    of every row) over the compound's lower wall on row 252, which roofs
    the small walled compound (116 on row 253)."""
    failures = []
    for r in range(243, 252):
        if grid[r][4] in GROUND or grid[r][8] in GROUND:
            failures.append("the die block does not reach row %d" % r)
    if any(grid[252][c] not in (115, 117) for c in range(1, 12)):
        failures.append("row 252 is not the compound's lower wall: %s" % grid[252][:13])
    if any(grid[253][c] not in LOWER_BAND_ROW for c in range(7, 13)):
        failures.append("row 253 does not roof the small compound: %s" % grid[253][:13])
    return failures


def block_268_steps(grid):
    """The block of rows 268-272 stands against the left edge and widens
    downward, a step and no stub: no row reaches less far right than the
    one above."""
    widths = [1 + max(c for c in range(12) if grid[r][c] not in GROUND) for r in range(268, 273)]
    if any(b < a for a, b in zip(widths, widths[1:])):
        return ["the block of rows 268-272 narrows downward (widths %s)" % widths]
    return []



OPEN = 255
YARD = (64, 80)
WALLS = (100, 101, 102, 105, 107, 108) + tuple(range(115, 123)) + tuple(range(131, 139))


def neighbours(r, c):
    for rr, cc in ((r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)):
        if 0 <= rr < ROWS and 0 <= cc < COLS:
            yield rr, cc


# The only places where open background meets ground without a wall, as
# (open cell, ground cell, ground): the two pockets of rows 208-214 and
# 216-222 against their yard's lines (80) at columns 0 and 4, and against
# the yard's floor (64) of row 215 between them.
POCKET_ROWS = list(range(208, 215)) + list(range(216, 223))
UNWALLED_POCKET_SIDES = frozenset(
    [((r, 1), (r, 0), 80) for r in POCKET_ROWS] + [((r, 3), (r, 4), 80) for r in POCKET_ROWS]
    + [((r, c), (215, c), 64) for r in (214, 216) for c in (1, 2, 3)])


def open_background_walled(grid):
    """Open background meets ground only across a wall, but for the sides
    of the two pockets of rows 207-223 listed above (the figures leave no
    walls for them)."""
    failures = []
    for r in range(ROWS):
        for c in range(COLS):
            if grid[r][c] != OPEN:
                continue
            for rr, cc in neighbours(r, c):
                if grid[rr][cc] in GROUND and ((r, c), (rr, cc), grid[rr][cc]) not in UNWALLED_POCKET_SIDES:
                    failures.append("open (%d, %d) meets ground %d at (%d, %d)" % (r, c, grid[rr][cc], rr, cc))
    return failures


def walls_turn_from_open_background(grid):
    """A wall shows its ground side to ground, never to open background: no
    115 or 117 under a 255, no 116 or 118 over one, no 131 with a 255 on its
    left, no 132 with one on its right."""
    failures = []
    for r in range(ROWS):
        for c in range(COLS):
            k = grid[r][c]
            side = {115: (r - 1, c), 117: (r - 1, c), 116: (r + 1, c), 118: (r + 1, c),
                    131: (r, c - 1), 132: (r, c + 1)}.get(k)
            if side and 0 <= side[0] < ROWS and 0 <= side[1] < COLS and grid[side[0]][side[1]] == OPEN:
                failures.append("(%d, %d): %d turns its ground side to open background" % (r, c, k))
    return failures


def decoration_on_ground(grid):
    """Rare decoration stands on ground, never inside a wall: no decoration
    cell with wall on both sides of it, across or up and down."""
    failures = []
    for r in range(1, ROWS - 1):
        for c in range(COLS):
            if grid[r][c] not in DECORATION:
                continue
            across = 0 < c < COLS - 1 and grid[r][c - 1] in WALLS and grid[r][c + 1] in WALLS
            along = grid[r - 1][c] in WALLS and grid[r + 1][c] in WALLS
            at_edge = c in (0, COLS - 1) and along
            if across or along or at_edge:
                failures.append("decoration %d at (%d, %d) stands inside a wall" % (grid[r][c], r, c))
    return failures


def no_compound_ground_in_yards(grid):
    """Compound ground (99) never touches a yard's floor or lines, but as the
    middle of a cross's lower row (193 99 194), a holder standing in a yard."""
    failures = []
    for r in range(ROWS):
        for c in range(COLS):
            if grid[r][c] != 99:
                continue
            if 0 < c < COLS - 1 and (grid[r][c - 1], grid[r][c + 1]) == (193, 194):
                continue
            for rr, cc in neighbours(r, c):
                if grid[rr][cc] in YARD:
                    failures.append("compound ground (%d, %d) meets the yard at (%d, %d)" % (r, c, rr, cc))
    return failures


VERTICAL_WALLS = (101, 131, 132)
# Older joins where a vertical wall meets a band across the band's ground
# strip (upper cell, lower cell): a vertical wall over a 115 or 117, or
# under a 116 or 118. They stand as laid; no other join may show the strip.
OLDER_STRIP_JOINS = frozenset([
    ((97, 19), (98, 19)), ((119, 19), (120, 19)), ((142, 4), (143, 4)), ((171, 7), (172, 7)),
    ((189, 7), (190, 7)), ((207, 10), (208, 10)), ((210, 10), (211, 10)), ((212, 10), (213, 10)),
    ((222, 10), (223, 10)), ((272, 14), (273, 14)), ((278, 1), (279, 1)), ((278, 18), (279, 18)),
    ((278, 19), (279, 19)), ((283, 0), (284, 0)), ((283, 1), (284, 1)), ((283, 18), (284, 18)),
    ((283, 19), (284, 19))])


def vertical_walls_meet_band_walls(grid):
    """A vertical wall (101, 131, 132) comes down onto a band's upper row
    (115, 117), or up to its lower row (116, 118), only at a corner post:
    meeting the plain wall it would show the band's ground strip between
    the two walls. The older joins listed above are the only exceptions."""
    failures = []
    for r in range(ROWS - 1):
        for c in range(COLS):
            above, below = grid[r][c], grid[r + 1][c]
            strip = ((above in VERTICAL_WALLS and below in (115, 117))
                     or (above in (116, 118) and below in VERTICAL_WALLS))
            if strip and ((r, c), (r + 1, c)) not in OLDER_STRIP_JOINS:
                failures.append("(%d, %d) %d meets (%d, %d) %d across the band's ground strip"
                                % (r, c, above, r + 1, c, below))
    return failures


def bands_run_whole(grid):
    """A wall band (115 over 116, or a corner post in either row) runs on
    until it ends: no columns where neither of its rows holds wall between
    two columns of band. A pocket may take one row of a band, never both."""
    walls = set(WALLS) | set(CORNER_POSTS)
    failures = []
    for r in range(ROWS - 1):
        band = [grid[r][c] in UPPER_BAND_ROW and grid[r + 1][c] in LOWER_BAND_ROW for c in range(COLS)]
        c = 0
        while c < COLS:
            if grid[r][c] in walls or grid[r + 1][c] in walls:
                c += 1
                continue
            first = c
            while c < COLS and grid[r][c] not in walls and grid[r + 1][c] not in walls:
                c += 1
            last = c - 1
            if first > 0 and c < COLS and band[first - 1] and band[c]:
                failures.append("the band of rows %d-%d is cut through both rows at columns %d-%d"
                                % (r, r + 1, first, last))
    return failures


HORIZONTAL_WALLS = (115, 116, 117, 118)
UNDER_A_POST = VERTICAL_WALLS + (107, 108, 133, 134) + CORNER_POSTS


def corner_posts_end_walls(grid):
    """Every corner post (119-122, 135-138) ends a horizontal wall on its own
    row (a 115-118 or another post beside it) or tops a vertical wall (a
    vertical wall, joint or post right under it)."""
    failures = []
    for r in range(ROWS):
        for c in range(COLS):
            if grid[r][c] not in CORNER_POSTS:
                continue
            beside = [grid[r][cc] for cc in (c - 1, c + 1) if 0 <= cc < COLS]
            ends_row = any(k in HORIZONTAL_WALLS + CORNER_POSTS for k in beside)
            tops = r + 1 < ROWS and grid[r + 1][c] in UNDER_A_POST
            if not (ends_row or tops):
                failures.append("corner post %d at (%d, %d) ends no wall on its row and tops none"
                                % (grid[r][c], r, c))
    return failures
