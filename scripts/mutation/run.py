"""Judging faults: each fault runs only the units that reach it, the likeliest
to see it first, up to the first that fails (caught); one that every
covering unit passes survives. Results are appended to
build-mutants/results.tsv as they come (fault, verdict, place and fault,
detail, seconds), and a run skips the faults already there, so a stopped
run resumes."""

import json
import os
import random
import re
import shutil
import subprocess
import tempfile
import threading
import time
from pathlib import Path

from . import config
from .sites import describe, folder_of, read_sites
from .units import ctest_tests, differing_files, run_in_pool, run_test, run_tool, tool_reference, unit_command

TOOLS = config.TOOLS


def read_results():
    done = {}
    if config.RESULTS.exists():
        for row in config.RESULTS.read_text().splitlines():
            f = row.split("\t")
            if len(f) >= 3 and f[0].isdigit():
                done[int(f[0])] = f
    return done


def spread_sample(sites, count, seed):
    """count faults spread over the files and the kinds of fault."""
    rng = random.Random(seed)
    by_file = {}
    for s in sites:
        by_file.setdefault(s["file"], []).append(s)
    for name, group in by_file.items():
        rng.shuffle(group)
        kinds = {}
        for s in group:
            kinds.setdefault(s["op"], []).append(s)
        queues = [kinds[k] for k in sorted(kinds)]
        rng.shuffle(queues)
        by_file[name] = [q[i] for i in range(max(map(len, queues))) for q in queues if i < len(q)]
    files = sorted(by_file)
    rng.shuffle(files)
    chosen, round_index = [], 0
    while len(chosen) < count and any(len(by_file[f]) > round_index for f in files):
        for f in files:
            if round_index < len(by_file[f]) and len(chosen) < count:
                chosen.append(by_file[f][round_index])
        round_index += 1
    return chosen


EXIT_ROW = re.compile(config.EXIT_TABLE["row"])
EXIT_DECLARATION = re.compile(config.EXIT_TABLE["table"])
EXIT_TRACE = re.compile(config.EXIT_TABLE["trace"])
EXIT_PLACES = None


def exit_table_edges():
    """For each line of the exit table, its edge and room (None outside rows)."""
    edge, places = None, {}
    for number, text in enumerate((config.ROOT / config.EXIT_TABLE["file"]).read_text().splitlines(), 1):
        declared = EXIT_DECLARATION.match(text)
        if declared:
            edge = declared.group(1).lower()
        row = EXIT_ROW.match(text)
        if edge and row:
            places[number] = (edge, int(row.group(1)))
    return places


def preferred(site, name):
    """Whether a unit is the one most likely to see this fault."""
    global EXIT_PLACES
    if site["file"] != config.EXIT_TABLE["file"]:
        return False
    if EXIT_PLACES is None:
        EXIT_PLACES = exit_table_edges()
    place = EXIT_PLACES.get(site["line"])
    m = EXIT_TRACE.match(name)
    return bool(place and m and m.group(1) == place[0]
                and int(m.group(2)) <= place[1] <= int(m.group(3)))


class Aim:
    """Which covering units a fault runs first: the unit made for its place,
    then the unit tests that cost next to nothing, then those that caught
    most faults a few lines around it so far (the same code path), then most
    of the same file, then those that reach most of the file for their time
    (they are the ones that exercise what it does)."""

    NEAR_LINES = 8

    def __init__(self, sites, reach_table, done, hints=None):
        self.reach_table = reach_table
        self.hints = hints or {}  # fault -> units a reader found to see it
        self.place_of = {s["id"]: (s["file"], s["line"]) for s in sites}
        self.reach = {}  # file -> unit -> sites of the file it reaches
        for name, entry in reach_table.items():
            for i in entry["reached"]:
                counts = self.reach.setdefault(self.place_of.get(i, (None, 0))[0], {})
                counts[name] = counts.get(name, 0) + 1
        self.catches = {}  # file -> unit -> faults of the file it caught
        self.lines_caught = {}  # file -> unit -> the lines of its catches there
        for row in done.values():
            if row[1] == "caught":
                self.caught(int(row[0]), row[3])

    def caught(self, site_id, detail):
        name = detail.split(" (")[0]
        f, line = self.place_of.get(site_id, (None, 0))
        counts = self.catches.setdefault(f, {})
        counts[name] = counts.get(name, 0) + 1
        self.lines_caught.setdefault(f, {}).setdefault(name, []).append(line)

    def near(self, site, name):
        lines = self.lines_caught.get(site["file"], {}).get(name, ())
        return sum(1 for k in lines if abs(k - site["line"]) <= self.NEAR_LINES)

    def key(self, site, name):
        seconds = self.reach_table[name]["seconds"]
        f = site["file"]
        return (name not in self.hints.get(site["id"], ()), not preferred(site, name),
                seconds >= config.CHEAP_SECONDS,
                -self.near(site, name),
                -self.catches.get(f, {}).get(name, 0),
                -self.reach.get(f, {}).get(name, 0) / (seconds + 2), seconds)


