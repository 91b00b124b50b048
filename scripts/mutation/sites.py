"""Where faults can be made: each line of the chosen sources is read for the
faults it can take (a flipped comparison, a numeric constant changed by one,
a negated condition, a dropped statement), and the sites are numbered in the
order of the folders, their files and lines. The sites file
(build-mutants/sites.tsv) records them with the state the build found."""

import re

from . import config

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
    """The literal's digits plus one in the last place: 7 -> 8, 0.25 -> 0.26."""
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


def source_files(folders, root=None):
    """The .cpp and .h files of each folder (not of its subfolders), relative
    to the tree's root, folder by folder and sorted within one."""
    root = root or config.ROOT
    files = []
    for folder in folders:
        for p in sorted((root / folder).iterdir()):
            if p.suffix in (".cpp", ".h") and p.is_file():
                files.append(p.relative_to(root).as_posix())
    return files


def sites_in_text(rel, text):
    """The sites of one file's text, unnumbered, with their file, line, the
    text they replace and the line's text with its white space folded."""
    sites, in_comment = [], False
    for number, line in enumerate(text.splitlines(), 1):
        starts_in_comment = in_comment
        code = strip_strings(line)
        if "/*" in code and "*/" not in code[code.index("/*"):]:
            in_comment = True
        if in_comment and "*/" in code:
            in_comment = False
        for site in sites_in_line(line, starts_in_comment):
            site.update(file=rel, line=number, old=line[site["start"]:site["end"]],
                        code=fold(line))
            sites.append(site)
    return sites


def find_sites(folders, root=None):
    root = root or config.ROOT
    sites = []
    for rel in source_files(folders, root):
        sites.extend(sites_in_text(rel, (root / rel).read_text()))
    for index, site in enumerate(sites):
        site["id"] = index
    return sites


def fold(line):
    """A line's text with its white space folded: what identifies it across edits."""
    return " ".join(line.split())


def folder_of(rel):
    return rel.rsplit("/", 1)[0]


def describe(s):
    return "%s:%d %s '%s' -> '%s'" % (s["file"], s["line"], s["op"], s["old"], s["new"])


def write_sites(sites, dropped):
    with config.SITES.open("w") as out:
        out.write("id\tfile\tline\top\told\tnew\tstate\tcode\n")
        for s in sites:
            state = "made" if s["id"] not in dropped else "not made: " + dropped[s["id"]]
            out.write("%d\t%s\t%d\t%s\t%s\t%s\t%s\t%s\n" % (s["id"], s["file"], s["line"], s["op"],
                                                           s["old"].strip(), s["new"].strip(), state,
                                                           s["code"]))


def read_sites():
    sites = []
    for row in config.SITES.read_text().splitlines()[1:]:
        f = row.split("\t")
        sites.append({"id": int(f[0]), "file": f[1], "line": int(f[2]), "op": f[3], "old": f[4],
                      "new": f[5], "state": f[6], "code": f[7] if len(f) > 7 else None})
    return sites
