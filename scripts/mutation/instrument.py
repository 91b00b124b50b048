"""The instrumented copy: every tracked file of the tree in build-mutants/src,
each fault's line rewritten so that the fault stands behind its switch
(Mutant.h), and the copy built once. A fault the compiler refuses in its
place (a constant expression: a case label, an array size, a template
argument, a constant initialiser) is taken out and counted as not made, by
reason; the rounds repeat until the copy compiles."""

import json
import os
import re
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from . import carry, config, survivors
from .sites import find_sites, read_sites, source_files, strip_strings, write_sites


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


def header_text(count, switch_header):
    """What every source of the copy includes first: the figures the switch
    needs, then the switch."""
    return ("// Made by scripts/mutation: this copy's number of sites and the switch's\n"
            "// environment variables, then the switch itself.\n"
            "#pragma once\n"
            "#define MUTANT_SITES %d\n"
            "#define MUTANT_ACTIVE_VARIABLE \"%s\"\n"
            "#define MUTANT_REACH_VARIABLE \"%s\"\n"
            "#include \"%s\"\n" % (max(count, 1), config.SWITCH["active"], config.SWITCH["reach"],
                                   switch_header))


def write_header(count):
    # The copy's own switch header, so the copy builds from the copy alone.
    text = header_text(count, config.COPY / config.SWITCH_HEADER.relative_to(config.ROOT))
    if not config.HEADER.exists() or config.HEADER.read_text() != text:
        config.HEADER.write_text(text)


def write_copy(sites, dropped):
    """The instrumented copy: every tracked file, the chosen sources rewritten."""
    ROOT, COPY = config.ROOT, config.COPY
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
    remove_stale(COPY, files)


def remove_stale(copy, tracked):
    """Takes out of the copy the files the tree no longer has: a header left
    where its file moved from would still be found first on an include path."""
    keep = set(tracked)
    for path in sorted(copy.rglob("*")):
        if path.is_file() and path.relative_to(copy).as_posix() not in keep:
            path.unlink()


# The copy's files as the compiler names them: absolute, or relative to the build
# folder when ccache's base folder rewrote them.
PLACE = re.compile(r"(?:[^\s:]*?/%s/src/|(?:\.\./)+src/)([^:\s]+):(\d+)(?::\d+)?"
                   % re.escape(config.PROJECT["work"]))


def error_lines(output):
    """The compiler's error lines, each after the lines it was instantiated or
    expanded from. Those context lines come before their diagnostic, which
    may be a warning: a warning's are left out."""
    context, lines = [], []
    for text in output.splitlines():
        if "required from" in text or "constexpr' expansion" in text or "constexpr’ expansion" in text:
            context.append(text)
        elif ": error:" in text:
            lines += context + [text]
            context = []
        elif ": warning:" in text:
            context = []
    return lines


def lines_in_errors(output):
    """The (file, line) places of the copy that compiler errors name, with the
    lines they were instantiated or expanded from."""
    places = set()
    for text in error_lines(output):
        for m in PLACE.finditer(text):
            if (config.COPY / m.group(1)).is_file():
                rel, number = m.group(1), int(m.group(2))
                places.add((rel, number))
                if "non-‘constexpr’ function" in text or "non-'constexpr' function" in text:
                    # A constant table stops at its first such row: the rest of
                    # its initialiser cannot take a switch either.
                    lines = (config.ROOT / rel).read_text().splitlines()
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
    cache = config.BUILD / "CMakeCache.txt"
    if cache.exists():
        m = re.search(r"^CMAKE_GENERATOR:INTERNAL=(.*)$", cache.read_text(), re.M)
        if m:
            return m.group(1)
    return "Ninja" if shutil.which("ninja") else "Unix Makefiles"


def keep_going():
    return ["-k", "0"] if generator() == "Ninja" else ["-k"]


def cmake_configure():
    env = dict(os.environ)
    env.setdefault("CCACHE_BASEDIR", config.CCACHE_BASEDIR)
    subprocess.run(["cmake", "-S", str(config.COPY), "-B", str(config.BUILD), "-G", generator(),
                    "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DCMAKE_CXX_FLAGS=-include " + str(config.HEADER)],
                   check=True, env=env, stdout=subprocess.DEVNULL)


def compile_commands_for(files):
    db = json.loads((config.BUILD / "compile_commands.json").read_text())
    wanted = {str(config.COPY / f) for f in files}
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
    folders = args.folders.split(",") if args.folders else config.DEFAULT_FOLDERS
    config.WORK.mkdir(exist_ok=True)
    sites = find_sites(folders)
    print("%d sites in %d files" % (len(sites), len(source_files(folders))), flush=True)
    write_header(len(sites))
    dropped = {}
    if config.SITES.exists() and not args.fresh:
        old_sites = read_sites()
        new_id = carry.carry_over(old_sites, sites)
        # What an earlier instrument of the same sources found not to compile.
        for r in old_sites:
            if r["id"] in new_id and r["state"] != "made" and r["state"] != "not made: not a statement":
                dropped[new_id[r["id"]]] = r["state"].split(": ", 1)[1]
        print("%d faults known not to compile in place" % len(dropped), flush=True)
    # The reader's list of survivors follows its lines too.
    survivors.carry_places()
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
        units = [e["file"][len(str(config.COPY)) + 1:] for e, o in zip(entries, outputs) if ": error:" in o]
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
        print("building %s (round %d)" % (config.BUILD, round_number), flush=True)
        r = subprocess.run(["nice", "cmake", "--build", str(config.BUILD), "-j", str(args.jobs),
                            "--target", *build_targets(), "--", *keep_going()],
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        (config.WORK / "build.log").write_text(r.stdout)
        if r.returncode == 0:
            break
        newly = drop_failing(lines_in_errors(r.stdout), line_of, dropped)
        print("%d more faults do not compile in place" % newly, flush=True)
        if newly == 0:
            print("the build fails for another reason: see %s" % (config.WORK / "build.log"), file=sys.stderr)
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
    out = subprocess.run(["ctest", "--test-dir", str(config.BUILD), "--show-only=json-v1"],
                         stdout=subprocess.PIPE, text=True, check=True).stdout
    names = {t["name"] for t in json.loads(out)["tests"]}
    if generator() == "Ninja":
        # "name: RULE", the folders' own targets included.
        known = subprocess.run(["ninja", "-C", str(config.BUILD), "-t", "targets", "all"],
                               stdout=subprocess.PIPE, text=True, check=True).stdout
        known = {line.split(":")[0] for line in known.splitlines()}
    else:
        known = subprocess.run(["cmake", "--build", str(config.BUILD), "--target", "help"],
                               stdout=subprocess.PIPE, text=True, check=True).stdout
        known = {line[4:].split()[0] for line in known.splitlines() if line.startswith("... ")}
    return sorted((config.BUILD_TARGETS | (names & known)) - config.BUILD_LEAVE_OUT)


def drop_failing(places, line_of, dropped):
    ROOT, COPY = config.ROOT, config.COPY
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
