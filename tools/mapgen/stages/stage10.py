# Stage 10: a chain of islands and land masses over open background. Their
# targets stand in walled blocks, lattices and rings of small targets round
# buildings, densest in a field of small targets and in a walled plaza; the
# last rows hold no target and end in a band across the screen and a floor
# of land fill and wall, where the boss is fought.
#
# The islands are drawn as they look, one character a cell:
#   (space) open background   , land fill   ; fill beside the rim   = wall and floor
#   rims: a b c  top-left, top, top-right      d f  left, right
#         g h i  bottom-left, bottom, bottom-right
#         j k l m  inside corners open to the upper left, upper right,
#                  lower left, lower right
#   spits: < > ^ v  tips   ~ |  shafts   n o e q s t w  bases and links   z  corner joint
#   the court's ring: A B C / D F / G H I
#   targets: 1 small  6 medium  2 large  $ item carrier  # panel  [ ] pair  W X / Y Z building

from mapkit import LAND, LAND_ART, OPEN, RIM_KEYS, rim_key

LEGEND = {
    **LAND_ART,
    ",": 67,
    "=": 83,
    "e": 197,
    "A": 105,
    "B": 106,
    "C": 107,
    "D": 121,
    "F": 123,
    "G": 137,
    "H": 138,
    "I": 139,
    "1": 1,
    "6": 6,
    "2": 24,
    "$": 49,
    "#": 55,
    "[": 18,
    "]": 19,
    "W": 41,
    "X": 42,
    "Y": 43,
    "Z": 44,
}

# Rim positions that hold something else (row, column). Every stretch of rim
# open to its left runs from a top turn (a top-left outer corner, an inside
# corner open to the lower left, a 184 or 183 base, a 198 joint) down to a
# bottom turn (a bottom-left outer corner, an inside corner open to the upper
# left, a 199 base); the counts this stage keeps give 134 top turns against 138
# bottom ones, so at least four rim positions cannot hold their rim code. Here
# exactly four do, all inside corners open to the lower left on the last
# island, holding land fill. The check below holds this list exact.
OFF_RIM = [
    (36, 4), (42, 3), (43, 5), (43, 17),
]

