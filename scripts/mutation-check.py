#!/usr/bin/env python3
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
fails. Cases slower than SLOW_SECONDS (the monkey) are left to a second pass
over the survivors. A fault in the data
tools (sound-maker, room-compiler) is also checked by its output: the tool is
run with the fault and its files compared with those the build made.

  scripts/mutation-check.py instrument [--folders game/objects,game/os,...]
  scripts/mutation-check.py reach -j 4          # once, after instrument
  scripts/mutation-check.py list [--folder game/os]
  scripts/mutation-check.py run -j 4 [--folder F ...] [--sample N --seed 1] [--ids 3,9]
  scripts/mutation-check.py run -j 4 --slow             # then the slow tests, over survivors
  scripts/mutation-check.py run -j 4 --survivors-again  # after new tests
  scripts/mutation-check.py report [--survivors out.tsv]

run appends each result to build-mutants/results.tsv as it comes and skips
the faults already there, so an interrupted run resumes. Run reach and run
under xvfb-run (the window tests need a display) and under nice.
"""

import argparse
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
WORK = ROOT / "build-mutants"
COPY = WORK / "src"
BUILD = WORK / "build"
SITES = WORK / "sites.tsv"
REACH = WORK / "reach.json"
RESULTS = WORK / "results.tsv"
HEADER = WORK / "Mutant.h"

DEFAULT_FOLDERS = ["engine/platform", "engine", "game/runtime", "game/objects", "game/os",
                   "game/terminals", "tools/room-compiler", "tools/sound-maker"]
# The data tools, run with a fault and their output compared with the build's.
TOOLS = {
    "tool:sound-maker": "tools/sound-maker",
    "tool:room-compiler": "tools/room-compiler",
}

COMPARISON_FLIPS = {"<": ">=", ">": "<=", "<=": ">", ">=": "<", "==": "!=", "!=": "=="}
COMPARISON_NAMES = {"<": "lt", ">": "gt", "<=": "le", ">=": "ge", "==": "eq", "!=": "ne"}
# A binary comparison written with a space on each side, as the code is.
COMPARISON = re.compile(r"(?<=\s)(<=|>=|==|!=|<|>)(?=\s)")
# An integer or decimal literal standing on its own (not part of a name,
# a hex literal or an exponent), with its suffix.
NUMBER = re.compile(r"(?<![\w.])(\d+\.\d+|\d+)([uUlLfF]*)(?![\w.])")
CONDITION = re.compile(r"\b(if|while) \(")
# Statements whose loss still compiles: assignments, increments and calls.
DROPPABLE = re.compile(r"^\s*(?!return\b|case\b|break\b|continue\b|default\b)"
                       r"[\w.\->\[\]()]+\s*(=|\+=|-=|\*=|/=|\+\+|--|\().*;\s*$")
SKIPPED_LINE = re.compile(r"^\s*(#|//|\*|/\*)|static_assert|\bconstexpr\b|\btemplate\b|^\s*case\b"
                          r"|\benum\b")


# --- where faults can be made -------------------------------------------------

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


def bump(number):
    if "." in number:
        whole, frac = number.split(".")
        bumped = str(int(whole + frac) + 1).rjust(len(whole + frac), "0")
        return bumped[:-len(frac)] + "." + bumped[-len(frac):]
    return str(int(number) + 1)


def sites_in_line(line, in_block_comment):
    """Every fault this line can take, as dicts with the span it replaces, the
    faulty text shown to a reader, and how the instrumented line writes it."""
    code = strip_strings(line)
    if in_block_comment or SKIPPED_LINE.search(code) or not code.strip():
        return []
    sites = []
    # Template brackets and stream operators are not comparisons.
    if "<<" not in code and ">>" not in code:
        for m in COMPARISON.finditer(code):
            op = m.group(1)
            sites.append({"op": "flip-comparison", "start": m.start(), "end": m.end(),
                          "new": COMPARISON_FLIPS[op], "form": ("infix", COMPARISON_NAMES[op], op)})
    for m in NUMBER.finditer(code):
        replacement = bump(m.group(1)) + m.group(2)
        sites.append({"op": "constant-by-one", "start": m.start(), "end": m.end(),
                      "new": replacement, "form": ("choose", replacement)})
    for m in CONDITION.finditer(code):
        open_index = m.end() - 1
        close = matching_paren(code, open_index)
        if close > open_index:
            condition = line[open_index + 1:close]
            sites.append({"op": "negate-condition", "start": open_index + 1, "end": close,
                          "new": "!(" + condition + ")", "form": ("negate",)})
    if (DROPPABLE.match(code) and code.count("{") == code.count("}")
            and code.count("(") == code.count(")")):
        indent = len(line) - len(line.lstrip())
        end = code.rstrip().rfind(";") + 1  # before a trailing comment
        sites.append({"op": "drop-statement", "start": indent, "end": end, "new": ";",
                      "form": ("drop",)})
    return sites


def source_files(folders):
    files = []
    for folder in folders:
        for p in sorted((ROOT / folder).iterdir()):
            if p.suffix in (".cpp", ".h") and p.is_file():
                files.append(p.relative_to(ROOT).as_posix())
    return files


def find_sites(folders):
    sites = []
    for rel in source_files(folders):
        in_comment = False
        for number, line in enumerate((ROOT / rel).read_text().splitlines(), 1):
            starts_in_comment = in_comment
            code = strip_strings(line)
            if "/*" in code and "*/" not in code[code.index("/*"):]:
                in_comment = True
            if in_comment and "*/" in code:
                in_comment = False
            for site in sites_in_line(line, starts_in_comment):
                site.update(file=rel, line=number, old=line[site["start"]:site["end"]],
                            code=" ".join(line.split()))
                sites.append(site)
    for index, site in enumerate(sites):
        site["id"] = index
    return sites


def folder_of(rel):
    return rel.rsplit("/", 1)[0]


# --- the instrumented copy ------------------------------------------------------

def instrument_line(line, sites):
    """The line with each site rewritten behind its switch. Sites nest (a negated
    condition holds comparisons and constants), so edits are made as insertions
    and replacements over the original text, innermost last."""
    inserts = []  # (position, order, text); replacements are a removal plus an insert
    removed = [False] * len(line)
    for s in sites:
        form, n = s["form"], s["id"]
        if form[0] == "infix":
            # a < b  ->  a <mutant::lt{7}> b: the same precedence, both sides evaluated once.
            name, op = form[1], form[2]
            first, second = ((op, op) if op in ("==", "!=") else ("<", ">"))
            for i in range(s["start"], s["end"]):
                removed[i] = True
            inserts.append((s["start"], 1, "%smutant::%s{%d}%s" % (first, name, n, second)))
        elif form[0] == "choose":
            for i in range(s["start"], s["end"]):
                removed[i] = True
            inserts.append((s["start"], 1, "(mutant::on(%d) ? %s : %s)" % (n, form[1], s["old"])))
        elif form[0] == "negate":
            inserts.append((s["start"], 0, "mutant::on(%d) != static_cast<bool>(" % n))
            inserts.append((s["end"], 2, ")"))
        elif form[0] == "drop":
            # No braces: an else on the next line still finds its if.
            inserts.append((s["start"], -1, "if (mutant::on(%d)) {} else " % n))
    inserts.sort(key=lambda t: (t[0], t[1]))
    out, k = [], 0
    for i in range(len(line) + 1):
        while k < len(inserts) and inserts[k][0] == i:
            out.append(inserts[k][2])
            k += 1
        if i < len(line) and not removed[i]:
            out.append(line[i])
    return "".join(out)


def write_header(count):
    HEADER.write_text("""\
