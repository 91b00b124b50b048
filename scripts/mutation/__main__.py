"""Mutation check of the game, its engine and its data tools, in one build.

Every fault the check can make in the chosen folders (a flipped comparison,
a numeric constant changed by one, a dropped statement, a negated condition)
is compiled into ONE instrumented copy of the tree, each behind a switch read
once at start-up (environment QUORLS_MUTANT=<number>), so no fault needs a
rebuild. Faults the compiler refuses in their place (constant expressions:
case labels, array sizes, template arguments, constexpr and static_assert)
are counted as not made, by reason. The copy and its build live in
./build-mutants (never committed; the normal ./build is not touched).

The same switch records which faults' sites each test case reaches
(QUORLS_MUTANT_REACH; each gtest case is run on its own), so each fault runs
only the cases that reach it, the quickest first, stopping at the first that
fails. Cases slower than slow_seconds (the monkey) are left to a second pass
over the survivors. A fault in the data tools (sound-maker, room-compiler)
is also checked by its output: the tool is run with the fault and its files
compared with those the build made.

  scripts/mutation-check.py instrument [--folders game/objects,game/os,...]
  scripts/mutation-check.py reach -j 4          # once, after instrument
  scripts/mutation-check.py list [--folder game/os]
  scripts/mutation-check.py run -j 4 [--folder F ...] [--sample N --seed 1] [--ids 3,9]
  scripts/mutation-check.py run -j 4 --slow             # then the slow tests, over survivors
  scripts/mutation-check.py run -j 4 --survivors-again  # after new tests
  scripts/mutation-check.py report [--survivors out.tsv]
  scripts/mutation-check.py places [--dry-run]  # the survivors list after lines moved

(or python3 -m scripts.mutation ..., from the tree's root). run appends each
result to build-mutants/results.tsv as it comes and skips the faults already
there, so an interrupted run resumes. Run reach and run under xvfb-run (the
window tests need a display) and under nice. What the check knows of this
project is in scripts/mutation/project.toml.
"""

import argparse
import signal
import sys

from . import config
from .instrument import instrument
from .reach import reach
from .report import list_sites, report
from .run import run
from .survivors import places


def parser():
    parser = argparse.ArgumentParser(prog="scripts/mutation-check.py", description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("instrument")
    p.add_argument("--folders", help="comma-separated source folders (default: the game, engine and tools)")
    p.add_argument("--fresh", action="store_true", help="forget what an earlier instrument found")
    p.add_argument("-j", "--jobs", type=int, default=4)
    p = sub.add_parser("reach")
    p.add_argument("-j", "--jobs", type=int, default=4)
    p.add_argument("--only", help="only the tests whose name matches this expression; "
                                  "the rest keep the last reach's record")
    p = sub.add_parser("list")
    p.add_argument("--folder", action="append")
    p = sub.add_parser("run")
    p.add_argument("-j", "--jobs", type=int, default=4)
    p.add_argument("--folder", action="append", help="only faults in this folder (repeatable)")
    p.add_argument("--skip", help="leave out the files whose path matches this expression")
    p.add_argument("--only", help="only the files whose path matches this expression")
    p.add_argument("--sample", type=int, help="a spread sample of this many faults")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--ids", help="comma-separated fault numbers (from list)")
    p.add_argument("--budget", type=float, default=config.DEFAULT_BUDGET,
                   help="seconds of covering tests a fault may spend (0: no limit)")
    p.add_argument("--slow", action="store_true",
                   help="the slow tests, over the survivors that they reach")
    p.add_argument("--survivors-again", action="store_true",
                   help="judge the survivors again (after new tests)")
    p.add_argument("--hints", help="a file of fault<TAB>unit lines: units a reader found to "
                                   "see the fault, tried first")
    p.add_argument("--complete-only", action="store_true",
                   help="with --survivors-again: only those whose every covering test ran")
    p = sub.add_parser("report")
    p.add_argument("--survivors", help="write the survivors, with place and fault, to this TSV")
    p = sub.add_parser("places", help="point the survivors list's places at where their lines now stand")
    p.add_argument("--dry-run", action="store_true", help="say what would move, change nothing")
    return parser


def stop_on_sigterm(signum, frame):
    # A stopped check ends the tests it started (see units.run_in_pool).
    raise KeyboardInterrupt


def main(argv=None):
    signal.signal(signal.SIGTERM, stop_on_sigterm)
    args = parser().parse_args(argv)
    return {"instrument": instrument, "reach": reach, "list": list_sites, "run": run,
            "report": report, "places": places}[args.command](args)


if __name__ == "__main__":
    sys.exit(main())
