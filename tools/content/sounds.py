"""Renders the sound recipes of assets/sounds/ (see the README there) with sox: sounds.py SOUNDS RESOURCES"""

import hashlib
import json
import math
import operator
import os
import re
import subprocess
import sys
from array import array
from concurrent.futures import ProcessPoolExecutor
from functools import cache
from pathlib import Path

RATE = 44100
RAW = ["-t", "f32", "-r", str(RATE), "-c", "1"]
CLIP_FOLDER = "Assets/Asset/GameComn/Audio"
# Every clip is brought to one loudness, so that the Sound table alone decides the balance.
LOUDNESS_DB = -16
LOUDNESS_WINDOW = RATE // 10
PEAK_DB = -2
# Effects such as reverb need room above the signal.
WORKING_PEAK = 0.25
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11, "": 0, "#": 1, "b": -1}


def sox(arguments, samples=None):
    source = samples.tobytes() if samples else None
    done = subprocess.run(["sox", "-R", "-V1", *arguments], input=source, stdout=subprocess.PIPE, check=True)
    return array("f", done.stdout)


@cache
def synthesize(effects):
    return sox(["-r", str(RATE), "-c", "1", "-n", *RAW, "-", *effects.split()])


def frequency(note):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    return 440 * 2 ** ((SEMITONES[letter] + SEMITONES[accidental] - 9) / 12 + int(octave) - 4)


def add(mix, samples, start):
    end = start + len(samples)
    mix.extend([0.0] * (end - len(mix)))
    mix[start:end] = map(operator.add, mix[start:end], samples)


def scaled(samples, factor):
    return array("f", (sample * factor for sample in samples))


def peak(samples):
    return max(max(samples), -min(samples))


def loudness(samples):
    """The root mean square of the loudest window."""
    starts = range(0, len(samples), LOUDNESS_WINDOW // 2)
    return max(math.hypot(*samples[at : at + LOUDNESS_WINDOW]) for at in starts) / math.sqrt(LOUDNESS_WINDOW)


class Recipe:
    """Carries out a recipe line by line; each public method is one kind of line."""

    def __init__(self):
        self.mix, self.voices, self.positions = [], {}, {}
        self.beat, self.length, self.finishing = 1, None, []

    def at(self, times, effects):
        for time in times:
            add(self.mix, synthesize(effects), round(float(time) * RATE))

    def voice(self, names, effects):
        self.voices.setdefault(names[0], []).append(effects)

    def tempo(self, _, beats_a_minute):
        self.beat = 60 / float(beats_a_minute)

    def play(self, names, notes):
        voice, repeats = names[0], int(names[1][1:]) if len(names) > 1 else 1
        for token in notes.replace("|", " ").split() * repeats:
            chord, _, beats = token.partition("/")
            start, seconds = self.positions.get(voice, 0), float(beats or 1) * self.beat
            self.positions[voice] = start + seconds
            for note in chord.split("+") if chord != "-" else []:
                values = {"hz": frequency(note), "len": seconds}
                for effects in self.voices[voice]:
                    self.at([start], re.sub(r"{(hz|len)(?:\*([\d.]+))?}",
                                            lambda found: f"{values[found[1]] * float(found[2] or 1):.3f}", effects))

    def loop(self, _, beats):
        self.length = round(float(beats) * self.beat * RATE)

    def finish(self, _, effects):
        self.finishing += effects.split()


def mixed(source, recipe):
    samples = scaled(recipe.mix, WORKING_PEAK / peak(recipe.mix))
    try:
        samples = list(sox([*RAW, "-", *RAW, "-", "highpass", "30", *recipe.finishing], samples))
    except subprocess.CalledProcessError:
        sys.exit(f"{source}: sox cannot carry out its finish: {' '.join(recipe.finishing)}")
    if recipe.length:
        # What rings on past the end is heard at the start of the next round, so the seam cannot be heard.
        samples, tail = samples[: recipe.length], samples[recipe.length :]
        samples.extend([0.0] * (recipe.length - len(samples)))
        add(samples, tail, 0)
    if not samples or loudness(samples) == 0:
        sys.exit(f"{source}: its finish leaves no sound, and the game takes no clip without one")
    return scaled(samples, min(10 ** (LOUDNESS_DB / 20) / loudness(samples), 10 ** (PEAK_DB / 20) / peak(samples)))


def render(source, target):
    recipe = Recipe()
    for number, line in enumerate(source.read_text().splitlines(), 1):
        if line.strip() and not line.startswith("#"):
            head, _, body = line.partition(":")
            kind, *arguments = head.split()
            try:
                getattr(recipe, kind)(arguments, body)
            except (AttributeError, KeyError, ValueError, subprocess.CalledProcessError) as error:
                sys.exit(f"{source}:{number}: {error}")
    # The game refuses a clip without a sound in it.
    if not recipe.mix or peak(recipe.mix) == 0:
        sys.exit(f"{source}: it makes no sound, and the game takes no clip without one")
    sox([*RAW, "-", "-C", "5", str(target)], mixed(source, recipe))


def build(sounds, resources):
    folder, index_file = resources / CLIP_FOLDER, resources / "sounds.json"
    folder.mkdir(parents=True, exist_ok=True)
    before = json.loads(index_file.read_text()) if index_file.exists() else {}
    tool = Path(__file__).read_bytes()
    index = {source.stem: hashlib.sha1(tool + source.read_bytes()).hexdigest() for source in sounds.glob("*.sound")}
    changed = [name for name in index if before.get(name) != index[name] or not (folder / f"{name}.ogg").exists()]
    with ProcessPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(render, [sounds / f"{name}.sound" for name in changed],
                      [folder / f"{name}.ogg" for name in changed]))
    for name in before.keys() - index.keys():
        (folder / f"{name}.ogg").unlink(missing_ok=True)
    index_file.write_text(json.dumps(index))


if __name__ == "__main__":
    build(Path(sys.argv[1]), Path(sys.argv[2]))
