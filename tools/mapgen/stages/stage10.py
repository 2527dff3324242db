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
# bottom ones, so at least four rim positions cannot hold their rim code. Here
# exactly four do, each an inside corner open to the lower left: land fill at
# (36, 4) and (41, 18), a small target of the right-hand column at (180, 18)
# and the court ring's lower-left corner at (220, 8). The check below holds
# this list exact.
OFF_RIM = [
    (36, 4), (41, 18), (180, 18), (220, 8),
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
    "        as          ",  # 32
    "       ajkc         ",  # 33
    "      aj;,kbbc      ",  # 34
    "   abbj,,,,,,kbc    ",  # 35
    "   g,1111111111f   a",  # 36
    "    d1========1kbbbj",  # 37
    "    d1WX[][]WX1,,,,#",  # 38
    "   aj1YZ[][]YZ111111",  # 39
    "c  d,1========1[]$[]",  # 40
    "i  d,1111111111mhh,1",  # 41
    "   d,,,,,,,,,;mi  gl",  # 42
    "   d1,,111,11mi    d",  # 43
    "   d1,,1WX11mi     g",  # 44
    "   gl,,1YZ1mi       ",  # 45
    "c   d,,1111f        ",  # 46
    "kc  d,,,1mhi        ",  # 47
    ",f  d11mhi          ",  # 48
    "1f  gl1f          ab",  # 49
    "mi   glf     ^   aj,",  # 50
    "f     dkc   as   ghl",  # 51
    "f     d,f   dkc    d",  # 52
    "kc   aj,kc  dmi    g",  # 53
    ";f   d11mi  gi      ",  # 54
    "1f  aj1mi           ",  # 55
    ",kbbj,,f           a",  # 56
    ",,,,,,;e>          d",  # 57
    ",,mhhlmi          aj",  # 58
    "11f  gi    ac     d1",  # 59
    ",1f        gzc    gh",  # 60
    ",,kc        dkc     ",  # 61
    ",,,kc       d,f     ",  # 62
    ",,,,kc      d,kc ^  ",  # 63
    ",,,,,kc    aj,1kbs  ",  # 64
    ",,,,,1kbc  d11,;1kc ",  # 65
    ",,,,1111kbbj111111kb",  # 66
    ",,,11111222111,11111",  # 67
    ",,,111112$2,11111111",  # 68
    ",111111122211111111,",  # 69
    ",11111111111,111111,",  # 70
    "1mhhl111111111,1111,",  # 71
    "1f  gl116666661,111,",  # 72
    "1f   d1611661161111,",  # 73
    "1kc  d161611616111,,",  # 74
    "11kbbj1611661161111,",  # 75
    "111111161111116,222,",  # 76
    "#,,,,,16166661612$21",  # 77
    "1111111611111161222,",  # 78
    "11111111666666111111",  # 79
    "111mhhlmhhl111111111",  # 80
    "1mhi  gi  d111111mhh",  # 81
    "hi        gl11111f  ",  # 82
    "           d111,,f  ",  # 83
    "      <oc  d,,,,,f  ",  # 84
    "c      dkbbj,,222f  ",  # 85
    "i     aj,,,,,,2$2f  ",  # 86
    "   abbj;,,,,,,222kc ",  # 87
    "  aj,;mhhl,,,,,,,,f ",  # 88
    "  d666f  d,,,,,,;,f ",  # 89
    " aj626f <n,,,,mhhlkb",  # 90
    " d,666f  d,,,mi  gl,",  # 91
    " d,,,mi  d;,,f    gl",  # 92
    "bj,,,f  ajmhhi     d",  # 93
    ",;,,,f  whi        d",  # 94
    ",,,,,kbbs          g",  # 95
    "1616161,f           ",  # 96
    "6161616;kc          ",  # 97
    "1616161,,kc         ",  # 98
    "6161616,,mi        a",  # 99
    "hl,,,,,,,f         d",  # 100
    " d,,,,,,mi        aj",  # 101
    " gl,,,;mi        aj,",  # 102
    "  gl,mhi        aj,,",  # 103
    "   glf          gl,,",  # 104
    "    gi           d,,",  # 105
    "                 gl6",  # 106
    "                  d,",  # 107
    "c                 d,",  # 108
    "kbc              aj,",  # 109
    ";,f       ^      d6,",  # 110
    ",,kc   ac |      gl,",  # 111
    ",,,kc  dkbs       d,",  # 112
    "hl,;kbbj,,kc      d,",  # 113
    " d,,,,,,,,;kc     d,",  # 114
    " gl,,,,,,,,,kc    gl",  # 115
    "  gl111111111f     d",  # 116
    "   d16,2,6,61f     d",  # 117
    "  <n1,6,2,6,1f     d",  # 118
    "   d16,2,2,61f     d",  # 119
    "   d1,6,$,6,1kc    d",  # 120
    "  aj16,2,2,61,f    d",  # 121
    "  d,1,6,2,6,1,f    d",  # 122
    " aj,16,6,6,61,f    d",  # 123
    " gl;111111111,kc   d",  # 124
    "  whhhhhhhhl,,mi   g",  # 125
    "  v        gl,f     ",  # 126
    "            dmi     ",  # 127
    " ac         wi      ",  # 128
    " dkc  abc  as       ",  # 129
    "bj,kbbj,kbbjf       ",  # 130
    "===========,kc      ",  # 131
    "1111111111=,,f      ",  # 132
    "1661111661=;mi      ",  # 133
    "1661111661=mi       ",  # 134
    "1111111111=f  ^     ",  # 135
    "1[]1$21[]1=f  tc    ",  # 136
    "1[]1221[]1=kbbjf    ",  # 137
    "1111111111=,,,,kc   ",  # 138
    "1221WX1221=,,,,#kbbb",  # 139
    "1221YZ1221==========",  # 140
    "1111111111=161616161",  # 141
    "1[]1221[]1=616161616",  # 142
    "1[]1221[]1==========",  # 143
    "1111111111=,,,,,,,,,",  # 144
    "1661111661=,,,,,;,,,",  # 145
    "1661111661=,,,,mhhl;",  # 146
    "1111111111=,,,mi  gl",  # 147
    "===========,mhi    g",  # 148
    ",,,,,,,,,,mhi       ",  # 149
    ",WX,,,,,mhi         ",  # 150
    ",YZ,,,,mi           ",  # 151
    ",,,,,,,f            ",  # 152
    "111111;f            ",  # 153
    "666666,kc           ",  # 154
    "111111,,kc         a",  # 155
    ",,,,,,,,,f         d",  # 156
    "111111,,;kc       aj",  # 157
    "666666,,,,kc      d,",  # 158
    "111111,,,,,kq~~>  d,",  # 159
    ",,,,,,,,,,,mi    aj;",  # 160
    "111111,,,,,f     ghl",  # 161
    "666666,,,,,f       d",  # 162
    "111111,,,,,f       g",  # 163
    ";,,,,,,,,,,f        ",  # 164
    "hl,,,,,1111f        ",  # 165
    " gl,,;;1WX1f        ",  # 166
    "  ghhhl1YZ1f        ",  # 167
    "      d1111kc      a",  # 168
    "      ghl;,mi      d",  # 169
    "        d,mi       d",  # 170
    "        ghi      abj",  # 171
    "c                d11",  # 172
    "kc               d11",  # 173
    ",f          ac   d11",  # 174
    ",f          gzc  d11",  # 175
    "hi           gi  d11",  # 176
    "      ac        aj11",  # 177
    "    abjkc       gl11",  # 178
    " abbj,,,kc       d11",  # 179
    "bj,;,,,,#e>      g11",  # 180
    ",,,,,,,,,f        d,",  # 181
    ",,1111111kc       gl",  # 182
    ",,1WX1WX1,f        g",  # 183
    ",,1YZ1YZ1,kbc       ",  # 184
    ",,111111,,,;kc      ",  # 185
    ",,,,,,,,,,,,,kc     ",  # 186
    "111,====,,,,,,f     ",  # 187
    "WX1,=1$=,,,,,,kc    ",  # 188
    "YZ1,=11=,,,1111kc   ",  # 189
    "111,====,,,1WX1,f   ",  # 190
    ",,,,,,,====1YZ1mi   ",  # 191
    ",,,1111=22=1111f    ",  # 192
    ",,,1WX1=22=,,mhi    ",  # 193
    "hl,1YZ1====,;f      ",  # 194
    " gl1111,,,,,,f      ",  # 195
    "  gl,,,,,,,,,kc     ",  # 196
    "   d,,,,,,,,mhi     ",  # 197
    "   d,,,,,,,mi       ",  # 198
    "   d1111,,,f        ",  # 199
    "  aj1WX1,;mi        ",  # 200
    " aj,1YZ1,,f         ",  # 201
    " d,,1111,,f         ",  # 202
    " gl,,,,,mhi   ac    ",  # 203
    "  d,,;,mi     dkc   ",  # 204
    "  gl,mhi      d,kc  ",  # 205
    "c  dmi        d,,f  ",  # 206
    "i  wi        aj,,kbb",  # 207
    "   v        aj,,1111",  # 208
    "          abj;6,1111",  # 209
    "         aj,,6,,1111",  # 210
    "         d,,,,6,1111",  # 211
    "        aj,,,,,,1111",  # 212
    "c      aj,,,,,6,1111",  # 213
    "f      d,,,,,,,,,,,,",  # 214
    "i      dABBBBBBBBBBC",  # 215
    "      ajD,,,,,,,,,,F",  # 216
    "     aj,DWX,WXWX,WXF",  # 217
    "c    gl,DYZ,YZYZ,YZF",  # 218
    "i     glD,,,,,,,,,,F",  # 219
    "       gGHHHHHHHHHHI",  # 220
    "        d,,,,,,;mhhl",  # 221
    "        d,,,,,,,f  d",  # 222
    "       aj,,,,111f  g",  # 223
    "      aj,,,,,111kc  ",  # 224
    "     aj,,,,,,111mi  ",  # 225
    "  abbj2,2,2,2,,,f   ",  # 226
    " aj,,;,,,,,,,,,mi   ",  # 227
    "bj111,2,2,2,2,,f    ",  # 228
    ",,111,,,,,,,,,mi    ",  # 229
    ",,111,2,2,,,,,f     ",  # 230
    ",,,,,,,,,,,,,,e>    ",  # 231
    "1111111,1111,,f     ",  # 232
    "1WX1WX1,1WX1,,kc   a",  # 233
    "1YZ1YZ1,1YZ1,;mi   g",  # 234
    "111$111,1111,mi     ",  # 235
    "1WX1WX1,,,,,,f      ",  # 236
    "1YZ1YZ1,,,,,,f      ",  # 237
    "1111111,,,,,,kc    a",  # 238
    "hl,,,,,,,,,,,,kc  aj",  # 239
    " gl,,,,,,,,,,,,f  d;",  # 240
    "  gl,,,,,,,,,,,f  d,",  # 241
    "   d,,,,,,,,,,,kbbj,",  # 242
    "c  d111111111111,,;,",  # 243
    "f <n1,,,,,,,,,,1,,,#",  # 244
    "f  d1,2,2,2,2,21,,,,",  # 245
    "kbbj1,,,,,,,$,,1,,,,",  # 246
    "hl;,1,2,2,2,2,21,,,,",  # 247
    " gl,1,,,,,,,,,,1,,,,",  # 248
    "  gl111111111111,,,,",  # 249
    "   whl;,,,,,,mhhl,,,",  # 250
    "c  v d;,,mhhhi  d,,,",  # 251
    "kc   d,,mi      d,mh",  # 252
    ",kbbbj,mi     <ojmi ",  # 253
    "[],,;,mi       ghi  ",  # 254
    ",[],mhi             ",  # 255
    "[],,f               ",  # 256
    ",[]mi               ",  # 257
    "[]mi                ",  # 258
    ",mi                 ",  # 259
    "mi                  ",  # 260
    "f                  a",  # 261
    "f                 aj",  # 262
    "kc              abj1",  # 263
    ",f             aj,,,",  # 264
    "1f            aj1111",  # 265
    ",kc           d,,,,,",  # 266
    ",,f          ajmhhl,",  # 267
    "1mi         aj1f  gl",  # 268
    "1f         <nWXf   d",  # 269
    "1f          dYZkc  d",  # 270
    "mi         aj1,,f  d",  # 271
    "f          d,WX,f  d",  # 272
    "f          glYZ,kbbj",  # 273
    "f           d,,,,,,,",  # 274
    "kc          dWX,,,,,",  # 275
    "1kc         dYZ,,,,,",  # 276
    "1mi         d11,,,,,",  # 277
    "mi          dWX1,,,,",  # 278
    "i           dYZ11,,,",  # 279
    "            gl11212,",  # 280
    "             gl,1$1,",  # 281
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