// Made by scripts/mutation-check.py: the switch of the one-build mutation
// check, included before every source of the instrumented copy.
#pragma once
#ifdef __cplusplus
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace mutant {
constexpr int kSites = %d;

struct State {
    int active = -1;
    unsigned char* reached = nullptr;
};

// Read once, on first use, whatever the order of static initialisers.
inline State& state() {
    static State s = [] {
        State fresh;
        if (const char* id = std::getenv("QUORLS_MUTANT")) fresh.active = std::atoi(id);
        if (const char* dir = std::getenv("QUORLS_MUTANT_REACH")) {
            // One file a process, mapped, so a crash or _exit keeps what it reached.
            char path[4096];
            std::snprintf(path, sizeof path, "%%s/%%d", dir, static_cast<int>(getpid()));
            int fd = open(path, O_RDWR | O_CREAT, 0644);
            if (fd >= 0 && ftruncate(fd, kSites) == 0) {
                void* map = mmap(nullptr, kSites, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
                if (map != MAP_FAILED) fresh.reached = static_cast<unsigned char*>(map);
            }
            if (fd >= 0) close(fd);
        }
        return fresh;
    }();
    return s;
}

inline bool on(int id) {
    State& s = state();
    if (s.reached) s.reached[id] = 1;
    return s.active == id;
}

// a <mutant::lt{7}> b compares as a < b, or as a >= b when fault 7 is on.
template <class Op, class L> struct Left { const L& left; Op op; };
#define MUTANT_COMPARISON(NAME, FIRST, SECOND, ORIGINAL, FAULTY)                      \\
    struct NAME { int id; };                                                         \\
    template <class L> Left<NAME, L> operator FIRST(const L& l, NAME op) { return {l, op}; } \\
    template <class L, class R> bool operator SECOND(const Left<NAME, L>& l, const R& r) { \\
        return on(l.op.id) ? (l.left FAULTY r) : (l.left ORIGINAL r);                 \\
    }
MUTANT_COMPARISON(lt, <, >, <, >=)
MUTANT_COMPARISON(gt, <, >, >, <=)
MUTANT_COMPARISON(le, <, >, <=, >)
MUTANT_COMPARISON(ge, <, >, >=, <)
MUTANT_COMPARISON(eq, ==, ==, ==, !=)
MUTANT_COMPARISON(ne, !=, !=, !=, ==)
#undef MUTANT_COMPARISON
}  // namespace mutant
#endif
""" % max(count, 1))


def write_copy(sites, dropped):
    """The instrumented copy: every tracked file, the chosen sources rewritten."""
    by_file = {}
    for s in sites:
        if s["id"] not in dropped:
            by_file.setdefault((s["file"], s["line"]), []).append(s)
    files = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard"],
                           cwd=ROOT, check=True, stdout=subprocess.PIPE, text=True).stdout.split()
    for rel in files:
        src, dst = ROOT / rel, COPY / rel
        if not src.is_file():
            continue
        dst.parent.mkdir(parents=True, exist_ok=True)
        text = src.read_text() if src.suffix in (".cpp", ".h") else None
        if text is not None and any(f == rel for f, _ in by_file):
            lines = text.split("\n")
            for i, line in enumerate(lines):
                chosen = by_file.get((rel, i + 1))
                if chosen:
                    lines[i] = instrument_line(line, chosen)
            text = "\n".join(lines)
        if text is None:
            if not dst.exists() or dst.stat().st_mtime < src.stat().st_mtime:
                shutil.copy2(src, dst)
        elif not dst.exists() or dst.read_text() != text:
            # Only changed files are written, so a rebuild compiles only them.
            dst.write_text(text)


# The copy's files as the compiler names them: absolute, or relative to the build
# folder when ccache's base folder rewrote them.
PLACE = re.compile(r"(?:[^\s:]*?/build-mutants/src/|(?:\.\./)+src/)([^:\s]+):(\d+)(?::\d+)?")


def lines_in_errors(output):
    """The (file, line) places of the copy that compiler errors name, with the
    lines they were instantiated or expanded from."""
    places = set()
    for text in output.splitlines():
        if not (": error:" in text or "required from" in text or "constexpr' expansion" in text):
            continue
        for m in PLACE.finditer(text):
            if (COPY / m.group(1)).is_file():
                rel, number = m.group(1), int(m.group(2))
                places.add((rel, number))
                if "non-‘constexpr’ function" in text or "non-'constexpr' function" in text:
                    # A constant table stops at its first such row: the rest of
                    # its initialiser cannot take a switch either.
                    lines = (ROOT / rel).read_text().splitlines()
                    for k in range(number, len(lines)):
                        places.add((rel, k + 1))
                        if lines[k].strip().startswith("}") or "};" in lines[k]:
                            break
    return places


def not_made_reason(line):
    code = strip_strings(line)
    if re.search(r"\bcase\b", code):
        return "case label"
    if re.search(r"\[\s*[\w\s+*()-]*\]", code) and re.search(r"\w\s*\[", code) and "=" not in code.split("[")[0][-3:]:
        return "array size or constant expression"
    if "<" in code and re.search(r"\w<", code):
        return "template argument"
    if re.search(r"\bstatic const\b|\bconst\b.*=", code):
        return "constant expression (initialiser)"
    if re.search(r"^\s*:|:\s*\d+\s*;", code):
        return "bit field or constant expression"
    return "does not compile in place"


def generator():
    """Ninja where it is installed: make's top-level Makefile builds the targets
    one after another, each on a few cores; a build folder keeps its first one."""
    cache = BUILD / "CMakeCache.txt"
    if cache.exists():
        m = re.search(r"^CMAKE_GENERATOR:INTERNAL=(.*)$", cache.read_text(), re.M)
        if m:
            return m.group(1)
    return "Ninja" if shutil.which("ninja") else "Unix Makefiles"


def keep_going():
    return ["-k", "0"] if generator() == "Ninja" else ["-k"]


def cmake_configure():
    env = dict(os.environ)
    env.setdefault("CCACHE_BASEDIR", "/work")
    subprocess.run(["cmake", "-S", str(COPY), "-B", str(BUILD), "-G", generator(),
                    "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DCMAKE_CXX_FLAGS=-include " + str(HEADER)],
                   check=True, env=env, stdout=subprocess.DEVNULL)


def compile_commands_for(files):
    db = json.loads((BUILD / "compile_commands.json").read_text())
    wanted = {str(COPY / f) for f in files}
    seen, commands = set(), []
    for entry in db:
        if entry["file"] in wanted and entry["file"] not in seen:
            seen.add(entry["file"])
            commands.append(entry)
    return commands


def syntax_check(entries, jobs):
    """Compiler output for each translation unit checked without code generation."""
    def check(entry):
        command = entry["command"].split()
        if "-o" in command:
            i = command.index("-o")
            del command[i:i + 2]
        command = [c for c in command if c != "-c"] + ["-fsyntax-only", "-fmax-errors=0"]
        if command[0].endswith("ccache"):
            command = command[1:]
        r = subprocess.run(command, cwd=entry["directory"], stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, text=True)
        return r.stdout
    with ThreadPoolExecutor(jobs) as pool:
        return list(pool.map(check, entries))


def instrument(args):
    folders = args.folders.split(",") if args.folders else DEFAULT_FOLDERS
    WORK.mkdir(exist_ok=True)
    sites = find_sites(folders)
    print("%d sites in %d files" % (len(sites), len(source_files(folders))), flush=True)
    write_header(len(sites))
    dropped = {}
    if SITES.exists() and not args.fresh:
        old_sites = read_sites()
        new_id = carry_over(old_sites, sites)
        # What an earlier instrument of the same sources found not to compile.
        for r in old_sites:
            if r["id"] in new_id and r["state"] != "made" and r["state"] != "not made: not a statement":
                dropped[new_id[r["id"]]] = r["state"].split(": ", 1)[1]
        print("%d faults known not to compile in place" % len(dropped), flush=True)
    line_of = {}
    for s in sites:
        line_of.setdefault((s["file"], s["line"]), []).append(s)
    write_copy(sites, dropped)
    cmake_configure()
    # Sources and the translation units that include them: a header's sites are
    # checked through every unit of its folder.
    units = [s for s in source_files(folders) if s.endswith(".cpp")]
    for round_number in range(1, 8):
        entries = compile_commands_for(units)
        outputs = syntax_check(entries, args.jobs)
        # Taking faults out makes no new error, so only the failing units are checked again.
        units = [e["file"][len(str(COPY)) + 1:] for e, o in zip(entries, outputs) if ": error:" in o]
        places = set()
        for out in outputs:
            places |= lines_in_errors(out)
        newly = drop_failing(places, line_of, dropped)
        unplaced = [o for o in outputs if ": error:" in o and not lines_in_errors(o)]
        print("round %d: %d units, %d faults do not compile in place" % (round_number, len(entries), newly),
              flush=True)
        if unplaced:
            print(unplaced[0][:3000], file=sys.stderr)
            return 1
        if newly == 0:
            break
        write_copy(sites, dropped)
    write_sites(sites, dropped)
    # The whole build, tests and tools included: a header's fault can still fail
    # where another folder or a test uses it.
    for round_number in range(1, 5):
        print("building %s (round %d)" % (BUILD, round_number), flush=True)
        r = subprocess.run(["nice", "cmake", "--build", str(BUILD), "-j", str(args.jobs),
                            "--target", *build_targets(), "--", *keep_going()],
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        (WORK / "build.log").write_text(r.stdout)
        if r.returncode == 0:
            break
        newly = drop_failing(lines_in_errors(r.stdout), line_of, dropped)
        print("%d more faults do not compile in place" % newly, flush=True)
        if newly == 0:
            print("the build fails for another reason: see %s" % (WORK / "build.log"), file=sys.stderr)
            return 1
        write_copy(sites, dropped)
        write_sites(sites, dropped)
    made = len(sites) - len(dropped)
    print("%d faults made in one build, %d not made" % (made, len(dropped)), flush=True)
    return 0


def build_targets():
    """The test executables, the game and its data, and the data tools. Not the
    fuzzers (a clang build of their own, without the switch) nor the benchmarks."""
    # Before the build, ctest knows the tests' names only; most are named after
    # their executable.
    out = subprocess.run(["ctest", "--test-dir", str(BUILD), "--show-only=json-v1"],
                         stdout=subprocess.PIPE, text=True, check=True).stdout
    names = {t["name"] for t in json.loads(out)["tests"]}
    if generator() == "Ninja":
        # "name: RULE", the folders' own targets included.
        known = subprocess.run(["ninja", "-C", str(BUILD), "-t", "targets", "all"],
                               stdout=subprocess.PIPE, text=True, check=True).stdout
        known = {line.split(":")[0] for line in known.splitlines()}
    else:
        known = subprocess.run(["cmake", "--build", str(BUILD), "--target", "help"],
                               stdout=subprocess.PIPE, text=True, check=True).stdout
        known = {line[4:].split()[0] for line in known.splitlines() if line.startswith("... ")}
    targets = {"game-programs", "sound_files", "quorls_rooms", "sound-maker", "room-compiler"}
    # The leak check links unoptimised, where a switched comparison's reference to
    # an in-class constant needs a definition the sources do not give.
    return sorted((targets | (names & known)) - {"leaks_sanitized"})


def drop_failing(places, line_of, dropped):
    newly = 0
    # An error on a line with no fault (an array sized by a constant, a table
    # bound by reference) comes from where the names on it are defined.
    by_file = {}
    for (rel, number) in line_of:
        by_file.setdefault(rel, []).append(number)
    for rel, number in list(places):
        own = line_of.get((rel, number), [])
        if any(s["id"] not in dropped for s in own) or not (COPY / rel).exists():
            continue
        names = set(re.findall(r"[A-Za-z_]\w{2,}", strip_strings((ROOT / rel).read_text().splitlines()[number - 1])))
        for other, numbers in by_file.items():
            lines = (ROOT / other).read_text().splitlines()
            for k in numbers:
                defined = re.match(r"[^=(]*\b(\w+)\s*(=|\{|\[)", strip_strings(lines[k - 1]))
                if defined and defined.group(1) in names:
                    places.add((other, k))
    for place in places:
        for s in line_of.get(place, []):
            if s["id"] not in dropped:
                source_line = (ROOT / s["file"]).read_text().splitlines()[s["line"] - 1]
                dropped[s["id"]] = ("not a statement" if s["op"] == "drop-statement"
                                    else not_made_reason(source_line))
                newly += 1
    return newly


def write_sites(sites, dropped):
    with SITES.open("w") as out:
        out.write("id\tfile\tline\top\told\tnew\tstate\tcode\n")
        for s in sites:
            state = "made" if s["id"] not in dropped else "not made: " + dropped[s["id"]]
            out.write("%d\t%s\t%d\t%s\t%s\t%s\t%s\t%s\n" % (s["id"], s["file"], s["line"], s["op"],
                                                           s["old"].strip(), s["new"].strip(), state,
                                                           s["code"]))


def site_keys(sites):
    """Each site's identity across edits: its file, the text of its line (white
    space folded), the fault, and which of the alike ones it is; None where
    the line's text is not known (a sites file of an older check)."""
    seen, keys = {}, {}
    for s in sites:
        if s.get("code") is None:
            continue
        key = (s["file"], s["code"], s["op"], s["old"].strip(), s["new"].strip())
        seen[key] = seen.get(key, 0) + 1
        keys[s["id"]] = key + (seen[key],)
    return keys


