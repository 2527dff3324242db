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

from mapkit import LAND_ART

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
# bottom ones, so at least four rim positions cannot hold their rim code. The
# check below holds this list exact.
OFF_RIM = [
    (42, 4), (44, 5), (67, 10), (91, 5), (99, 0), (99, 1), (189, 11), (226, 6),
    (282, 16),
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
    "         ^          ",  # 31
    "       abs   ac     ",  # 32
    "      aj;kc  dkc    ",  # 33
    "     aj,,,kbbj,f    ",  # 34
    "    aj,,,,,,;,;f    ",  # 35
    "    d1111111111kc  a",  # 36
    "    d1========11kbbj",  # 37
    "    d1WX[][]WX1,,,,#",  # 38
    "   aj1YZ[][]YZ1,,,1,",  # 39
    "   d,1========1[]$[]",  # 40
    "c  d,1111111111,11mh",  # 41
    "f  g,,,,,,,,,,,,mhi ",  # 42
    "i   d1,111,,,,1mi   ",  # 43
    "    g,,1WX1,,1mi    ",  # 44
    "     d11YZ,,11f     ",  # 45
    "     d,1111,11f     ",  # 46
    "     d1,1mhhlmi     ",  # 47
    "     d11mi  gi      ",  # 48
    "c    d1mi          a",  # 49
    "kc   dmi     ^     d",  # 50
    ";kbbbjf     as     g",  # 51
    ",,,,,,f    ajkc     ",  # 52
    ",,,,,,kc  aj;mi     ",  # 53
    ",,,,,,,kbbj11f      ",  # 54
    ",,,,,,1mhhl11f      ",  # 55
    ",,,,,,,f  d,mi      ",  # 56
    ",,,,,,,e> d,f       ",  # 57
    ",,,,,,mi  d;f       ",  # 58
    ",,,,11f   glf       ",  # 59
    ",,,,,1f    gzc      ",  # 60
    ",,,,,,f     dkc     ",  # 61
    ",,,,,,kc    d,kc    ",  # 62
    ",,,,,,,f    gl,f ^  ",  # 63
    ",,,,,,,kc    d1kbs  ",  # 64
    ",,,,,,,;kc   d111kc ",  # 65
    ",,,,,,,11kc  d111mi ",  # 66
    ",,,11111222bbj111f  ",  # 67
    ",,,111112$2111111f  ",  # 68
    ",,111111222111111kbb",  # 69
    ",,11,111111111111111",  # 70
    ",,111111111111111111",  # 71
    ",,111111666666111111",  # 72
    ",,111116116611611111",  # 73
    ",1111116161161611111",  # 74
    ",1111116116611611111",  # 75
    "11111116111111612221",  # 76
    "#,,,,,16166661612$21",  # 77
    "hhl1111611111161222,",  # 78
    "  d1111166666611111,",  # 79
    "  ghl111mhhl1111111,",  # 80
    "    glmhi  gl111111,",  # 81
    "     gi     d11111,,",  # 82
    "            d1111,,,",  # 83
    "      <oc  aj,,,,,,,",  # 84
    "       df  ghl222,,,",  # 85
    "     abjkc   d2$2,,,",  # 86
    "   abj,,,kc  d222,,,",  # 87
    "  aj,;mhhlkbbj,;,,,,",  # 88
    "  d666f  d,,,mhhl,,;",  # 89
    "  d626f <n,,mi  d,mh",  # 90
    " aj666i  d,mi   glf ",  # 91
    "bj,,,f  aj,f     gi ",  # 92
    ";,,,,f  dmhi        ",  # 93
    ",,,,,f  wi          ",  # 94
    ",,,,,kbbs           ",  # 95
    "1616161,f           ",  # 96
    "6161616,kc          ",  # 97
    "1616161;mi          ",  # 98
    "6161616,f           ",  # 99
    " gl,,,,mi           ",  # 100
    "  ghl,mi            ",  # 101
    "    glf             ",  # 102
    "     gi             ",  # 103
    "c                   ",  # 104
    "kc                  ",  # 105
    "6f                  ",  # 106
    "mi                 a",  # 107
    "i                  d",  # 108
    "                  aj",  # 109
    "          ^      aj6",  # 110
    "          |      gl,",  # 111
    "c  ac    as       d;",  # 112
    "i  dkc  ajkc      gl",  # 113
    "  aj,kbbj,,kc      g",  # 114
    "  d,,,,;,,,,kc      ",  # 115
    "  gl111111111kc     ",  # 116
    "   d16,2,6,61,kc    ",  # 117
    "  <n1,6,2,6,1,,f   a",  # 118
    "   d16,2,2,61,,f   g",  # 119
    "  aj1,6,$,6,1,,f    ",  # 120
    "  d;16,2,2,61,,kc   ",  # 121
    " aj,1,6,2,6,1,,,f   ",  # 122
    " gl,16,6,6,61,,,kc  ",  # 123
    "  d,111111111,,,;kc ",  # 124
    "  whhhhhhl,,,,,,,,kb",  # 125
    "  v      ghhl,,;,,,,",  # 126
    "            dmhhl,,,",  # 127
    "  ac   ac   wi  d,,,",  # 128
    " ajkc  df  as   ghl;",  # 129
    "bj,,kbbjkbbjf     gl",  # 130
    "===========mi      g",  # 131
    "1111111111=f        ",  # 132
    "1661111661=f        ",  # 133
    "1661111661=f        ",  # 134
    "1111111111=f  ^    a",  # 135
    "1[]1$21[]1=f  tc   g",  # 136
    "1[]1221[]1=kbbjf    ",  # 137
    "1111111111=,,,,kc   ",  # 138
    "1221WX1221=,,,,#kbbb",  # 139
    "1221YZ1221==========",  # 140
    "1111111111=161616161",  # 141
    "1[]1221[]1=616161616",  # 142
    "1[]1221[]1==========",  # 143
    "1111111111=,;mhhl,,,",  # 144
    "1661111661=,,f  gl,,",  # 145
    "1661111661=mhi   d,,",  # 146
    "1111111111=f     dmh",  # 147
    "===========f     gi ",  # 148
    ",,,,,,,,,;mi        ",  # 149
    ",WX,,,,,,,f         ",  # 150
    ",YZ,,,,,,;f         ",  # 151
    ",,,,,,mhhlkc        ",  # 152
    "111111f  d,kbc      ",  # 153
    "666666f  gl;mi      ",  # 154
    "111111kc  ghi       ",  # 155
    ",,,,,,,f            ",  # 156
    "111111,kc           ",  # 157
    "666666,,kbc         ",  # 158
    "111111,,,,kbq~~>    ",  # 159
    ",,,,,,,,,,,mi       ",  # 160
    "111111,,,;mi        ",  # 161
    "666666,,,,f         ",  # 162
    "111111,,,,f         ",  # 163
    "hl,,,,,,,;kc        ",  # 164
    " d,,,,,1111kc      a",  # 165
    " ghl,;,1WX1,kc     d",  # 166
    "   ghl,1YZ1mhi    aj",  # 167
    "     gl1111f      d,",  # 168
    "c     glmhhi     aj,",  # 169
    "kbc    gi       aj,,",  # 170
    "mhi            aj,,,",  # 171
    "i              d;,11",  # 172
    "               gl,11",  # 173
    "            ac  gl11",  # 174
    "            gzc  d11",  # 175
    "             gi  d11",  # 176
    "     ac          d11",  # 177
    "     dkbc        d11",  # 178
    "  abbj,,kc       d11",  # 179
    "  d,,,,,#e>      d11",  # 180
    " aj;,,,,,f       d,,",  # 181
    "bj1111111kc      d,,",  # 182
    ",,1WX1WX1,kc     d;,",  # 183
    ",,1YZ1YZ1,,kc    gl,",  # 184
    ",,111111mhhlkc    gl",  # 185
    ",,,,,,,,f  d,kc    g",  # 186
    "111,====e> d,;f     ",  # 187
    "WX1,=1$=f  d,,kc    ",  # 188
    "YZ1,=11=kbb1111f    ",  # 189
    "111,====,,,1WX1f    ",  # 190
    "hl,,,,,====1YZ1f    ",  # 191
    " d;1111=22=1111f   a",  # 192
    " gl1WX1=22=,,mhi  aj",  # 193
    "  d1YZ1====,mi    gl",  # 194
    "  d1111,,,,mi      g",  # 195
    " aj,,,,,,,,f        ",  # 196
    "bj,,,,,,,;mi        ",  # 197
    ",,,,,,,,,,f   ac    ",  # 198
    ",,,,1111,,f   dkc   ",  # 199
    "hl;,1WX1,mi   d,f   ",  # 200
    " d,,1YZ1mi   ajmi   ",  # 201
    " d,,1111f    dmi    ",  # 202
    " gl,,,,;f   ajf     ",  # 203
    "  d,,,mhi   d,f    a",  # 204
    "  d,,mi    aj,f    d",  # 205
    "  glmi     d;,kc  aj",  # 206
    "   wi      d,,,kbbj,",  # 207
    "   v       d,,,,1111",  # 208
    "          aj;,6,1111",  # 209
    "          d,,6,,1111",  # 210
    "bc       aj,,,6,1111",  # 211
    "mi      aj,,,,,,1111",  # 212
    "i       d,,,,,6,1111",  # 213
    "       aj,,,,,,,,,,,",  # 214
    "      ajABBBBBBBBBBC",  # 215
    "      d,D,,,,,,,,,,F",  # 216
    "     aj,DWX,WXWX,WXF",  # 217
    "     d;,DYZ,YZYZ,YZF",  # 218
    "     gl,D,,,,,,,,,,F",  # 219
    "      d,GHHHHHHHHHHI",  # 220
    "      gl,,,,,,,,,,,,",  # 221
    "       gl,,,,,,,,,,,",  # 222
    "        d,,,,111,,,,",  # 223
    "        d,,,,111,,,,",  # 224
    "       aj;,,,111,,,,",  # 225
    "  ac  2j2,2,2,,,,,,,",  # 226
    " ajkbbj,,,,,,,,,,mhh",  # 227
    " d111,2,2,2,2,,,;f  ",  # 228
    " d111,,,,,,,,,,,mi  ",  # 229
    "bj111,2,2,,,,,mhi   ",  # 230
    ",,,,,,,,,,,,,,f     ",  # 231
    "1111111,1111;mi     ",  # 232
    "1WX1WX1,1WX1,f      ",  # 233
    "1YZ1YZ1,1YZ1,f      ",  # 234
    "111$111,1111,f      ",  # 235
    "1WX1WX1,,,,,mi      ",  # 236
    "1YZ1YZ1,,,,mi       ",  # 237
    "1111111,,,mi        ",  # 238
    ";mhhl,,,,,f        a",  # 239
    "mi  d,,,,,f      abj",  # 240
    "f   d,,,,,kbc   aj;,",  # 241
    "i  aj,,,,,,,kbbbj,,,",  # 242
    "   d111111111111,,,,",  # 243
    "  <n1,,,,,,,,,,1,,,#",  # 244
    "   d1,2,2,2,2,21,,,,",  # 245
    "   d1,,,,,,,$,,1,,,,",  # 246
    "   d1,2,2,2,2,21,,,,",  # 247
    "  aj1,,,,,,,,,,1,,mh",  # 248
    "  gl111111111111,,f ",  # 249
    "c  whhlmhhl,mhhhl,f ",  # 250
    "kc v  df  glf   d,kb",  # 251
    ",f    df   gi   dmhh",  # 252
    ",kc   df      <ojf  ",  # 253
    "[]kc  dkc      glf  ",  # 254
    ",[]kbbjmi       df  ",  # 255
    "[],,,,,f        gi  ",  # 256
    ",[],,,mi            ",  # 257
    "[],,,mi             ",  # 258
    "hl,,,f              ",  # 259
    " gl,mi              ",  # 260
    "  ghi               ",  # 261
    "              abc   ",  # 262
    "              d1kc  ",  # 263
    "              d,,f  ",  # 264
    "              d11f  ",  # 265
    "c            aj,,f  ",  # 266
    "kc          aj,,,f  ",  # 267
    "1kc         d111,kc ",  # 268
    "11f        <nWX,,,kb",  # 269
    ",1f         dYZ,,,,,",  # 270
    "11kbc      aj1,,,,,,",  # 271
    "11mhi      d,WX,,,,,",  # 272
    "1mi        d,YZ,,,,,",  # 273
    "mi         d,,,,,,,,",  # 274
    "i          d1WX,,,,,",  # 275
    "           d1YZ,,,,,",  # 276
    "           gl1,,,,,,",  # 277
    "c           dWX,,,,,",  # 278
    "i           dYZ,,,,,",  # 279
    "            gl1,212,",  # 280
    "             gl,1$1,",  # 281
    "              gh212,",  # 282
    "                gl,,",  # 283
    "                 d,,",  # 284
    "                 ghh",  # 285
]


