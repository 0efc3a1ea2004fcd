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
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

import kinds
from refusal import Refusal, number, quote, stop_on_refusal

SVG = "http://www.w3.org/2000/svg"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"
# What a drawing names by url(...), in an attribute or a style sheet, and what a style sheet takes from elsewhere.
URL = re.compile(r"""url\(\s*(['"]?)(.*?)\1\s*\)""", re.S)
IMPORT = re.compile(r"""@import\s+(?:url\(\s*)?(['"]?)([^'");\s]*)""")
# The game reads the picture list only up to this size (engine/system/Json.h, JsonLimit::Picture).
LONGEST_INDEX = 1 << 20
# The pictures that a sheet drew in an earlier build and draws no more, with that sheet: where a picture that the
# game still asks for should stand again after it was renamed. Only the latest are kept, within what the game reads.
GONE_FILE = "pictures.gone.json"
MOST_GONE = 2_000
COMMON = Path(__file__).resolve().parents[2] / "assets/art/common.svg"
# The game's textures hold pictures up to this many pixels a side (engine/render/backend/Atlas.cpp, LargestPage).
LARGEST_SIDE = 4096
# Pixels rendered for each unit: far past the shipped sheets either way, and such that no picture the game takes
# (sides up to 100,000 units, Sprite.cpp) renders larger than its textures hold.
LEAST_SCALE, MOST_SCALE = 0.05, 16
# The game takes a pivot up to this many times the picture's size away from it (Sprite.cpp, LargestPivot).
LARGEST_PIVOT = 1000
# Far deeper than any drawing needs, and shallow enough to be written out again.
DEEPEST_NESTING = 100
ET.register_namespace("", SVG)


@dataclass
class Picture:
    key: str
    svg: str
    facts: dict
    sheet: Path
    name: str


def inside(target):
    """Whether a reference names a place within the sheet itself: one of its own elements, or data it holds."""
    return target.strip().startswith(("#", "data:"))


def outside_references(element):
    """What an element takes from outside its sheet: a file or address by href, by url(...) or by @import."""
    for name in ("href", XLINK_HREF):
        if (target := element.get(name)) is not None and not inside(target):
            yield target
    texts = list(element.attrib.values())
    if element.tag == f"{{{SVG}}}style":
        texts.append(element.text or "")
    for text in texts:
        yield from (match.group(2) for match in URL.finditer(text) if not inside(match.group(2)))
        yield from (match.group(2) for match in IMPORT.finditer(text))


def refuse_outside_references(sheet, root, text):
    """A sheet draws only what it holds: an image, a use of another file, or a style sheet or font from elsewhere
    would be left out of the picture without a word, so each is refused naming its picture."""
    if b"<?xml-stylesheet" in text:
        raise Refusal(sheet, "an <?xml-stylesheet?> refers to a style sheet outside the sheet, which draws only what "
                             "it holds")
    for top in root:
        picture = top.get("data-key")
        for element in top.iter():
            for target in outside_references(element):
                tag = element.tag.rpartition("}")[2]
                where = f"picture {quote(picture)}: " if picture else ""
                raise Refusal(sheet, f"{where}<{tag}> refers to {quote(target)}, outside the sheet, which draws only "
                                     f"what it holds")


def parse(sheet):
    try:
        root = ET.parse(sheet).getroot()
        text = Path(sheet).read_bytes()
    except ET.ParseError as error:
        line, column = error.position
        raise Refusal(sheet, f"line {line}, column {column + 1} is not well-formed XML, as a sheet must be")
    except OSError:
        raise Refusal(sheet, "cannot be read")
    # The depth is counted without recursion, which a deep enough sheet would exhaust.
    level, depth = [root], 1
    while level := [child for element in level for child in element]:
        depth += 1
        if depth > DEEPEST_NESTING:
            raise Refusal(sheet, f"its elements nest more than {DEEPEST_NESTING} deep, as no drawing needs")
    refuse_outside_references(sheet, root, text)
    return root


def markup(elements):
    return "".join(ET.tostring(element, encoding="unicode") for element in elements)


