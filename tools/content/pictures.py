"""Renders the picture sheets of assets/art/ (see the README there).

    pictures.py ART RESOURCES              renders what changed and writes pictures.json
    pictures.py --preview OUT.png SHEET... draws the pictures of some sheets side by side
"""

import base64
import hashlib
import itertools
import json
import math
import os
import subprocess
import sys
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

SVG = "http://www.w3.org/2000/svg"
# The game reads the picture list only up to this size (engine/system/Json.h, JsonLimit::Picture).
LONGEST_INDEX = 1 << 20
COMMON = Path(__file__).resolve().parents[2] / "assets/art/common.svg"
ET.register_namespace("", SVG)


@dataclass
class Picture:
    key: str
    svg: str
    facts: dict


def parse(sheet):
    try:
        return ET.parse(sheet).getroot()
    except ET.ParseError as error:
        sys.exit(f"{sheet}: {error}")


def markup(elements):
    return "".join(ET.tostring(element, encoding="unicode") for element in elements)


def shared_markup(sheet):
    """The styles and shapes of a sheet, after those of the sheets it names in data-uses."""
    root = parse(sheet)
    used = "".join(shared_markup(sheet.parent / name) for name in root.get("data-uses", "").split())
    return used + markup(element for element in root if not element.get("data-key"))


def variants(text):
    """The name and the classes of each picture that a symbol stands for."""
    if text == "sides":
        joins = (sides for count in range(5) for sides in itertools.combinations("nesw", count))
        return [("".join(sides) or "o", " ".join(f"join-{side}" for side in sides)) for sides in joins]
    return [variant.partition("=")[::2] for variant in text.strip().rstrip(";").split(";")]


def read_sheet(sheet):
    shared = shared_markup(COMMON) + shared_markup(sheet)
    for symbol in (element for element in parse(sheet) if element.get("data-key")):
        left, top, width, height = map(float, symbol.get("viewBox").split())
        scale = float(symbol.get("data-scale", 1))
        border = [float(side) for side in symbol.get("data-border", "0 0 0 0").split()]
        # The game takes a picture's measures as finite numbers, four for the border, and divides by its size.
        numbers = [left, top, width, height, scale, *border]
        if not (width > 0 and height > 0 and scale > 0 and len(border) == 4 and all(map(math.isfinite, numbers))):
            sys.exit(f"{sheet}: {symbol.get('data-key')} has the view box {symbol.get('viewBox')}, the scale {scale} "
                     f"and the border {border}, not finite numbers with a size and scale above 0 and four sides")
        facts = {
            "size": [width, height],
            "pivot": [0.5, 0.5] if left == top == 0 else [-left / width, (top + height) / height],
            "density": scale,
            "border": border,
        }
        for name, classes in variants(symbol.get("data-variants", "")):
            svg = (
                f'<svg xmlns="{SVG}" viewBox="{symbol.get("viewBox")}" width="{round(width * scale)}" '
                f'height="{round(height * scale)}" class="{symbol.get("class", "")} {classes.strip()}" '
                f'preserveAspectRatio="none" stroke-linejoin="round" stroke-linecap="round">'
                f"{shared}{markup(symbol)}</svg>"
            )
            yield Picture(f"Assets/Asset/{symbol.get('data-key').replace('{}', name.strip())}.png", svg, facts)


def render(svg):
    return subprocess.run(["rsvg-convert", "--unlimited"], input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout


def in_parallel(work, items):
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(work, items))


def build(art, resources):
    index_file = resources / "pictures.json"
    before = json.loads(index_file.read_text()) if index_file.exists() else {}
    index, changed = {}, []
    for sheet in sorted(art.rglob("*.svg")):
        for picture in read_sheet(sheet):
            if picture.key in index:
                sys.exit(f"{sheet}: {picture.key} is drawn twice")
            # The game reads a picture's file from its key, and only inside its resources.
            if Path(picture.key).is_absolute() or ".." in Path(picture.key).parts:
                sys.exit(f"{sheet}: the key {picture.key} leads out of the resources folder")
            index[picture.key] = picture.facts | {"source": hashlib.sha1(picture.svg.encode()).hexdigest()[:12]}
            if before.get(picture.key) != index[picture.key] or not (resources / picture.key).exists():
                changed.append(picture)

    def write(picture):
        (resources / picture.key).parent.mkdir(parents=True, exist_ok=True)
        (resources / picture.key).write_bytes(render(picture.svg))

    text = json.dumps(index, allow_nan=False)
    if len(text.encode()) > LONGEST_INDEX:
        sys.exit(f"{index_file}: the list of {len(index):,} pictures takes {len(text.encode()):,} bytes, more than "
                 f"the {LONGEST_INDEX:,} that the game reads")
    in_parallel(write, changed)
    for key in before.keys() - index.keys():
        (resources / key).unlink(missing_ok=True)
    resources.mkdir(parents=True, exist_ok=True)
    index_file.write_text(text)


def preview(out, sheets, page_width=1600, gap=16):
    pictures = [picture for sheet in sheets for picture in read_sheet(sheet)]
    x, y, row_height, cells = gap, gap, 0, []
    for picture, png in zip(pictures, in_parallel(lambda picture: render(picture.svg), pictures)):
        shrink = min(1, 760 / max(picture.facts["size"]))
        width, height = (side * shrink for side in picture.facts["size"])
        if x + width > page_width:
            x, y, row_height = gap, y + row_height + 2 * gap, 0
        cells.append(
            f'<image x="{x}" y="{y}" width="{width}" height="{height}" '
            f'href="data:image/png;base64,{base64.b64encode(png).decode()}"/>'
            f'<text x="{x}" y="{y + height + 14}" font-size="12" fill="#fff">{Path(picture.key).stem}</text>'
        )
        x, row_height = x + max(width, 90) + gap, max(row_height, height)
    page = f'<svg xmlns="{SVG}" width="{page_width}" height="{y + row_height + 2 * gap}">'
    out.write_bytes(render(f'{page}<rect width="100%" height="100%" fill="#4a4f75"/>{"".join(cells)}</svg>'))


if __name__ == "__main__":
    if sys.argv[1] == "--preview":
        preview(Path(sys.argv[2]), map(Path, sys.argv[3:]))
    else:
        build(Path(sys.argv[1]), Path(sys.argv[2]))
