"""Renders the sound recipes of assets/sounds/ (see the README there) with sox: sounds.py SOUNDS RESOURCES"""

import hashlib
import json
import math
import operator
import os
import re
import resource
import subprocess
import sys
from array import array
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from functools import cache
from pathlib import Path

import kinds
from refusal import Refusal, number, quote, stop_on_refusal

RATE = 44100
RAW = ["-t", "f32", "-r", str(RATE), "-c", "1"]
CLIP_FOLDER = "Assets/Asset/GameComn/Audio"
# Every clip is brought to one loudness, so that the Sound table alone decides the balance.
LOUDNESS_DB = -16
LOUDNESS_WINDOW = RATE // 10
PEAK_DB = -2
# Effects such as reverb need room above the signal.
WORKING_PEAK = 0.25
# A clip lasts at most this long: five times the longest shipped one, the menu's music, and a few megabytes as the
# game holds it. Nothing in the mix may start or ring on past it.
MOST_SECONDS = 180
# What a recipe may ask of the build: the menu's music plays about 700 notes and rests and lays in 628 layers that
# come to under 300 seconds of sound, in under three seconds.
MOST_STEPS = 20_000
MOST_LAYERS = 5_000
MOST_LAID_SECONDS = 1_500
MOST_REPEATS = 1_000
LEAST_TEMPO, MOST_TEMPO = 20, 400
# Longer than any layer or finish takes, so that sox is stopped only when an effect would run on without end; and
# room for a few clips, for the effects that keep what passes through them in a file of their own.
SOX_PATIENCE = 60
SOX_LARGEST_FILE = 256 << 20
# A voice's place for the note's frequency or length, perhaps scaled: {hz}, {len*0.5}.
PLACE = re.compile(r"{(hz|len)(?:\*([\d.]+))?}")
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11, "": 0, "#": 1, "b": -1}


class SoxFailed(Exception):
    """sox refused its effects or could not finish them in time; the caller says which line asked for them."""


class SoxTooLong(Exception):
    """sox would make more than a clip may hold; the caller says which line asked for it."""


def limit_files():
    resource.setrlimit(resource.RLIMIT_FSIZE, (SOX_LARGEST_FILE, SOX_LARGEST_FILE))


def sox(arguments, samples=None, longest=None):
    """Runs sox on samples, or on nothing. Given `longest`, at most that many samples come out, which ends an
    endless chain; more than that raises SoxTooLong."""
    source = samples.tobytes() if samples else None
    if longest is not None:
        arguments = [*arguments, "trim", "0", f"{longest + 1}s"]
    try:
        done = subprocess.run(["sox", "-R", "-V1", *arguments], input=source, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, timeout=SOX_PATIENCE, preexec_fn=limit_files)
    except subprocess.TimeoutExpired:
        raise SoxFailed()
    if done.returncode != 0:
        raise SoxFailed()
    made = array("f", done.stdout)
    if longest is not None and len(made) > longest:
        raise SoxTooLong()
    return made


@cache
def synthesize(effects):
    return sox(["-r", str(RATE), "-c", "1", "-n", *RAW, "-", *effects.split()], longest=MOST_SECONDS * RATE)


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


def within(text, least, most):
    """The number that a text holds when it lies from least to most, else None."""
    try:
        value = float(text)
    except ValueError:
        return None
    return value if least <= value <= most else None


@dataclass
class Layer:
    line: int
    start: float
    effects: str


