"""Builder API and figure checks for the stage maps.

A stage description builds a 300 x 20 grid of tile codes through the
`Stage` object it is handed, states the stage's figures with
`Stage.figures(...)`, and may add checks of its own.  See README.md.
"""

ROWS = 300
COLUMNS = 20
OPEN = 255
MAX_GROUND_TARGETS = 5120

# ---------------------------------------------------------------------------
# Tile classes. The game reads these ranges from its table in
# common/tile_classes.h; tests/maps/tile_classes_test.cpp holds the
# functions below to it.


def tile_class(code):
    """The kind of ground object a code stands for, or 'terrain'."""
    if 0 <= code <= 4:
        return "light"
    if 5 <= code <= 9:
        return "sturdy"
    if 10 <= code <= 19:
        return "pair"
    if 20 <= code <= 24:
        return "armoured"
    if 25 <= code <= 44:
        return "building"
    if 45 <= code <= 50:
        return "carrier"
    if code == 51:
        return "turned"
    if 52 <= code <= 61:
        return "panel"
    if code == 62:
        return "heavy"
    if code == 63:
        return "heavy wreck"
    return "terrain"


def is_target(code):
    return 0 <= code <= 62


def is_pair_left(code):
    return 10 <= code <= 19 and code % 2 == 0


def is_building_top_left(code):
    return 25 <= code <= 44 and (code - 25) % 4 == 0


def is_one_cell(code):
    """A one-cell scoring target: light, sturdy, armoured or carrier."""
    return tile_class(code) in ("light", "sturdy", "armoured", "carrier")


def is_scoring_cell(code):
    """Cells that raise the destroyed count once each: one-cell targets,
    heavy targets, the left cell of each pair and each building's top-left."""
    return (is_one_cell(code) or code == 62 or is_pair_left(code)
            or is_building_top_left(code))


# ---------------------------------------------------------------------------
# Sheet cells of the first map-chip sheet, by role.


def block(first):
    """The 3 x 3 block of sheet cells whose top-left cell is `first`, as
    nine codes row by row: corners, sides and centre of a ring."""
    return [first + 16 * r + c for r in range(3) for c in range(3)]


# The five ring blocks of sheet rows 6 to 8.
RING_BLOCKS = [block(96 + 3 * v) for v in range(5)]

# Rims of land masses and fortress walls, keyed by the open sides of a cell.
# n, e, s, w: edges; nw, ne, sw, se: outer corners; inw .. ise: inside
# corners (open only diagonally); inside: the body of the mass.
LAND = {
    "inside": 161, "n": 145, "e": 162, "s": 177, "w": 160,
    "nw": 144, "ne": 146, "sw": 176, "se": 178,
    "inw": 148, "ine": 149, "isw": 164, "ise": 165,
    # spits one cell wide
    "tip_n": 147, "tip_s": 179, "tip_w": 192, "tip_e": 194,
    "shaft_ns": 163, "shaft_ew": 193,
    "inenw": 198,  # two inside corners, NE and SW (masses meeting at corners)
    # bases of spits standing out of an edge: two inside corners on one side
    "inw+ine": 180, "isw+ise": 181, "inw+isw": 196, "ine+ise": 197,
}
# The keys of a plain rim: edges, outer corners and inside corners.
RIM_KEYS = ("nw", "n", "ne", "w", "e", "sw", "s", "se", "inw", "ine", "isw", "ise")
WALL = {
    "inside": 232, "n": 225, "e": 240, "s": 224, "w": 241,
    "nw": 230, "ne": 231, "sw": 246, "se": 247,
    "inw": 228, "ine": 229, "isw": 244, "ise": 245,
    "shaft_ns": 210, "shaft_ew": 211,
    "inw+ine": 214, "isw+ise": 215, "ine+ise": 242, "inw+isw": 243,
}

# Land masses drawn as character art: open background, the fill beside a
# rim, the rims and inside corners, and the spits with their bases and joints.
LAND_ART = {
    " ": 255, ";": 161,
    "a": 144, "b": 145, "c": 146, "d": 160, "f": 162, "g": 176, "h": 177, "i": 178,
    "j": 148, "k": 149, "l": 164, "m": 165,
    "<": 192, ">": 194, "^": 147, "v": 179, "~": 193, "|": 163,
    "n": 196, "o": 184, "q": 200, "s": 186, "t": 183, "w": 199, "z": 198,
}

