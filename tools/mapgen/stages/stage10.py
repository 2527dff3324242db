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

# Along a closed outline, turns into an upward (downward) run equal turns out of
# one, and the rims of land that crosses the screen are long; the rim counts this
# stage keeps cannot meet all of that. So 55 rim positions hold a small target
# instead of their rim code (row, column: the rim it interrupts):
#   (37, 17): top edge; (37, 18): top edge; (43, 4): bottom edge; (45, 0): bottom-right corner;
#   (46, 15): bottom edge; (46, 16): bottom edge; (46, 17): bottom edge; (47, 12): bottom edge;
#   (48, 9): bottom edge; (49, 0): top edge; (49, 3): top edge; (49, 4): top edge;
#   (54, 9): top edge; (54, 10): top edge; (55, 8): bottom edge; (55, 9): bottom edge;
#   (59, 8): top edge; (59, 9): top edge; (59, 10): top edge; (60, 11): bottom edge;
#   (64, 16): top edge; (65, 11): top-left corner; (65, 12): top edge; (65, 18): top edge;
#   (65, 19): top edge; (66, 8): top edge; (66, 9): top edge; (66, 10): top edge;
#   (79, 0): bottom edge; (81, 1): bottom-left corner; (81, 6): bottom edge; (81, 7): bottom edge;
#   (81, 8): bottom edge; (82, 10): bottom edge; (83, 4): bottom-right corner;
#   (263, 11): bottom edge; (263, 12): bottom edge; (263, 13): bottom edge; (263, 14): bottom edge;
#   (265, 0): top edge; (265, 1): top edge; (265, 2): top edge; (265, 3): top edge;
#   (265, 4): top-right corner; (268, 13): top edge; (271, 11): top-left corner;
#   (273, 4): right edge; (277, 10): top-left corner; (277, 11): top edge; (278, 11): bottom edge;
#   (279, 0): bottom edge; (279, 1): bottom edge; (279, 2): bottom edge; (279, 3): bottom edge;
#   (280, 13): bottom edge
# and 55 hold land fill:
#   (32, 8): top-left corner; (33, 10): top-right corner; (34, 11): top edge; (34, 12): top edge;
#   (35, 3): top-left corner; (35, 4): top edge; (35, 5): top edge; (35, 6): top edge;
#   (35, 14): top edge; (47, 11): bottom edge; (47, 13): bottom edge; (53, 19): top-left corner;
#   (54, 19): bottom-left corner; (56, 7): right edge; (60, 9): bottom edge; (60, 10): bottom edge;
#   (61, 14): top-right corner; (63, 8): bottom-right corner; (88, 11): top edge;
#   (94, 9): bottom edge; (95, 3): top edge; (104, 19): top edge; (115, 6): top edge;
#   (123, 17): bottom edge; (125, 4): bottom edge; (125, 10): bottom edge; (129, 2): top edge;
#   (130, 7): top edge; (144, 18): bottom edge; (145, 16): bottom edge; (152, 7): bottom edge;
#   (152, 8): bottom edge; (152, 11): top edge; (164, 9): top edge; (166, 4): bottom edge;
#   (170, 19): top edge; (173, 0): bottom edge; (181, 18): bottom edge; (182, 0): top edge;
#   (188, 9): top edge; (191, 0): bottom edge; (214, 4): bottom edge; (230, 0): top edge;
#   (236, 11): bottom edge; (246, 2): top edge; (250, 10): bottom edge; (250, 14): bottom edge;
#   (254, 4): top edge; (255, 6): bottom edge; (262, 17): top edge; (269, 5): bottom-right corner;
#   (275, 6): top-right corner; (278, 5): bottom-right corner; (283, 15): bottom edge;
#   (283, 16): bottom edge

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
    "        ,s          ",  # 32
    "        dk,         ",  # 33
    "c      aj,k,,c      ",  # 34
    "i  ,,,,j,,,,,k;c    ",  # 35
    "   d;1111111111kc  a",  # 36
    "   gl1========1,k11j",  # 37
    "    d1WX[][]WX1,,,,#",  # 38
    "    d1YZ[][]YZ1,,,,,",  # 39
    "    d1========1[]$[]",  # 40
    "    d1111111111,,,,,",  # 41
    "   aj,,,,,,,,,,,,,,,",  # 42
    "   g1l;111,,,,,,1,,,",  # 43
    "c    gl1WX1,,,,,,,,,",  # 44
    "1     d1YZ,,1111,,,,",  # 45
    "      d1111,,;m111l,",  # 46
    "      d,,,m,1,i   gl",  # 47
    " ac  aj,m1i        d",  # 48
    "1jk11j;mi          g",  # 49
    ",,,,,,,f     ^      ",  # 50
    ",,,,,,,f    as      ",  # 51
    ",,,,,,,f    dkc     ",  # 52
    ",,,,,,,kc  aj,f    ,",  # 53
    ",,,,,,,,k11j,mi    ,",  # 54
    ",,,,,,,m11l,mi      ",  # 55
    ",,,,,,,,  glf       ",  # 56
    ",,,,,,,e>  df       ",  # 57
    ",,,,,,,f   df       ",  # 58
    ",,,,,,,k111jf       ",  # 59
    ",,,,,,,;m,,1zc      ",  # 60
    ",,,,,,,,f   dk,     ",  # 61
    ",,,,,,,,f   glkc    ",  # 62
    ",,,,,,,m,    d,f ^  ",  # 63
    ",,,,,,,f     d,k1s  ",  # 64
    ",,,,,,;f   11j,,,k11",  # 65
    ",,,,,,,k111j,111111,",  # 66
    ",,,11111222111,1111,",  # 67
    ",,,111112$2,1111111,",  # 68
    ",,11111122211111111,",  # 69
    ",,11,1111111,111111,",  # 70
    ",,111111111111,1111,",  # 71
    ",,1111116666661,111,",  # 72
    ",,11,11611661161111,",  # 73
    ",,1111161611616111,,",  # 74
    ",,11111611661161111,",  # 75
    ",,1111161111116,222,",  # 76
    "#,,,,,16166661612$21",  # 77
    ",,11111611111161222,",  # 78
    "1l;1111166666611111,",  # 79
    " d1111111111,111111,",  # 80
    " 1l,,m111l,,11,1111,",  # 81
    "  glmi   g1l,,,,,,,,",  # 82
    "   g1      gl,,,,;;,",  # 83
    "      <oc   gl,,,mhh",  # 84
    " ac    dkc   d222f  ",  # 85
    " dkc  aj,kc  d2$2f  ",  # 86
    " glkbbj,,,f  d222kc ",  # 87
    "  d,,;mhhlk,bj,,mhi ",  # 88
    "  d666f  dmhhl,,f   ",  # 89
    "  d626f <nf  gl,f   ",  # 90
    " aj666f  df   dmi   ",  # 91
    " dmhhhi  dkc  gi    ",  # 92
    "bjf     ajmi       a",  # 93
    ",;f     w,i        d",  # 94
    ",,k,bbbbs          g",  # 95
    "1616161,f           ",  # 96
    "6161616,f           ",  # 97
    "1616161mi           ",  # 98
    "6161616f            ",  # 99
    "hhhhlmhi            ",  # 100
    "    gi              ",  # 101
    "                    ",  # 102
    "                    ",  # 103
    "                  a,",  # 104
    "                 aj,",  # 105
    "                aj6,",  # 106
    "                d,,,",  # 107
    "c               gl,,",  # 108
    "i                d,,",  # 109
    "          ^      d6,",  # 110
    "          |      d,,",  # 111
    "         as      ghh",  # 112
    "         dkc        ",  # 113
    "  abbc  aj,kc       ",  # 114
    "  d,,k,bj,,,kc     a",  # 115
    "  gl111111111f     d",  # 116
    "c  d16,2,6,61f     g",  # 117
    "i <n1,6,2,6,1f      ",  # 118
    "   d16,2,2,61kc     ",  # 119
    "   d1,6,$,6,1,f  ac ",  # 120
    "   d16,2,2,61mi  dkb",  # 121
    "   d1,6,2,6,1f  aj,,",  # 122
    "   d16,6,6,61f  g,l,",  # 123
    "  aj111111111f    gl",  # 124
    "  wh,hhl,m,hlf     g",  # 125
    "  v    dmi  dkc     ",  # 126
    "       gi   dmi     ",  # 127
    "   ac       wi      ",  # 128
    " a,jkbc   abs   abbb",  # 129
    "bj,,,,k,bbjmi   gl,,",  # 130
    "===========f     d,,",  # 131
    "1111111111=f     d,,",  # 132
    "1661111661=kc   aj,,",  # 133
    "1661111661=mi   ghl,",  # 134
    "1111111111=f  ^   gh",  # 135
    "1[]1$21[]1=f  tc    ",  # 136
    "1[]1221[]1=f  dkc   ",  # 137
    "1111111111=kbbj,f   ",  # 138
    "1221WX1221=,,,,#kbbb",  # 139
    "1221YZ1221==========",  # 140
    "1111111111=161616161",  # 141
    "1[]1221[]1=616161616",  # 142
    "1[]1221[]1==========",  # 143
    "1111111111=,,,;,,m,h",  # 144
    "1661111661=,,,mh;i  ",  # 145
    "1661111661=,,mi     ",  # 146
    "1111111111=,mi      ",  # 147
    "===========mi      a",  # 148
    ",,,,,,,,,,mi       g",  # 149
    ",WX,,,,,,,f         ",  # 150
    ",YZ,,,,,,;f         ",  # 151
    ",,,,,,m,,lk,c       ",  # 152
    "111111f  ghlf       ",  # 153
    "666666f    df       ",  # 154
    "111111kbc  gi      a",  # 155
    ",,,,,,,,kc         g",  # 156
    "111111,,;kc         ",  # 157
    "666666,,,,kc        ",  # 158
    "111111,;,,,kq~~>    ",  # 159
    ",,,,,,,mhhlmi       ",  # 160
    "111111;f  gi        ",  # 161
    "666666,f            ",  # 162
    "111111,kc           ",  # 163
    ";,,,,,,;k;bc        ",  # 164
    "hl,,,,,1111f       a",  # 165
    " ghh,l;1WX1f       g",  # 166
    "     gl1YZ1f        ",  # 167
    "c     d1111f        ",  # 168
    "i     d,,;mi        ",  # 169
    "     ajmhhi       a,",  # 170
    "     dmi         aj,",  # 171
    "bc   gi          d11",  # 172
    ";i              aj11",  # 173
    "            ac  gl11",  # 174
    "            gzc  d11",  # 175
    "             gi  d11",  # 176
    "        abc     aj11",  # 177
    "        dmi     d,11",  # 178
    "     abbjf     aj,11",  # 179
    "    aj,,#e>    ghl11",  # 180
    " abbj,,,,f  ac   g,h",  # 181
    ",j1111111kbbjkc     ",  # 182
    ",,1WX1WX1,,;,,f     ",  # 183
    ",,1YZ1YZ1hhhlmi     ",  # 184
    ",,111111f   df      ",  # 185
    ",,,,,,,,e>  df      ",  # 186
    "111,====f   dkc     ",  # 187
    "WX1,=1$=k,bbj,kc   a",  # 188
    "YZ1,=11=;,,1111f   g",  # 189
    "111,====,,,1WX1f    ",  # 190
    ";hl,,,,====1YZ1f    ",  # 191
    "  d1111=22=1111f    ",  # 192
    "  d1WX1=22=,mhhi   a",  # 193
    "  d1YZ1====mi      g",  # 194
    " aj1111,,,mi        ",  # 195
    " d,,,,,,,mi    ac   ",  # 196
    " gl,,,,;mi     dkc  ",  # 197
    "  gl,,,,f      d,f  ",  # 198
    "   d1111f     aj,kc ",  # 199
    "c  d1WX1kc    glmhi ",  # 200
    "i  d1YZ1;kc    df   ",  # 201
    "   d1111mhi    df   ",  # 202
    "  aj,,,mi     ajkc  ",  # 203
    "  gl,mhi      d;,kc ",  # 204
    "   d,f       aj,,,kb",  # 205
    "   dmi      aj,,,,,,",  # 206
    "   wi      aj,,,,,,,",  # 207
    "   v       d,,,,1111",  # 208
    "c          gl,6,1111",  # 209
    "i           d6,,1111",  # 210
    "            d,6,1111",  # 211
    "            d,,,1111",  # 212
    "c  abbbbc  aj,6,1111",  # 213
    "i  g,hl,kbbj,,,,,,,,",  # 214
    "      d,ABBBBBBBBBBC",  # 215
    "      d,D,,,,,,,,,,F",  # 216
    "     aj,DWX,WXWX,WXF",  # 217
    "   abj,,DYZ,YZYZ,YZF",  # 218
    "   gl,;,D,,,,,,,,,,F",  # 219
    "    ghhlGHHHHHHHHHHI",  # 220
    "       ghl,,,,,,,mhh",  # 221
    "         gl,,,,,mi  ",  # 222
    "    ac    d,,111f   ",  # 223
    "    dkbc  d,,111f   ",  # 224
    "    d,;kbbj,,111kbc ",  # 225
    "   aj,2;2,2,2,mhhlf ",  # 226
    " abj,,,,,,,,,mi  gi ",  # 227
    " d111,2,2,2,2f      ",  # 228
    " d111,,,,,,,,f      ",  # 229
    ",j111,2,2,,,,f      ",  # 230
    ",,,,,,,,,,,,,f      ",  # 231
    "1111111,1111,f      ",  # 232
    "1WX1WX1,1WX1mi      ",  # 233
    "1YZ1YZ1,1YZ1f       ",  # 234
    "111$111;1111f       ",  # 235
    "1WX1WX1mhhh,i       ",  # 236
    "1YZ1YZ1f           a",  # 237
    "1111111f           d",  # 238
    "hhhhl,,kc          g",  # 239
    "    d,,,kc     ac   ",  # 240
    "    d,,,,kc    dkc  ",  # 241
    "c  aj,,,,,kbbbbj,kc ",  # 242
    "i  d111111111111,,kb",  # 243
    "  <n1,,,,,,,,,,1,,,#",  # 244
    "   d1,2,2,2,2,21;,mh",  # 245
    "bb,j1,,,,,,,$,,1mhi ",  # 246
    "hl;,1,2,2,2,2,21f   ",  # 247
    " gl,1,,,,,,,,,,1f   ",  # 248
    "  gl111111111111kc  ",  # 249
    "   whl;,mh,hlm,hlf  ",  # 250
    "c  v dmhi   gi  dkc ",  # 251
    "kc   df         dmi ",  # 252
    ",kc  df       <ojf  ",  # 253
    "[]kb;jkc       d,f  ",  # 254
    ",[],,m,i      aj,kc ",  # 255
    "[],,,f       aj,,mi ",  # 256
    ",[],mi       dmhhi  ",  # 257
    "[]mhi        gi     ",  # 258
    ",mi                 ",  # 259
    "mi                  ",  # 260
    "i         ac  ac    ",  # 261
    "          dkbbjkb,bb",  # 262
    "          g1111l;,,,",  # 263
    "               d,,,,",  # 264
    "11111          d,,,,",  # 265
    ",,,,f          d,,,,",  # 266
    ",,,,kc        aj,,,,",  # 267
    ",,,,,f      a1j,,,,,",  # 268
    ",,,,m,     <nWX,,,,,",  # 269
    ",,,,f       dYZ,,,,,",  # 270
    ",,,,f      1j,,,,,,,",  # 271
    ",,,;f      d,WX,,,,,",  # 272
    ",,,,1      glYZ,,,,,",  # 273
    ",,,,kc      d,,,,,,,",  # 274
    ",,,,,k,     dWX,,,,,",  # 275
    ",,,,,mi     dYZ,,,,,",  # 276
    ",,,,;f    11j,,,,,,,",  # 277
    ",,,,m,    g1lWX,,,,,",  # 278
    "1111i       dYZ,,,,,",  # 279
    "            g1l,212,",  # 280
    "              d,1$1,",  # 281
    "              d,212,",  # 282
    "              g,,l,,",  # 283
    "                 d,,",  # 284
    "                 ghh",  # 285
]


FLOOR = 83         # wall and floor
LAND_FILL = 67
BAND, BAND_EDGE = 208, 224


def describe(s):
    s.figures(
        counts={1: 699, 6: 122, 18: 19, 24: 75, 41: 25, 49: 10, 55: 5},
        scoring=950, target_cells=1049,
        first_target_row=36, last_target_row=282,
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