def carry_over(old_sites, new_sites):
    """Old id -> new id for the faults whose lines did not change. When the
    numbering moved, the results and the reach record are renumbered to it,
    and the faults of changed lines lose their verdict (run judges them)."""
    old_keys, new_keys = site_keys(old_sites), site_keys(new_sites)
    if old_keys:
        by_key = {k: i for i, k in new_keys.items()}
        new_id = {i: by_key[k] for i, k in old_keys.items() if k in by_key}
    else:  # no line texts: the same id where file, line and fault agree
        now = {(s["file"], s["line"], s["op"], s["old"].strip()): s["id"] for s in new_sites}
        new_id = {o["id"]: now[(o["file"], o["line"], o["op"], o["old"])] for o in old_sites
                  if (o["file"], o["line"], o["op"], o["old"]) in now}
    if all(new_id.get(s["id"]) == s["id"] for s in old_sites) and len(old_sites) == len(new_sites):
        return new_id
    described = {s["id"]: describe(dict(s, old=s["old"].strip(), new=s["new"].strip()))
                 for s in new_sites}
    if RESULTS.exists():
        kept, lost = [], 0
        for row in RESULTS.read_text().splitlines():
            f = row.split("\t")
            if len(f) >= 3 and f[0].isdigit() and int(f[0]) in new_id:
                f[0] = str(new_id[int(f[0])])
                f[2] = described[int(f[0])]
                kept.append("\t".join(f))
            else:
                lost += 1
        RESULTS.write_text("".join(r + "\n" for r in kept))
        print("results carried over: %d kept, %d of changed lines to judge again" % (len(kept), lost))
    if REACH.exists():
        table = json.loads(REACH.read_text())
        for entry in table.values():
            entry["reached"] = sorted(new_id[i] for i in entry["reached"] if i in new_id)
        REACH.write_text(json.dumps(table))
        print("reach record renumbered: run reach again for the changed lines")
    return new_id


