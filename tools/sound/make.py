#!/usr/bin/python3
"""Synthesises the game's sounds into assets/."""

import argparse
import importlib
import posixpath
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import numpy as np

from kit import RATE, quiet

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parents[1] / "assets"
DEFAULT_FOLDER = "Sounds"
# The level of an effect's loudest tenth of a second; it leaves room for effects that overlap.
LOUDNESS_DECIBELS = -17
PEAK = 0.7
SILENCE = 0.0005


def load_sounds():
    """Every family's rows as {path under assets/: (family, row)}."""
    sounds = {}
    for file in sorted(HERE.glob("sounds/[!_]*.py")):
        module = importlib.import_module(f"sounds.{file.stem}")
        for name, row in module.SOUNDS.items():
            path = posixpath.join(getattr(module, "FOLDER", DEFAULT_FOLDER), name).lstrip("/")
            if path in sounds:
                sys.exit(f"{path} is made by both {sounds[path][0]} and {file.stem}")
            sounds[path] = (file.stem, row)
    return sounds


def mastered(row):
    """The row's sound at the common loudness, without its silent tail and ending on zero."""
    sound, window = row(), RATE // 10
    energy = np.cumsum(np.pad(sound, window) ** 2)
    level = np.sqrt(np.max(energy[window:] - energy[:-window]) / window)
    target = 10 ** ((LOUDNESS_DECIBELS - (row.decibels if isinstance(row, quiet) else 0)) / 20)
    sound = sound * min(target / level, PEAK / np.abs(sound).max())
    sound = sound[: np.flatnonzero(np.abs(sound) > SILENCE)[-1]]
    return sound * np.minimum(1, np.arange(len(sound))[::-1] / (RATE * 0.005))


def encode(sound, file):
    file.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        with wave.open(source.name, "wb") as samples:
            samples.setparams((1, 2, RATE, 0, "NONE", ""))
            samples.writeframes(np.rint(sound * 32767).astype("<i2").tobytes())
        subprocess.run(["lame", "--quiet", "-V", "3", source.name, file], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("families", nargs="*", help="modules of sounds/ (default: all)")
    chosen = set(parser.parse_args().families)
    sounds = load_sounds()
    if unknown := chosen - {family for family, _ in sounds.values()}:
        sys.exit(f"no family {', '.join(sorted(unknown))}")
    for path, (family, row) in sounds.items():
        if not chosen or family in chosen:
            encode(mastered(row), ASSETS / path)


if __name__ == "__main__":
    main()
