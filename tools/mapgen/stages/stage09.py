# Stage 9: an island chain. Over most of its length the stage is open
# background with 26 small land masses carrying scattered targets, ringed by
# rims with spits reaching out of them; near the start stands a walled
# fortress of compounds, strips and two courts, mirror-symmetric about the
# centre line. The first screen continues the last screen of stage 8.
#
# The map is drawn as it looks, one character a cell:
#   (space) open background   , land fill / fortress floor   ; fill beside a rim
#   = compound floor
#   rims: a b c  top-left, top, top-right      d f  left, right
#         g h i  bottom-left, bottom, bottom-right
#         j k l m  inside corners open to the upper left, upper right,
#                  lower left, lower right
#   spits: < > ^ v  tips   ~ |  shafts   n o p q r s t u w x y  bases   z  corner joint
#   walls: A B C / D F / G H I as the rims, J K L M inside corners,
#          N O  joints in a right and a left wall, P Q  joints in a bottom and
#          a top wall, R S  bridges
#   targets: 4 small  9 medium  2 large  $ item carrier  # panel
#            [ ] pair  W X / Y Z building

from mapkit import LAND_ART

LEGEND = {
    **LAND_ART,
    ",": 65,
    "=": 81,
    "p": 185,
    "r": 201,
    "u": 180,
    "x": 202,
    "y": 181,
    "A": 230,
    "B": 225,
    "C": 231,
    "D": 241,
    "F": 240,
    "G": 246,
    "H": 224,
    "I": 247,
    "J": 228,
    "K": 229,
    "L": 244,
    "M": 245,
    "N": 242,
    "O": 243,
    "P": 226,
    "Q": 227,
    "R": 211,
    "S": 210,
    "4": 4,
    "9": 9,
    "2": 20,
    "$": 45,
    "#": 53,
    "[": 10,
    "]": 11,
    "W": 25,
    "X": 26,
    "Y": 27,
    "Z": 28,
}

# Along a closed outline, turns into a downward (upward) run equal turns out of
# one, and every row of a mass has a left and a right end; the rim counts this
# stage keeps cannot meet all of that. So these 30 rim positions hold a small
# target instead of their rim code (row, column: the rim it interrupts):
#   (34, 16): inside corner (upper right); (38, 12): bottom edge; (43, 9): right edge;
#   (51, 18): right edge; (55, 2): left edge; (78, 1): left edge; (79, 1): left edge;
#   (80, 7): right edge; (81, 1): left edge; (86, 9): left edge; (88, 10): bottom edge;
#   (92, 1): left edge; (105, 6): inside corner (upper right); (108, 2): left edge;
#   (110, 1): left edge; (118, 13): left edge; (119, 12): top-left corner; (123, 7): right edge;
#   (134, 17): right edge; (136, 17): inside corner (upper right); (138, 12): bottom edge;
#   (138, 15): bottom edge; (167, 5): inside corner (upper right); (172, 3): left edge;
#   (181, 12): left edge; (182, 15): bottom edge; (190, 15): inside corner (upper right);
#   (191, 18): right edge; (192, 14): left edge; (211, 14): left edge
# The corner joint (198) joins the two lobes of the mass at rows 77-88 (row 83).