# Ring outlines drawn by `mass` (no 'inside' key: the inside is left as it
# is): block sides and corners, and the concave corners of sheet rows 9 to 10
# where an outline turns inward (block 2 has only its north-east one).
def ring_rims(k):
    b = RING_BLOCKS[k]
    rims = {"nw": b[0], "n": b[1], "ne": b[2], "w": b[3], "e": b[5], "sw": b[6], "s": b[7], "se": b[8]}
    rims.update({2: {"ine": 155},
                 3: {"inw": 156, "ine": 157, "isw": 172, "ise": 173},
                 4: {"ine": 158, "inw": 159, "ise": 174, "isw": 175}}.get(k, {}))
    return rims


RING_RIMS = [ring_rims(k) for k in range(5)]

# Left/right variants that change places when a row is mirrored.
MIRROR_SWAPS = [
    (144, 146), (160, 162), (176, 178), (148, 149), (164, 165),
    (183, 186), (184, 200), (185, 201), (199, 202), (192, 194), (196, 197),
    (230, 231), (246, 247), (240, 241), (228, 229), (244, 245), (242, 243),
    (156, 157), (172, 173), (158, 159), (174, 175),
]
for _b in RING_BLOCKS:
    MIRROR_SWAPS += [(_b[0], _b[2]), (_b[3], _b[5]), (_b[6], _b[8])]
MIRROR = {}
for _a, _b in MIRROR_SWAPS:
    MIRROR[_a] = _b
    MIRROR[_b] = _a


def mirrored_code(code):
    """The code a cell takes when its row is mirrored about the centre."""
    if 10 <= code <= 19:
        return code ^ 1
    if 25 <= code <= 44:
        part = (code - 25) % 4
        return code - part + (part ^ 1)
    return MIRROR.get(code, code)


# ---------------------------------------------------------------------------
# Markers used in ASCII-art legends


class Pair:
    """Legend value: runs of this character become pairs of `code` (even)."""

    def __init__(self, code):
        if not is_pair_left(code):
            raise ValueError("a pair is given by its even (left) code, not %d" % code)
        self.code = code


class Building:
    """Legend value: 2 x 2 squares of this character become buildings of
    top-left code `code`."""

    def __init__(self, code):
        if not is_building_top_left(code):
            raise ValueError("a building is given by its top-left code, not %d" % code)
        self.code = code


class Rims:
    """Legend value: the character's cells form a mass whose border cells take
    the rim codes of `rims` (LAND, WALL or a dict of the same keys)."""

    def __init__(self, rims):
        self.rims = rims


def rim_key(inside, r, c):
    """The key of LAND or WALL a cell of a mass takes, given `inside(row,
    column)`, which tells whether a cell belongs to the mass: the sides and
    corners on which the mass ends name its rim."""
    n, s = inside(r - 1, c), inside(r + 1, c)
    w, e = inside(r, c - 1), inside(r, c + 1)
    if not n and not s:
        return "tip_w" if not w else "tip_e" if not e else "shaft_ew"
    if not w and not e:
        return "tip_n" if not n else "tip_s" if not s else "shaft_ns"
    if not n:
        return "nw" if not w else "ne" if not e else "n"
    if not s:
        return "sw" if not w else "se" if not e else "s"
    if not w:
        return "w"
    if not e:
        return "e"
    open_corners = [k for k, (dr, dc) in (("inw", (-1, -1)), ("ine", (-1, 1)), ("isw", (1, -1)), ("ise", (1, 1)))
                    if not inside(r + dr, c + dc)]
    if not open_corners:
        return "inside"
    if open_corners == ["ine", "isw"]:
        return "inenw"
    return "+".join(open_corners)


class MapError(Exception):
    pass


def spans(*rectangles):
    """The cells of a union of rectangles, each (top, bottom, left, right),
    for `Stage.mass`."""
    return {(r, c) for top, bottom, left, right in rectangles
            for r in range(top, bottom + 1) for c in range(left, right + 1)}


