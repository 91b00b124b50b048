#!/usr/bin/env python3
"""The most compilers that ran at once, from a log of scripts/compiler-log.sh,
and how many compiles it holds.

    scripts/compilers-at-once.py LOG
"""
import sys


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1].strip())
    events = []
    for line in open(sys.argv[1]):
        kind, _pid, when = line.split()
        # At one instant an end comes before a start: they did not overlap.
        events.append((float(when), 0 if kind == "end" else 1))
    running = most = compiles = 0
    for _when, starts in sorted(events):
        running += 1 if starts else -1
        compiles += starts
        most = max(most, running)
    print(f"{compiles} compiles, at most {most} at once")


if __name__ == "__main__":
    main()