MASSES = [
    "bbbc                ",  # 30
    "[]#kc               ",  # 31
    ",,,,kc       ac ^   ",  # 32
    ",,,9mi      ajkbs   ",  # 33
    ",,;mi      aj2,,4c  ",  # 34
    "hlmi      ajWX$WXf  ",  # 35
    " gi       glYZ,YZf  ",  # 36
    "           d,,9mhi  ",  # 37
    "           g4hhi    ",  # 38
    "                    ",  # 39
    "                    ",  # 40
    "                 abb",  # 41
    "      abbc       d,,",  # 42
    "      dWX4       gl,",  # 43
    "      dYZkc       gh",  # 44
    "      gl,,kc        ",  # 45
    "       d,,4f        ",  # 46
    "       gl4mi        ",  # 47
    "        ghi         ",  # 48
    "                ac  ",  # 49
    "              <ojkq>",  # 50
    "               d444 ",  # 51
    " abc          aj;;f ",  # 52
    " d4kbc        gl;4f ",  # 53
    " gl,2kc        ghhi ",  # 54
    "  42$2f             ",  # 55
    "  gl2,kc            ",  # 56
    "   ghl4f            ",  # 57
    "     ghi            ",  # 58
    "           ac       ",  # 59
    "          ajkc      ",  # 60
    "          dmhx      ",  # 61
    "          gi v      ",  # 62
    "                    ",  # 63
    "                    ",  # 64
    "      ^             ",  # 65
    "  ac  |             ",  # 66
    " ajkbbs             ",  # 67
    " d4,4;kc            ",  # 68
    "<n,,,,mi        ac  ",  # 69
    " d4;4mi       abjkc ",  # 70
    " ghhhi        d4;4f ",  # 71
    "             <n,4,f ",  # 72
    "              d4,4f ",  # 73
    "              glmhr>",  # 74
    "               gi   ",  # 75
    "                    ",  # 76
    " abbbbbc            ",  # 77
    " 44;,,,f            ",  # 78
    " 4,[]#,f            ",  # 79
    " d,,[],4            ",  # 80
    " 44,,[]kc           ",  # 81
    " ghhhhl,f           ",  # 82
    "      ghzbbbbbbc    ",  # 83
    "        gl,,,;;kbc  ",  # 84
    "         d9,$,9,;f  ",  # 85
    "c        44,,,4;mi  ",  # 86
    "kbbc     d9,4,9mi   ",  # 87
    "hl;kc    g4hhhhi    ",  # 88
    " d,,kc              ",  # 89
    " d;44f              ",  # 90
    "<n;,;f              ",  # 91
    " 44,9f              ",  # 92
    " gl;mi              ",  # 93
    "  d4f               ",  # 94
    "  ghx         ac ^  ",  # 95
    "    v        ajkbs  ",  # 96
    "            aj4;4f  ",  # 97
    "            d;,,,kc ",  # 98
    "         <~oj,[]4,f ",  # 99
    "           gl,,[]mi ",  # 100
    "            d4,,,f  ",  # 101
    "            ghhl,f  ",  # 102
    "               ghi  ",  # 103
    "     ac             ",  # 104
    "<~obbj4c            ",  # 105
    "  d,,,4kbc          ",  # 106
    "  d,,,,;mi          ",  # 107
    "  4,,,,2f           ",  # 108
    " aj,,,,,f           ",  # 109
    " 44;,,4,kc          ",  # 110
    " ghlmhhl4f          ",  # 111
    "   gi  ghi          ",  # 112
    "                    ",  # 113
    "              ac    ",  # 114
    "             ajkbc  ",  # 115
    "             d4;9f  ",  # 116
    " ac ^       <n;,;f  ",  # 117
    " dkbubc      44,,f  ",  # 118
    " d,,;4kc    4j,,,f  ",  # 119
    " gl,,,,kc   d9,4mi  ",  # 120
    "  d9,,,4f   ghyhi   ",  # 121
    "  d,,2;mi     v     ",  # 122
    "  d,2$24            ",  # 123
    " aj,,2;f            ",  # 124
    " d4,;,,f            ",  # 125
    "<phhlmhi            ",  # 126
    "    gi              ",  # 127
    "                    ",  # 128
    "                    ",  # 129
    "                    ",  # 130
    "                    ",  # 131
    "               ac   ",  # 132
    "              ajkq~>",  # 133
    "            abj,,4  ",  # 134
    "           aj;,,,f  ",  # 135
    "          aj,,,,24c ",  # 136
    "          gl,,,,,mi ",  # 137
    "           w4lm4hi  ",  # 138
    "           v gi     ",  # 139
    "                    ",  # 140
    "                    ",  # 141
    "                    ",  # 142
    " ac    ^            ",  # 143
    "bjkbc  |            ",  # 144
    ";,,4kbbs            ",  # 145
    ",,,,;,,kc           ",  # 146
    "$,,,,9,mi           ",  # 147
    "WX,,,,mi            ",  # 148
    "YZ;,,mi       ac    ",  # 149
    "mhhl4f      <ojf    ",  # 150
    "i  ghi       d4kc   ",  # 151
    "            aj,#kc  ",  # 152
    "            gl4mhx  ",  # 153
    "             glf |  ",  # 154
    "              gi v  ",  # 155
    "                    ",  # 156
    "                    ",  # 157
    "                    ",  # 158
    "                    ",  # 159
    "                    ",  # 160
    "     ^          abq~",  # 161
    "     |          glf ",  # 162
    "    as           gi ",  # 163
    "    wi              ",  # 164
    "    |               ",  # 165
    "   auc              ",  # 166
    "   d;4bc            ",  # 167
    "   d,,4f        ^   ",  # 168
    "  aj;,;kc       tbc ",  # 169
    "  d4,,,,f       d4kb",  # 170
    "  gl,,,,f       d;,4",  # 171
    "   44;,mi       d4,,",  # 172
    "   ghyhi        ghl4",  # 173
    "     v            gh",  # 174
    "                    ",  # 175
    "           abc      ",  # 176
    "           d4kc  abb",  # 177
    "           d;,kbbj4;",  # 178
    "         <~n4,4,;,,,",  # 179
    "           gl,,,,4,,",  # 180
    "            44,4,;,,",  # 181
    "            glm4hl4,",  # 182
    "             gi  ghh",  # 183
    "                    ",  # 184
    "  ^ ac              ",  # 185
    "  tbjkc             ",  # 186
    "  d4,;f             ",  # 187
    "  gl4mi             ",  # 188
    "   glf        ac    ",  # 189
    "    gi       aj4bbq>",  # 190
    "             gl4,,4 ",  # 191
    "              4,,;f ",  # 192
    "              d,,;f ",  # 193
    "             aj;,4f ",  # 194
    "             gl,,mi ",  # 195
    "              glmi  ",  # 196
    "               gi   ",  # 197
    "                    ",  # 198
    "       ac           ",  # 199
    "      ajkc          ",  # 200
    "   abbj,4kc         ",  # 201
    "   gl$,,,,kc        ",  # 202
    "    gl,,,,4f        ",  # 203
    "     d,,,,mi        ",  # 204
    "     gl,,4f         ",  # 205
    "      gyhhi         ",  # 206
    "       v        abc ",  # 207
    "             abbj4f ",  # 208
    "             d4,;mi ",  # 209
    "             gl,#f  ",  # 210
    "              44mi  ",  # 211
    "             <plf   ",  # 212
    "               gi   ",  # 213
]