# ---------------------------------------------------------------------------
# The stage being built


class Stage:
    def __init__(self, number, previous=None):
        self.number = number
        self.grid = [[OPEN] * COLUMNS for _ in range(ROWS)]
        self._previous = previous
        self.figure = {}
        self.extra_checks = []

    # -- plain cells -------------------------------------------------------

    def _check_cell(self, row, column):
        if not (0 <= row < ROWS and 0 <= column < COLUMNS):
            raise MapError("cell (%d, %d) lies outside the grid" % (row, column))

    def put(self, row, column, code):
        """One cell."""
        self._check_cell(row, column)
        if not 0 <= code <= 255:
            raise MapError("code %d at (%d, %d) is not a tile code" % (code, row, column))
        self.grid[row][column] = code

    def get(self, row, column):
        self._check_cell(row, column)
        return self.grid[row][column]

    def put_row(self, row, codes, column=0):
        """A run of codes along a row, from `column` on."""
        for k, code in enumerate(codes):
            self.put(row, column + k, code)

    def row(self, row, codes):
        """A whole row of 20 codes (a sample row, cell for cell)."""
        if len(codes) != COLUMNS:
            raise MapError("row %d: %d codes given, not 20" % (row, len(codes)))
        self.put_row(row, codes)

    def fill(self, top, left, bottom, right, code):
        """Every cell of the rectangle (corners inclusive)."""
        for r in range(top, bottom + 1):
            for c in range(left, right + 1):
                self.put(r, c, code)

    def replace(self, top, left, bottom, right, old, new):
        """Cells of code `old` in the rectangle take code `new`."""
        for r in range(top, bottom + 1):
            for c in range(left, right + 1):
                if self.get(r, c) == old:
                    self.put(r, c, new)

    def cells(self, top=0, left=0, bottom=ROWS - 1, right=COLUMNS - 1):
        """(row, column, code) of every cell of the rectangle."""
        for r in range(top, bottom + 1):
            for c in range(left, right + 1):
                yield r, c, self.grid[r][c]

    # -- targets -----------------------------------------------------------

    def target(self, row, column, code):
        """A one-cell target, carrier, panel or heavy target."""
        if not is_target(code) or tile_class(code) in ("pair", "building", "turned"):
            raise MapError("code %d is not a one-cell target" % code)
        self.put(row, column, code)

    def pair(self, row, column, code):
        """A pair: `code` (even) at the cell, code + 1 at its right."""
        if not is_pair_left(code):
            raise MapError("pair code %d is not an even code 10-18" % code)
        self.put(row, column, code)
        self.put(row, column + 1, code + 1)

    def pairs(self, row, column, code, count):
        """`count` pairs side by side from `column` on."""
        for k in range(count):
            self.pair(row, column + 2 * k, code)

    def building(self, row, column, code):
        """A building: its 2 x 2 block with top-left cell at (row, column)."""
        if not is_building_top_left(code):
            raise MapError("building code %d is not a top-left code" % code)
        self.put(row, column, code)
        self.put(row, column + 1, code + 1)
        self.put(row + 1, column, code + 2)
        self.put(row + 1, column + 1, code + 3)

    def place(self, cells, code):
        """One code at each of a list of (row, column) cells."""
        for r, c in cells:
            if is_pair_left(code):
                self.pair(r, c, code)
            elif is_building_top_left(code):
                self.building(r, c, code)
            else:
                self.target(r, c, code)

    # -- rings and enclosures ---------------------------------------------

    @staticmethod
    def _block_codes(ring):
        if isinstance(ring, int):
            return block(ring)
        if len(ring) != 9:
            raise MapError("a ring block needs nine codes")
        return list(ring)

    def ring(self, top, left, bottom, right, ring):
        """The outline of the rectangle drawn from a 3 x 3 block (its top-left
        sheet cell, or nine codes): corners at the corners, sides along the
        sides.  The inside is left as it is.  A ring one cell high or wide
        uses the block's middle cells."""
        b = self._block_codes(ring)
        if bottom < top or right < left:
            raise MapError("ring (%d, %d)-(%d, %d) is empty" % (top, left, bottom, right))
        for r in range(top, bottom + 1):
            for c in range(left, right + 1):
                if top < r < bottom and left < c < right:
                    continue
                br = 0 if r == top else 2 if r == bottom else 1
                bc = 0 if c == left else 2 if c == right else 1
                if top == bottom:
                    br = 1
                if left == right:
                    bc = 1
                self.put(r, c, b[3 * br + bc])

    def enclosure(self, top, left, bottom, right, ring, inside=None):
        """A ring with its inside filled with `inside` (the block's centre
        cell if None)."""
        b = self._block_codes(ring)
        self.fill(top + 1, left + 1, bottom - 1, right - 1, b[4] if inside is None else inside)
        self.ring(top, left, bottom, right, b)

    def nested(self, top, left, bottom, right, rings, inside=None):
        """Rings one inside the other, the first outermost, each one cell in
        from the last; the innermost inside takes `inside` if given."""
        for k, ring in enumerate(rings):
            self.ring(top + k, left + k, bottom - k, right - k, ring)
        if inside is not None:
            k = len(rings)
            self.fill(top + k, left + k, bottom - k, right - k, inside)

    # -- masses ------------------------------------------------------------

    def mass(self, cells, rims):
        """A land mass or wall over a set of (row, column) cells: each cell
        takes the rim code for the sides on which the mass ends (the grid's
        edges do not end it).  Keys of `rims`: see LAND."""
        cells = set(cells)

        def inside(r, c):
            if c < 0 or c >= COLUMNS or r < 0 or r >= ROWS:
                return True
            return (r, c) in cells

        for r, c in sorted(cells):
            if not any(inside(r + dr, c + dc) for dr, dc in ((-1, 0), (1, 0), (0, -1), (0, 1))):
                raise MapError("mass cell (%d, %d) stands alone" % (r, c))
            key = rim_key(inside, r, c)
            if key == "inside" and "inside" not in rims:
                continue  # an outline: the inside keeps what it holds
            if key not in rims:
                raise MapError("mass cell (%d, %d) needs a rim code for '%s'" % (r, c, key))
            self.put(r, c, rims[key])

    def land(self, top, left, bottom, right, rims=LAND):
        """A rectangular mass with its rims."""
        self.mass([(r, c) for r in range(top, bottom + 1) for c in range(left, right + 1)], rims)

    def walled(self, top, left, bottom, right, rims=WALL, width=2, inside=None):
        """A hollow mass: a band `width` cells wide around the rectangle, its
        rims facing out and into the yard; the yard takes `inside` if given."""
        cells = {(r, c) for r in range(top, bottom + 1) for c in range(left, right + 1)
                 if r < top + width or r > bottom - width or c < left + width or c > right - width}
        self.mass(cells, rims)
        if inside is not None:
            self.fill(top + width, left + width, bottom - width, right - width, inside)

    def field(self, top, left, bottom, right, code):
        """Targets of one code over a rectangle: one-cell codes in every
        cell, a pair code as pairs across each row (an even width), a
        building code as 2 x 2 blocks (even sides)."""
        step_r = 2 if is_building_top_left(code) else 1
        step_c = 2 if is_pair_left(code) or is_building_top_left(code) else 1
        if (right - left + 1) % step_c or (bottom - top + 1) % step_r:
            raise MapError("field (%d, %d)-(%d, %d) does not divide into code %d"
                           % (top, left, bottom, right, code))
        for r in range(top, bottom + 1, step_r):
            for c in range(left, right + 1, step_c):
                self.place([(r, c)], code)

    # -- ASCII art ---------------------------------------------------------

    def patch(self, top, left, art, legend):
        """Short ASCII art, one string a row, placed with its first character
        at (top, left).  Each character is looked up in `legend`: a code, a
        Pair, a Building or a Rims mass.  Spaces and '.' leave the cell as it
        is, unless the legend names them."""
        if isinstance(art, str):
            art = [line for line in art.strip("\n").split("\n")]
        masses = {}
        claimed = set()
        for dr, line in enumerate(art):
            for dc, ch in enumerate(line):
                if ch not in legend:
                    if ch in " .":
                        continue
                    raise MapError("patch at (%d, %d): '%s' is not in the legend" % (top, left, ch))
                value = legend[ch]
                r, c = top + dr, left + dc
                if isinstance(value, int):
                    self.put(r, c, value)
                elif isinstance(value, Rims):
                    masses.setdefault(ch, []).append((r, c))
                elif isinstance(value, Pair):
                    if (r, c) in claimed:
                        continue
                    if dc + 1 >= len(line) or line[dc + 1] != ch:
                        raise MapError("patch: pair at (%d, %d) has no right cell" % (r, c))
                    self.pair(r, c, value.code)
                    claimed.update({(r, c), (r, c + 1)})
                elif isinstance(value, Building):
                    if (r, c) in claimed:
                        continue
                    ok = (dc + 1 < len(line) and line[dc + 1] == ch and dr + 1 < len(art)
                          and len(art[dr + 1]) > dc + 1 and art[dr + 1][dc] == ch
                          and art[dr + 1][dc + 1] == ch)
                    if not ok:
                        raise MapError("patch: building at (%d, %d) is not a whole 2 x 2 square" % (r, c))
                    self.building(r, c, value.code)
                    claimed.update({(r, c), (r, c + 1), (r + 1, c), (r + 1, c + 1)})
                else:
                    raise MapError("legend value for '%s' is not understood" % ch)
        for ch, cells in masses.items():
            self.mass(cells, legend[ch].rims)

    # -- symmetry and continuity -------------------------------------------

    def mirror(self, top, bottom, keep="left"):
        """Rows top..bottom: the `keep` half (columns 0-9 for 'left') is copied
        onto the other half as its mirror image about the centre line, with
        left and right variants exchanged (pairs, buildings, rims, rings)."""
        for r in range(top, bottom + 1):
            row = self.grid[r]
            for c in range(10):
                src, dst = (c, 19 - c) if keep == "left" else (19 - c, c)
                row[dst] = mirrored_code(row[src])

    def previous(self):
        """The previous stage's grid as it is built (rows of codes)."""
        if self._previous is None:
            raise MapError("stage %d has no previous stage" % self.number)
        return self._previous

    def copy_previous(self, top, bottom, to=None, left=0, right=COLUMNS - 1):
        """Rows top..bottom of the previous stage's grid, copied to rows
        to..to + (bottom - top) of this one (the same rows if `to` is None)."""
        prev = self.previous()
        to = top if to is None else to
        for k in range(bottom - top + 1):
            for c in range(left, right + 1):
                self.put(to + k, c, prev[top + k][c])

    # -- figures -----------------------------------------------------------

    def figures(self, **figures):
        """States the figures the built grid must meet (see check_figures)."""
        unknown = set(figures) - FIGURE_NAMES
        if unknown:
            raise MapError("unknown figures: %s" % ", ".join(sorted(unknown)))
        self.figure.update(figures)

    def check(self, function):
        """Adds a check of the stage's own: function(grid) returns a list of
        failures (strings), empty when it holds."""
        self.extra_checks.append(function)