# --- reach and run ----------------------------------------------------------------

def read_sites():
    sites = []
    for row in SITES.read_text().splitlines()[1:]:
        f = row.split("\t")
        sites.append({"id": int(f[0]), "file": f[1], "line": int(f[2]), "op": f[3], "old": f[4],
                      "new": f[5], "state": f[6], "code": f[7] if len(f) > 7 else None})
    return sites


def ctest_tests():
    out = subprocess.run(["ctest", "--test-dir", str(BUILD), "--show-only=json-v1"],
                         stdout=subprocess.PIPE, text=True, check=True).stdout
    tests = {}
    for t in json.loads(out)["tests"]:
        if "command" not in t:
            continue
        env, workdir = {}, str(BUILD)
        if any(p["name"] == "DISABLED" and p["value"] for p in t.get("properties", [])):
            continue  # world_traces: its cases run as the trace_* tests
        for p in t.get("properties", []):
            if p["name"] == "ENVIRONMENT":
                for kv in p["value"]:
                    k, _, v = kv.partition("=")
                    env[k] = v
            if p["name"] == "WORKING_DIRECTORY":
                workdir = p["value"]
        tests[t["name"]] = {"command": t["command"], "env": env, "cwd": workdir}
    return tests


def room_sources():
    return sorted((COPY / "data" / "rooms").glob("*.room"))


