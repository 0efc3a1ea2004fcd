"""What stops a content tool: one line that names the file, the place in it, what was found and what is wanted."""

import sys

# As long as the game lets a quoted value from outside run in its own lines.
LONGEST_QUOTE = 64


class Refusal(Exception):
    """A mistake of the author's, carried up to the one place that prints it. The file is its place; the sentence
    starts with the picture or line within it."""

    def __init__(self, place, sentence):
        super().__init__(str(place), sentence)
        self.place, self.sentence = str(place), sentence

    def __str__(self):
        return f"{self.place}: {self.sentence}"


def quote(text, longest=LONGEST_QUOTE):
    """A value as an author wrote it, in quotes as the game shows one: escaped, on one line, and cut short."""
    shown, size = "", 0
    for character in text:
        size += len(character.encode("utf-8", "surrogateescape"))
        if size > longest:
            break
        if character in '"\\':
            shown += "\\" + character
        elif character in "\n\r\t":
            shown += {"\n": "\\n", "\r": "\\r", "\t": "\\t"}[character]
        elif ord(character) < 0x20 or 0x7F <= ord(character) < 0xA0:
            shown += f"\\x{ord(character):02x}"
        elif 0xDC80 <= ord(character) < 0xDD00:
            # A byte that is no character, as the file was read.
            shown += f"\\x{ord(character) - 0xDC00:02x}"
        else:
            shown += character
    length = len(text.encode("utf-8", "surrogateescape"))
    return f'"{shown}"' + (f"... ({length:,} bytes)" if length > longest else "")


def number(value):
    """A number as a sentence shows it: whole ones with their thousands marked, others as short as they read."""
    return f"{int(value):,}" if float(value).is_integer() and abs(value) < 1e15 else f"{value:g}"


def stop_on_refusal(work):
    """Runs the tool's work; a refusal ends it with its line on stderr and the status 1."""
    try:
        work()
    except Refusal as refusal:
        print(refusal, file=sys.stderr)
        sys.exit(1)
