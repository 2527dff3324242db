#!/usr/bin/env python3
"""Stage map authoring: turns the stage descriptions in stages/ into the
constant tables of maps/stageNN.cpp, checks them, and draws stage pictures.

Run from the repository root:
  python3 tools/mapgen/mapgen.py generate [NN ...]   check and write maps/stageNN.cpp
  python3 tools/mapgen/mapgen.py check               fail when a committed table differs
  python3 tools/mapgen/mapgen.py show NN             the measured figures of a stage
  python3 tools/mapgen/mapgen.py picture NN OUT.png [--data build/Data]
                                   [--scale N] [--rows FIRST-LAST]
"""

import argparse
import importlib.util
import os
import re
import struct
import sys
import zlib

sys.dont_write_bytecode = True  # leave no caches in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import mapkit  # noqa: E402

STAGES = range(1, 17)
MAPS = "maps"


def description_path(n):
    return os.path.join(HERE, "stages", "stage%02d.py" % n)


def table_path(root, n):
    return os.path.join(root, MAPS, "stage%02d.cpp" % n)


def has_description(n):
    return os.path.exists(description_path(n))


def load_description(n):
    spec = importlib.util.spec_from_file_location("stage%02d" % n, description_path(n))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def parse_table(text):
    """The grid held by a stage source."""
    body = text[text.index("STAGE_GRID"):]
    rows = re.findall(r"\{([0-9,\s]+)\}", body)
    grid = [[int(v) for v in row.split(",") if v.strip()] for row in rows]
    if len(grid) != mapkit.ROWS or any(len(r) != mapkit.COLUMNS for r in grid):
        raise mapkit.MapError("the stage table does not hold 300 rows of 20 codes")
    return grid


class Builder:
    """Builds stages in memory, each from its description when it has one,
    otherwise from its committed table; a stage's previous stage is built
    first (descriptions may copy its rows)."""

    def __init__(self, root):
        self.root = root
        self.built = {}

    def committed(self, n):
        with open(table_path(self.root, n)) as f:
            return parse_table(f.read())

    def stage(self, n):
        """The built Stage of a described stage (figures checked separately)."""
        if n in self.built:
            return self.built[n]
        previous = self.grid(n - 1) if n > 1 else None
        stage = mapkit.Stage(n, previous)
        load_description(n).describe(stage)
        self.built[n] = stage
        return stage

    def grid(self, n):
        if has_description(n):
            return self.stage(n).grid
        return self.committed(n)


def render_table(n, grid):
    lines = [
        "// Stage %d's map: 300 rows of 20 tile codes, row 0 (the far end) first." % n,
        "// Written by tools/mapgen from tools/mapgen/stages/stage%02d.py; change the" % n,
        "// description and run `python3 tools/mapgen/mapgen.py generate %02d`." % n,
        '#include "maps/stage_grid.h"',
        "",
        "namespace {",
        "",
        "// clang-format off",
        "constexpr StageGrid STAGE_GRID = {{",
    ]
    for r, row in enumerate(grid):
        lines.append("    {%s},  // %d" % (", ".join("%3d" % v for v in row), r))
    lines += [
        "}};",
        "// clang-format on",
        "",
        "}  // namespace",
        "",
        "void buildStageMap%02d(int grid[MAP_ROWS][MAP_COLUMNS]) {" % n,
        "    copyStageRows(STAGE_GRID, grid);",
        "}",
        "",
    ]
    return "\n".join(lines)


def report(n, failures):
    for failure in failures:
        print("stage %02d: %s" % (n, failure), file=sys.stderr)


def built_and_checked(builder, n):
    """(stage, failures) for a described stage."""
    try:
        stage = builder.stage(n)
    except mapkit.MapError as error:
        return None, [str(error)]
    return stage, mapkit.stage_failures(stage)


def stage_numbers(args):
    numbers = [int(a) for a in args] if args else [n for n in STAGES if has_description(n)]
    for n in numbers:
        if n not in STAGES:
            raise SystemExit("no stage %d" % n)
    return numbers


def command_generate(root, args):
    builder = Builder(root)
    failed = False
    for n in stage_numbers(args.stages):
        if not has_description(n):
            print("stage %02d: no description (tools/mapgen/stages/stage%02d.py)" % (n, n), file=sys.stderr)
            failed = True
            continue
        stage, failures = built_and_checked(builder, n)
        if failures:
            report(n, failures)
            print("stage %02d: %d checks failed, nothing written" % (n, len(failures)), file=sys.stderr)
            failed = True
            continue
        with open(table_path(root, n), "w") as f:
            f.write(render_table(n, stage.grid))
        print("stage %02d: written %s" % (n, os.path.relpath(table_path(root, n), root)))
    return 1 if failed else 0