class Recipe:
    """Reads a recipe line by line, each public method one kind of line, into the layers that make the clip. Every
    line is checked, and the clip held to its length, before any sound is made."""

    # Each kind of line and how it is written.
    FORMS = {
        "at": "at SECONDS...: EFFECTS",
        "voice": "voice NAME: EFFECTS",
        "tempo": "tempo: BEATS A MINUTE",
        "play": "play VOICE [xTIMES]: NOTES",
        "loop": "loop: BEATS",
        "finish": "finish: EFFECTS",
    }
    WORDS = {"at": range(1, 1 << 30), "voice": range(1, 2), "tempo": range(0, 1), "play": range(1, 3),
             "loop": range(0, 1), "finish": range(0, 1)}

    def __init__(self, source):
        self.source, self.line = source, 0
        self.layers, self.voices, self.positions, self.steps = [], {}, {}, 0
        self.beat, self.length, self.finishing = 1, None, []

    def refuse(self, sentence):
        raise Refusal(self.source, f"line {self.line}, {sentence}")

    def read(self, number, line):
        self.line = number
        head, colon, body = line.partition(":")
        kind, *words = head.split() or [""]
        if not colon or kind not in self.FORMS or len(words) not in self.WORDS[kind]:
            form = self.FORMS.get(kind, f"a line of {', '.join(list(self.FORMS)[:-1])} or {list(self.FORMS)[-1]}")
            raise Refusal(self.source, f"line {number} is {quote(line)}, not {form}")
        getattr(self, kind)(words, body)

    def lay(self, start, effects):
        if len(self.layers) == MOST_LAYERS:
            self.refuse(f"the recipe lays in more than {MOST_LAYERS:,} layers, as no clip needs")
        self.layers.append(Layer(self.line, start, effects))

    def at(self, times, effects):
        for time in times:
            if within(time, 0, MOST_SECONDS) is None:
                self.refuse(f"a time is {quote(time)}, not a number of seconds from 0 to {MOST_SECONDS}")
            self.lay(float(time), effects)

    def voice(self, names, effects):
        for found in re.findall(r"{[^}]*}", effects):
            place = PLACE.fullmatch(found)
            if not place or within(place[2] or "1", 0, math.inf) is None:
                self.refuse(f"{quote(found)} is not {{hz}} or {{len}}, nor one of them scaled such as {{hz*2}}")
        self.voices.setdefault(names[0], []).append(effects)

    def tempo(self, _, beats_a_minute):
        if within(beats_a_minute, LEAST_TEMPO, MOST_TEMPO) is None:
            self.refuse(f"tempo is {quote(beats_a_minute)}, not a number from {LEAST_TEMPO} to {MOST_TEMPO}")
        self.beat = 60 / float(beats_a_minute)

    def play(self, names, notes):
        voice = names[0]
        if voice not in self.voices:
            self.refuse(f"play names the voice {quote(voice)}, which no voice line above makes")
        repeats = 1
        if len(names) > 1:
            if not re.fullmatch(r"x\d+", names[1]) or not 1 <= int(names[1][1:]) <= MOST_REPEATS:
                self.refuse(f"the repeat is {quote(names[1])}, not x and a number of times from 1 to {MOST_REPEATS:,}")
            repeats = int(names[1][1:])
        tokens = notes.replace("|", " ").split()
        self.steps += len(tokens) * repeats
        if self.steps > MOST_STEPS:
            self.refuse(f"the recipe plays more than {MOST_STEPS:,} notes and rests, as no clip needs")
        for token in tokens * repeats:
            chord, _, beats = token.partition("/")
            if within(beats or "1", 0, math.inf) in (None, 0):
                self.refuse(f"{quote(token)} gives the beats as {quote(beats)}, not a number above 0")
            start, seconds = self.positions.get(voice, 0), float(beats or 1) * self.beat
            self.positions[voice] = start + seconds
            if start + seconds > MOST_SECONDS:
                self.refuse(f"the voice {quote(voice)} plays on to {number(round(start + seconds, 3))} seconds, past "
                            f"the {MOST_SECONDS} that a clip may last")
            for note in chord.split("+") if chord != "-" else []:
                if not re.fullmatch(r"[A-G][#b]?\d", note):
                    self.refuse(f"{quote(note)} is not a note such as C4, Eb5 or F#3, nor a rest -")
                values = {"hz": frequency(note), "len": seconds}
                for effects in self.voices[voice]:
                    self.lay(start, PLACE.sub(lambda found: f"{values[found[1]] * float(found[2] or 1):.3f}", effects))

    def loop(self, _, beats):
        if within(beats, 0, math.inf) in (None, 0) or float(beats) * self.beat > MOST_SECONDS:
            self.refuse(f"loop is {quote(beats)}, not a number of beats above 0 that lasts at most {MOST_SECONDS} "
                        f"seconds at this tempo")
        self.length = round(float(beats) * self.beat * RATE)

    def finish(self, _, effects):
        self.finishing += effects.split()

    def mix(self):
        """Lays the layers in, in the order of their lines."""
        mix, laid = [], 0
        for layer in self.layers:
            self.line = layer.line
            try:
                samples = synthesize(layer.effects)
            except SoxFailed:
                self.refuse(f"sox cannot make the layer {quote(layer.effects.strip())}")
            except SoxTooLong:
                self.refuse(f"the layer {quote(layer.effects.strip())} lasts longer than the {MOST_SECONDS} seconds "
                            f"that a clip may")
            start = round(float(layer.start) * RATE)
            if start + len(samples) > MOST_SECONDS * RATE:
                self.refuse(f"the layer {quote(layer.effects.strip())} rings on to "
                            f"{number(round((start + len(samples)) / RATE, 3))} seconds, past the {MOST_SECONDS} "
                            f"that a clip may last")
            laid += len(samples)
            if laid > MOST_LAID_SECONDS * RATE:
                self.refuse(f"the layers come to more than {MOST_LAID_SECONDS:,} seconds of sound, as no clip needs")
            add(mix, samples, start)
        return mix


