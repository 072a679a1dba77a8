#!/usr/bin/env python3
"""Cuts the Noto faces the game draws with down to the characters its texts can use, for the
browser build (a page has no system fonts to find). Writes the four faces into OUT_DIR under the
names the web build opens: the Chinese face (which also carries Latin) and the Arabic one, each
regular and bold.

usage: subset.py OUT_DIR [REPO_ROOT]
"""
import pathlib
import subprocess
import sys

CJK_DIR = pathlib.Path("/usr/share/fonts/opentype/noto")
ARABIC_DIR = pathlib.Path("/usr/share/fonts/truetype/noto")
# Each output face: its file in OUT_DIR, the system file it is cut from, the face's index in it.
FACES = [
    ("NotoSansCJKsc-Regular.otf", CJK_DIR / "NotoSansCJK-Regular.ttc", 2),
    ("NotoSansCJKsc-Bold.otf", CJK_DIR / "NotoSansCJK-Bold.ttc", 2),
    ("NotoSansArabic-Regular.ttf", ARABIC_DIR / "NotoSansArabic-Regular.ttf", 0),
    ("NotoSansArabic-Bold.ttf", ARABIC_DIR / "NotoSansArabic-Bold.ttf", 0),
]
# Folders whose sources may write texts of their own (numbers, signs, names of things).
CODE_DIRS = ["state", "level", "town", "ads", "presentation", "platform", "app"]


def text_table_characters(root):
    """Every character of the values in the text tables."""
    chars = set()
    for table in sorted((root / "assets" / "texts").glob("*.txt")):
        for line in table.read_text(encoding="utf-8").splitlines():
            if line.lstrip().startswith("#") or "=" not in line:
                continue
            chars.update(line.split("=", 1)[1])
    return chars


def characters(root):
    # Printable ASCII always: numbers, times and prices are written by code.
    chars = {chr(c) for c in range(0x20, 0x7F)}
    chars |= text_table_characters(root)
    for folder in CODE_DIRS:
        for source in (root / folder).rglob("*"):
            if source.suffix in (".cpp", ".h"):
                chars.update(c for c in source.read_text(encoding="utf-8") if ord(c) > 0x7F)
    return {c for c in chars if c.isprintable() or c == "\u00a0"}


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    out = pathlib.Path(sys.argv[1])
    root = pathlib.Path(sys.argv[2] if len(sys.argv) == 3 else ".")
    out.mkdir(parents=True, exist_ok=True)
    text = out / "characters.txt"
    text.write_text("".join(sorted(characters(root))), encoding="utf-8")
    for name, source, index in FACES:
        if not source.is_file():
            sys.exit(f"subset.py: {source} is missing (Debian's fonts-noto-cjk, fonts-noto-core)")
        # Every layout feature is kept: Arabic joins and ligatures are glyphs reached through them.
        subprocess.run(
            ["pyftsubset", str(source), f"--font-number={index}", f"--text-file={text}",
             "--layout-features=*", "--notdef-outline", f"--output-file={out / name}"],
            check=True)


if __name__ == "__main__":
    main()