def command_check(root, args):
    builder = Builder(root)
    failed = False
    for n in STAGES:
        if not has_description(n):
            continue
        stage, failures = built_and_checked(builder, n)
        if failures:
            report(n, failures)
            failed = True
            continue
        with open(table_path(root, n)) as f:
            if f.read() != render_table(n, stage.grid):
                print("stage %02d: maps/stage%02d.cpp differs from its description; run generate" % (n, n),
                      file=sys.stderr)
                failed = True
    if not failed:
        print("every described stage holds its figures and matches its table")
    return 1 if failed else 0


def command_show(root, args):
    builder = Builder(root)
    for n in stage_numbers(args.stages):
        print("stage %02d" % n)
        if has_description(n):
            stage, failures = built_and_checked(builder, n)
            if stage is not None:
                print(mapkit.summary(stage.grid))
            report(n, failures)
            print("%d failed checks" % len(failures))
        else:
            print(mapkit.summary(builder.committed(n)))
    return 0


# ---------------------------------------------------------------------------
# Pictures


def read_bmp(path):
    """(width, height, rows of bytes RGB, top row first) of a 24-bit BMP."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM":
        raise SystemExit("%s is not a BMP file" % path)
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bits = struct.unpack_from("<H", data, 28)[0]
    if bits != 24:
        raise SystemExit("%s: %d bits a pixel; 24 expected" % (path, bits))
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(abs(height)):
        start = offset + stride * y
        bgr = data[start:start + width * 3]
        rgb = bytearray(len(bgr))
        rgb[0::3], rgb[1::3], rgb[2::3] = bgr[2::3], bgr[1::3], bgr[0::3]
        rows.append(bytes(rgb))
    if height > 0:
        rows.reverse()
    return width, abs(height), rows


def write_png(path, width, height, rows):
    def chunk(kind, payload):
        return (struct.pack(">I", len(payload)) + kind + payload
                + struct.pack(">I", zlib.crc32(kind + payload) & 0xFFFFFFFF))

    raw = b"".join(b"\x00" + row for row in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        f.write(chunk(b"IEND", b""))


def command_picture(root, args):
    n = args.stage
    sheet_name = "MapChip02.bmp" if n == 16 else "MapChip01.bmp"
    sheet_path = os.path.join(args.data, "Graphic", sheet_name)
    if not os.path.exists(sheet_path):
        raise SystemExit("%s not found: build the game first (it writes the Data folder)" % sheet_path)
    width, height, sheet = read_bmp(sheet_path)
    tile = width // 16
    grid = Builder(root).grid(n)
    first, last = 0, mapkit.ROWS - 1
    if args.rows:
        first, last = (int(v) for v in args.rows.split("-"))
    out_rows = []
    for r in range(first, last + 1):
        for y in range(tile):
            line = bytearray()
            for code in grid[r]:
                sy = (code // 16) * tile + y
                sx = (code % 16) * tile * 3
                line += sheet[sy][sx:sx + tile * 3]
            out_rows.append(bytes(line))
    out_width = tile * mapkit.COLUMNS
    scale = max(1, args.scale)
    if scale > 1:
        scaled = []
        for y in range(0, len(out_rows), scale):
            row = out_rows[y]
            line = bytearray()
            for x in range(0, out_width, scale):
                line += row[3 * x:3 * x + 3]
            scaled.append(bytes(line))
        out_rows = scaled
        out_width = (out_width + scale - 1) // scale
    write_png(args.out, out_width, len(out_rows), out_rows)
    print("stage %02d: rows %d-%d drawn into %s (%d x %d)" % (n, first, last, args.out, out_width,
                                                            len(out_rows)))
    return 0


def main(argv):
    parser = argparse.ArgumentParser(description="Stage map authoring")
    parser.add_argument("--root", default=".", help="the repository root (default: here)")
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("generate", help="check the stages' figures and write their tables")
    p.add_argument("stages", nargs="*", help="stage numbers (default: every described stage)")
    sub.add_parser("check", help="fail when a committed table differs from its description")
    p = sub.add_parser("show", help="the measured figures of stages")
    p.add_argument("stages", nargs="*")
    p = sub.add_parser("picture", help="draw a stage into a PNG file")
    p.add_argument("stage", type=int)
    p.add_argument("out")
    p.add_argument("--data", default="build/Data", help="the built Data folder")
    p.add_argument("--scale", type=int, default=1, help="keep every Nth pixel")
    p.add_argument("--rows", help="FIRST-LAST rows only")
    args = parser.parse_args(argv)
    root = os.path.abspath(args.root)
    if not os.path.isdir(os.path.join(root, MAPS)):
        raise SystemExit("%s has no maps folder: run from the repository root or give --root" % root)
    command = {"generate": command_generate, "check": command_check, "show": command_show,
               "picture": command_picture}[args.command]
    return command(root, args)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