def run_tool(name, outdir, env):
    """Runs a data tool into outdir; returns the exit code."""
    if name == "tool:sound-maker":
        command = [str(BUILD / "sound-maker"), str(COPY / "data/sounds/manifest.txt"), str(outdir),
                   str(outdir / "work")]
        r = subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           timeout=600)
        shutil.rmtree(outdir / "work", ignore_errors=True)
        return r.returncode
    code = 0
    for source in room_sources():
        stem = re.sub(r"^[0-9]+-", "", source.stem)
        r = subprocess.run([str(BUILD / "room-compiler"), "--legend", str(COPY / "data/rooms/legend.txt"),
                            "--out", str(outdir / (stem + ".quorlsroom")), str(source)],
                           env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
        code = code or r.returncode
    return code


def tool_reference(name):
    return BUILD / "dist/quorls/Resources" / ("SOUNDS" if name == "tool:sound-maker" else "ROOMS")


def differing_files(outdir, reference):
    names = sorted(p.name for p in outdir.iterdir() if p.is_file())
    expected = sorted(p.name for p in reference.iterdir() if p.is_file())
    differ = [n for n in sorted(set(names) ^ set(expected))]
    for n in set(names) & set(expected):
        if (outdir / n).read_bytes() != (reference / n).read_bytes():
            differ.append(n)
    return sorted(differ)


def run_test(test, env_extra, timeout):
    env = dict(os.environ)
    env.update(test["env"])
    env.update(env_extra)
    began = time.time()
    for attempt in range(100):
        try:
            r = subprocess.run(test["command"], cwd=test["cwd"], env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, timeout=timeout, start_new_session=True)
            return r.returncode, time.time() - began, r.stdout[-4000:].decode(errors="replace")
        except subprocess.TimeoutExpired:
            return "timeout", time.time() - began, ""
        except OSError:
            # The test program is being relinked (a new test built beside the run): wait for it.
            time.sleep(3)
    raise RuntimeError("cannot start %s" % test["command"][0])


def gtest_cases(test):
    """The gtest cases a ctest test runs, by full name, or None when it is not
    a gtest program (or lists nothing)."""
    try:
        r = subprocess.run(test["command"] + ["--gtest_list_tests"], cwd=test["cwd"],
                           env=dict(os.environ, **test["env"]), stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, text=True, timeout=60)
    except subprocess.TimeoutExpired:
        return None
    if r.returncode != 0:
        return None
    cases, suite = [], None
    for line in r.stdout.splitlines():
        if not line.strip() or line.startswith("Running main()"):
            continue
        if not line.startswith(" "):
            suite = line.split("#")[0].strip()
        elif suite:
            cases.append(suite + line.split("#")[0].strip())
    return cases or None


def reach_units(tests, names):
    """What reach runs: each gtest case of a test on its own (a fault then runs
    only the cases that reach it), else the whole test, and each data tool."""
    units = {}
    for name in names:
        if name in TOOLS:
            units[name] = {"test": name, "filter": None}
            continue
        cases = gtest_cases(tests[name])
        if not cases or len(cases) == 1:
            units[name] = {"test": name, "filter": None}
            continue
        for case in cases:
            units[name + "/" + case] = {"test": name, "filter": case}
    return units


def unit_command(test, unit):
    if not unit.get("filter"):
        return test
    return dict(test, command=test["command"] + ["--gtest_filter=" + unit["filter"]])


def reach(args):
    tests = ctest_tests()
    # The fuzzers' smoke runs are a clang build of their own, not instrumented.
    names = sorted(n for n, t in tests.items() if Path(t["command"][0]).exists()
                   and not n.startswith("fuzz_")) + sorted(TOOLS)
    result = {}
    if args.only:
        # Only the tests named (new or changed ones); the others keep what an
        # earlier reach recorded.
        names = [n for n in names if re.search(args.only, n)]
        result = {n: e for n, e in json.loads(REACH.read_text()).items()
                  if not re.search(args.only, e.get("test", n))}
    units = reach_units(tests, names)
    print("%d units from %d tests" % (len(units), len(names)), flush=True)
    reach_dir = WORK / "reach"
    if not args.only:
        shutil.rmtree(reach_dir, ignore_errors=True)

    def one(name):
        unit = units[name]
        d = reach_dir / re.sub(r"[^\w.-]", "_", name)
        shutil.rmtree(d, ignore_errors=True)
        d.mkdir(parents=True)
        env = {"QUORLS_MUTANT_REACH": str(d)}
        began = time.time()
        if name in TOOLS:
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
    with ThreadPoolExecutor(args.jobs) as pool:
        list(pool.map(one, order))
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
    for name in TOOLS:
        normal = ROOT / "build" / tool_reference(name).relative_to(BUILD)
        if normal.is_dir():
            differ = differing_files(tool_reference(name), normal)
            print("%s: output %s the normal build's%s" % (name, "differs from" if differ else "equals",
                                                         (" (" + ",".join(differ[:5]) + ")") if differ else ""))
    return 0


def read_results():
    done = {}
    if RESULTS.exists():
        for row in RESULTS.read_text().splitlines():
            f = row.split("\t")
            if len(f) >= 3 and f[0].isdigit():
                done[int(f[0])] = f
    return done


def describe(s):
    return "%s:%d %s '%s' -> '%s'" % (s["file"], s["line"], s["op"], s["old"], s["new"])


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


# A unit that takes longer than this (the monkey, the long console run) is
# left to a second pass over the faults that survive the quicker ones.
SLOW_SECONDS = 30
# The seconds of covering units a fault may spend in the quick pass (the
# traces first: they see the most); a fault that outlasts it is a survivor
# "within the budget", which a later pass with --budget 0 (none) judges again.
DEFAULT_BUDGET = 30


# The exit table's rows are data made at start-up, so every test "reaches"
# them; a fault in a row goes first to the exit traces of its edge and room.
EXIT_TABLE = "game/objects/VornsCrazyOutsideOfRoomCode.cpp"
EXIT_ROW = re.compile(r"^\s*\{(\d+),\s*\{")
EXIT_TRACE = re.compile(r"^trace_exits_([a-z]+)_(\d+)_(\d+)$")


def exit_table_edges():
    """For each line of the exit table, its edge and room (None outside rows)."""
    edge, places = None, {}
    for number, text in enumerate((ROOT / EXIT_TABLE).read_text().splitlines(), 1):
        declared = re.match(r"^const ExitRow ([A-Z]+)_ROWS", text)
        if declared:
            edge = declared.group(1).lower()
        row = EXIT_ROW.match(text)
        if edge and row:
            places[number] = (edge, int(row.group(1)))
    return places


EXIT_PLACES = None


def preferred(site, name):
    """Whether a unit is the one most likely to see this fault."""
    global EXIT_PLACES
    if site["file"] != EXIT_TABLE:
        return False
    if EXIT_PLACES is None:
        EXIT_PLACES = exit_table_edges()
    place = EXIT_PLACES.get(site["line"])
    m = EXIT_TRACE.match(name)
    return bool(place and m and m.group(1) == place[0]
                and int(m.group(2)) <= place[1] <= int(m.group(3)))


# A unit quicker than this (a unit test) costs next to nothing: it goes
# before the traces.
CHEAP_SECONDS = 0.5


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
                seconds >= CHEAP_SECONDS,
                -self.near(site, name),
                -self.catches.get(f, {}).get(name, 0),
                -self.reach.get(f, {}).get(name, 0) / (seconds + 2), seconds)


