"""Which files of assets/ are content, and of what kind.

Editors and spreadsheets leave files beside the ones they save: lock files (.~lock.menus.csv#, ~$menus.csv), backups
(menus.csv~, #menus.csv#) and hidden swap files (.menus.csv.swp). Those are no content and are left out without a word.
Any other file that is of no kind that its folder holds stops the build, naming it, so that nothing an author meant
as content is dropped in silence. The game's own readers of a folder follow the same rule (engine/assets/).
"""

import fnmatch
import re

from refusal import Refusal


# For each folder below assets/ whose files the game reads as they are, the names it holds. A name in a folder
# without an entry here is refused; README.md is the folder's own documentation.
KINDS = {
    ".": ["settings.json", "QuvConfig.json"],
    "tables": ["*.csv", "TavoSummary.json"],
    "text": ["*.csv"],
    "config": ["*.json", "Localization.txt", "bundleinfo.bytes"],
    "clips": ["*.json"],
    "rigs": [],
    "rigs/*": ["*.json"],
    "maps": ["MapN.txt"],
    "art": ["*.svg"],
    "art/*": ["*.svg"],
    "sounds": ["*.sound"],
}
DOCUMENTATION = "README.md"
MAP_PLAN = re.compile(r"Map([1-9][0-9]{0,2})\.txt")


def is_left_by_an_editor(name):
    return name.startswith((".", "#", "~")) or name.endswith(("~", "#", ".bak", ".tmp"))


def kinds_of(folder):
    """The name patterns that a folder, given relative to assets/, holds, or None for a folder of no kind."""
    for pattern, kinds in KINDS.items():
        if fnmatch.fnmatchcase(folder, pattern):
            return kinds
    return None


def holds(folder, name):
    """Whether a file of this name in this folder is content. A map plan is MapN.txt, N from 1 to 999."""
    if folder == "maps":
        return MAP_PLAN.fullmatch(name) is not None
    return any(fnmatch.fnmatchcase(name, kind) for kind in kinds_of(folder) or [])


def content_files(root):
    """The content files below root, sorted; refuses a file or a folder that is of no kind its folder holds."""
    found = []

    def walk(folder):
        for entry in sorted(folder.iterdir()):
            relative = entry.relative_to(root).as_posix()
            if is_left_by_an_editor(entry.name) or entry.name == DOCUMENTATION:
                continue
            if entry.is_dir():
                if kinds_of(relative) is None:
                    raise Refusal(entry, "the game reads no such folder")
                walk(entry)
            elif holds(folder.relative_to(root).as_posix(), entry.name):
                found.append(entry)
            else:
                kinds = kinds_of(folder.relative_to(root).as_posix())
                where = "assets/" if folder == root else f"{folder.relative_to(root).as_posix()}/"
                wanted = " and ".join(kinds) if kinds else "folders"
                raise Refusal(entry, f"the game reads no such file, as {where} holds only {wanted}")

    walk(root)
    return found


def sources(root, pattern):
    """The files of a rendered kind (*.svg, *.sound) below root, leaving out what editors leave beside them."""
    return sorted(path for path in root.rglob(pattern)
                  if not any(is_left_by_an_editor(part) for part in path.relative_to(root).parts))
