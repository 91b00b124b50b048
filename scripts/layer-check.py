#!/usr/bin/env python3
"""Checks that the layers link downward: no object file of a layer refers to
a symbol (a function or data) that only a higher layer defines, but the
references the allowance file lists.

    scripts/layer-check.py [BUILD_DIR] [--layers FILE] [--allow FILE]

The layers, lowest first, and their object files are read from FILE
(default BUILD_DIR/layer-objects.txt, written by the build: one layer a
line, its name, a tab, then its object files separated by ';'). The
allowance (default scripts/layer-allowance.txt) has one reference a line,
"LAYER: SYMBOL", SYMBOL as nm -C prints it and LAYER the caller's or "*";
a line that allows nothing is an error too, so that the file never keeps
more than it needs.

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

    stale = sorted(set(allowed) - used, key=allowed.get)
    for layer, symbol in stale:
        print(f"{args.allow}:{allowed[(layer, symbol)]}: allows {layer}: {symbol}, "
              "which nothing calls upward any more")
    print(f"layer-check: {upward} upward calls, {len(stale)} allowance lines unused")
    return 1 if upward or stale else 0


if __name__ == "__main__":
    sys.exit(main())
