#!/usr/bin/env python3
"""Checks that every translation is complete for the texts in the code.

Runs lupdate over src/ into a copy of each .ts file (the file in the repository
is left as it is) and fails on any text without a finished translation, which
is how a text added to the code and not yet translated shows, and on a
translation whose placeholders (%1, %2...) differ from its source's.

Usage: check-translations.py SOURCE_DIR"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def full_text(element):
    """The text of a <source> or <translation>, with its <byte> characters."""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            text += chr(int(child.get("value").lstrip("x"), 16))
        text += child.tail or ""
    return text


def placeholders(text):
    return sorted(re.findall(r"%[1-9n]", text))


def problems(ts_file):
    found = []
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = full_text(message.find("source"))
            translation = message.find("translation")
            where = f"{name}: {source!r}"
            if translation.get("type") == "unfinished" or not full_text(translation):
                found.append(f"not translated: {where}")
            elif placeholders(source) != placeholders(full_text(translation)):
                found.append(f"placeholders differ: {where}")
    return found


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    lupdate = shutil.which("lupdate") or "/usr/lib/qt6/bin/lupdate"
    failed = False
    for ts in sorted((root / "src/resources/translations").glob("*.ts")):
        with tempfile.TemporaryDirectory() as scratch:
            copy = Path(scratch) / ts.name
            shutil.copy(ts, copy)
            subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                            "-extensions", "cpp,h", str(root / "src"), "-ts", str(copy)],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for problem in problems(copy):
                print(f"{ts.name}: {problem}")
                failed = True
    if failed:
        print("Translate the texts above (scripts/update-translations.sh adds new ones).")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
