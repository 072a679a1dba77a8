#!/usr/bin/env python3
"""The layers check on small trees: under the real table, what it lets through and what not."""

import contextlib
import io
import sys
import tempfile
import unittest
from pathlib import Path

# The test runs from the source tree: keep it free of compiled copies of the check.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_layers  # noqa: E402

TABLE = Path(__file__).resolve().parent / "layers.txt"

# Headers every fixture tree holds, so includes of them resolve to repository files.
HEADERS = [
    "platform/core/Object.h",
    "platform/render/Renderer.h",
    "platform/ui/Canvas.h",
    "state/DataManager.h",
    "presentation/Localization.h",
    "ads/AdsWrapper.h",
    "town/MainScene.h",
    "tests/helpers/Fixture.h",
]


def run(files, table_text=None):
    """Exit status and printed lines of the check on a tree of `files` (path -> text)."""
    with tempfile.TemporaryDirectory() as tmp:
        root = Path(tmp)
        for name in HEADERS:
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text("#pragma once\n")
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        table = TABLE
        if table_text is not None:
            table = root / "layers.txt"
            table.write_text(table_text)
        out, err = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            status = check_layers.main(["--root", str(root), "--table", str(table)])
        return status, out.getvalue().splitlines() + err.getvalue().splitlines()


class LayersCheckTest(unittest.TestCase):
    def test_includes_down_the_ladder_pass(self):
        status, lines = run({
            # ads reaches state and the engine through presentation.
            "ads/AdsWrapper.cpp": '#include "ads/AdsWrapper.h"\n#include "state/DataManager.h"\n'
                                  '#include "platform/ui/Canvas.h"\n#include <vector>\n',
            "platform/ui/Text.cpp": '#include "platform/render/Renderer.h"\n',
            "platform/physics/World.cpp": "#include <box2d/box2d.h>\n",
            "level/Ball.cpp": '#include "../ads/AdsWrapper.h"\n',
        })
        self.assertEqual((status, lines), (0, []))

    def test_each_bad_include_is_named_with_its_file_and_line(self):
        cases = [
            ("state/DataManager.cpp", '#include <string>\n#include "presentation/Localization.h"\n',
             "state/DataManager.cpp:2 includes presentation/Localization.h, which layer state may"
             " not include"),
            ("presentation/LoadScene.cpp", '#include "ads/AdsWrapper.h"\n',
             "presentation/LoadScene.cpp:1 includes ads/AdsWrapper.h, which layer presentation"
             " may not include"),
            ("level/GameScene.cpp", '  #  include "../town/MainScene.h"\n',
             "level/GameScene.cpp:1 includes ../town/MainScene.h, which layer level may not"
             " include"),
            ("platform/render/Renderer.cpp", '#include "platform/ui/Canvas.h"\n',
             "platform/render/Renderer.cpp:1 includes platform/ui/Canvas.h, which layer"
             " platform/render may not include"),
            ("platform/core/Engine.cpp", '#include "platform/render/Renderer.h"\n',
             "platform/core/Engine.cpp:1 includes platform/render/Renderer.h, which layer"
             " platform/core may not include"),
            ("town/Shop.cpp", '#include "tests/helpers/Fixture.h"\n',
             "town/Shop.cpp:1 includes tests/helpers/Fixture.h, which layer town may not include"),
            # A library is the wrapping folder's alone, even for the folders above it.
            ("level/Ball.cpp", "#include <box2d/box2d.h>\n",
             "level/Ball.cpp:1 includes <box2d/box2d.h>, which layer level may not include"
             " (only platform/physics may)"),
            ("platform/ui/Text.cpp", "#include <SDL_ttf.h>\n",
             "platform/ui/Text.cpp:1 includes <SDL_ttf.h>, which layer platform/ui may not"
             " include (only platform/backend/sdl, platform/backend/web may)"),
            ("platform/net/Socket.cpp", "",
             "platform/net/Socket.cpp: belongs to no layer of layers.txt; give its folder a line"),
        ]
        for name, text, expected in cases:
            with self.subTest(name):
                status, lines = run({name: text})
                self.assertEqual(status, 1)
                self.assertEqual(lines[0], expected)

    def test_a_table_that_does_not_hold_together_is_refused(self):
        cases = [
            ("a\nb a\na b\n", "a is named twice"),
            ("a b\nb a\n", "reaches itself"),
            ("a c\n", "a may include c, which has no line"),
            ("a\n<zlib b\n", "given to b, which has no line"),
        ]
        for text, expected in cases:
            with self.subTest(text):
                status, lines = run({}, table_text=text)
                self.assertEqual(status, 2)
                self.assertIn(expected, lines[0])


if __name__ == "__main__":
    unittest.main()
