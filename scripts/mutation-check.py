#!/usr/bin/env python3
"""Mutation check of the world's objects.

Makes simple faults one at a time in game/objects (a flipped comparison, a
numeric constant changed by one, a dropped statement, a negated condition),
rebuilds only what the fault touches, runs the world's suites (objects,
story, haunting, glitch, rooms, room loading and the playthrough) and lists the faults that
no test caught. It is not part of the default test run: a full pass takes an
hour or more.

  scripts/mutation-check.py list                 # every site, numbered
  scripts/mutation-check.py run [--count 80] [--seed 1] [--shard 1/3]
  scripts/mutation-check.py run --ids 12,40,77   # replay chosen faults
  scripts/mutation-check.py report results.tsv [more.tsv ...]

The build folder (default ./build) must be configured and built. Each
result is appended to the results file (default build/mutation-results.tsv)
as it comes, so an interrupted run keeps what it found; the source file is
always restored, on Ctrl-C too. What the suites printed for a caught fault
is kept in build/mutation-logs/<number>.txt.
"""

import argparse
import os
import random
import re
import signal
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OBJECTS = ROOT / "game" / "objects"

# The world's suites and the test executables they run.
WORLD_TESTS = [
    "objects_exit_table", "objects_darkworld_units", "objects_player_world",
    "objects_walking_tour", "objects_traversal", "objects_darkworld_world",
    "story_in_world", "story_ending", "haunting_world", "haunting_typical_road",
    "glitch_world", "rooms_lint", "rooms_roads", "world_playthrough",
    "runtime_room_units", "runtime_room_harness",
]

COMPARISON_FLIPS = {"<": ">=", ">": "<=", "<=": ">", ">=": "<", "==": "!=", "!=": "=="}
# A binary comparison written with a space on each side, as the code is.
COMPARISON = re.compile(r"(?<=\s)(<=|>=|==|!=|<|>)(?=\s)")
# An integer or decimal literal standing on its own (not part of a name,
# a hex literal or an exponent).
NUMBER = re.compile(r"(?<![\w.])(\d+\.\d+|\d+)(?![\w.])")
CONDITION = re.compile(r"\b(if|while) \(")
# Statements whose loss still compiles: assignments, increments and calls.
DROPPABLE = re.compile(r"^\s*(?!return\b|case\b|break\b|continue\b|default\b)"
                       r"[\w.\->\[\]()]+\s*(=|\+=|-=|\*=|/=|\+\+|--|\().*;\s*$")
SKIPPED_LINE = re.compile(r"^\s*(#|//|\*|/\*)|static_assert|\bconstexpr\b.*\[")


def source_files():
    return sorted(p for p in OBJECTS.iterdir() if p.suffix in (".cpp", ".h"))


def strip_strings(line):
    """The line with string and character literals and trailing comments blanked,
    so that no fault is made inside them."""
    out, quote, i = [], None, 0
    while i < len(line):
        c = line[i]
        if quote:
            if c == "\\":
                out.append("  ")
                i += 2
                continue
            if c == quote:
                quote = None
                out.append(c)
            else:
                out.append(" ")
        elif c in "\"'":
            quote = c
            out.append(c)
        elif line.startswith("//", i):
            out.append(" " * (len(line) - i))
            break
        else:
            out.append(c)
        i += 1
    return "".join(out)


def matching_paren(text, open_index):
    depth = 0
    for i in range(open_index, len(text)):
        if text[i] == "(":
            depth += 1
        elif text[i] == ")":
            depth -= 1
            if depth == 0:
                return i
    return -1


def sites_in_line(line):
    """Every fault this line can take, as (operator, start, end, replacement)."""
    code = strip_strings(line)
    if SKIPPED_LINE.search(code) or not code.strip():
        return []
    sites = []
    for m in COMPARISON.finditer(code):
        # Template brackets and stream operators are not comparisons.
        if "template" in code or "<<" in code or ">>" in code:
            break
        sites.append(("flip-comparison", m.start(), m.end(), COMPARISON_FLIPS[m.group(1)]))
    for m in NUMBER.finditer(code):
        text = m.group(1)
        if "." in text:
            whole, frac = text.split(".")
            bumped = str(int(whole + frac) + 1).rjust(len(whole + frac), "0")
            replacement = bumped[:-len(frac)] + "." + bumped[-len(frac):]
        else:
            replacement = str(int(text) + 1)
        sites.append(("constant-by-one", m.start(), m.end(), replacement))
    for m in CONDITION.finditer(code):
        open_index = m.end() - 1
        close = matching_paren(code, open_index)
        if close > open_index:
            condition = line[open_index + 1:close]
            sites.append(("negate-condition", open_index + 1, close, "!(" + condition + ")"))
    if DROPPABLE.match(code) and code.count("{") == code.count("}"):
        indent = len(line) - len(line.lstrip())
        sites.append(("drop-statement", indent, len(line.rstrip("\n")), ";"))
    return sites


def all_mutants():
    mutants = []
    for path in source_files():
        lines = path.read_text().splitlines(keepends=True)
        for number, line in enumerate(lines, 1):
            for op, start, end, replacement in sites_in_line(line):
                mutants.append({
                    "file": path.relative_to(ROOT).as_posix(), "line": number, "op": op,
                    "start": start, "end": end, "old": line[start:end], "new": replacement,
                })
    for index, mutant in enumerate(mutants):
        mutant["id"] = index
    return mutants