ISLANDS = [
    "                    ",  # 18
    "                    ",  # 19
    "                    ",  # 20
    "                    ",  # 21
    "                    ",  # 22
    "                    ",  # 23
    "                    ",  # 24
    "                    ",  # 25
    "                    ",  # 26
    "                    ",  # 27
    "                    ",  # 28
    "                    ",  # 29
    "                    ",  # 30
    "                    ",  # 31
    "      ac ^          ",  # 32
    "     ajkbs          ",  # 33
    "    aj;,,kc         ",  # 34
    "   aj,,,,,kbbbbc    ",  # 35
    "   g,1111111111kc  a",  # 36
    "    d1========11kbbj",  # 37
    "    d1WX[][]WX1,,,,#",  # 38
    "   aj1YZ[][]YZ1,,,1,",  # 39
    "   d,1========1[]$[]",  # 40
    "  aj11111111111,1,,,",  # 41
    "  g,;,,,,,,,,,,,,,,,",  # 42
    "c  gh,;111,,11mhh,,,",  # 43
    "kc   gl1WX1,mhi  d1,",  # 44
    "1f    d1YZ,1f    d1,",  # 45
    ",f    d1111,f    d11",  # 46
    ",f    d,,,1mi    gl;",  # 47
    ",f   aj1,1mi      d,",  # 48
    ",f   d11mhi       d,",  # 49
    ",f   d,mi    ^    gh",  # 50
    ",kc  d,f    as      ",  # 51
    ",;kbbj,f    gi      ",  # 52
    ",,,,,,,kc         ab",  # 53
    ",,,,,,11f         d,",  # 54
    ",,,,,11mi  ac     d,",  # 55
    ",,,,,,,f   dkc    gl",  # 56
    ",,,,,,,e>  dmi     g",  # 57
    ",,,,,,mi   df       ",  # 58
    ",,,111f    df       ",  # 59
    ",1mhhhi    gzc      ",  # 60
    "hhi         dkc     ",  # 61
    "           aj,kc  ab",  # 62
    "          aj,,;kc d,",  # 63
    "bbbbbbbbbbj,,11,kbj,",  # 64
    ",,,,,,,,,,,,11,,1,,,",  # 65
    ",,,,,,,,,,,1111111,,",  # 66
    ",,,,,,,,222111111111",  # 67
    "1,,,,,,12$2111111111",  # 68
    "11,,,,1122211111111,",  # 69
    "1,,,,11111111111111,",  # 70
    "1,,,,,11111111111111",  # 71
    "1,,,,,11666666111111",  # 72
    "1,,,,,16116611611111",  # 73
    "11,,,,16161161611111",  # 74
    "11111116116611611111",  # 75
    "11111116111111612221",  # 76
    "#,,,,,16166661612$21",  # 77
    ",,,,,11611111161222,",  # 78
    ",,,,,,,1666666111111",  # 79
    ",,,,,,,1111111111111",  # 80
    ",,,,,,,,,,,111111111",  # 81
    "1,,,,,,,,,,,11111111",  # 82
    "1mhhhhhhhhhl,1111111",  # 83
    "mi         d,,,,,;mh",  # 84
    "i     <oc  d,,222mi ",  # 85
    "       dkbbj,,2$2f  ",  # 86
    "     abj,,,,,;222f  ",  # 87
    "  abbjmhhl,,,mhhhi  ",  # 88
    "  d666f  d,,mi      ",  # 89
    "  d626f <n;mi       ",  # 90
    "  d666f  dmi        ",  # 91
    "  d,,mi  df         ",  # 92
    "  d,,f  ajf         ",  # 93
    "bbj,,f  whi         ",  # 94
    ",,,,,kbbs           ",  # 95
    "1616161mi           ",  # 96
    "6161616f            ",  # 97
    "1616161f            ",  # 98
    "6161616f            ",  # 99
    "hhhl;,,f          ab",  # 100
    "   gl,,kc         d,",  # 101
    "    gl,,kc        d,",  # 102
    "     ghl,kc      aj,",  # 103
    "       ghhi      d,,",  # 104
    "                 gl;",  # 105
    "                  d6",  # 106
    "                  d,",  # 107
    "                 aj,",  # 108
    "                aj,,",  # 109
    "          ^     gl6,",  # 110
    "          |      gl,",  # 111
    "      ^  as       d;",  # 112
    "     as  dkc      d,",  # 113
    "    ajkbbj,kc     d,",  # 114
    "  abj;,,,;,,kc   aj,",  # 115
    "  gl111111111f   gl,",  # 116
    "   d16,2,6,61f    d,",  # 117
    "  <n1,6,2,6,1f    d;",  # 118
    "   d16,2,2,61f    d,",  # 119
    "   d1,6,$,6,1f   aj,",  # 120
    "   d16,2,2,61f   gl,",  # 121
    "   d1,6,2,6,1f    d,",  # 122
    "   d16,6,6,61f    d,",  # 123
    "  aj111111111f    d,",  # 124
    "  whhl,,mhhl,kc   gl",  # 125
    "c v  glmi  gl,kc   g",  # 126
    "kc    gi    dmhi    ",  # 127
    ",kc         wi      ",  # 128
    ",,kbbc    abs       ",  # 129
    ",,,;,kbbbbjmi       ",  # 130
    "===========f        ",  # 131
    "1111111111=f        ",  # 132
    "1661111661=f        ",  # 133
    "1661111661=f        ",  # 134
    "1111111111=f  ^     ",  # 135
    "1[]1$21[]1=f  tc    ",  # 136
    "1[]1221[]1=kbbjkc   ",  # 137
    "1111111111=,,,,;f   ",  # 138
    "1221WX1221=,,,,#kbbb",  # 139
    "1221YZ1221==========",  # 140
    "1111111111=161616161",  # 141
    "1[]1221[]1=616161616",  # 142
    "1[]1221[]1==========",  # 143
    "1111111111=,,,,,,,,,",  # 144
    "1661111661=,,,,,,,,,",  # 145
    "1661111661=,,,,,,,,,",  # 146
    "1111111111=,,,,,,,,,",  # 147
    "===========;mhhhhl,,",  # 148
    ",,,,,mhhl,mhi    gl,",  # 149
    ",WX,,f  d,f       gl",  # 150
    ",YZ,,f  glf        g",  # 151
    ",,,,,kc  gi         ",  # 152
    "111111f             ",  # 153
    "666666kc            ",  # 154
    "111111;kc           ",  # 155
    ",,,,,,,,kc          ",  # 156
    "111111,,;kc         ",  # 157
    "666666,,,,kc        ",  # 158
    "111111,,,,,kq~~>    ",  # 159
    ",,,,,,,,,,,mi       ",  # 160
    "111111,,,,mi        ",  # 161
    "666666,,,;f         ",  # 162
    "111111,,,,kc       a",  # 163
    ";mhhl,,,,,,kc     aj",  # 164
    ",f  gl,1111,kc   aj,",  # 165
    ",f   gl1WX1;mi   gl,",  # 166
    "mi    d1YZ1mi     d,",  # 167
    "i     d1111f      d,",  # 168
    "      gl,,mi      d,",  # 169
    "       glmi       d,",  # 170
    "c       gi       aj,",  # 171
    "kc               d11",  # 172
    ",kc             aj11",  # 173
    ",mi         ac  gl11",  # 174
    "mi          gzc  d11",  # 175
    "i            gi  d11",  # 176
    "   ac           aj11",  # 177
    "   df           d,11",  # 178
    "  ajf  abc      d,11",  # 179
    " aj,f  d#e>     gl11",  # 180
    " d,,kbbj;f       gl,",  # 181
    " d1111111kc       d,",  # 182
    "bj1WX1WX1,kc      d,",  # 183
    ",,1YZ1YZ1,,f      d,",  # 184
    ",,111111,,,kc     gh",  # 185
    ",,,,,,,,,,,,kc      ",  # 186
    "111,====,,,;,kc     ",  # 187
    "WX1,=1$=,,,,,,kc    ",  # 188
    "YZ1,=11=,,,1111f    ",  # 189
    "111,====,,,1WX1kc   ",  # 190
    "hhl,,,,====1YZ1,kc  ",  # 191
    "  d1111=22=1111;,kc ",  # 192
    " aj1WX1=22=,mhhlmhi ",  # 193
    " gl1YZ1====mi  gi   ",  # 194
    "  d1111,,,mi        ",  # 195
    "  gl,,,,,mi         ",  # 196
    "   d,,,,mi          ",  # 197
    "   d;,,,f           ",  # 198
    "   d1111f           ",  # 199
    "  <n1WX1kc          ",  # 200
    "   d1YZ1mi        ab",  # 201
    "   d1111f         d,",  # 202
    "  aj,,;mi        aj,",  # 203
    " aj,,,mi         d,;",  # 204
    " gl,,mi          d;,",  # 205
    "  glmi          aj,,",  # 206
    "   wi          aj,,,",  # 207
    "c  v          aj1111",  # 208
    "kc           aj61111",  # 209
    ",kc         aj6,1111",  # 210
    ",mi       abj,6,1111",  # 211
    "mi       aj,,,,,1111",  # 212
    "i       aj,,,,6,1111",  # 213
    "       aj,,,,,,,,,,,",  # 214
    "      ajABBBBBBBBBBC",  # 215
    "      d,D,,,,,,,,,,F",  # 216
    "     aj,DWX,WXWX,WXF",  # 217
    "    aj;,DYZ,YZYZ,YZF",  # 218
    "    gl;,D,,,,,,,,,,F",  # 219
    "     gl,GHHHHHHHHHHI",  # 220
    "      gl,,,,,,,,;mhh",  # 221
    "       d,,,,,,,,mi  ",  # 222
    "      aj,,,,,111f   ",  # 223
    "     aj,,,,,,111f   ",  # 224
    "    aj,,,,,,,111kc  ",  # 225
    "   aj,2,2,2,2mhhhi  ",  # 226
    "bbbj,,,,,,,,,f      ",  # 227
    ",,111,2,2,2,2f      ",  # 228
    ",,111,,,,,,,;kc     ",  # 229
    ",,111,2,2,,,,,f     ",  # 230
    ",,,,,,,,,,,,,,e>    ",  # 231
    "1111111,1111,,f     ",  # 232
    "1WX1WX1,1WX1,,kc    ",  # 233
    "1YZ1YZ1,1YZ1mhhi    ",  # 234
    "111$111,1111f       ",  # 235
    "1WX1WX1,,,,,f       ",  # 236
    "1YZ1YZ1,,,,;kc      ",  # 237
    "1111111,,,,,,kc     ",  # 238
    "hl,,,,,,,,,,,,kc    ",  # 239
    " d,,,,,,,,,,,,,kc   ",  # 240
    " gl,,,,,,,,,,,,,kc  ",  # 241
    "  d,;,,,,,,,,,,,,kbb",  # 242
    "bbj,111111111111,,,,",  # 243
    ",,,,1,,,,,,,,,,1,,,#",  # 244
    ",,,,1,2,2,2,2,21,,,,",  # 245
    ",,,,1,,,,,,,$,,1mhl,",  # 246
    "hl;,1,2,2,2,2,21f d,",  # 247
    " gl,1,,,,,,,,,,1f gh",  # 248
    "  gl111111111111kc  ",  # 249
    "   whl;,,,,,mhl,,f  ",  # 250
    "c  v gl,,,,,f ghlf  ",  # 251
    "kc    d;,,,mi   df  ",  # 252
    ";kc   gl,,mi  <ojf  ",  # 253
    "[]kc   d,mi    ghi  ",  # 254
    ",[]f   dmi          ",  # 255
    "[],kc  gi           ",  # 256
    ",[]mi           ac  ",  # 257
    "[]mi           ajf  ",  # 258
    ",mi            glf  ",  # 259
    ",f              df  ",  # 260
    ",f              dkc ",  # 261
    ",kc            aj,f ",  # 262
    "1,kc           d,1kb",  # 263
    ",,mi          aj,;,,",  # 264
    "1mi           d,111,",  # 265
    ",f           aj,,,,,",  # 266
    ",f          aj,,mhl,",  # 267
    ",kc         d111f d,",  # 268
    ",mi        <nWXmi d,",  # 269
    ",f          dYZf  d,",  # 270
    ",f          d1,f  d,",  # 271
    ",f          dWXf  d,",  # 272
    ",kc         dYZf  d,",  # 273
    ",,kc        d,,f  d,",  # 274
    ",,mi       ajWXf  d,",  # 275
    ",mi        d1YZf  d,",  # 276
    "1f         gl11kbbj,",  # 277
    "mi          dWX1,,,,",  # 278
    "i           dYZ11,,,",  # 279
    "            gl11212,",  # 280
    "             gl11$1,",  # 281
    "              gl212,",  # 282
    "               ghl,,",  # 283
    "                 d,,",  # 284
    "                 ghh",  # 285
]


