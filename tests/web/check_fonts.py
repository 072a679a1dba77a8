#!/usr/bin/env python3
"""The browser build ships its fonts cut down to the game's texts (web/fonts/subset.py). Every
character of every text table must have a glyph in the faces that draw it: Arabic letters in
both Arabic faces, everything else in both Chinese-and-Latin faces (the shaper falls back to
those for digits and signs in an Arabic line).

usage: check_fonts.py FONT_DIR TEXT_DIR
"""
import pathlib
import sys
import unicodedata

from fontTools.ttLib import TTFont

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "web" / "fonts"))
from subset import text_table_characters  # noqa: E402

TEXT_FACES = ["NotoSansCJKsc-Regular.otf", "NotoSansCJKsc-Bold.otf"]
ARABIC_FACES = ["NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf"]


def is_arabic(c):
    return unicodedata.name(c, "").startswith("ARABIC")


def needs_glyph(c):
    # Direction marks and joiners are read by the shaper, never drawn.
    return unicodedata.category(c) not in ("Cf", "Cc", "Zl", "Zp")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    fonts, texts = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    cmaps = {name: set(TTFont(fonts / name, fontNumber=0).getBestCmap())
             for name in TEXT_FACES + ARABIC_FACES}
    chars = sorted(c for c in text_table_characters(texts.parent.parent) if needs_glyph(c))
    missing = []
    for c in chars:
        for face in ARABIC_FACES if is_arabic(c) else TEXT_FACES:
            if ord(c) not in cmaps[face]:
                missing.append(f"U+{ord(c):04X} {unicodedata.name(c, '?')} in {face}")
    if missing:
        print("the web fonts lack characters of the text tables:\n  " + "\n  ".join(missing))
        return 1
    print(f"ok: the web fonts hold all {len(chars)} characters of the text tables")
    return 0


if __name__ == "__main__":
    sys.exit(main())