FIGURE_NAMES = {
    "counts", "classes", "scoring", "target_cells", "open_far", "open_start",
    "first_target_row", "last_target_row", "target_rows", "special", "rows",
    "distinct_terrain", "terrain", "ground", "mirror_rows", "regions",
}

# ---------------------------------------------------------------------------
# Measures of a grid


def code_counts(grid, top=0, left=0, bottom=ROWS - 1, right=COLUMNS - 1):
    counts = {}
    for r in range(top, bottom + 1):
        for c in range(left, right + 1):
            counts[grid[r][c]] = counts.get(grid[r][c], 0) + 1
    return counts


def unit_counts(grid, top=0, left=0, bottom=ROWS - 1, right=COLUMNS - 1):
    """Targets by code as the stage tables count them: one-cell codes by cell,
    pairs by their left code, buildings by their top-left code, panels by
    cell.  Other cells of pairs and buildings are not keys."""
    counts = {}
    for code, n in code_counts(grid, top, left, bottom, right).items():
        if not is_target(code):
            continue
        if 10 <= code <= 19 and code % 2:
            continue
        if 25 <= code <= 44 and not is_building_top_left(code):
            continue
        counts[code] = n
    return counts


def class_counts(grid, top=0, left=0, bottom=ROWS - 1, right=COLUMNS - 1):
    counts = {}
    for code, n in unit_counts(grid, top, left, bottom, right).items():
        k = tile_class(code)
        counts[k] = counts.get(k, 0) + n
    return counts