# Cells a rim runs round: open background and the cells of spits standing out
# into it. Spit bases and joints stand where a rim turns onto a spit or meets
# other land and are rims in their own right.
SPIT_CELLS = {192, 194, 147, 179, 193, 163}
JOINS = {196, 184, 197, 200, 186, 183, 199, 198}
RIM_OF = {key: LAND[key] for key in RIM_KEYS}
RIM_CODES = set(RIM_OF.values())


def rim_wanted(grid, r, c):
    """The rim code land at (r, c) needs by the open cells round it: None
    inside the land, "?" where no rim code fits."""
    def is_land(a, b):
        return not 0 <= b < 20 or (grid[a][b] != 255 and grid[a][b] not in SPIT_CELLS)

    key = rim_key(is_land, r, c)
    return None if key == "inside" else RIM_OF.get(key, "?")


def off_rim(grid):
    """Island cells (rows 18-285) whose code is not the rim code they need."""
    cells = []
    for r in range(18, 286):
        for c in range(20):
            k = grid[r][c]
            if k == 255 or k in SPIT_CELLS or k in JOINS:
                continue
            want = rim_wanted(grid, r, c)
            if want != k and (want is not None or k in RIM_CODES):
                cells.append((r, c))
    return cells


def rims_hold(grid):
    found = off_rim(grid)
    if found == sorted(OFF_RIM):
        return []
    return ["rim positions holding something else: %d, want the %d listed (not listed: %s; listed but rimmed: %s)"
            % (len(found), len(OFF_RIM), sorted(set(found) - set(OFF_RIM)), sorted(set(OFF_RIM) - set(found)))]


