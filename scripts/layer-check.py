#!/usr/bin/env python3
"""Checks that the game's layers link downward: no object file of a layer
calls a function that a higher layer defines, but the object factory (the
one call the room loading and the dark figure make upward).

    scripts/layer-check.py [BUILD_DIR]

Prints each upward call and exits 1 when there is one."""
import glob
import os
import subprocess
import sys

# Lowest first, with the object-library folders of each.
LAYERS = [
    ("runtime", ["game/runtime/CMakeFiles/quorls_runtime.dir",
                 "game/runtime/CMakeFiles/quorls_rooms_core.dir"]),
    ("os", ["game/os/CMakeFiles/quorls_os.dir"]),
    ("terminals", ["game/terminals/CMakeFiles/quorls_terminals.dir"]),
    ("objects", ["game/objects/CMakeFiles/quorls_objects.dir"]),
    ("root", ["game/CMakeFiles/quorls_root.dir"]),
]
ALLOWED = ("createObjectOfKind(",)


def object_files(build, folders):
    files = []
    for folder in folders:
        files += glob.glob(os.path.join(build, folder, "**", "*.o"), recursive=True)
    return sorted(files)


def symbols(files, defined):
    """Demangled names to the object files that define (or call) them."""
    if not files:
        return {}
    flag = "--defined-only" if defined else "--undefined-only"
    out = subprocess.run(["nm", flag, "-C"] + files, capture_output=True, text=True,
                         check=True).stdout
    found, current = {}, None
    for line in out.splitlines():
        if line.endswith(".o:"):
            current = os.path.basename(line[:-1])
            continue
        parts = line.split(None, 2)
        if defined and len(parts) == 3 and parts[1] in "TtWVDdBbRr":
            found.setdefault(parts[2], set()).add(current)
        elif not defined and len(parts) == 2 and parts[0] in "Uw":
            found.setdefault(parts[1], set()).add(current)
    return found


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    defined = [symbols(object_files(build, folders), True) for _, folders in LAYERS]
    if not all(defined):
        print(f"layer-check: no object files under {build}")
        return 1
    upward = 0
    for i, (name, folders) in enumerate(LAYERS):
        for symbol, callers in sorted(symbols(object_files(build, folders), False).items()):
            if symbol in defined[i] or symbol.startswith(ALLOWED):
                continue
            for (higher, _), higher_defined in zip(LAYERS[i + 1:], defined[i + 1:]):
                if symbol in higher_defined:
                    upward += 1
                    print(f"{name} calls {higher}: {symbol} (from {', '.join(sorted(callers))})")
                    break
    print(f"layer-check: {upward} upward calls")
    return 1 if upward else 0


if __name__ == "__main__":
    sys.exit(main())
