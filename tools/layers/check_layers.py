#!/usr/bin/env python3
"""Holds every #include of the game's folders to the directions written in layers.txt.

Prints one line per include that breaks them ("file:line includes X, which layer Y may not
include") and exits 1; exits 2 when the table itself is wrong (an unknown folder, a loop).
"""

import argparse
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = {".h", ".hpp", ".c", ".cc", ".cpp"}


class TableError(Exception):
    pass


class Layers:
    """The table: direct allowances of folders, their closure, and the library headers."""

    def __init__(self, text, where):
        self.direct = {}  # folder -> folders it names
        self.libraries = []  # (header prefix, folders that may include it)
        for number, raw in enumerate(text.splitlines(), 1):
            words = raw.split("#", 1)[0].split()
            if not words:
                continue
            name, allowed = words[0], words[1:]
            if name.startswith("<"):
                self.libraries.append((name[1:], set(allowed)))
            elif name in self.direct:
                raise TableError(f"{where}:{number}: {name} is named twice")
            else:
                self.direct[name] = allowed
        for name, allowed in self.direct.items():
            for other in allowed:
                if other not in self.direct:
                    raise TableError(f"{where}: {name} may include {other}, which has no line")
        for _, allowed in self.libraries:
            for other in allowed:
                if other not in self.direct:
                    raise TableError(f"{where}: a library is given to {other}, which has no line")
        self.reach = {name: self._closure(name) for name in self.direct}
        for name, reached in self.reach.items():
            if name in reached:
                raise TableError(f"{where}: {name} reaches itself through its own includes")
        self.roots = {name.split("/")[0] for name in self.direct}

    def _closure(self, name):
        seen, todo = set(), list(self.direct[name])
        while todo:
            other = todo.pop()
            if other not in seen:
                seen.add(other)
                todo.extend(self.direct[other])
        return seen

    def layer_of(self, path):
        """The longest folder of the table that holds `path`, or None."""
        parts = path.split("/")[:-1]
        while parts:
            candidate = "/".join(parts)
            if candidate in self.direct:
                return candidate
            parts.pop()
        return None

    def may_include(self, layer, target):
        return target == layer or target in self.reach[layer]

    def library_rule(self, header):
        """The folders allowed a library header, or None when no line names it."""
        best = None
        for prefix, allowed in self.libraries:
            if header.startswith(prefix) and (best is None or len(prefix) > len(best[0])):
                best = (prefix, allowed)
        return None if best is None else best[1]


def sources(root, layers):
    for top in sorted(layers.roots):
        base = root / top
        if base.is_dir():
            for path in sorted(base.rglob("*")):
                if path.suffix in SOURCE_SUFFIXES and path.is_file():
                    yield path.relative_to(root).as_posix()


def resolve(root, name, header, quoted):
    """The repository file an include names, relative to the root, or None (a library's)."""
    bases = [(root / name).parent, root] if quoted else [root]
    for base in bases:
        path = (base / header).resolve()
        if path.is_file() and path.is_relative_to(root.resolve()):
            return path.relative_to(root.resolve()).as_posix()
    return None


def check(root, layers):
    """Every broken rule, as the lines to print."""
    problems = []
    for name in sources(root, layers):
        layer = layers.layer_of(name)
        if layer is None:
            problems.append(f"{name}: belongs to no layer of layers.txt; give its folder a line")
            continue
        text = (root / name).read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            header = match.group(2)
            where = f"{name}:{number}"
            found = resolve(root, name, header, quoted=match.group(1) == '"')
            if found is not None:
                target = layers.layer_of(found)
                # Headers of tests/, bench/ or tools/ belong to no layer: none may include them.
                if target is None or not layers.may_include(layer, target):
                    problems.append(
                        f"{where} includes {header}, which layer {layer} may not include")
            else:
                allowed = layers.library_rule(header)
                if allowed is not None and layer not in allowed:
                    problems.append(
                        f"{where} includes <{header}>, which layer {layer} may not include"
                        f" (only {', '.join(sorted(allowed))} may)")
    return problems


def main(argv=None):
    here = Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=here.parent.parent,
                        help="the tree to check (default: this repository)")
    parser.add_argument("--table", type=Path, default=None,
                        help="the layers table (default: ROOT/tools/layers/layers.txt)")
    args = parser.parse_args(argv)
    table = args.table or args.root / "tools" / "layers" / "layers.txt"
    try:
        layers = Layers(table.read_text(encoding="utf-8"), table)
    except (OSError, TableError) as error:
        print(f"layers: {error}", file=sys.stderr)
        return 2
    problems = check(args.root, layers)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) break the layers of {table}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