# The shapes the layout names, guarded so a later reshaping cannot lose them.
CENTRAL_ISLAND = (102, 128)   # its rows above the plaza's land (a neck links it at row 129)
FIELD = (64, 83)


def open_below_band(grid):
    """Rows 18-31, between the band and the last island, are open background."""
    return ["row %d holds land below the band, want open background" % r
            for r in range(18, 32) if any(k != OPEN for k in grid[r])]


def central_island_apart(grid):
    """The central island, the land round the carrier (120, 8), reaches
    neither edge of the screen."""
    top, bottom = CENTRAL_ISLAND
    seen = {(120, 8)}
    todo = [(120, 8)]
    while todo:
        r, c = todo.pop()
        for a, b in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
            if top <= a <= bottom and 0 <= b < 20 and (a, b) not in seen and grid[a][b] != OPEN:
                seen.add((a, b))
                todo.append((a, b))
    return ["the central island reaches column %d at row %d, want an island" % (c, r)
            for r, c in sorted(seen) if c in (0, 19)]


def field_across(grid):
    """The field is land across the screen on every one of its rows."""
    top, bottom = FIELD
    return ["the field is open at (%d, %d), want land across the screen" % (r, c)
            for r in range(top, bottom + 1) for c in range(20) if grid[r][c] == OPEN]