def choose(mutants, count, seed):
    """A sample spread over the files: shuffled with the seed, at most a few a file
    until every file has had its turn."""
    rng = random.Random(seed)
    by_file = {}
    for mutant in mutants:
        by_file.setdefault(mutant["file"], []).append(mutant)
    for name, group in by_file.items():
        # Shuffled, then the kinds of fault taken in turn, so that a file's many
        # constants do not crowd out its comparisons and statements.
        rng.shuffle(group)
        kinds = {}
        for mutant in group:
            kinds.setdefault(mutant["op"], []).append(mutant)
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


def run(command, timeout, cwd):
    try:
        result = subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                text=True, timeout=timeout, start_new_session=True)
        return result.returncode, result.stdout
    except subprocess.TimeoutExpired as expired:
        return 124, (expired.stdout or b"").decode(errors="replace") if isinstance(expired.stdout, bytes) else (expired.stdout or "")


def test_mutant(mutant, build, jobs):
    path = ROOT / mutant["file"]
    original = path.read_text()
    lines = original.splitlines(keepends=True)
    line = lines[mutant["line"] - 1]
    assert line[mutant["start"]:mutant["end"]] == mutant["old"], "the sources changed since the list was made"
    lines[mutant["line"] - 1] = line[:mutant["start"]] + mutant["new"] + line[mutant["end"]:]
    restore = lambda *_: path.write_text(original)
    previous = signal.signal(signal.SIGINT, lambda *_: (restore(), sys.exit(130)))
    try:
        path.write_text("".join(lines))
        code, _ = run(["cmake", "--build", str(build), "-j", str(jobs), "--target", *WORLD_TESTS],
                      1800, ROOT)
        if code != 0:
            return "not-built", ""
        code, output = run(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", "ctest",
                            "--test-dir", str(build), "-j", str(jobs), "--stop-on-failure",
                            "--output-on-failure",
                            "--timeout", "400", "-R", "^(" + "|".join(WORLD_TESTS) + ")$"],
                           3600, ROOT)
        failed = re.findall(r"\d+ - (\w+) \((?:Failed|Timeout|SEGFAULT|Subprocess aborted|Child aborted|\w+)", output)
        if code == 0:
            return "survived", ""
        # What the suites said, to tell a real catch from a test that failed
        # for another reason (a loaded machine).
        logs = build / "mutation-logs"
        logs.mkdir(exist_ok=True)
        (logs / ("%d.txt" % mutant["id"])).write_text(output)
        return "caught", ",".join(sorted(set(failed))) or "ctest exit %d" % code
    finally:
        restore()
        signal.signal(signal.SIGINT, previous)
        # The next build must see the restored file as changed again.
        os.utime(path)


def describe(m):
    return "%s:%d %s '%s' -> '%s'" % (m["file"], m["line"], m["op"], m["old"].strip(), m["new"].strip())


def read_results(paths):
    results = {}
    for p in paths:
        for row in Path(p).read_text().splitlines():
            fields = row.split("\t")
            if len(fields) >= 3 and fields[0].isdigit():
                results[int(fields[0])] = fields
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    sub.add_parser("list")
    run_parser = sub.add_parser("run")
    run_parser.add_argument("--count", type=int, default=80)
    run_parser.add_argument("--seed", type=int, default=1)
    run_parser.add_argument("--shard", default="1/1", help="i/n: this run takes every n-th chosen fault")
    run_parser.add_argument("--ids", help="comma-separated fault numbers (from list) instead of a sample")
    run_parser.add_argument("--build", default=str(ROOT / "build"))
    run_parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    run_parser.add_argument("--results")
    report_parser = sub.add_parser("report")
    report_parser.add_argument("files", nargs="+")
    args = parser.parse_args()

    mutants = all_mutants()
    if args.command == "list":
        for m in mutants:
            print("%d\t%s" % (m["id"], describe(m)))
        print("%d faults can be made" % len(mutants), file=sys.stderr)
        return 0
    if args.command == "report":
        results = read_results(args.files)
        counts = {}
        for fields in results.values():
            counts[fields[1]] = counts.get(fields[1], 0) + 1
        print("faults made: %d; " % len(results) + ", ".join("%s %d" % kv for kv in sorted(counts.items())))
        for number in sorted(results):
            if results[number][1] == "survived":
                print("survived\t" + results[number][2])
        return 0

    if args.ids:
        wanted = {int(x) for x in args.ids.split(",")}
        chosen = [m for m in mutants if m["id"] in wanted]
    else:
        chosen = choose(mutants, args.count, args.seed)
    shard, shards = (int(x) for x in args.shard.split("/"))
    chosen = chosen[shard - 1::shards]
    results_path = Path(args.results or Path(args.build) / "mutation-results.tsv")
    done = read_results([results_path]) if results_path.exists() else {}
    with results_path.open("a") as results:
        for index, mutant in enumerate(chosen, 1):
            if mutant["id"] in done:
                continue
            began = time.time()
            verdict, tests = test_mutant(mutant, Path(args.build), args.jobs)
            line = "%d\t%s\t%s\t%s\t%.0fs" % (mutant["id"], verdict, describe(mutant), tests, time.time() - began)
            print("[%d/%d] %s" % (index, len(chosen), line), flush=True)
            results.write(line + "\n")
            results.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main())
