"""Makes the game's resources from assets/, and lets the game see them only once all of them read.

    build.py STEP ASSETS STAGE RESOURCES [--export-maps PROGRAM] [--check-content PROGRAM]

Every step works in STAGE: `pictures`, `data` and `sounds` render and mirror what changed, `maps` exports the map
plans when a plan, the settings or the exporter is newer than the map files, and `check` reads all of STAGE with the
game's own readers and then publishes it to RESOURCES. `all` runs them in that order. A step that refuses stops with
one line naming the file at fault, and RESOURCES stays as it was: the game never plays content that the build refused.
"""

import argparse
import filecmp
import os
import shutil
import subprocess
import sys
from pathlib import Path

from data import remove_stale
from kinds import MAP_PLAN

HERE = Path(__file__).resolve().parent
MAP_FOLDER = Path("Assets/StreamingAssets/Map")


class Stop(Exception):
    """A step refused; what it said is on stderr already."""


def run(*command):
    if subprocess.run([str(part) for part in command]).returncode != 0:
        raise Stop()


def script(name, *arguments):
    run(sys.executable, "-B", HERE / name, *arguments)


def pictures(options):
    script("pictures.py", options.assets / "art", options.stage)


def data(options):
    script("data.py", options.assets, options.stage)


def sounds(options):
    script("sounds.py", options.assets / "sounds", options.stage)


def maps(options):
    plans = {match.group(1): path for path in (options.stage / "maps").glob("Map*.txt")
             if (match := MAP_PLAN.fullmatch(path.name))}
    folder = options.stage / MAP_FOLDER
    made = list(folder.glob("Map*")) if folder.exists() else []
    # A map file whose plan has gone is no map of the game's any longer.
    for stale in made:
        if stale.name.removeprefix("Map") not in plans:
            stale.unlink()
    outputs = [folder / f"Map{number}" for number in plans]
    # The sources' times, as a plan that is saved again means to replace what the editor saved.
    sources = [options.assets / "maps" / path.name for path in plans.values()]
    inputs = [*sources, options.assets / "settings.json", Path(options.export_maps)]
    if all(output.exists() for output in outputs) and outputs and \
            min(map(mtime, outputs)) >= max(map(mtime, inputs)):
        return
    folder.mkdir(parents=True, exist_ok=True)
    run(options.export_maps, options.stage, options.assets)


def mtime(path):
    return path.stat().st_mtime_ns


def check(options):
    run(options.check_content, options.stage, options.assets)
    publish(options.stage, options.resources)


def publish(stage, resources):
    """Brings RESOURCES to what STAGE holds. A file is copied when it is new or when the staged one is newer and
    differs, so that a map file that the editor saved into RESOURCES lasts until its plan is exported again."""
    staged = set()
    for source in sorted(stage.rglob("*")):
        if source.is_dir():
            continue
        relative = source.relative_to(stage)
        staged.add(relative)
        target = resources / relative
        if target.exists() and (mtime(source) <= mtime(target) or filecmp.cmp(source, target, shallow=False)):
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        # Copied beside and renamed over, so that a game started meanwhile reads the old file or the new one.
        partial = target.with_name(f".{target.name}.partial")
        shutil.copy2(source, partial)
        os.replace(partial, target)
    if resources.exists():
        remove_stale(resources, resources, staged)


STEPS = {"pictures": pictures, "data": data, "sounds": sounds, "maps": maps, "check": check}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("step", choices=[*STEPS, "all"])
    parser.add_argument("assets", type=Path)
    parser.add_argument("stage", type=Path)
    parser.add_argument("resources", type=Path)
    parser.add_argument("--export-maps")
    parser.add_argument("--check-content")
    options = parser.parse_args()
    # Nothing is published unchecked.
    for step, flag in (("maps", "export_maps"), ("check", "check_content")):
        if options.step in (step, "all") and not getattr(options, flag):
            parser.error(f"the {step} step needs --{flag.replace('_', '-')} PROGRAM")
    options.stage.mkdir(parents=True, exist_ok=True)
    try:
        for name in STEPS if options.step == "all" else [options.step]:
            STEPS[name](options)
    except Stop:
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