def edge_land_has_body(grid):
    """Land against either edge is at least two cells wide; a single cell
    stands there only where a coast steps down onto the edge from wider land
    in the row above or below."""
    failures = []
    for edge, inner, side in ((0, 1, "left"), (19, 18, "right")):
        def one_wide(r):
            return grid[r][edge] != OPEN and grid[r][inner] == OPEN

        def wide(r):
            return grid[r][edge] != OPEN and grid[r][inner] != OPEN

        failures += ["land one cell wide against the %s edge at row %d" % (side, r)
                     for r in range(18, 286)
                     if one_wide(r) and (one_wide(r - 1) or one_wide(r + 1) or not (wide(r - 1) or wide(r + 1)))]
    return failures


FLOOR = 83         # wall and floor
LAND_FILL = 67
BAND, BAND_EDGE = 208, 224


def describe(s):
    s.figures(
        counts={1: 699, 6: 122, 18: 19, 24: 75, 41: 25, 49: 10, 55: 5},
        scoring=950, target_cells=1049,
        first_target_row=36, last_target_row=282, target_rows=165,
        special={(38, 19): 55, (77, 0): 55, (139, 15): 55, (180, 8): 55, (244, 19): 55,
                 (40, 17): 49, (68, 9): 49, (77, 17): 49, (86, 15): 49, (120, 8): 49, (136, 4): 49,
                 (188, 6): 49, (235, 3): 49, (246, 12): 49, (281, 17): 49,
                 **{cell: 41 for cell in (
                     (38, 6), (38, 12), (44, 8), (139, 4), (150, 1), (166, 8), (183, 3), (183, 6), (188, 0),
                     (190, 12), (193, 4), (200, 5), (217, 9), (217, 12), (217, 14), (217, 17), (233, 1),
                     (233, 4), (233, 9), (236, 1), (236, 4), (269, 13), (272, 13), (275, 13), (278, 13))},
                 **{cell: 18 for cell in (
                     (38, 8), (38, 10), (39, 8), (39, 10), (40, 15), (40, 18), (136, 1), (136, 7), (137, 1),
                     (137, 7), (142, 1), (142, 7), (143, 1), (143, 7), (254, 0), (255, 1), (256, 0), (257, 1),
                     (258, 0))},
                 (215, 8): 105, (215, 19): 107, (220, 8): 137, (220, 19): 139},
        rows={38: [255, 255, 255, 255, 160, 1, 41, 42, 18, 19, 18, 19, 41, 42, 1, 67, 67, 67, 67, 55],
              77: [55, 67, 67, 67, 67, 67, 1, 6, 1, 6, 6, 6, 6, 1, 6, 1, 24, 49, 24, 1],
              139: [1, 24, 24, 1, 41, 42, 1, 24, 24, 1, 83, 67, 67, 67, 67, 55, 149, 145, 145, 145],
              217: [255, 255, 255, 255, 255, 144, 148, 67, 121, 41, 42, 67, 41, 42, 41, 42, 67, 41, 42, 123]},
        distinct_terrain=40,
        terrain={255: 2542, 67: 1099, 161: 41, 145: 63, 177: 72, 160: 116, 162: 98, 144: 68, 146: 79,
                 176: 66, 178: 77, 148: 67, 149: 79, 164: 61, 165: 72, 192: 6, 194: 4, 147: 5, 179: 3,
                 196: 4, 184: 2, 197: 3, 193: 2, 200: 1, 186: 6, 163: 1, 183: 1, 199: 5, 198: 2,
                 83: 214, 208: 40, 224: 20, 105: 1, 106: 10, 107: 1, 121: 4, 123: 4, 137: 1, 138: 10, 139: 1},
        regions=[((263, 0, 283, 19), {1: 24, 24: 4, 41: 4, 49: 1}), ((252, 0, 262, 19), {18: 5}),
                 ((239, 0, 251, 19), {1: 34, 24: 10, 49: 1, 55: 1}), ((232, 0, 238, 19), {1: 44, 41: 5, 49: 1}),
                 ((222, 0, 231, 19), {1: 18, 24: 10}), ((214, 0, 221, 19), {41: 4}),
                 ((208, 0, 213, 19), {1: 24, 6: 4}), ((196, 0, 207, 19), {1: 12, 41: 1}),
                 ((182, 0, 195, 19), {1: 54, 24: 4, 41: 5, 49: 1}), ((171, 0, 181, 19), {1: 18, 55: 1}),
                 ((150, 0, 170, 19), {1: 48, 6: 18, 41: 2}),
                 ((131, 0, 149, 19), {1: 117, 6: 25, 18: 8, 24: 15, 41: 1, 49: 1, 55: 1}),
                 ((102, 0, 130, 19), {1: 32, 6: 19, 24: 7, 49: 1}), ((95, 0, 101, 19), {1: 14, 6: 14}),
                 ((84, 0, 94, 19), {6: 8, 24: 9, 49: 1}), ((64, 0, 83, 19), {1: 197, 6: 34, 24: 16, 49: 2, 55: 1}),
                 ((47, 0, 63, 19), {1: 13}), ((32, 0, 46, 19), {1: 50, 18: 6, 41: 3, 49: 1, 55: 1}),
                 ((0, 0, 35, 19), {}), ((283, 0, 299, 19), {})],
    )
    # the far end: a floor of wall and land fill behind a band
    s.fill(0, 0, 1, 19, FLOOR)
    s.fill(2, 0, 14, 19, LAND_FILL)
    s.fill(2, 7, 14, 12, FLOOR)
    s.fill(15, 0, 16, 19, BAND)
    s.fill(17, 0, 17, 19, BAND_EDGE)
    s.patch(18, 0, ISLANDS, LEGEND)
    # The first screen repeats the last screen of stage 9; only the lower tip
    # of the right island reaches down into row 285.
    s.copy_previous(1, 14, to=286)
    s.copy_previous(0, 0, to=285, left=0, right=16)
    s.check(rims_hold)
    s.check(open_below_band)
    s.check(central_island_apart)
    s.check(field_across)
    s.check(edge_land_has_body)

