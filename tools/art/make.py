#!/usr/bin/python3
"""Draws the game's pictures into assets/."""

import argparse
import importlib
import posixpath
import sys
from fnmatch import fnmatch
from pathlib import Path

from kit.catalog import claimed_names, expanded, files_of
from kit.contact import contact_sheet
from kit.sampler import SAMPLES

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parents[1] / "assets"
DEFAULT_FOLDER = "Images-android"


def load_family(name):
    """A family's table by path under assets/. A name that starts with "/" ignores FOLDER."""
    module = importlib.import_module(f"pictures.{name}")
    folder = getattr(module, "FOLDER", DEFAULT_FOLDER)
    return {posixpath.join(folder, file).lstrip("/"): row for file, row in module.PICTURES.items()}


def refuse_clashes(families, chosen):
    owners = {}
    for family, table in families.items():
        for file in (file for entry in table.items() for file in claimed_names(*entry)):
            owner = owners.setdefault(file, family)
            if owner != family and {owner, family} & set(chosen):
                sys.exit(f"{file} is drawn by both {owner} and {family}")


def write_files(rows):
    for entry in rows.items():
        for name, data in files_of(*entry).items():
            (ASSETS / name).parent.mkdir(parents=True, exist_ok=True)
            (ASSETS / name).write_bytes(data)


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("families", nargs="*", help="modules of pictures/ (default: all)")
    parser.add_argument("--only", default="*", metavar="GLOB", help="only the files that match")
    parser.add_argument("--contact", metavar="PNG", help="also write a contact sheet")
    parser.add_argument("--sampler", metavar="PNG", help="only show what the kit can draw")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    if arguments.sampler:
        contact_sheet(expanded(SAMPLES)).surface.write_to_png(arguments.sampler)
        return
    families = {file.stem: load_family(file.stem) for file in sorted(HERE.glob("pictures/[!_]*.py"))}
    chosen = arguments.families or list(families)
    if unknown := set(chosen) - set(families):
        sys.exit(f"no family {', '.join(sorted(unknown))}; there are {', '.join(families)}")
    refuse_clashes(families, chosen)
    rows = {
        name: row
        for family in chosen
        for name, row in expanded(families[family]).items()
        if fnmatch(posixpath.basename(name), arguments.only)
    }
    write_files(rows)
    if arguments.contact:
        contact_sheet(rows).surface.write_to_png(arguments.contact)


if __name__ == "__main__":
    main()