def judge(site, tests, reach_table, reached_by, aim, slow_pass=False, budget=0):
    """The verdict for one fault: (verdict, detail)."""
    env = {config.SWITCH["active"]: str(site["id"])}
    covering = sorted(reached_by.get(site["id"], []), key=lambda n: aim.key(site, n))
    if not covering:
        return "survived", "not reached by any test"
    slow = [n for n in covering if reach_table[n]["seconds"] > config.SLOW_SECONDS and n not in TOOLS]
    if slow_pass:
        covering = slow
    elif slow:
        covering = [n for n in covering if n not in slow]
    tool_note = ""
    spent, run_count = 0.0, 0
    for name in covering:
        unit = reach_table[name]
        if budget and spent >= budget and name not in TOOLS:
            return "survived", "within the budget: %d of %d covering tests passed" % (
                run_count, len(covering))
        spent += unit["seconds"]
        run_count += 1
        limit = 2 * unit["seconds"] + 15
        if name in TOOLS:
            outdir = Path(tempfile.mkdtemp(prefix="mutant-tool-"))
            try:
                run_tool(name, outdir, dict(os.environ, **env))
                differ = differing_files(outdir, tool_reference(name))
            except subprocess.TimeoutExpired:
                differ = ["(timed out)"]
            finally:
                shutil.rmtree(outdir, ignore_errors=True)
            if differ:
                tool_note = "%s output differs (%s%s)" % (name, ",".join(differ[:4]),
                                                           ",..." if len(differ) > 4 else "")
            continue
        code, _, output = run_test(unit_command(tests[unit["test"]], unit), env, limit)
        if code != 0:
            # What the test said, to tell a real catch from a test that failed for
            # another reason (a loaded machine).
            config.LOGS.mkdir(exist_ok=True)
            (config.LOGS / ("%d.txt" % site["id"])).write_text(output)
            return "caught", name + (" (timeout)" if code == "timeout" else "")
    if tool_note:
        return "survived", tool_note + ", no test sees it"
    unrun = " (%d slow not run)" % len(slow) if slow and not slow_pass else ""
    if slow_pass:
        return "survived", "%d slow covering tests passed too" % len(covering)
    if any(n in TOOLS for n in covering):
        return "survived", "tool output unchanged; %d tests passed%s" % (
            sum(n not in TOOLS for n in covering), unrun)
    return "survived", "%d covering tests passed%s" % (len(covering), unrun)


def choose_sites(args, sites):
    made = [s for s in sites if s["state"] == "made"]
    if args.ids:
        wanted = {int(x) for x in args.ids.split(",")}
        return [s for s in made if s["id"] in wanted]
    if args.folder:
        made = [s for s in made if folder_of(s["file"]) in args.folder]
    if args.skip:
        made = [s for s in made if not re.search(args.skip, s["file"])]
    if args.only:
        made = [s for s in made if re.search(args.only, s["file"])]
    if args.sample:
        return spread_sample(made, args.sample, args.seed)
    return made


def read_hints(path):
    """A reader's hints: lines of "fault<TAB>unit", the unit (a reach name,
    such as trace_ghosts or os_api/OsApi.SomeCase) tried first for it."""
    hints = {}
    if path:
        for row in Path(path).read_text().splitlines():
            f = row.split("\t")
            if len(f) >= 2 and f[0].strip().isdigit():
                hints.setdefault(int(f[0]), set()).add(f[1].strip())
    return hints


def run(args):
    sites = read_sites()
    tests = ctest_tests()
    reach_table = json.loads(config.REACH.read_text())
    reached_by = {}
    for name, entry in reach_table.items():
        if not entry["passed"]:
            continue  # a suite that fails without a fault tells nothing
        if name not in TOOLS and entry.get("test") not in tests:
            continue  # a test since disabled or gone
        for i in entry["reached"]:
            reached_by.setdefault(i, []).append(name)
    chosen = choose_sites(args, sites)
    done = read_results()
    if args.slow:
        # The survivors of the quick pass that slow tests also reach.
        todo = [s for s in chosen if s["id"] in done and done[s["id"]][1] == "survived"
                and "slow not run" in done[s["id"]][3]]
    elif args.survivors_again:
        # After new tests: the survivors judged again (the new verdict is the one kept).
        todo = [s for s in chosen if s["id"] in done and done[s["id"]][1] == "survived"
                and not (args.complete_only and done[s["id"]][3].startswith("within the budget"))]
    else:
        todo = [s for s in chosen if s["id"] not in done]
    # In a shuffled order, so that a run stopped part way is a fair sample.
    random.Random(args.seed).shuffle(todo)
    print("%d faults chosen, %d already judged, %d to run" % (len(chosen), len(chosen) - len(todo), len(todo)),
          flush=True)
    lock = threading.Lock()
    counter = [0]
    aim = Aim(sites, reach_table, done, read_hints(args.hints))
    with config.RESULTS.open("a") as results:
        def one(site):
            began = time.time()
            verdict, detail = judge(site, tests, reach_table, reached_by, aim, slow_pass=args.slow,
                                    budget=0 if args.slow else args.budget)
            line = "%d\t%s\t%s\t%s\t%.1fs" % (site["id"], verdict, describe(site), detail, time.time() - began)
            with lock:
                if verdict == "caught":
                    aim.caught(site["id"], detail)
                counter[0] += 1
                results.write(line + "\n")
                results.flush()
                print("[%d/%d] %s" % (counter[0], len(todo), line), flush=True)
        run_in_pool(args.jobs, one, todo)
    return 0
