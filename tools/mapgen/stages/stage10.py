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

from mapkit import LAND, LAND_ART, RIM_KEYS, rim_key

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
    "      ac ^          ",  # 31
    "     ajkbs          ",  # 32
    "     d;,,kc         ",  # 33
    "    aj,,,,kc        ",  # 34
    "   aj,,,,,,kbbbc    ",  # 35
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
    "mi    d1111,f    d11",  # 46
    "f     d,,,1mi    gl,",  # 47
    "f    aj1,1mi      d;",  # 48
    "kc   d11,mi       gl",  # 49
    ",f   d,,,f   ^     g",  # 50
    ",kc  d,,,f  as      ",  # 51
    ",;kbbj,,,f  gi      ",  # 52
    ",,,,,,,,,kc        a",  # 53
    ",,,,,,11mhi       aj",  # 54
    ",,,,,11mi         d;",  # 55
    ",,,,,,,f          gl",  # 56
    ",,,,,,,e>          g",  # 57
    ",,,,,,mi   ac       ",  # 58
    ",,,111f    df       ",  # 59
    ",1mhhhi    gzc      ",  # 60
    ",mi         dkc     ",  # 61
    "mi          d,kc    ",  # 62
    "i           d,;f ^  ",  # 63
    "           aj11kbs  ",  # 64
    "          aj11,,1kc ",  # 65
    "c      abbj1111111kb",  # 66
    "kc    aj222111111111",  # 67
    "1kc  aj12$2111111111",  # 68
    "11kbbj1122211111111,",  # 69
    "1mhhl11111111111111,",  # 70
    "1f  gl11111111111111",  # 71
    "1f   d11666666111111",  # 72
    "1kc  d16116611611111",  # 73
    "11kbbj16161161611111",  # 74
    "11111116116611611111",  # 75
    "11111116111111612221",  # 76
    "#,,,,,16166661612$21",  # 77
    "mhhhl11611111161222,",  # 78
    "f   ghl1666666111111",  # 79
    "f     d1111111111111",  # 80
    "kc    ghhhl111111111",  # 81
    "1kc       gl11111111",  # 82
    "1mi        gl1111111",  # 83
    "mi    <oc   d,,,,,mh",  # 84
    "i      dkc  d,222,f ",  # 85
    "       d,kbbj,2$2;f ",  # 86
    "     abj,,,,,,222mi ",  # 87
    "  abbjmhhl,,,,,;mi  ",  # 88
    "  d666f  d,,,,mhi   ",  # 89
    "  d626f <n,,,mi     ",  # 90
    " aj666f  d,,,f      ",  # 91
    "bj,,,mi  d;,mi     a",  # 92
    ",,,,,f  aj,mi      d",  # 93
    ",,,,,f  whhi       g",  # 94
    ",,,,,kbbs           ",  # 95
    "1616161mi           ",  # 96
    "6161616f            ",  # 97
    "1616161f            ",  # 98
    "6161616f            ",  # 99
    "hhl;,,,f           a",  # 100
    "  gl,,,f           d",  # 101
    "   gl,,kbc         d",  # 102
    "    ghhl,kc      abj",  # 103
    "       ghhi      gl,",  # 104
    "                  d;",  # 105
    "                  d6",  # 106
    "c                aj,",  # 107
    "kc               d,,",  # 108
    ",kc              d,,",  # 109
    ",,f       ^      d6,",  # 110
    ",,kc      |      d,,",  # 111
    ";,,kbc   as      d,,",  # 112
    "hl,,,kc  dkc     d,;",  # 113
    " gl,,,kbbj,kc    ghl",  # 114
    "  d,,,,,,;,,kc     d",  # 115
    "  gl111111111f     d",  # 116
    "   d16,2,6,61f    aj",  # 117
    "  <n1,6,2,6,1f    d,",  # 118
    "   d16,2,2,61f  abj,",  # 119
    "   d1,6,$,6,1f  gl,,",  # 120
    "  aj16,2,2,61f   gl,",  # 121
    "  d,1,6,2,6,1f    gl",  # 122
    "  d,16,6,6,61f     d",  # 123
    "  d;111111111f     d",  # 124
    "  whhl,,mhhl,kc    g",  # 125
    "c v  glmi  gl,kc    ",  # 126
    "f     gi    dmhi    ",  # 127
    "kbbbc       wi      ",  # 128
    ",,,;kc  abbbs      a",  # 129
    ",,,,,kbbj,,mi      g",  # 130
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
    "===========;mhhhhhl,",  # 148
    ",,,,,,,,,,,mi     gl",  # 149
    ",WX,,,,,,,mi       g",  # 150
    ",YZ,,,,,,mi         ",  # 151
    ",,,,,,,mhi          ",  # 152
    "111111,f            ",  # 153
    "666666;f            ",  # 154
    "111111,kc          a",  # 155
    ",,,,,,,,kc         d",  # 156
    "111111,,;f         g",  # 157
    "666666,,,kbc        ",  # 158
    "111111,,,,,kq~~>    ",  # 159
    ",,,,,,,,,,,mi       ",  # 160
    "111111,,,,,f        ",  # 161
    "666666,,,,;f        ",  # 162
    "111111,,,,,f       a",  # 163
    ";mhhl,,,,,,f       d",  # 164
    ",f  gl,1111kc      d",  # 165
    "mi   gl1WX1,kc     d",  # 166
    "i     d1YZ1,;f    aj",  # 167
    "      d1111mhi    d,",  # 168
    "      ghhhlf      d,",  # 169
    "          gi     aj,",  # 170
    "                 d,,",  # 171
    "c                d11",  # 172
    "f               aj11",  # 173
    "kbc         ac  gl11",  # 174
    ",mi         gzc  d11",  # 175
    "mi           gi  d11",  # 176
    "i                d11",  # 177
    "                 d11",  # 178
    "  ac   abc       d11",  # 179
    " ajkc  d#e>      d11",  # 180
    " d,,kbbj;f       gl,",  # 181
    " d1111111kc       gl",  # 182
    "bj1WX1WX1,f        d",  # 183
    ",,1YZ1YZ1,kc       d",  # 184
    ",,111111,,,f       g",  # 185
    ",,,,,,,,,,,kbc      ",  # 186
    "111,====,,,;,kc     ",  # 187
    "WX1,=1$=,,,,,,kc    ",  # 188
    "YZ1,=11=,,,1111kc   ",  # 189
    "111,====,,,1WX1,kc  ",  # 190
    "hl,,,,,====1YZ1,,kc ",  # 191
    " gl1111=22=1111,,,f ",  # 192
    "  d1WX1=22=,,,,;mhi ",  # 193
    "  d1YZ1====,,,,,f   ",  # 194
    " aj1111,,,,,,,mhi   ",  # 195
    " gl,,,,,,,,,,,f     ",  # 196
    "  d,,,,,,,,,,mi     ",  # 197
    "  gl;,,,,,,,mi      ",  # 198
    "c  d1111,,mhi       ",  # 199
    "f  d1WX1,,f        a",  # 200
    "i  d1YZ1mhi       aj",  # 201
    "   d1111f        aj,",  # 202
    "  aj,,;mi        d,,",  # 203
    " aj,,,mi         d,,",  # 204
    " gl,,mi          d,,",  # 205
    "  glmi          aj;,",  # 206
    "   wi          aj,,,",  # 207
    "   v          aj1111",  # 208
    "c            aj61111",  # 209
    "i            d6,1111",  # 210
    "           abj6,1111",  # 211
    "         abj,,,,1111",  # 212
    "        aj,,,,6,1111",  # 213
    "       aj,,,,,,,,,,,",  # 214
    "      ajABBBBBBBBBBC",  # 215
    "      d,D,,,,,,,,,,F",  # 216
    "     aj,DWX,WXWX,WXF",  # 217
    "    aj;,DYZ,YZYZ,YZF",  # 218
    "    gl;,D,,,,,,,,,,F",  # 219
    "     gl,GHHHHHHHHHHI",  # 220
    "      d,,,,,,,,,,,,,",  # 221
    "      d,,,,,,,,,,,mh",  # 222
    "     aj,,,,,,111;mi ",  # 223
    "    aj,,,,,,,111mi  ",  # 224
    "   aj,,,,,,,,111f   ",  # 225
    "  aj,,2,2,2,2,,mi   ",  # 226
    " aj,,,,,,,,,,,mi    ",  # 227
    " d111,2,2,2,2,f     ",  # 228
    " d111,,,,,,,,;f     ",  # 229
    " d111,2,2,,,,,f     ",  # 230
    "bj,,,,,,,,,,,,e>    ",  # 231
    "1111111,1111,,f     ",  # 232
    "1WX1WX1,1WX1,,kc    ",  # 233
    "1YZ1YZ1,1YZ1,mhi    ",  # 234
    "111$111,1111,f      ",  # 235
    "1WX1WX1,,,,,,f      ",  # 236
    "1YZ1YZ1,,,,,;kc     ",  # 237
    "1111111,,,,,,,kc    ",  # 238
    "hl,,,,,,,,,,,,,kc   ",  # 239
    " d,,,,,,,,,,,,,,kc  ",  # 240
    " gl,,,,,,,,,,,,,,kc ",  # 241
    "  gl;,,,,,,,,,,,,,kb",  # 242
    "c  d111111111111,,,,",  # 243
    "f <n1,,,,,,,,,,1,,,#",  # 244
    "f  d1,2,2,2,2,21,,,,",  # 245
    "kbbj1,,,,,,,$,,1,,,,",  # 246
    "hl;,1,2,2,2,2,21,,,,",  # 247
    " gl,1,,,,,,,,,,1,;mh",  # 248
    "  gl111111111111,,f ",  # 249
    "   whl;,,,,,mhhhlmi ",  # 250
    "c  v d,,,,,,f   df  ",  # 251
    "kc   d,,,,,mi   df  ",  # 252
    ";kc  d,,,,mi  <ojf  ",  # 253
    "[]kbbj,,mhi    ghi  ",  # 254
    ",[],,;mhi           ",  # 255
    "[],,,,f             ",  # 256
    ",[],mhi             ",  # 257
    "[],,f               ",  # 258
    ",,,mi               ",  # 259
    ",,mi                ",  # 260
    ",mi              ac ",  # 261
    ",f              ajf ",  # 262
    "1f             aj1kb",  # 263
    ",f             d,,,,",  # 264
    "1f           abj111,",  # 265
    "mi           d,,,,,,",  # 266
    "f           aj,,,,,,",  # 267
    "f           d111,,,,",  # 268
    "f          <nWX,,,,,",  # 269
    "f           dYZ,,,,,",  # 270
    "kc          d1,mhhl,",  # 271
    "mi          dWXf  gl",  # 272
    "f           dYZf   d",  # 273
    "f           d,,kc  d",  # 274
    "f          ajWX,kbbj",  # 275
    "kc         d1YZ,,,,,",  # 276
    "1kbc       gl11,,,,,",  # 277
    "hlmi        dWX1,,,,",  # 278
    " gi         dYZ11,,,",  # 279
    "            gl11212,",  # 280
    "             gl11$1,",  # 281
    "c             gl212,",  # 282
    "i              ghl,,",  # 283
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