def judge(site, tests, reach_table, reached_by, aim, slow_pass=False, budget=0):
    """The verdict for one fault: (verdict, detail)."""
    env = {"QUORLS_MUTANT": str(site["id"])}
    covering = sorted(reached_by.get(site["id"], []), key=lambda n: aim.key(site, n))
    if not covering:
        return "survived", "not reached by any test"
    slow = [n for n in covering if reach_table[n]["seconds"] > SLOW_SECONDS and n not in TOOLS]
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
            logs = WORK / "logs"
            logs.mkdir(exist_ok=True)
            (logs / ("%d.txt" % site["id"])).write_text(output)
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
    reach_table = json.loads(REACH.read_text())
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
    with RESULTS.open("a") as results:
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
        with ThreadPoolExecutor(args.jobs) as pool:
            list(pool.map(one, todo))
    return 0


# Where a reader wrote down the survivors that nothing can show, with the
# line that masks each.
INVISIBLE_LIST = ROOT / "docs" / "mutation-survivors.md"


def listed_invisible():
    """The (file name, line) places the list names: "a.cpp:12", "a.cpp:12-14",
    and ":15" after a file name in the same entry."""
    places = set()
    for entry in INVISIBLE_LIST.read_text().split("\n- ") if INVISIBLE_LIST.exists() else []:
        # Only what the entry says is masked: the text before its first colon-space
        # outside code spans (a fault such as `: 0` holds one).
        plain = re.sub(r"`[^`]*`", "``", entry)
        fault = plain.split(": ", 1)[0] if re.search(r"\.(cpp|h)", plain.split(": ", 1)[0]) else plain
        name = None
        for m in re.finditer(r"[\w-]+\.(?:cpp|h):\d+(?:-\d+)?|(?<![\w.]):\d+(?:-\d+)?", fault):
            token = m.group(0)
            if not token.startswith(":"):
                name, token = token.split(":", 1)
            else:
                token = token[1:]
            if name is None:
                continue
            first, _, last = token.partition("-")
            for number in range(int(first), int(last or first) + 1):
                places.add((name, number))
    return places