FORTRESS = [
    "ABBBBC        ABBBBC",  # 218
    "D====F        D====F",  # 219
    "D=WX=F        D=WX=F",  # 220
    "D=YZ=F        D=YZ=F",  # 221
    "D====F        D====F",  # 222
    "GL==MI        GL==MI",  # 223
    " D==F          D==F ",  # 224
    " D==F          D==F ",  # 225
    " D==F          D==F ",  # 226
    " D==F          D==F ",  # 227
    " D==F          D==F ",  # 228
    " D==F          D==F ",  # 229
    " D==F          D==F ",  # 230
    " D==F          D==F ",  # 231
    " D==F          D==F ",  # 232
    " D=,KBBBBBBBBBBJ,=F ",  # 233
    " D=,,,,,,,,,,,,,,=F ",  # 234
    " D=,,,,,,,,,,,,,,=F ",  # 235
    " D=,4,,9,44,9,,4,=F ",  # 236
    " D=,,4,,,44,,,4,,=F ",  # 237
    " D=,2,4,4,,4,4,2,=F ",  # 238
    " D=2$2,4,[],4,2$2=F ",  # 239
    " D=,2,4,4,,4,4,2,=F ",  # 240
    " D=,,4,,,44,,,4,,=F ",  # 241
    " D=,4,,9,44,9,,4,=F ",  # 242
    " D=,,,,,,,,,,,,,,=F ",  # 243
    " D=,,,,,,,,,,,,,,=F ",  # 244
    " D=,MHHHHHHHHHHL,=F ",  # 245
    " D=,F          D,=F ",  # 246
    " D=,F          D,=F ",  # 247
    " D=,F ABBBBBBC D,=F ",  # 248
    " D=,F D,,#,,,F D,=F ",  # 249
    " D=,NRO,WXWX,NRO,=F ",  # 250
    " D=,F D,YZYZ,F D,=F ",  # 251
    " D=,F D,[][],F D,=F ",  # 252
    " D=,F D,[][],F D,=F ",  # 253
    " D=,F D,WXWX,F D,=F ",  # 254
    " D=,F D,YZYZ,F D,=F ",  # 255
    " D=,F D,,,,,,F D,=F ",  # 256
    " D=,F GPHHHHPI D,=F ",  # 257
    " D=,KBBQBBBBQBBJ,=F ",  # 258
    " D=,,,,,,,,,,,,,,=F ",  # 259
    " D=,,,,,,,,,,,,,,=F ",  # 260
    " D=,4,,9,44,9,,4,=F ",  # 261
    " D=,,4,,,44,,,4,,=F ",  # 262
    " D=,2,4,4,,4,4,2,=F ",  # 263
    " D=2$2,4,[],4,2$2=F ",  # 264
    " D=,2,4,4,,4,4,2,=F ",  # 265
    " D=,,4,,,44,,,4,,=F ",  # 266
    " D=,4,,9,44,9,,4,=F ",  # 267
    " D=,,,,,,,,,,,,,,=F ",  # 268
    " D=,,,,,,,,,,,,,,=F ",  # 269
    " D=,MHHPHHHHPHHL,=F ",  # 270
    " D=,F  S    S  D,=F ",  # 271
    " D=,F  S    S  D,=F ",  # 272
    " D==F AQBBBBQC D==F ",  # 273
    " D==F D,,,,,,F D==F ",  # 274
    " D==F D,WXWX,F D==F ",  # 275
    " D==F D,YZYZ,F D==F ",  # 276
    "AJ==KCD,[][],FAJ==KC",  # 277
    "D====FD,[][],FD====F",  # 278
    "D=WX=FD,WXWX,FD=WX=F",  # 279
    "D=YZ=NO,YZYZ,NO=YZ=F",  # 280
    "D====FD,,,,,,FD====F",  # 281
    "D=WX=FGHHHHHHID=WX=F",  # 282
    "D=YZ=F        D=YZ=F",  # 283
    "D====F        D====F",  # 284
    "GHHHHI        GHHHHI",  # 285
]


