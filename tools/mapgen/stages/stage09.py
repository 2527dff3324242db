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

from mapkit import LAND, LAND_ART, RIM_KEYS, rim_key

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

# Every mass is ringed by its rims, and a mass that runs off a side of the
# screen has no rim on that side. Around an outline the turns into downward
# runs equal the turns out of them (and so for upward runs), its top and its
# bottom are equally long, and it turns four times more outward than inward
# (twice when a side cuts it). The rim counts kept here turn eight times more
# into vertical runs than out of them and thirteen masses run off a side, so,
# with the corner joint and the islet's neck counted, no shape takes every rim
# position: these 22, the fewest those rules leave (18 inside corners and four
# bottom edges), hold a small target instead (row, column: the rim they
# interrupt, "ine" an inside corner open to the upper right, "s" a bottom
# edge, and so on). The stage check holds every other rim position to its code.
DEVIATIONS = {
    (43, 19): "isw", (73, 15): "s", (82, 9): "ine", (84, 16): "ine", (86, 15): "ise",
    (87, 1): "ine", (87, 12): "ise", (88, 3): "ine", (93, 2): "isw", (111, 0): "s", (111, 6): "s",
    (125, 2): "s", (167, 5): "ine", (168, 3): "inw", (169, 7): "ine", (170, 18): "ine",
    (171, 3): "isw", (177, 13): "inw", (177, 15): "ine", (179, 17): "ine", (181, 18): "ise",
    (182, 14): "ise"
}
# The corner joint (198) stands at (96, 12), where the islet at the top of the
# mass at rows 95-103 meets it corner to corner.

