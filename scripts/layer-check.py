#!/usr/bin/env python3
"""Checks that the layers link downward: no object file of a layer refers to
a symbol (a function or data) that only a higher layer defines, but the
references the allowance file lists; and no object file of a layer was
compiled from a header of a higher layer's folder, however the include was
written (a header-only inline leaves no reference to see).

    scripts/layer-check.py [BUILD_DIR] [--layers FILE] [--allow FILE]

The layers, lowest first, and their object files are read from FILE
(default BUILD_DIR/layer-objects.txt, written by the build: one layer a
line, its name, a tab, then its object files separated by ';'). The
allowance (default scripts/layer-allowance.txt) has one reference a line,
"LAYER: SYMBOL", SYMBOL as nm -C prints it and LAYER the caller's or "*";
a line that allows nothing is an error too, so that the file never keeps
more than it needs.

The headers an object was compiled from are read from the build's
dependency records: the compiler's depfile beside the object (OBJECT.d, as
Makefiles keep it) or else Ninja's log (ninja -t deps in BUILD_DIR). A
layer's folders are those of its objects' sources; a folder two layers
compile from belongs to the lower one.

Prints each upward reference and exits 1 when there is one."""
import argparse
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# nm's lines: the value (blank for an undefined symbol), the type letter,
# then the name, which keeps its blanks when demangled ("f(int, int)").
NM_LINE = re.compile(r"^[0-9a-fA-F]*\s+([A-Za-z?-])\s(.+)$")
UNDEFINED = "Uwv"


def read_layers(path):
    layers = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            name, sep, files = line.partition("\t")
            if not sep:
                raise SystemExit(f"layer-check: {path}:{number}: no tab after the layer's name")
            layers.append((name, [p for p in files.split(";") if p]))
    return layers


def read_allowance(path):
    """(caller layer or '*', symbol) to the line that allows it."""
    allowed = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            layer, sep, symbol = line.partition(": ")
            if not sep or not symbol.strip():
                raise SystemExit(f"layer-check: {path}:{number}: not \"LAYER: SYMBOL\"")
            allowed[(layer.strip(), symbol.strip())] = number
    return allowed


def symbols(files):
    """(defined global names, undefined names to the files referring to them)."""
    defined, undefined = set(), {}
    if not files:
        return defined, undefined
    missing = [f for f in files if not os.path.isfile(f)]
    if missing:
        raise SystemExit(f"layer-check: no object file {missing[0]}")
    out = subprocess.run(["nm", "-C"] + files, capture_output=True, text=True,
                         check=True).stdout
    current = files[0]
    for line in out.splitlines():
        if not line:
            continue
        if line.endswith(":") and not NM_LINE.match(line):
            current = line[:-1]
            continue
        match = NM_LINE.match(line)
        if not match:
            raise SystemExit(f"layer-check: nm printed a line it cannot read: {line!r}")
        kind, name = match.groups()
        if kind in UNDEFINED:
            undefined.setdefault(name, set()).add(os.path.basename(current))
        elif kind.isupper() or kind in "ui":
            defined.add(name)
    return defined, undefined


def ninja_deps(build):
    """Object file (normalised absolute path) to its dependencies, from Ninja's
    log; empty when BUILD_DIR is no Ninja build."""
    build = os.path.abspath(build)
    if not os.path.isfile(os.path.join(build, ".ninja_deps")):
        return {}
    out = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True,
                         check=True).stdout
    deps, current = {}, None
    for line in out.splitlines():
        if not line.strip():
            continue
        if not line[0].isspace():
            current = os.path.normpath(os.path.join(build, line.split(": #deps")[0]))
            deps[current] = []
        elif current is not None:
            deps[current].append(os.path.normpath(os.path.join(build, line.strip())))
    return deps


def depfile(path):
    """The dependencies a compiler's depfile lists, the source first; None without one."""
    if not os.path.isfile(path):
        return None
    with open(path, encoding="utf-8") as f:
        text = f.read().replace("\\\n", " ")
    _, _, prerequisites = text.partition(": ")
    return [os.path.normpath(p) for p in prerequisites.split()]


def upward_includes(layers, build):
    """Lines naming each header of a higher layer's folder that an object of
    a lower layer was compiled from."""
    logged = None
    records = []  # per layer: (object, its dependencies, the source first)
    for name, files in layers:
        records.append([])
        for obj in files:
            deps = depfile(obj + ".d")
            if deps is None:
                if logged is None:
                    logged = ninja_deps(build)
                deps = logged.get(os.path.abspath(obj))
            if not deps:
                raise SystemExit(f"layer-check: no dependency record of {obj}")
            records[-1].append((obj, deps))
    owner = {}
    for i, objects in enumerate(records):
        for _, deps in objects:
            owner.setdefault(os.path.dirname(deps[0]), i)
    lines = []
    for i, objects in enumerate(records):
        for obj, deps in objects:
            for header in deps[1:]:
                j = owner.get(os.path.dirname(header), -1)
                if j > i:
                    lines.append(f"{layers[i][0]} includes {layers[j][0]}: {header} "
                                 f"(from {os.path.basename(obj)})")
    return sorted(set(lines))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--layers")
    parser.add_argument("--allow", default=os.path.join(HERE, "layer-allowance.txt"))
    args = parser.parse_args()
    layers = read_layers(args.layers or os.path.join(args.build, "layer-objects.txt"))
    allowed = read_allowance(args.allow)
    if not layers:
        print("layer-check: no layers to check")
        return 1
    tables = []
    for name, files in layers:
        if not files:
            print(f"layer-check: the layer {name} has no object files")
            return 1
        tables.append(symbols(files))

    upward, used = 0, set()
    for i, (name, _) in enumerate(layers):
        below = set().union(*(defined for defined, _ in tables[:i + 1]))
        for symbol, callers in sorted(tables[i][1].items()):
            if symbol in below:
                continue
            higher = next((layers[j][0] for j in range(i + 1, len(layers))
                           if symbol in tables[j][0]), None)
            if higher is None:
                continue
            rule = next((key for key in ((name, symbol), ("*", symbol)) if key in allowed), None)
            if rule:
                used.add(rule)
                continue
            upward += 1
            print(f"{name} calls {higher}: {symbol} (from {', '.join(sorted(callers))})")

    includes = upward_includes(layers, args.build)
    for line in includes:
        print(line)
    upward += len(includes)

    stale = sorted(set(allowed) - used, key=allowed.get)
    for layer, symbol in stale:
        print(f"{args.allow}:{allowed[(layer, symbol)]}: allows {layer}: {symbol}, "
              "which nothing calls upward any more")
    print(f"layer-check: {upward} upward calls ({len(includes)} of them includes), "
          f"{len(stale)} allowance lines unused")
    return 1 if upward or stale else 0


if __name__ == "__main__":
    sys.exit(main())
