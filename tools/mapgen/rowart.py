"""Helpers for stages drawn as rows of character art, most of them mirror
images about the centre line, and for the shapes those stages share:
ringed buildings, pits and holes in the ground with rims, and the giving of
a ground code's spare cells, patch by patch, to the sheet codes that draw
the same picture.  They build on mapkit.Stage (see README.md)."""

from mapkit import COLUMNS, OPEN, MapError, mirrored_code

# Characters that change places when a half row is mirrored: pair halves,
# building halves and the left/right variants the legends give them.
MIRROR_CHARS = {
    "[": "]", "]": "[", "a": "b", "b": "a", "c": "d", "d": "c",
    "q": "e", "e": "q", "r": "y", "y": "r", "z": "m", "m": "z",
    "(": ")", ")": "(", "{": "}", "}": "{", "<": ">", ">": "<",
}


def sym(half):
    """A whole row of art from its left half (ten characters): the right
    half is the left half's mirror image."""
    if len(half) != COLUMNS // 2:
        raise MapError("a half row is 10 characters, not %d: %r" % (len(half), half))
    return half + "".join(MIRROR_CHARS.get(ch, ch) for ch in reversed(half))


def art(s, top, lines, legend, left=0):
    """Rows of art from `top` on: a 20-character line is taken as it is, a
    10-character one is completed by `sym`.  Every character is a legend
    code; '_' leaves its cell as it is."""
    for k, line in enumerate(lines):
        if len(line) == COLUMNS // 2 and left == 0:
            line = sym(line)
        for j, ch in enumerate(line):
            if ch == "_":
                continue
            if ch not in legend:
                raise MapError("art row %d: %r is not in the legend" % (top + k, ch))
            s.put(top + k, left + j, legend[ch])


def frame(s, top, left, bottom, right, codes, inside=None):
    """The outline of a rectangle from nine codes (corners, sides, the
    centre for the inside when `inside` is None and filling is wanted);
    cells beyond the grid's sides are left out, so a frame may run off the
    edge of the map.  `inside` fills the rectangle's inside."""
    tl, t, tr, l, _, r, bl, b, br = codes
    for row in range(top, bottom + 1):
        for col in range(max(left, 0), min(right, COLUMNS - 1) + 1):
            edge_top, edge_bottom = row == top, row == bottom
            edge_left, edge_right = col == left, col == right
            if edge_top:
                code = tl if edge_left else tr if edge_right else t
            elif edge_bottom:
                code = bl if edge_left else br if edge_right else b
            elif edge_left:
                code = l
            elif edge_right:
                code = r
            elif inside is not None:
                code = inside
            else:
                continue
            s.put(row, col, code)


# Rims around open space sunk into the ground, keyed like a 3 x 3 block:
# the cells around the hole have their open side toward it.
HOLE_IN_LAND = [165, 177, 164, 162, OPEN, 160, 149, 145, 148]
HOLE_IN_WALL = [245, 224, 244, 240, OPEN, 241, 229, 225, 228]


def hole(s, top, left, height, width, rims=HOLE_IN_WALL):
    """Open space in rows top..top+height-1, columns left..left+width-1,
    rimmed all round (a hole reaching the map's side has no rim there)."""
    frame(s, top - 1, left - 1, top + height, left + width, rims, inside=OPEN)


def ringed(s, top, left, pattern, building, legend):
    """A building at (top + 1, left + 1) inside the twelve cells of a 4 x 4
    pattern ('/' between its rows; the middle four are the building's)."""
    rows = pattern.split("/")
    for i in range(4):
        for j in range(4):
            if 1 <= i <= 2 and 1 <= j <= 2:
                continue
            s.put(top + i, left + j, legend[rows[i][j]])
    s.building(top + 1, left + 1, building)


def mirror_columns(s, top, bottom, first, last):
    """Rows top..bottom: columns first..last (left of the centre line) are
    copied onto their mirror image columns."""
    for r in range(top, bottom + 1):
        for c in range(first, last + 1):
            s.put(r, COLUMNS - 1 - c, mirrored_code(s.get(r, c)))


def spread(s, code, want, places):
    """A code the stage holds more cells of than `want` gives its spare cells
    to sheet codes painted with the same picture, so the look is unchanged:
    `places` pairs each look-alike code with a rectangle (top, left, bottom,
    right), a whole patch, row or region of the ground, whose cells of `code`
    take it.  Together the rectangles hold exactly the spare cells."""
    spare = sum(1 for _, _, v in s.cells() if v == code) - want
    cells = [(alike, r, c) for alike, (top, left, bottom, right) in places
             for r, c, v in s.cells(top, left, bottom, right) if v == code]
    if len(cells) != spare:
        raise MapError("code %d: %d spare cells, the places given hold %d" % (code, spare, len(cells)))
    for alike, r, c in cells:
        s.put(r, c, alike)


def walled_in(grid, cells, around, what="cell"):
    """Failures for each (row, column) of `cells` with a neighbour (the
    eight around it, inside the grid) whose code is not in `around`: a panel
    set in a wall or shore has the wall's or the shore's codes all round."""
    failures = []
    for r, c in cells:
        for dr in (-1, 0, 1):
            for dc in (-1, 0, 1):
                rr, cc = r + dr, c + dc
                if (dr or dc) and 0 <= rr < len(grid) and 0 <= cc < COLUMNS and grid[rr][cc] not in around:
                    failures.append("%s at (%d, %d): %d beside it at (%d, %d)" % (what, r, c, grid[rr][cc], rr, cc))
    return failures
