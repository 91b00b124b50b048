"""Which faults' sites each unit reaches: every unit (a gtest case, a whole
ctest test, a data tool) is run once with the switch recording
(QUORLS_MUTANT_REACH), so that a fault later runs only the units that reach
it. The record is build-mutants/reach.json: for each unit its test, its
gtest filter, its seconds, whether it passed, and the sites it reached."""

import json
import os
import re
import shutil
import tempfile
import time
from pathlib import Path

from . import config
from .units import (ctest_tests, differing_files, reach_units, run_in_pool, run_test, run_tool, runnable_tests,
                    tool_reference, unit_command)


def reach(args):
    REACH = config.REACH
    tests = ctest_tests()
    names = runnable_tests(tests) + sorted(config.TOOLS)
    result = {}
    if args.only:
        # Only the tests named (new or changed ones); the others keep what an
        # earlier reach recorded.
        names = [n for n in names if re.search(args.only, n)]
        earlier = json.loads(REACH.read_text()) if REACH.exists() else {}
        result = {n: e for n, e in earlier.items() if not re.search(args.only, e.get("test", n))}
    units = reach_units(tests, names)
    print("%d units from %d tests" % (len(units), len(names)), flush=True)
    reach_dir = config.WORK / "reach"
    if not args.only:
        shutil.rmtree(reach_dir, ignore_errors=True)

    def one(name):
        unit = units[name]
        d = reach_dir / re.sub(r"[^\w.-]", "_", name)
        shutil.rmtree(d, ignore_errors=True)
        d.mkdir(parents=True)
        env = {config.SWITCH["reach"]: str(d)}
        began = time.time()
        if name in config.TOOLS:
            outdir = Path(tempfile.mkdtemp(prefix="mutant-tool-"))
            e = dict(os.environ, **env)
            code = run_tool(name, outdir, e)
            differ = differing_files(outdir, tool_reference(name))
            shutil.rmtree(outdir, ignore_errors=True)
            passed = code == 0 and not differ
        else:
            code, _, _ = run_test(unit_command(tests[unit["test"]], unit), env, 900)
            passed = code == 0
        seconds = time.time() - began
        reached = set()
        for f in d.iterdir():
            reached.update(i for i, b in enumerate(f.read_bytes()) if b)
        result[name] = dict(unit, seconds=round(seconds, 2), passed=passed, reached=sorted(reached))
        print("%-70s %6.1fs %s %d sites" % (name, seconds, "ok" if passed else "FAILED", len(reached)),
              flush=True)

    # The slowest first, so the pool ends together.
    cost = json.loads(REACH.read_text()) if REACH.exists() else {}
    order = sorted(units, key=lambda n: -cost.get(n, cost.get(units[n]["test"], {})).get("seconds", 0))
    run_in_pool(args.jobs, one, order)
    # A case that fails on its own leans on the cases before it: its test is
    # then run whole, as one unit.
    for test in sorted({u["test"] for n, u in result.items() if not u["passed"] and u.get("filter")}):
        cases = {n: result.pop(n) for n in [n for n, u in result.items() if u["test"] == test]}
        units[test] = {"test": test, "filter": None}
        print("%s: a case fails alone; the test runs whole" % test, flush=True)
        one(test)
        if not result[test]["passed"]:
            # It fails whole too: the instrumented copy itself breaks that case
            # (one that reads the sources, say). The cases that pass alone
            # still judge.
            del result[test]
            result.update({n: u for n, u in cases.items() if u["passed"]})
            print("%s: fails whole too; its %d cases that pass alone are kept" % (
                test, sum(u["passed"] for u in cases.values())), flush=True)
    REACH.write_text(json.dumps(result))
    # The switch off, the instrumented tools must make what the normal build made.
    for name in config.TOOLS:
        normal = config.NORMAL_BUILD / tool_reference(name).relative_to(config.BUILD)
        if normal.is_dir():
            differ = differing_files(tool_reference(name), normal)
            print("%s: output %s the normal build's%s" % (name, "differs from" if differ else "equals",
                                                         (" (" + ",".join(differ[:5]) + ")") if differ else ""))
    return 0
