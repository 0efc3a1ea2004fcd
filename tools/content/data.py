"""Mirrors the data files that the game reads as they are: data.py ASSETS RESOURCES"""

import filecmp
import shutil
import sys
from pathlib import Path

RENDERED_ELSEWHERE = {"art", "sounds"}


def mirror(source, target):
    if source.is_dir():
        target.mkdir(parents=True, exist_ok=True)
        for stale in target.iterdir():
            if not (source / stale.name).exists():
                shutil.rmtree(stale) if stale.is_dir() else stale.unlink()
        for child in source.iterdir():
            mirror(child, target / child.name)
    elif not (target.exists() and filecmp.cmp(source, target, shallow=False)):
        shutil.copyfile(source, target)


if __name__ == "__main__":
    assets, resources = map(Path, sys.argv[1:])
    resources.mkdir(parents=True, exist_ok=True)
    for entry in assets.iterdir():
        if entry.name not in RENDERED_ELSEWHERE:
            mirror(entry, resources / entry.name)