def report(args):
    sites = read_sites()
    done = read_results()
    listed = listed_invisible()
    site_by_id = {s["id"]: s for s in sites}

    def is_listed(i):
        s = site_by_id.get(i)
        return bool(s) and (s["file"].rsplit("/", 1)[-1], s["line"]) in listed
    folders = {}
    for s in sites:
        f = folders.setdefault(folder_of(s["file"]), {"sites": 0, "made": 0, "not made": {}, "judged": 0,
                                                      "caught": 0, "survived": {}, "seconds": 0.0})
        f["sites"] += 1
        if s["state"] != "made":
            reason = s["state"].split(": ", 1)[1]
            f["not made"][reason] = f["not made"].get(reason, 0) + 1
            continue
        f["made"] += 1
        r = done.get(s["id"])
        if not r:
            continue
        f["judged"] += 1
        f["seconds"] += float(r[4].rstrip("s"))
        if r[1] == "caught":
            f["caught"] += 1
        elif is_listed(s["id"]):
            f["survived"]["listed invisible"] = f["survived"].get("listed invisible", 0) + 1
        else:
            reason = re.sub(r"\(.*?\)|\d+ ", "", r[3]).strip()
            f["survived"][reason] = f["survived"].get(reason, 0) + 1
    print("folder\tsites\tbuilt\tnot made\tjudged\tcaught\tsurvived\tsurvivors by reason\tnot made by reason")
    total = {"sites": 0, "made": 0, "judged": 0, "caught": 0, "seconds": 0.0}
    for name in sorted(folders):
        f = folders[name]
        survived = sum(f["survived"].values())
        print("%s\t%d\t%d\t%d\t%d\t%d\t%d\t%s\t%s" % (
            name, f["sites"], f["made"], f["sites"] - f["made"], f["judged"], f["caught"], survived,
            "; ".join("%s %d" % kv for kv in sorted(f["survived"].items())),
            "; ".join("%s %d" % kv for kv in sorted(f["not made"].items()))))
        for k in total:
            total[k] += f[k]
    if total["judged"]:
        print("total: %d sites, %d built, %d judged, %d caught; %.1f s a fault (one worker)" % (
            total["sites"], total["made"], total["judged"], total["caught"], total["seconds"] / total["judged"]))
    if args.survivors:
        with open(args.survivors, "w") as out:
            out.write("id\tplace and fault\twhy it survived\tlisted invisible\n")
            for i in sorted(done):
                if done[i][1] == "survived":
                    out.write("%d\t%s\t%s\t%s\n" % (i, done[i][2], done[i][3],
                                                     "listed" if is_listed(i) else ""))
        print("survivors written to " + args.survivors)
    return 0


def list_sites(args):
    for s in read_sites():
        if not args.folder or folder_of(s["file"]) in args.folder:
            print("%d\t%s\t%s" % (s["id"], describe(s), s["state"]))
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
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
    p.add_argument("--budget", type=float, default=DEFAULT_BUDGET,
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
    args = parser.parse_args()
    return {"instrument": instrument, "reach": reach, "list": list_sites, "run": run,
            "report": report}[args.command](args)


if __name__ == "__main__":
    sys.exit(main())
