"""The reader's list of survivors nothing can show (docs/mutation-survivors.md)
and its places.

Each entry ("- " at a line's start) names its fault's places before its first
": " outside code spans: "a.cpp:12", "a.cpp:12-14", and ":15" after a file
name in the same entry (a.cpp's line 15). The report counts a survivor on
such a place apart, as listed.

The places follow their lines' text, as the verdicts do. Beside the list,
docs/mutation-survivors.lines.tsv holds the text (white space folded) of
every line the list names, in its fault part and its explanations (there the
file names written out, and the ":N" that follow one in a list). carry_places
(run by instrument, and by the places command alone) looks at each: a place
whose line still holds its text stays; one whose text moved (lines added
above it, the file renamed, or the line moved to another file by a split) is
rewritten in the list to where the text now stands, in the same file first
(the nearest such line), else in the one file of the tree that holds it, or
the one of several that took the file's lines (its other listed lines, or a
rename git saw); a place whose text is nowhere, or in several other files,
is left and named, for a reader to look at. A place not yet in the lines file (an entry a
reader just wrote) is taken as right and its text recorded. So: write new
entries for the tree as it is, and run places (or instrument) before the
edits that move lines are committed, and after them."""

import re
import subprocess

from . import config
from .sites import fold

# "a.cpp:12", "a.cpp:12-14", or ":15" (of the file named last).
PLACE_TOKEN = re.compile(r"[\w-]+\.(?:cpp|h):\d+(?:-\d+)?|(?<![\w.]):\d+(?:-\d+)?")
# In an explanation: a file's places written out, "a.cpp:3, :5 and :7-9".
NAMED_PLACES = re.compile(r"[\w-]+\.(?:cpp|h):\d+(?:-\d+)?(?:(?:,\s*(?:and\s+)?|\s+and\s+):\d+(?:-\d+)?)*")


def blank_code_spans(text):
    """The text with what stands in `code spans` hidden (same length), so that
    a fault such as `: 0` is not read as the end of the fault part."""
    return re.sub(r"`[^`]*`", lambda m: "`" + "#" * (len(m.group(0)) - 2) + "`", text)


def entries(text):
    """(offset, entry) for each entry of the list; the first is the heading."""
    out, offset = [], 0
    for entry in text.split("\n- "):
        out.append((offset, entry))
        offset += len(entry) + 3
    return out


def fault_end(entry):
    """Where the entry's fault part ends: at its first ": " outside code spans
    when a file name stands before it, else the entry's end."""
    plain = blank_code_spans(entry)
    head = plain.split(": ", 1)[0]
    return len(head) if re.search(r"\.(cpp|h)", head) else len(plain)


def place_tokens(entry):
    """The entry's places as (start, end, file name or None for ":N", first,
    last, in the fault part), in the order they stand."""
    plain = blank_code_spans(entry)
    end = fault_end(entry)
    tokens = []
    for m in PLACE_TOKEN.finditer(plain[:end]):
        tokens.append(token_of(m.group(0), m.start(), True))
    for group in NAMED_PLACES.finditer(plain, end):
        for m in PLACE_TOKEN.finditer(group.group(0)):
            tokens.append(token_of(m.group(0), group.start() + m.start(), False))
    return tokens


def token_of(text, start, in_fault):
    name = None
    if not text.startswith(":"):
        name, text = text.split(":", 1)
        span = text
    else:
        span = text[1:]
    first, _, last = span.partition("-")
    return {"start": start, "end": start + len(text) + (len(name) + 1 if name else 0), "name": name,
            "first": int(first), "last": int(last or first), "fault": in_fault}


def named_lines(entry):
    """Each token of the entry with the file name it means ("" before any)."""
    name = None
    for t in place_tokens(entry):
        if t["name"]:
            name = t["name"]
        yield t, name


def listed_invisible(path=None):
    """The (file name, line) places the list's fault parts name."""
    path = path or config.SURVIVORS_LIST
    places = set()
    for _, entry in entries(path.read_text()) if path.exists() else []:
        for t, name in named_lines(entry):
            if t["fault"] and name is not None:
                places.update((name, n) for n in range(t["first"], t["last"] + 1))
    return places


# --- carrying the places ------------------------------------------------------

def read_lines_file(path):
    recorded = {}
    if path.exists():
        for row in path.read_text().splitlines():
            place, _, text = row.partition("\t")
            name, _, number = place.rpartition(":")
            if name and number.isdigit():
                recorded[(name, int(number))] = text
    return recorded


def write_lines_file(path, recorded):
    path.write_text("".join("%s:%d\t%s\n" % (name, number, recorded[(name, number)])
                            for name, number in sorted(recorded)))


