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
# (37, 4), the ring's corner target at (168, 7), a building's lower cell at
# (279, 13) and a large target of the carrier's square at (282, 16). The check
# below holds this list exact.
OFF_RIM = [
    (37, 4), (168, 7), (279, 13), (282, 16),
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
    "c        ^          ",  # 31
    "kc      as          ",  # 32
    "mi    abjkbc        ",  # 33
    "i    aj;,,,kbc      ",  # 34
    "    aj,,,,,,,kbc   a",  # 35
    "   aj1111111111kbbbj",  # 36
    "   g,1========1,;11,",  # 37
    "    d1WX[][]WX1,,,,#",  # 38
    "    d1YZ[][]YZ1,,,,,",  # 39
    "   aj1========1[]$[]",  # 40
    "   gl1111111111,1mhh",  # 41
    "    gl,,,,,,,,,,,f  ",  # 42
    "     d1111,,,,11mi  ",  # 43
    "     d,1WX1,,111f   ",  # 44
    "    aj11YZ,,11mhi   ",  # 45
    "    d,,1111,mhi     ",  # 46
    "    d1,,,11mi       ",  # 47
    "    gl1,11mi       a",  # 48
    "     d111mi       aj",  # 49
    "     d,;mi   ^   aj,",  # 50
    "   abj,mi  abs  aj,,",  # 51
    "   gl,mi   dmi  d,,,",  # 52
    "    d,f    df   d,,,",  # 53
    "    glf    df  aj1,,",  # 54
    "     dkc   df  ghl1,",  # 55
    "     d;f   df    gl,",  # 56
    "    aj,e>  df     gh",  # 57
    "    d,mi   df       ",  # 58
    "    d1f    df       ",  # 59
    "    d1f    gzc      ",  # 60
    "   aj,kc    dkc     ",  # 61
    "  aj,,,f    d,kc    ",  # 62
    "  d;,,,kc   d,,f ^  ",  # 63
    " aj11111f  aj,1kbs  ",  # 64
    " gl11111kbbj1,111kc ",  # 65
    "  d111111111,11111f ",  # 66
    "  gl11112221111111f ",  # 67
    "   d11112$21111111f ",  # 68
    "   d11112221111111kb",  # 69
    "   ghl11111111111111",  # 70
    "     d11111111,11111",  # 71
    "     d116666661,111,",  # 72
    "c    d1611661161111,",  # 73
    "kc  aj161611616111,,",  # 74
    "1kbbj11611661161111,",  # 75
    "1111111611111161222,",  # 76
    "#,,,,,16166661612$21",  # 77
    "1111111611111161222,",  # 78
    "hl11111166666611111,",  # 79
    " d1111mhhl111111111,",  # 80
    " ghhhhi  ghl11111111",  # 81
    "           d11111mhh",  # 82
    "           gl1111f  ",  # 83
    "      <oc   gl,,,f  ",  # 84
    "       dkc   d222kc ",  # 85
    "      aj,kc  d2$2;f ",  # 86
    "     aj,,,f  d222mi ",  # 87
    "  abbjmhhlf  d,,,f  ",  # 88
    " aj666f  dkbbj,mhi  ",  # 89
    " d;626f <n,,,,mi    ",  # 90
    " d,666f  d,mhhi     ",  # 91
    "bj,,;mi  d,f        ",  # 92
    ",,,,,f  aj,f        ",  # 93
    ",,,,,f  whhi        ",  # 94
    ",,,,,kbbs          a",  # 95
    "1616161mi          d",  # 96
    "6161616f           d",  # 97
    "1616161f          aj",  # 98
    "6161616f          gl",  # 99
    "hl;,,,,kc          d",  # 100
    " d,,,,,mi          d",  # 101
    " gl,,,mi        abbj",  # 102
    "  ghlmi         d,;,",  # 103
    "    gi          d,,,",  # 104
    "                gl,,",  # 105
    "                 gl6",  # 106
    "                  gl",  # 107
    "c                  d",  # 108
    "kc                 g",  # 109
    "6f        ^         ",  # 110
    ",kbc      |         ",  # 111
    ",,,kc    as         ",  # 112
    ",;,,kc  ajkbc       ",  # 113
    "hl,,,kbbj,,,kc      ",  # 114
    " gl,,;,,,,,,,f      ",  # 115
    "  gl111111111f      ",  # 116
    "   d16,2,6,61kc     ",  # 117
    "  <n1,6,2,6,1,kc    ",  # 118
    "   d16,2,2,61,,f    ",  # 119
    "   d1,6,$,6,1,,f    ",  # 120
    "   d16,2,2,61,;f    ",  # 121
    "   d1,6,2,6,1,,f    ",  # 122
    "  aj16,6,6,61,mi    ",  # 123
    "  d,111111111mi     ",  # 124
    "  whhhl,mhhl,f      ",  # 125
    "  v   glf  glf      ",  # 126
    "       gi   df     a",  # 127
    "  ac        wi     g",  # 128
    "bbjkc      as       ",  # 129
    ",,;,kbbbbbbjf       ",  # 130
    "===========,f       ",  # 131
    "1111111111=,f       ",  # 132
    "1661111661=mi       ",  # 133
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
    "1111111111=,,,;mhhhl",  # 144
    "1661111661=,,,mi   d",  # 145
    "1661111661=,,,f    g",  # 146
    "1111111111=,mhi     ",  # 147
    "===========mi       ",  # 148
    ",,,,,,,,,,,f        ",  # 149
    ",WX,,,,,,,mi        ",  # 150
    ",YZ,,,,,,mi         ",  # 151
    ",,,,,,,,;f          ",  # 152
    "111111,,mi          ",  # 153
    "666666,,f           ",  # 154
    "111111,,f           ",  # 155
    ",,,,,,,,kc          ",  # 156
    "111111,,;kc         ",  # 157
    "666666,,,,kc        ",  # 158
    "111111,,,,,kq~~>    ",  # 159
    ",,,,,,,,,,,,f       ",  # 160
    "111111,,,,,;kc      ",  # 161
    "666666,,,,,,,kc     ",  # 162
    "111111,,,,,,,mi     ",  # 163
    "hlmhhl,,,,,,mi      ",  # 164
    " gi  d,1111,f       ",  # 165
    "     d;1WX1mi      a",  # 166
    "c    gl1YZ1f       d",  # 167
    "kc    g1111f      aj",  # 168
    ",f     d;,,kc     d,",  # 169
    "mi     gl,mhi   abj,",  # 170
    "i       glf    aj,,,",  # 171
    "         df    gl,11",  # 172
    "         gi     gl11",  # 173
    "            ac   d11",  # 174
    "            gzc  d11",  # 175
    "             gi  d11",  # 176
    "                aj11",  # 177
    " ac    ac      aj;11",  # 178
    " dkc  ajkc     gl,11",  # 179
    " d,kbbj,#e>     gl11",  # 180
    " d,,,,;,,f       gl,",  # 181
    " d1111111kc       d,",  # 182
    "bj1WX1WX1,kc      gl",  # 183
    ",,1YZ1YZ1,,kc      d",  # 184
    ",,111111,,,;kc     g",  # 185
    ",,,,,,,,,,,,,kc     ",  # 186
    "111,====,,,,,,f     ",  # 187
    "WX1,=1$=,,,,,,kc    ",  # 188
    "YZ1,=11=,,,1111f    ",  # 189
    "111,====,,,1WX1f    ",  # 190
    "hhl,,,,====1YZ1f    ",  # 191
    "  d1111=22=1111f    ",  # 192
    "  d1WX1=22=,,,,kbbc ",  # 193
    " aj1YZ1====,,,,,,;kb",  # 194
    " gl1111,,,,,,,,,,,,,",  # 195
    "  d,,,,,,,,,,,,,,mhh",  # 196
    "  d,,,,,,,,,,,;mhi  ",  # 197
    "bbj,,,,,,,,,,,,f    ",  # 198
    ",,,,1111,,,,,,,f    ",  # 199
    "hl,,1WX1,,,;,,mi    ",  # 200
    " gl,1YZ1,,,mhhi     ",  # 201
    "  gl1111,,,f        ",  # 202
    "   d,,,;,mhi        ",  # 203
    "   d,,,mhi         a",  # 204
    "  aj,,mi          aj",  # 205
    "  glmhi        abbj,",  # 206
    "c  wi         aj,;,,",  # 207
    "kc v          d,1111",  # 208
    "mi            d61111",  # 209
    "i            aj61111",  # 210
    "            aj6,1111",  # 211
    "           aj,,,1111",  # 212
    "      ac  aj,,6,1111",  # 213
    "      dkbbj,,,,,,,,,",  # 214
    "      d,ABBBBBBBBBBC",  # 215
    "      d,D,,,,,,,,,,F",  # 216
    "     aj,DWX,WXWX,WXF",  # 217
    "c    gl;DYZ,YZYZ,YZF",  # 218
    "f     d,D,,,,,,,,,,F",  # 219
    "kc    d,GHHHHHHHHHHI",  # 220
    ",kc  aj,,,,,,,,,,,,,",  # 221
    ",,f  d,,,,,,,,,,,,,,",  # 222
    ",,kbbj;,,,,,,111,,,,",  # 223
    ",,,,,,,,,,,,,111,,,,",  # 224
    ",,,,,,,,,,,,,111,;mh",  # 225
    ",,,,,,2,2,2,2,,mhhi ",  # 226
    ",,,,,,,,,,,,,mhi    ",  # 227
    ",,111,2,2,2,2f     a",  # 228
    ",,111,,,,,,,,f    aj",  # 229
    ",,111,2,2,,,,kc  aj,",  # 230
    ",,,,,,,,,,,,,,e> gl;",  # 231
    "1111111,1111,,f   d,",  # 232
    "1WX1WX1,1WX1,,f   d,",  # 233
    "1YZ1YZ1,1YZ1,,kc  d,",  # 234
    "111$111,1111,,mi  d;",  # 235
    "1WX1WX1,,,,,,,f   d,",  # 236
    "1YZ1YZ1,,,,,,,f   d,",  # 237
    "1111111,,,,,,,f   gh",  # 238
    ",,,,,,,,,,,,,,f     ",  # 239
    ",,,,,,,,,,,,,,kbc   ",  # 240
    ";,,,,,,,,,,,,,,,kc  ",  # 241
    "mhhl,,,,,,,,,,,,,f  ",  # 242
    "f  d111111111111;kbb",  # 243
    "i <n1,,,,,,,,,,1,,,#",  # 244
    "   d1,2,2,2,2,21,,,,",  # 245
    "   d1,,,,,,,$,,1,,,,",  # 246
    "   d1,2,2,2,2,21,,,,",  # 247
    "  aj1,,,,,,,,,,1,,,,",  # 248
    "  gl111111111111,,,,",  # 249
    "c  whl;,,,mhhhhhl,,,",  # 250
    "f  v d,;mhi     d,,,",  # 251
    "kc   d,,f       d,,,",  # 252
    ",kbbbj,,f     <oj;,,",  # 253
    "[],,;,,mi      d,mhh",  # 254
    ",[],,;mi      ajmi  ",  # 255
    "[],,,mi       ghi   ",  # 256
    ",[],,f              ",  # 257
    "[],,,f              ",  # 258
    ",,,,,kc             ",  # 259
    ",mhhlmi             ",  # 260
    "mi  gi       ac     ",  # 261
    "i           ajkc    ",  # 262
    "            d11f    ",  # 263
    "            d,,f    ",  # 264
    "           aj11kc   ",  # 265
    "           gl,,,kc  ",  # 266
    "c           d,,,,kc ",  # 267
    "i           d1111mi ",  # 268
    "           <nWX,mi  ",  # 269
    "            dYZmi   ",  # 270
    "           aj1,f    ",  # 271
    "           glWXf    ",  # 272
    "            dYZkc   ",  # 273
    "            d,,,kc  ",  # 274
    "c          ajWX,,f  ",  # 275
    "kc         d1YZ,,kc ",  # 276
    "1kc        d11,,,,f ",  # 277
    "11kc       glWX,,,kb",  # 278
    "11mi        gYZ1,,,,",  # 279
    "1mi          gl1212,",  # 280
    "mi            gl1$1,",  # 281
    "i              g212,",  # 282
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

