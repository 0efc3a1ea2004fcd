"""Mirrors the data files that the game reads as they are: data.py ASSETS RESOURCES

Only content is mirrored (see kinds.py): what editors leave beside their files is left out, and a file of no kind
that the game reads stops the build. What the mirror holds that is no longer among the sources is removed.
"""

import filecmp
import shutil
import sys
from pathlib import Path

from kinds import KINDS, content_files
from refusal import stop_on_refusal

RENDERED_ELSEWHERE = ("art", "sounds")


def remove_stale(folder, root, kept):
    """Removes each file below folder whose path relative to root is not kept, and the folders that it leaves
    empty."""
    for stale in sorted(folder.rglob("*"), reverse=True):
        if stale.is_dir():
            if not any(stale.iterdir()):
                stale.rmdir()
        elif stale.relative_to(root) not in kept:
            stale.unlink()


def mirror(assets, resources):
    wanted = {relative for relative in (source.relative_to(assets) for source in content_files(assets))
              if relative.parts[0] not in RENDERED_ELSEWHERE}
    for relative in sorted(wanted):
        source, target = assets / relative, resources / relative
        if not (target.exists() and filecmp.cmp(source, target, shallow=False)):
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(source, target)
    # What was mirrored before and is gone from the sources goes too, so that the game cannot read it.
    for name in KINDS["."]:
        if Path(name) not in wanted:
            (resources / name).unlink(missing_ok=True)
    for top in {folder.split("/")[0] for folder in KINDS if folder != "."} - set(RENDERED_ELSEWHERE):
        remove_stale(resources / top, resources, wanted)


if __name__ == "__main__":
    stop_on_refusal(lambda: mirror(*map(Path, sys.argv[1:])))