def shared_markup(sheet, users=()):
    """The styles and shapes of a sheet, after those of the sheets it names in data-uses."""
    root = parse(sheet)
    used = []
    for name in root.get("data-uses", "").split():
        other = sheet.parent / name
        if not other.is_file():
            raise Refusal(sheet, f"data-uses names {quote(name)}, not a sheet that is there")
        if other.resolve() in users or other.resolve() == sheet.resolve():
            raise Refusal(sheet, f"data-uses names {quote(name)}, which comes back round to this sheet")
        used.append(shared_markup(other, (*users, sheet.resolve())))
    return "".join(used) + markup(element for element in root if not element.get("data-key"))


def variants(text):
    """The name and the classes of each picture that a symbol stands for."""
    if text == "sides":
        joins = (sides for count in range(5) for sides in itertools.combinations("nesw", count))
        return [("".join(sides) or "o", " ".join(f"join-{side}" for side in sides)) for sides in joins]
    return [variant.partition("=")[::2] for variant in text.strip().rstrip(";").split(";")]


def numbers(text, count):
    """The numbers of an attribute, or None unless it holds exactly that many finite ones."""
    try:
        values = [float(word) for word in text.split()]
    except ValueError:
        return None
    return values if len(values) == count and all(map(math.isfinite, values)) else None


def read_measures(sheet, symbol, name):
    """A picture's view box, scale and border, each held to what the game and its textures take."""

    def refuse(sentence):
        raise Refusal(sheet, f"picture {quote(name)}: {sentence}")

    box = symbol.get("viewBox")
    if box is None:
        refuse("viewBox is missing, and a picture needs one of four numbers: left, top, width and height")
    if not (values := numbers(box, 4)):
        refuse(f"viewBox is {quote(box)}, not four numbers: left, top, width and height")
    left, top, width, height = values
    if not (width > 0 and height > 0):
        refuse(f"viewBox is {quote(box)}, whose width and height are not both above 0")
    scale_text = symbol.get("data-scale", "1")
    scale = (numbers(scale_text, 1) or [math.nan])[0]
    if not LEAST_SCALE <= scale <= MOST_SCALE:
        refuse(f"data-scale is {quote(scale_text)}, not a number from {LEAST_SCALE:g} to {MOST_SCALE:g}")
    pixels = [round(width * scale), round(height * scale)]
    if not all(1 <= side <= LARGEST_SIDE for side in pixels):
        refuse(f"viewBox {quote(box)} at data-scale {quote(scale_text)} renders {number(pixels[0])} by "
               f"{number(pixels[1])} pixels, not from 1 to {LARGEST_SIDE:,} a side")
    pivot = [0.5, 0.5] if left == top == 0 else [-left / width, (top + height) / height]
    if not all(abs(share) <= LARGEST_PIVOT for share in pivot):
        refuse(f"viewBox is {quote(box)}, whose origin lies more than {LARGEST_PIVOT:,} times its size away from it")
    border_text = symbol.get("data-border", "0 0 0 0")
    border = numbers(border_text, 4)
    # A side of the border is cut from the picture, so it is no wider than the picture itself.
    if not border or not all(0 <= side <= length for side, length in zip(border, [width, height] * 2)):
        refuse(f"data-border is {quote(border_text)}, not four numbers from 0 to the picture's width or height: "
               f"left, top, right and bottom")
    return (left, top, width, height), scale, border, pivot


def read_sheet(sheet):
    shared = shared_markup(COMMON) + shared_markup(sheet)
    for symbol in (element for element in parse(sheet) if element.get("data-key")):
        name = symbol.get("data-key")
        (left, top, width, height), scale, border, pivot = read_measures(sheet, symbol, name)
        facts = {
            "size": [width, height],
            "pivot": pivot,
            "density": scale,
            "border": border,
        }
        for variant, classes in variants(symbol.get("data-variants", "")):
            svg = (
                f'<svg xmlns="{SVG}" viewBox="{symbol.get("viewBox")}" width="{round(width * scale)}" '
                f'height="{round(height * scale)}" class="{symbol.get("class", "")} {classes.strip()}" '
                f'preserveAspectRatio="none" stroke-linejoin="round" stroke-linecap="round">'
                f"{shared}{markup(symbol)}</svg>"
            )
            key = f"Assets/Asset/{name.replace('{}', variant.strip())}.png"
            yield Picture(key, svg, facts, sheet, name)