MIRRORED = {144: 146, 160: 162, 176: 178, 148: 149, 164: 165, 230: 231, 241: 240, 246: 247, 228: 229,
            244: 245, 242: 243, 10: 11, 25: 26, 27: 28}
MIRRORED.update({v: k for k, v in MIRRORED.items()})


def fortress_mirrored(grid):
    """The fortress is its own mirror image about the centre line, left and
    right variants exchanged, but for the panel at (249, 9)."""
    faults = []
    for r in range(218, 286):
        for c in range(20):
            if (r, c) in ((249, 9), (249, 10)):
                continue
            if grid[r][19 - c] != MIRRORED.get(grid[r][c], grid[r][c]):
                faults.append("fortress cell (%d, %d) is not the mirror of (%d, %d)" % (r, 19 - c, r, c))
    return faults


def describe(s):
    s.figures(
        counts={4: 150, 9: 19, 10: 16, 20: 27, 25: 18, 45: 10, 53: 5},
        scoring=240, target_cells=315,
        first_target_row=31, last_target_row=283,
        open_far=29,
        special={(31, 2): 53, (79, 5): 53, (152, 15): 53, (210, 16): 53, (249, 9): 53,
                 (35, 14): 45, (55, 4): 45, (85, 12): 45, (123, 5): 45, (147, 0): 45, (202, 5): 45,
                 (239, 4): 45, (239, 15): 45, (264, 4): 45, (264, 15): 45,
                 (35, 12): 25, (35, 15): 25, (43, 7): 25, (148, 0): 25, (220, 2): 25, (220, 16): 25,
                 (250, 8): 25, (250, 10): 25, (254, 8): 25, (254, 10): 25, (275, 8): 25, (275, 10): 25,
                 (279, 2): 25, (279, 8): 25, (279, 10): 25, (279, 16): 25, (282, 2): 25, (282, 16): 25,
                 (31, 0): 10, (79, 3): 10, (80, 4): 10, (81, 5): 10, (99, 14): 10, (100, 15): 10,
                 (239, 9): 10, (252, 8): 10, (252, 10): 10, (253, 8): 10, (253, 10): 10, (264, 9): 10,
                 (277, 8): 10, (277, 10): 10, (278, 8): 10, (278, 10): 10,
                 **{(r + dr, c + dc): 20 for r, c in ((55, 4), (123, 5), (239, 4), (239, 15), (264, 4), (264, 15))
                    for dr, dc in ((-1, 0), (1, 0), (0, -1), (0, 1))}},
        rows={239: [255, 241, 81, 20, 45, 20, 65, 4, 65, 10, 11, 65, 4, 65, 20, 45, 20, 81, 240, 255],
              250: [255, 241, 81, 65, 242, 211, 243, 65, 25, 26, 25, 26, 65, 242, 211, 243, 65, 81, 240, 255],
              280: [241, 81, 27, 28, 81, 242, 243, 65, 27, 28, 27, 28, 65, 242, 243, 81, 27, 28, 81, 240],
              99: [255, 255, 255, 255, 255, 255, 255, 255, 255, 192, 193, 184, 148, 65, 10, 11, 4, 65, 162, 255]},
        distinct_terrain=52,
        terrain={255: 3918, 144: 48, 145: 56, 146: 61, 160: 43, 162: 50, 176: 62, 177: 52, 178: 53,
                 65: 511, 161: 46, 148: 31, 149: 40, 164: 41, 165: 33,
                 192: 11, 193: 5, 196: 5, 184: 4, 185: 2, 194: 4, 200: 4, 201: 1,
                 147: 8, 163: 5, 186: 5, 183: 2, 180: 2, 179: 7, 199: 2, 202: 3, 181: 3, 198: 1,
                 230: 6, 225: 36, 231: 6, 241: 114, 240: 114, 246: 6, 224: 36, 247: 6, 81: 204,
                 228: 4, 229: 4, 244: 4, 245: 4, 242: 4, 243: 4, 211: 2, 226: 4, 227: 4, 210: 4},
        regions=[((30, 0, 213, 19), {4: 98, 9: 11, 10: 6, 20: 11, 25: 4, 45: 6, 53: 4}),
                 ((218, 0, 285, 19), {4: 52, 9: 8, 10: 10, 20: 16, 25: 14, 45: 4, 53: 1}),
                 ((236, 0, 242, 19), {4: 26, 9: 4, 10: 1, 20: 8, 45: 2}),
                 ((261, 0, 267, 19), {4: 26, 9: 4, 10: 1, 20: 8, 45: 2})],
    )
    s.check(fortress_mirrored)
    s.patch(30, 0, MASSES, LEGEND)
    s.patch(218, 0, FORTRESS, LEGEND)
    # The first screen repeats the last screen of stage 8; only the lower walls
    # of the two side compounds reach down into row 285.
    s.copy_previous(1, 14, to=286)
    s.copy_previous(0, 0, to=285, left=6, right=13)