def scoring_targets(grid, top=0, left=0, bottom=ROWS - 1, right=COLUMNS - 1):
    return sum(n for code, n in code_counts(grid, top, left, bottom, right).items()
               if is_scoring_cell(code))


def target_cells(grid):
    return sum(1 for row in grid for code in row if is_target(code))


def target_rows(grid):
    return [r for r in range(ROWS) if any(is_target(code) for code in grid[r])]


def row_kinds(row):
    return [tile_class(code) if is_target(code) else None for code in row]


def mirror_rows(grid):
    """Rows whose targets mirror about the centre line by kind."""
    n = 0
    for row in grid:
        kinds = row_kinds(row)
        if kinds == kinds[::-1]:
            n += 1
    return n


def open_rows_from(grid, row, step):
    """How many rows from `row` on (in direction `step`) hold code 255 only."""
    n = 0
    while 0 <= row < ROWS and all(code == OPEN for code in grid[row]):
        n += 1
        row += step
    return n


# ---------------------------------------------------------------------------
# Checks


def rule_failures(grid):
    """The rules every built grid obeys."""
    failures = []

    def at(r, c):
        return grid[r][c] if 0 <= r < ROWS and 0 <= c < COLUMNS else -1

    if len(grid) != ROWS or any(len(row) != COLUMNS for row in grid):
        return ["the grid is not 300 rows of 20 cells"]
    for r in range(ROWS):
        for c in range(COLUMNS):
            code = grid[r][c]
            where = "(%d, %d)" % (r, c)
            if not isinstance(code, int) or not 0 <= code <= 255:
                failures.append("%s holds %r, not a code 0-255" % (where, code))
                continue
            if code == 51 or code == 63 or 69 <= code <= 75:
                failures.append("%s holds %d, a code that only play writes" % (where, code))
            if 10 <= code <= 19:
                left = code % 2 == 0
                partner = at(r, c + 1) if left else at(r, c - 1)
                if partner != (code + 1 if left else code - 1):
                    failures.append("%s: pair %d is not whole" % (where, code))
            if 25 <= code <= 44:
                part = (code - 25) % 4
                tr, tc, tl = r - part // 2, c - part % 2, code - part
                if [at(tr, tc), at(tr, tc + 1), at(tr + 1, tc), at(tr + 1, tc + 1)] != \
                        [tl, tl + 1, tl + 2, tl + 3]:
                    failures.append("%s: building cell %d is not in a whole block" % (where, code))
    cells = target_cells(grid)
    if cells > MAX_GROUND_TARGETS:
        failures.append("%d cells of codes 0-62, more than %d" % (cells, MAX_GROUND_TARGETS))
    return failures