def render(picture):
    drawn = subprocess.run(["rsvg-convert", "--unlimited"], input=picture.svg.encode(), capture_output=True)
    if drawn.returncode != 0:
        raise Refusal(picture.sheet, f"picture {quote(picture.name)}: rsvg-convert cannot draw {picture.key}")
    return drawn.stdout


def in_parallel(work, items):
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(work, items))


def build(art, resources):
    index_file = resources / "pictures.json"
    before = json.loads(index_file.read_text()) if index_file.exists() else {}
    index, changed = {}, []
    for sheet in kinds.sources(art, "*.svg"):
        for picture in read_sheet(sheet):
            if picture.key in index:
                raise Refusal(sheet, f"picture {quote(picture.name)}: {picture.key} is drawn twice")
            # The game reads a picture's file from its key, and only inside its resources.
            if Path(picture.key).is_absolute() or ".." in Path(picture.key).parts:
                raise Refusal(sheet, f"picture {quote(picture.name)}: the key {picture.key} leads out of the "
                                     f"resources folder")
            # The sheet, so that the check can say where a picture that the game asks for should be drawn.
            index[picture.key] = picture.facts | {"source": hashlib.sha1(picture.svg.encode()).hexdigest()[:12],
                                                  "sheet": sheet.relative_to(art).as_posix()}
            if before.get(picture.key) != index[picture.key] or not (resources / picture.key).exists():
                changed.append(picture)

    def write(picture):
        (resources / picture.key).parent.mkdir(parents=True, exist_ok=True)
        (resources / picture.key).write_bytes(render(picture))

    text = json.dumps(index, allow_nan=False)
    if len(text.encode()) > LONGEST_INDEX:
        raise Refusal(index_file, f"the list of {len(index):,} pictures takes {len(text.encode()):,} bytes, more "
                                  f"than the {LONGEST_INDEX:,} that the game reads")
    in_parallel(write, changed)
    for key in before.keys() - index.keys():
        (resources / key).unlink(missing_ok=True)
    resources.mkdir(parents=True, exist_ok=True)
    write_gone(resources / GONE_FILE, before, index)
    index_file.write_text(text)


def write_gone(gone_file, before, index):
    try:
        gone = json.loads(gone_file.read_text()) if gone_file.exists() else {}
        gone = {key: sheet for key, sheet in gone.items() if isinstance(sheet, str)} if isinstance(gone, dict) else {}
    except (OSError, ValueError):
        # It only helps to say where a picture should be; a damaged one starts afresh.
        gone = {}
    for key in sorted(before.keys() - index.keys()):
        if isinstance(before[key], dict) and isinstance(before[key].get("sheet"), str):
            gone.pop(key, None)
            gone[key] = before[key]["sheet"]
    gone = {key: sheet for key, sheet in gone.items() if key not in index}
    gone = dict(list(gone.items())[-MOST_GONE:])
    gone_file.write_text(json.dumps(gone))


def preview(out, sheets, page_width=1600, gap=16):
    pictures = [picture for sheet in sheets for picture in read_sheet(sheet)]
    x, y, row_height, cells = gap, gap, 0, []
    for picture, png in zip(pictures, in_parallel(render, pictures)):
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
    svg = f'{page}<rect width="100%" height="100%" fill="#4a4f75"/>{"".join(cells)}</svg>'
    out.write_bytes(render(Picture(out.name, svg, {}, out, "preview")))


def main(arguments):
    if len(arguments) >= 2 and arguments[0] == "--preview":
        preview(Path(arguments[1]), [Path(sheet) for sheet in arguments[2:]])
    elif len(arguments) == 2:
        build(Path(arguments[0]), Path(arguments[1]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    stop_on_refusal(lambda: main(sys.argv[1:]))