MASSES = [
    "bbbbc               ",  # 30
    "[]#,kc              ",  # 31
    ",,,,4f       ac ^   ",  # 32
    "4,,9,f      ajkbs   ",  # 33
    ",2,,mi     aj;,;kc  ",  # 34
    ",,,,f      dWX$WXf  ",  # 35
    "hhhhi     <nYZ,YZf  ",  # 36
    "           gl,9mhi  ",  # 37
    "            ghhi    ",  # 38
    "                    ",  # 39
    "                  ab",  # 40
    "                 aj4",  # 41
    "      abbc       gl,",  # 42
    "      dWXf        g4",  # 43
    "      dYZkq>       g",  # 44
    "      d;,4f         ",  # 45
    "      d;44f         ",  # 46
    "      ghl4f         ",  # 47
    "        glf         ",  # 48
    "         gi     ac  ",  # 49
    "              <ojkbb",  # 50
    "               gl44,",  # 51
    "  ac            d;;4",  # 52
    " ajkbc          glmh",  # 53
    " gl,2kc          gi ",  # 54
    "  d2$2f             ",  # 55
    "  gl2,kc            ",  # 56
    "   gl4mi            ",  # 57
    "    ghi             ",  # 58
    "           ac       ",  # 59
    "          ajkc      ",  # 60
    "          dmhx      ",  # 61
    "          gi v      ",  # 62
    "                    ",  # 63
    "                    ",  # 64
    " abc  ^             ",  # 65
    " d,kc |             ",  # 66
    "bj,,kbs             ",  # 67
    "4,4,4;kc            ",  # 68
    "mhhl,,mi        abc ",  # 69
    "i  glmi         d,kb",  # 70
    "    gi        abj4,,",  # 71
    "             <n,4,,4",  # 72
    "              g4l4,,",  # 73
    "                d,4,",  # 74
    "                ghhh",  # 75
    "                    ",  # 76
    "   abc              ",  # 77
    "  aj;kc             ",  # 78
    " aj[]#kc            ",  # 79
    " d;,[],kc           ",  # 80
    " ghl,[],kc          ",  # 81
    "   gl,,,,4c  abbc   ",  # 82
    "    gl,,,,kbbj4,f   ",  # 83
    "     gl9,,,;;,,,4c  ",  # 84
    "      d;;;9,$,9;mi  ",  # 85
    "bc    ghhl4,,,44i   ",  # 86
    ",4bc     gl,4hhi    ",  # 87
    ",,44c     ghi       ",  # 88
    "4,,,kc              ",  # 89
    ",,,44f              ",  # 90
    ",9,,mi              ",  # 91
    ",449f               ",  # 92
    "hh4;f               ",  # 93
    "  glf               ",  # 94
    "   gx     abc    ^  ",  # 95
    "    v     ghzbbbbs  ",  # 96
    "            d;4;4kc ",  # 97
    "            d4,,,;f ",  # 98
    "         <~oj,[]4,f ",  # 99
    "           gl,,[]mi ",  # 100
    "            gl,,mi  ",  # 101
    "             gl;f   ",  # 102
    "              ghi   ",  # 103
    "    abc             ",  # 104
    " <~oj4f             ",  # 105
    "   d,,kc            ",  # 106
    "   d4,,kc           ",  # 107
    "c  d,,,2f           ",  # 108
    "kbbj,,,,f           ",  # 109
    ";44;,;4mr>          ",  # 110
    "4hhl,m4i            ",  # 111
    "   ghi              ",  # 112
    "                    ",  # 113
    "              aq~>  ",  # 114
    "             ajf    ",  # 115
    "             d,f    ",  # 116
    "bbc ^       <n;kbc  ",  # 117
    ";4kbuc       d9;mi  ",  # 118
    ",,4,4kc      d,;f   ",  # 119
    "4,,,,4f      d,mi   ",  # 120
    ",,,9,,kbc    gyi    ",  # 121
    ",9,,,2;mi     v     ",  # 122
    ",,4,2$2f            ",  # 123
    "4,,4,2;f            ",  # 124
    "mh4l,,mi            ",  # 125
    "f  ghlf             ",  # 126
    "i    gi             ",  # 127
    "                    ",  # 128
    "                    ",  # 129
    "                    ",  # 130
    "                    ",  # 131
    "               ac   ",  # 132
    "               dkc  ",  # 133
    "             abj4kbb",  # 134
    "            aj,4,,4,",  # 135
    "          abj,2mhhhh",  # 136
    "          gl4;,f    ",  # 137
    "           whlmi    ",  # 138
    "           v gi     ",  # 139
    "                    ",  # 140
    "                    ",  # 141
    "                    ",  # 142
    "   ac  ^            ",  # 143
    "   dkc |            ",  # 144
    " abj4kbs            ",  # 145
    "bj,,,,,kc           ",  # 146
    "$,,,,9,mi           ",  # 147
    "WX,,,,,f            ",  # 148
    "YZ,4;mhi      ac    ",  # 149
    ",,,,4f      <ojkc   ",  # 150
    "hhhhlf       d4,f   ",  # 151
    "    gi       gl#kq> ",  # 152
    "              dmhx  ",  # 153
    "              df |  ",  # 154
    "              gi v  ",  # 155
    "                    ",  # 156
    "                    ",  # 157
    "                    ",  # 158
    "                    ",  # 159
    "                    ",  # 160
    "     ^           aq~",  # 161
    "     |          ajf ",  # 162
    "    as          ghi ",  # 163
    "    wi              ",  # 164
    "    |               ",  # 165
    "   auc              ",  # 166
    "   d;4c             ",  # 167
    "  a4,,kc        ^   ",  # 168
    "  d;,,;4c       tbc ",  # 169
    "  d,,,,,f      aj,4b",  # 170
    "  g4,,,,f      d,,,4",  # 171
    "   gl;4mi      gl4,,",  # 172
    "    gyhi        d,,4",  # 173
    "     v          glmh",  # 174
    "             ac  gi ",  # 175
    "             dkc    ",  # 176
    "           ab444c   ",  # 177
    "           d;,,;kc  ",  # 178
    "         <~n4,4,;4bb",  # 179
    "           gl,,,,;,,",  # 180
    "            d4,4,;4h",  # 181
    "            d,4hhlf ",  # 182
    "            ghi  gi ",  # 183
    "                    ",  # 184
    "  ^ ac              ",  # 185
    "  tbjf              ",  # 186
    " <n4;kc             ",  # 187
    "  gl4mi             ",  # 188
    "   glf         ac   ",  # 189
    "    gi       abjf  a",  # 190
    "             d,4kbbj",  # 191
    "             d;,4;4;",  # 192
    "             d,,,;,,",  # 193
    "             gl4,mhh",  # 194
    "              d,4f  ",  # 195
    "              gl,f  ",  # 196
    "               ghi  ",  # 197
    "                    ",  # 198
    "       ac           ",  # 199
    "     abjf           ",  # 200
    "    aj4;kbbc        ",  # 201
    "    d$,4,4mi        ",  # 202
    "   <pl4,4mi         ",  # 203
    "     d,4,f          ",  # 204
    "     gl,mi          ",  # 205
    "      gyi           ",  # 206
    "       v         ac ",  # 207
    "                ajf ",  # 208
    "               ajmi ",  # 209
    "               d#f  ",  # 210
    "              aj4f  ",  # 211
    "             <plmi  ",  # 212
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


# Spits (tips and shafts) stand out of the masses; their bases replace the
# rim of the cell they are set into.
SPITS = {147, 163, 179, 192, 193, 194}
BASES = {196: "w", 184: "nw", 185: "sw", 200: "ne", 201: "se", 186: "ne", 183: "nw", 180: "n",
         199: "sw", 202: "se", 181: "s"}


def rim_of(grid, r, c):
    """The rim key of a mass cell, for the sides where its mass ends (the
    screen's sides do not end a mass; spits are not part of the body)."""
    def body(a, b):
        return b < 0 or b > 19 or (30 <= a <= 213 and grid[a][b] != 255 and grid[a][b] not in SPITS)
    return rim_key(body, r, c)


def rims_hold(grid):
    """Every mass cell holds the rim its shape asks for, but the stated
    deviations, which hold a target; no spit tip stands at the screen's side."""
    faults = []
    for r in range(30, 214):
        for c in range(20):
            code = grid[r][c]
            if code == 255 or code in SPITS:
                if (code == 192 and c == 0) or (code == 194 and c == 19):
                    faults.append("mass cell (%d, %d): a spit tip at the screen's side" % (r, c))
                continue
            key = rim_of(grid, r, c)
            if key == "inside":
                ok = code in (65, 161) or code <= 62
            elif key in RIM_KEYS:
                ok = code == LAND[key] or BASES.get(code) == key or ((r, c) in DEVIATIONS and code <= 62)
            else:
                ok = key == "inenw" and code == 198
            if (r, c) in DEVIATIONS and (DEVIATIONS[(r, c)] != key or code > 62):
                ok = False
            if not ok:
                faults.append("mass cell (%d, %d) holds %d where its shape asks for %s" % (r, c, code, key))
    return faults


# The masses of each stretch of the layout: rows and columns, spits included.
MASS_BOXES = [(30, 36, 0, 5), (32, 38, 10, 17), (40, 44, 17, 19), (42, 49, 6, 11), (49, 54, 14, 19),
              (52, 58, 1, 7), (59, 62, 10, 13), (65, 71, 0, 7), (69, 75, 13, 19), (77, 88, 1, 17),
              (86, 96, 0, 5), (95, 103, 9, 18), (104, 112, 0, 9), (114, 122, 12, 17), (117, 127, 0, 8),
              (132, 139, 10, 19), (143, 152, 0, 8), (149, 155, 12, 18), (161, 163, 16, 19), (161, 174, 2, 8),
              (168, 175, 15, 19), (175, 183, 9, 19), (185, 190, 1, 6), (189, 197, 13, 19), (199, 207, 3, 11),
              (207, 213, 13, 18)]


def masses_placed(grid):
    """The land masses, as joined pieces of land, span the layout's rows and
    columns."""
    seen, boxes = set(), []
    for r in range(30, 214):
        for c in range(20):
            if grid[r][c] != 255 and (r, c) not in seen:
                stack, cells = [(r, c)], []
                seen.add((r, c))
                while stack:
                    a, b = stack.pop()
                    cells.append((a, b))
                    for x, y in ((a - 1, b), (a + 1, b), (a, b - 1), (a, b + 1)):
                        if 30 <= x <= 213 and 0 <= y <= 19 and grid[x][y] != 255 and (x, y) not in seen:
                            seen.add((x, y))
                            stack.append((x, y))
                rows, cols = [a for a, b in cells], [b for a, b in cells]
                boxes.append((min(rows), max(rows), min(cols), max(cols)))
    if sorted(boxes) == sorted(MASS_BOXES):
        return []
    return ["masses span %s, want %s" % (sorted(set(boxes) - set(MASS_BOXES)), sorted(set(MASS_BOXES) - set(boxes)))]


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
                 # the stretches of the layout, far end first
                 ((30, 0, 38, 19), {4: 2, 9: 2, 10: 1, 20: 1, 25: 2, 45: 1, 53: 1}),
                 ((39, 0, 58, 19), {4: 10, 20: 4, 25: 1, 45: 1}),
                 ((59, 0, 75, 19), {4: 9}),
                 ((76, 0, 96, 19), {4: 16, 9: 5, 10: 3, 45: 1, 53: 1}),
                 ((97, 0, 112, 19), {4: 11, 10: 2, 20: 1}),
                 ((113, 0, 127, 19), {4: 9, 9: 3, 20: 4, 45: 1}),
                 ((128, 0, 139, 19), {4: 4, 20: 1}),
                 ((140, 0, 155, 19), {4: 4, 9: 1, 25: 1, 45: 1, 53: 1}),
                 ((156, 0, 183, 19), {4: 19}),
                 ((184, 0, 198, 19), {4: 7}),
                 ((199, 0, 213, 19), {4: 7, 45: 1, 53: 1}),
                 ((218, 0, 285, 19), {4: 52, 9: 8, 10: 10, 20: 16, 25: 14, 45: 4, 53: 1}),
                 ((236, 0, 242, 19), {4: 26, 9: 4, 10: 1, 20: 8, 45: 2}),
                 ((261, 0, 267, 19), {4: 26, 9: 4, 10: 1, 20: 8, 45: 2})],
    )
    s.check(fortress_mirrored)
    s.check(rims_hold)
    s.check(masses_placed)
    s.patch(30, 0, MASSES, LEGEND)
    s.patch(218, 0, FORTRESS, LEGEND)
    # The first screen repeats the last screen of stage 8; only the lower walls
    # of the two side compounds reach down into row 285.
    s.copy_previous(1, 14, to=286)
    s.copy_previous(0, 0, to=285, left=6, right=13)