def _compare(failures, name, got, want):
    if got != want:
        failures.append("%s: %r, want %r" % (name, got, want))


def figure_failures(grid, fig):
    """The stated figures that the grid misses.  Figures:
      counts            {code: n} every target code in use, as unit_counts
                        counts it; codes 0-62 not named must be absent
      classes           {class: n} as class_counts
      scoring           scoring targets
      target_cells      cells of codes 0-62
      open_far          last row of the open far end (rows 0..n hold 255 only,
                        row n + 1 does not)
      open_start        first row of the open start (rows n..299 hold 255
                        only, row n - 1 does not)
      first_target_row, last_target_row, target_rows (how many rows)
      special           {(row, column): code}
      rows              {row: [20 codes]}
      distinct_terrain  distinct codes 64-255 in use
      terrain           {code: cells} for terrain codes
      ground            no terrain code below it
      mirror_rows       rows whose targets mirror by kind
      regions           [((top, left, bottom, right), {code: n} as
                        unit_counts)] exact target counts of a rectangle
    """
    failures = []
    if "counts" in fig:
        got = unit_counts(grid)
        want = dict(fig["counts"])
        for code in want:
            if not is_target(code) or (10 <= code <= 19 and code % 2) or \
                    (25 <= code <= 44 and not is_building_top_left(code)):
                failures.append("counts: %d is not a code that counts are kept for" % code)
        for code in sorted(set(got) | set(want)):
            _compare(failures, "targets of code %d" % code, got.get(code, 0), want.get(code, 0))
    if "classes" in fig:
        got = class_counts(grid)
        for k, n in fig["classes"].items():
            _compare(failures, "%s targets" % k, got.get(k, 0), n)
    if "scoring" in fig:
        _compare(failures, "scoring targets", scoring_targets(grid), fig["scoring"])
    if "target_cells" in fig:
        _compare(failures, "cells of codes 0-62", target_cells(grid), fig["target_cells"])
    if "open_far" in fig:
        _compare(failures, "open rows at the far end (last)", open_rows_from(grid, 0, 1) - 1,
                 fig["open_far"])
    if "open_start" in fig:
        _compare(failures, "open rows at the start (first)", ROWS - open_rows_from(grid, ROWS - 1, -1),
                 fig["open_start"])
    rows = target_rows(grid)
    if "first_target_row" in fig:
        _compare(failures, "first row with a target", rows[0] if rows else None, fig["first_target_row"])
    if "last_target_row" in fig:
        _compare(failures, "last row with a target", rows[-1] if rows else None, fig["last_target_row"])
    if "target_rows" in fig:
        _compare(failures, "rows holding a target", len(rows), fig["target_rows"])
    for (r, c), code in sorted(fig.get("special", {}).items()):
        _compare(failures, "cell (%d, %d)" % (r, c), grid[r][c], code)
    for r, codes in sorted(fig.get("rows", {}).items()):
        if list(grid[r]) != list(codes):
            failures.append("row %d: %s, want %s" % (r, " ".join(map(str, grid[r])),
                                                    " ".join(map(str, codes))))
    counts = code_counts(grid)
    terrain = sorted(code for code in counts if code >= 64)
    if "distinct_terrain" in fig:
        _compare(failures, "distinct terrain codes", len(terrain), fig["distinct_terrain"])
    for code, n in sorted(fig.get("terrain", {}).items()):
        _compare(failures, "cells of code %d" % code, counts.get(code, 0), n)
    if "ground" in fig and terrain and terrain[0] < fig["ground"]:
        failures.append("terrain code %d lies below the ground code %d" % (terrain[0], fig["ground"]))
    if "mirror_rows" in fig:
        _compare(failures, "mirror-image rows", mirror_rows(grid), fig["mirror_rows"])
    for (top, left, bottom, right), want in fig.get("regions", []):
        got = unit_counts(grid, top, left, bottom, right)
        for code in sorted(set(got) | set(want)):
            _compare(failures, "rows %d-%d, columns %d-%d, targets of code %d"
                     % (top, bottom, left, right, code), got.get(code, 0), want.get(code, 0))
    return failures