# Cells a rim runs round: open background and the cells of spits standing out
# into it. Spit bases and joints stand where a rim turns onto a spit or meets
# other land and are rims in their own right.
SPIT_CELLS = {192, 194, 147, 179, 193, 163}
JOINS = {196, 184, 197, 200, 186, 183, 199, 198}
RIM_OF = {"n": 145, "s": 177, "w": 160, "e": 162, "nw": 144, "ne": 146, "sw": 176, "se": 178,
          "inw": 148, "ine": 149, "isw": 164, "ise": 165}
RIM_CODES = set(RIM_OF.values())


def rim_wanted(grid, r, c):
    """The rim code land at (r, c) needs by the open cells round it: None
    inside the land, "?" where no rim code fits."""
    def is_open(a, b):
        return 0 <= b < 20 and (grid[a][b] == 255 or grid[a][b] in SPIT_CELLS)

    sides = "".join(k for k, a, b in (("n", -1, 0), ("s", 1, 0), ("w", 0, -1), ("e", 0, 1)) if is_open(r + a, c + b))
    corners = [k for k, a, b in (("nw", -1, -1), ("ne", -1, 1), ("sw", 1, -1), ("se", 1, 1)) if is_open(r + a, c + b)]
    if not sides:
        return None if not corners else RIM_OF["i" + corners[0]] if len(corners) == 1 else "?"
    return RIM_OF.get(sides, "?")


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