def mixed(recipe, mix):
    samples = scaled(mix, WORKING_PEAK / peak(mix))
    try:
        samples = list(sox([*RAW, "-", *RAW, "-", "highpass", "30", *recipe.finishing], samples,
                           longest=MOST_SECONDS * RATE))
    except SoxFailed:
        raise Refusal(recipe.source, f"sox cannot carry out its finish: {' '.join(recipe.finishing)}")
    except SoxTooLong:
        raise Refusal(recipe.source, f"its finish makes it longer than the {MOST_SECONDS} seconds that a clip may last")
    if recipe.length:
        # What rings on past the end is heard at the start of the next round, so the seam cannot be heard.
        samples, tail = samples[: recipe.length], samples[recipe.length :]
        samples.extend([0.0] * (recipe.length - len(samples)))
        add(samples, tail, 0)
    if not samples or loudness(samples) == 0:
        raise Refusal(recipe.source, "its finish leaves no sound, and the game takes no clip without one")
    return scaled(samples, min(10 ** (LOUDNESS_DB / 20) / loudness(samples), 10 ** (PEAK_DB / 20) / peak(samples)))


def render(source, target):
    recipe = Recipe(source)
    try:
        text = source.read_bytes().decode("utf-8-sig")
    except UnicodeDecodeError as error:
        raise Refusal(source, f"byte {error.start + 1:,} is not UTF-8 text, as a recipe must be")
    for number, line in enumerate(text.splitlines(), 1):
        if line.strip() and not line.startswith("#"):
            recipe.read(number, line)
    mix = recipe.mix()
    # The game refuses a clip without a sound in it.
    if not mix or peak(mix) == 0:
        raise Refusal(source, "it makes no sound, and the game takes no clip without one")
    try:
        sox([*RAW, "-", "-C", "5", str(target)], mixed(recipe, mix))
    except SoxFailed:
        raise Refusal(target, "sox cannot write it")


def build(sounds, resources):
    folder, index_file = resources / CLIP_FOLDER, resources / "sounds.json"
    folder.mkdir(parents=True, exist_ok=True)
    before = json.loads(index_file.read_text()) if index_file.exists() else {}
    tool = Path(__file__).read_bytes()
    index = {source.stem: hashlib.sha1(tool + source.read_bytes()).hexdigest() for source in kinds.sources(sounds, "*.sound")}
    changed = [name for name in index if before.get(name) != index[name] or not (folder / f"{name}.ogg").exists()]
    with ProcessPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(render, [sounds / f"{name}.sound" for name in changed],
                      [folder / f"{name}.ogg" for name in changed]))
    for name in before.keys() - index.keys():
        (folder / f"{name}.ogg").unlink(missing_ok=True)
    index_file.write_text(json.dumps(index))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    stop_on_refusal(lambda: build(Path(sys.argv[1]), Path(sys.argv[2])))