def stage_failures(stage):
    """Rules, figures and the stage's own checks."""
    grid = stage.grid
    failures = rule_failures(grid)
    failures += figure_failures(grid, stage.figure)
    for function in stage.extra_checks:
        failures += list(function(grid))
    return failures


# ---------------------------------------------------------------------------
# Summary of a grid, for the `show` command


def summary(grid):
    counts = code_counts(grid)
    rows = target_rows(grid)
    lines = [
        "targets by code: %s" % ", ".join("%d x %d" % kv for kv in sorted(unit_counts(grid).items())),
        "classes: %s" % ", ".join("%s %d" % kv for kv in sorted(class_counts(grid).items())),
        "scoring targets: %d, cells of codes 0-62: %d" % (scoring_targets(grid), target_cells(grid)),
        "open far end to row %d, open start from row %d"
        % (open_rows_from(grid, 0, 1) - 1, ROWS - open_rows_from(grid, ROWS - 1, -1)),
        "target rows: first %s, last %s, %d rows" % (rows[0] if rows else "-", rows[-1] if rows else "-",
                                                    len(rows)),
        "terrain: %d distinct; %s" % (len([c for c in counts if c >= 64]),
                                       ", ".join("%d x %d" % (c, n) for c, n in sorted(counts.items())
                                                 if c >= 64)),
        "mirror-image rows: %d" % mirror_rows(grid),
    ]
    return "\n".join(lines)