class Tree:
    """The tracked sources, by file name, read once."""

    def __init__(self, root):
        files = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard",
                                "*.cpp", "*.h"], cwd=root, check=True, stdout=subprocess.PIPE,
                               text=True).stdout.split()
        self.by_name = {}
        for rel in files:
            if (root / rel).is_file():
                self.by_name.setdefault(rel.rsplit("/", 1)[-1], []).append(rel)
        self.root, self.texts = root, {}

    def lines(self, name):
        """The folded lines of the file of that name (None if there is not one such)."""
        paths = self.by_name.get(name, [])
        if len(paths) != 1:
            return None
        if name not in self.texts:
            self.texts[name] = [fold(l) for l in (self.root / paths[0]).read_text().splitlines()]
        return self.texts[name]

    def text_at(self, name, number):
        lines = self.lines(name)
        return lines[number - 1] if lines and 0 < number <= len(lines) else None

    def find(self, name, number, text, heirs=()):
        """Where a line of this text now stands: (name, line), or a reason it
        cannot be told. heirs are the files that took lines of this one (a
        rename, a split): a text found in several files goes to the one heir
        among them."""
        def nearest(other):
            lines = [k + 1 for k, l in enumerate(self.lines(other) or []) if l == text]
            return (other, min(lines, key=lambda k: (abs(k - number), k))) if lines else None
        if nearest(name):
            return nearest(name)
        elsewhere = [other for other in self.by_name if other != name and nearest(other)]
        if len(elsewhere) != 1:
            elsewhere = [other for other in elsewhere if other in heirs] or elsewhere
        if len(elsewhere) == 1:
            return nearest(elsewhere[0])
        return "in %d other files" % len(elsewhere) if elsewhere else "nowhere"

    def heirs(self, recorded):
        """For each file name, the files that now hold, alone, a recorded line
        that left it."""
        heirs = {}
        for (name, number), text in recorded.items():
            if self.text_at(name, number) == text or text in (self.lines(name) or []):
                continue
            found = self.find(name, number, text)
            if isinstance(found, tuple):
                heirs.setdefault(name, set()).add(found[0])
        return heirs


def renamed_files(root, lines_path):
    """For each file name, the names git finds it renamed or copied to since the
    lines file was last committed (none without that history; a rename made
    with git mv, or committed)."""
    rel = lines_path.resolve().relative_to(root.resolve()).as_posix()
    since = subprocess.run(["git", "log", "-1", "--format=%H", "--", rel], cwd=root,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout.strip()
    if not since:
        return {}
    out = subprocess.run(["git", "diff", "-M", "-C", "--name-status", since, "--", "*.cpp", "*.h"],
                         cwd=root, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
    heirs = {}
    for row in out.splitlines():
        f = row.split("\t")
        if len(f) == 3 and f[0][:1] in "RC":
            heirs.setdefault(f[1].rsplit("/", 1)[-1], set()).add(f[2].rsplit("/", 1)[-1])
    return heirs


def carry_places(root=None, list_path=None, lines_path=None, write=True, verbose=True):
    """Points the list's places at where their lines' text now stands (see the
    module's note). Returns (moved, lost): the places rewritten, and those left
    with the reason."""
    root = root or config.ROOT
    list_path = list_path or config.SURVIVORS_LIST
    lines_path = lines_path or config.SURVIVORS_LINES
    if not list_path.exists():
        return [], []
    tree = Tree(root)
    recorded = read_lines_file(lines_path)
    heirs = tree.heirs(recorded)
    for name, names in renamed_files(root, lines_path).items():
        heirs.setdefault(name, set()).update(names)
    text = list_path.read_text()
    moved, lost, kept = [], [], {}
    where = {}  # (name, line) -> (new name, new line)

    def new_place(name, number, in_fault):
        if (name, number) in where:
            return where[(name, number)]
        if tree.lines(name) is None and not in_fault and (name, number) not in recorded:
            # An explanation's file the tree does not hold once (main.cpp, a
            # misspelt name): nothing reads it, so it is left as written.
            return (name, number)
        now = tree.text_at(name, number)
        was = recorded.get((name, number))
        if was is None or was == now:
            place = (name, number)
            bearers = len(tree.by_name.get(name, []))
            if now is not None:
                kept[place] = now
            elif bearers > 1:
                lost.append("%s:%d: %d files bear that name" % (name, number, bearers))
            else:
                lost.append("%s:%d names no line of the tree" % (name, number))
        else:
            found = tree.find(name, number, was, heirs.get(name, ()))
            if isinstance(found, tuple):
                place = found
                kept[place] = was
                moved.append("%s:%d -> %s:%d" % ((name, number) + found))
            else:
                place = (name, number)
                kept[place] = was  # kept as it was: a reader looks
                lost.append("%s:%d (%s) is %s" % (name, number, was, found))
        where[(name, number)] = place
        return place

    out, last = [], 0
    for offset, entry in entries(text):
        written = None  # the file name in effect in the rewritten entry
        for t, name in named_lines(entry):
            if name is None:
                continue
            lines = [new_place(name, n, t["fault"]) for n in range(t["first"], t["last"] + 1)]
            runs = []  # (name, first, last) of consecutive lines
            for place in lines:
                if runs and runs[-1][0] == place[0] and runs[-1][2] + 1 == place[1]:
                    runs[-1][2] = place[1]
                else:
                    runs.append([place[0], place[1], place[1]])
            parts = []
            for i, (run_name, first, last_line) in enumerate(runs):
                span = "%d" % first if first == last_line else "%d-%d" % (first, last_line)
                explicit = t["name"] is not None if i == 0 else False
                parts.append(("%s:%s" % (run_name, span)) if explicit or run_name != written
                             else ":" + span)
                written = run_name
            out.append(text[last:offset + t["start"]])
            out.append(", ".join(parts))
            last = offset + t["end"]
    out.append(text[last:])
    new_text = "".join(out)
    if verbose:
        for line in moved:
            print("survivors list: %s" % line)
        for line in lost:
            print("survivors list: %s: the entry needs a reader" % line)
    if write:
        if new_text != text:
            list_path.write_text(new_text)
        if kept != recorded:
            write_lines_file(lines_path, kept)
    return moved, lost


def places(args):
    moved, lost = carry_places(write=not args.dry_run)
    print("%d places moved, %d need a reader" % (len(moved), len(lost)))
    return 1 if lost else 0
