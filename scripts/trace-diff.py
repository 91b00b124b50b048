#!/usr/bin/env python3
"""Summarises how scenario traces (tests/traces/data) differ.

    trace-diff.py EXPECTED ACTUAL        two trace files, or two folders of them
    trace-diff.py --all EXPECTED ACTUAL  one line each trace, however many differ
    trace-diff.py --fold FROM TO         writes FROM (a file or a folder) in the
                                         folded form of today's recorder to TO

For each trace that differs: the first step that differs and what differed
there (in a folded run of output, which of its lines changed, came or went,
by each line's own digest), then how many values of each field changed from that step on (an
entity's field counted each step either trace wrote it, an event each time
one trace has it and the other not), so that a reviewer sees in a page what
a change did. The trace format is described in tests/traces/TraceFormat.h.
"""

import collections
import os
import re
import sys

RUN_MARK = "o* "
RUN_SEPARATOR = " \\.. "
MIN_RUN = 3
LINE_DIGEST_SIZE = 4
NUMBER = re.compile(r"-?[0-9]+(?:\.[0-9]+)?")
# Above this many differing traces a folder's summary groups them by what
# differed first, to stay within a page.
MOST_LISTED = 12


def read_text(path):
    with open(path, "rb") as f:
        return f.read().decode("latin-1")


def write_text(path, text):
    with open(path, "wb") as f:
        f.write(text.encode("latin-1"))


# ------------------------------------------------------------ folding


def line_shape(text):
    """The shape of an output line: numbers as N, words holding a path as P."""
    return " ".join("P" if "/" in word else NUMBER.sub("N", word) for word in text.split(" "))


def fnv(data, digest=14695981039346656037):
    for byte in data:
        digest = ((digest ^ byte) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return digest


def line_digest(text):
    """A line's own digest in a run: FNV-1a 64 folded to 16 bits, 4 hex digits."""
    d = fnv(text.encode("latin-1"))
    return "%04X" % ((d ^ (d >> 16) ^ (d >> 32) ^ (d >> 48)) & 0xFFFF)


def run_line(texts):
    digest = 14695981039346656037
    for text in texts:
        digest = fnv((text + "\n").encode("latin-1"), digest)
    lines = "".join(line_digest(text) for text in texts)
    return "%s%d %016X %s %s%s%s" % (RUN_MARK, len(texts), digest, lines, texts[0],
                                    RUN_SEPARATOR, texts[-1])


def fold_lines(lines):
    """Each run of at least MIN_RUN output lines of one shape as one line."""
    out = []
    i = 0
    while i < len(lines):
        end = i + 1
        if lines[i].startswith("o "):
            shape = line_shape(lines[i][2:])
            while (end < len(lines) and lines[end].startswith("o ")
                   and line_shape(lines[end][2:]) == shape):
                end += 1
        if end - i < MIN_RUN:
            out.extend(lines[i:end])
        else:
            out.append(run_line([line[2:] for line in lines[i:end]]))
        i = end
    return out


def fold_text(text):
    lines = text.split("\n")
    ended = lines and lines[-1] == ""
    folded = fold_lines(lines[:-1] if ended else lines)
    return "\n".join(folded) + ("\n" if ended else "")


def fold(source, target):
    if os.path.isdir(source):
        os.makedirs(target, exist_ok=True)
        for name in sorted(os.listdir(source)):
            if name.endswith(".trace"):
                text = read_text(os.path.join(source, name))
                write_text(os.path.join(target, name), fold_text(text))
    else:
        write_text(target, fold_text(read_text(source)))


# ------------------------------------------------------------ reading


class Step:
    def __init__(self, number):
        self.number = number
        self.room = None  # as written in this step, or None
        self.entities = []  # (key, {field: value}) or (key, None) for "gone"
        self.draws = None
        self.events = []


def read_steps(text):
    steps = []
    for line in text.split("\n"):
        if line.startswith("step "):
            steps.append(Step(int(line[5:])))
        elif not steps:
            continue
        elif line.startswith("room "):
            steps[-1].room = line[5:]
        elif line.startswith("e "):
            words = line.split(" ")
            if len(words) == 3 and words[2] == "gone":
                steps[-1].entities.append((words[1], None))
            else:
                fields = dict(w.split("=", 1) for w in words[2:] if "=" in w)
                steps[-1].entities.append((words[1], fields))
        elif line.startswith("d "):
            steps[-1].draws = line[2:]
        elif line:
            steps[-1].events.append(line)
    return steps


class State:
    """A trace replayed step by step: the room, each entity's fields, the digest."""

    def __init__(self):
        self.room = ""
        self.entities = {}
        self.draws = ""

    def apply(self, step):
        if step is None:
            return
        if step.room is not None:
            self.room = step.room
        for key, fields in step.entities:
            if fields is None:
                self.entities.pop(key, None)
            else:
                self.entities.setdefault(key, {}).update(fields)
        if step.draws is not None:
            self.draws = step.draws


def paired_steps(expected, actual):
    """Both traces' steps side by side, by number (None where one wrote nothing)."""
    want = {s.number: s for s in expected}
    got = {s.number: s for s in actual}
    for number in sorted(set(want) | set(got)):
        yield number, want.get(number), got.get(number)


def kind_of(key):
    return key.split("#", 1)[0]


def shown(value):
    return "(none)" if value in (None, "") else value


class Run:
    """A folded run read back: its count, digest, lines' digests, first and last line."""

    def __init__(self, line):
        count, self.digest, lines, rest = line[len(RUN_MARK):].split(" ", 3)
        self.count = int(count)
        self.lines = [lines[i:i + LINE_DIGEST_SIZE] for i in range(0, len(lines), LINE_DIGEST_SIZE)]
        self.first, _, self.last = rest.partition(RUN_SEPARATOR)


def read_run(line):
    return Run(line) if line and line.startswith(RUN_MARK) else None


def describe_event(line):
    run = read_run(line)
    if run:
        return '%d lines "%s" .. "%s"' % (run.count, run.first, run.last)
    return '"%s"' % line


def span(first, last):
    return "line %d" % first if first == last else "lines %d to %d" % (first, last)


def where_runs_part(a, b):
    """Which lines of two runs differ, by their lines' digests: what both share
    at the start and at the end is the same, what lies between differs."""
    na, nb = len(a.lines), len(b.lines)
    prefix = 0
    while prefix < na and prefix < nb and a.lines[prefix] == b.lines[prefix]:
        prefix += 1
    suffix = 0
    while (prefix + suffix < na and prefix + suffix < nb
           and a.lines[na - 1 - suffix] == b.lines[nb - 1 - suffix]):
        suffix += 1
    if prefix == na and prefix == nb:
        return "a line changed, its own digest alike: digest %s, actual %s" % (a.digest, b.digest)
    if prefix + suffix == na:
        return span(prefix + 1, nb - suffix) + " added"
    if prefix + suffix == nb:
        return span(prefix + 1, na - suffix) + " removed"
    if na == nb:
        return span(prefix + 1, na - suffix) + " changed"
    return "%s changed into actual %s" % (span(prefix + 1, na - suffix),
                                          span(prefix + 1, nb - suffix))


def event_difference(a, b):
    sentence = "expected %s, actual %s" % (describe_event(a) if a else "(none)",
                                           describe_event(b) if b else "(none)")
    run_a, run_b = read_run(a), read_run(b)
    if run_a and run_b:
        sentence += ": " + where_runs_part(run_a, run_b)
    return sentence


def first_difference(want, got, want_step, got_step):
    """What differs in two states after a step, as a sentence; None if nothing."""
    if want.room != got.room:
        return "room: expected %s, actual %s" % (shown(want.room), shown(got.room))
    for key in sorted(set(want.entities) | set(got.entities)):
        a, b = want.entities.get(key), got.entities.get(key)
        if a is None or b is None:
            return "entity %s: expected %s, actual %s" % (
                key, "none" if a is None else "present", "none" if b is None else "present")
        for field in sorted(set(a) | set(b)):
            if a.get(field, "") != b.get(field, ""):
                return "entity %s, field %s: expected %s, actual %s" % (
                    key, field, shown(a.get(field)), shown(b.get(field)))
    want_events = want_step.events if want_step else []
    got_events = got_step.events if got_step else []
    for k in range(max(len(want_events), len(got_events))):
        a = want_events[k] if k < len(want_events) else None
        b = got_events[k] if k < len(got_events) else None
        if a != b:
            return "event %d: %s" % (k + 1, event_difference(a, b))
    if want.draws != got.draws:
        return "draws: expected %s, actual %s" % (shown(want.draws), shown(got.draws))
    return None


def event_kind(line):
    if line.startswith("s "):
        return "s " + line.split(" ")[1]
    return line.split(" ", 1)[0]


class Summary:
    def __init__(self, name):
        self.name = name
        self.first_step = None
        self.first = None
        self.last_step = 0
        self.fields = collections.Counter()  # field -> values that differ
        self.field_kinds = collections.defaultdict(collections.Counter)
        self.events = collections.Counter()  # kind -> events in one trace only

    def add_field(self, field, key):
        """One more value of `field` that differs, of entity `key` (None: no entity)."""
        self.fields[field] += 1
        if key is not None:
            self.field_kinds[field][kind_of(key)] += 1


def compare(name, expected_text, actual_text):
    """The summary of two traces; first_step stays None when they agree."""
    summary = Summary(name)
    want, got = State(), State()
    steps = paired_steps(read_steps(expected_text), read_steps(actual_text))
    for number, want_step, got_step in steps:
        want.apply(want_step)
        got.apply(got_step)
        summary.last_step = number
        if summary.first_step is None:
            summary.first = first_difference(want, got, want_step, got_step)
            if summary.first is None:
                continue
            summary.first_step = number
        written = lambda pick: [s for s in (want_step, got_step)
                                if s is not None and pick(s) is not None]
        if written(lambda s: s.room) and want.room != got.room:
            summary.add_field("(room)", None)
        if written(lambda s: s.draws) and want.draws != got.draws:
            summary.add_field("(picture)", None)
        told = collections.defaultdict(set)  # key -> fields written this step
        for step in (want_step, got_step):
            for key, fields in (step.entities if step else []):
                told[key].update(fields or {"(presence)": ""})
        for key, fields in told.items():
            a, b = want.entities.get(key), got.entities.get(key)
            if (a is None) != (b is None):
                summary.add_field("(presence)", key)
                continue
            for field in fields:
                if a is not None and a.get(field, "") != b.get(field, ""):
                    summary.add_field(field, key)
        a = collections.Counter(want_step.events if want_step else [])
        b = collections.Counter(got_step.events if got_step else [])
        for line, count in ((a - b) + (b - a)).items():
            summary.events[event_kind(line)] += count
    return summary


# ------------------------------------------------------------ printing


def counts(counter, kinds=None, most=6):
    parts = []
    for what, count in counter.most_common():
        part = "%s %d" % (what, count)
        if kinds and kinds.get(what):
            top = kinds[what].most_common(3)
            more = ", ..." if len(kinds[what]) > 3 else ""
            part += " (%s%s)" % (", ".join("%s %d" % kv for kv in top), more)
        parts.append(part)
    if len(parts) > most:
        parts = parts[:most] + ["%d more" % (len(parts) - most)]
    return parts or ["none"]


def listing(head, parts, width=100):
    """head and the parts after it, parted by commas, a new line (indented)
    only between two parts."""
    lines, line = [], head
    for i, part in enumerate(parts):
        part += "," if i + 1 < len(parts) else ""
        if line.strip() and len(line) + 1 + len(part) > width and line != head:
            lines.append(line)
            line = "   "
        line += " " + part
    return "\n".join(lines + [line]) + "\n"


def print_one(summary, out):
    out.write("%s: first difference at step %d: %s\n" % (
        summary.name, summary.first_step, summary.first))
    out.write(listing("  from there to step %d, values that differ:" % summary.last_step,
                      counts(summary.fields, summary.field_kinds, 12)))
    out.write(listing("  events in one trace only:", counts(summary.events, None, 12)))


def general(sentence):
    """A first difference with its entity's place in its kind left out."""
    return re.sub(r"#[0-9]+", "#k", sentence)


def wrapped(names, width=96, most_lines=3):
    lines, line = [], "   "
    for i, name in enumerate(names):
        if len(line) + len(name) + 2 > width:
            if len(lines) + 1 == most_lines:
                line += " and %d more" % (len(names) - i)
                break
            lines.append(line)
            line = "   "
        line += " " + name + ("," if i + 1 < len(names) else "")
    lines.append(line)
    return "\n".join(lines) + "\n"


def print_many(summaries, same, lonely, list_all, out):
    differ = [s for s in summaries if s.first_step is not None]
    alone = "; only in one folder: " + ", ".join(lonely) if lonely else ""
    out.write("%d of %d traces differ (%d the same%s)\n"
              % (len(differ), len(summaries), same, alone))
    if not differ:
        return
    if list_all or len(differ) <= MOST_LISTED:
        for summary in differ:
            print_one(summary, out)
        return
    fields, events = collections.Counter(), collections.Counter()
    kinds = collections.defaultdict(collections.Counter)
    for s in differ:
        fields.update(s.fields)
        events.update(s.events)
        for field, by_kind in s.field_kinds.items():
            kinds[field].update(by_kind)
    out.write(listing("from each one's first difference on, values that differ:",
                      counts(fields, kinds, 10)))
    out.write(listing("events in one trace only:", counts(events, None, 10)))
    groups = collections.OrderedDict()
    for s in sorted(differ, key=lambda s: s.first_step):
        groups.setdefault(general(s.first), []).append(s)
    out.write("what differs first (with --all, one trace a line):\n")
    for sentence, members in sorted(groups.items(), key=lambda g: -len(g[1])):
        out.write("  %s: %d trace%s\n" % (sentence, len(members), "" if len(members) == 1 else "s"))
        out.write(wrapped(["%s@%d" % (s.name, s.first_step) for s in members]))


def main(argv):
    list_all = "--all" in argv
    args = [a for a in argv if a != "--all"]
    if len(args) == 3 and args[0] == "--fold":
        fold(args[1], args[2])
        return 0
    if len(args) != 2:
        sys.stderr.write(__doc__)
        return 2
    expected, actual = args
    if os.path.isdir(expected) and os.path.isdir(actual):
        want = {n for n in os.listdir(expected) if n.endswith(".trace")}
        got = {n for n in os.listdir(actual) if n.endswith(".trace")}
        summaries, same = [], 0
        for name in sorted(want & got):
            s = compare(name[:-len(".trace")], read_text(os.path.join(expected, name)),
                        read_text(os.path.join(actual, name)))
            summaries.append(s)
            same += s.first_step is None
        print_many(summaries, same, sorted(want ^ got), list_all, sys.stdout)
        return 1 if same < len(summaries) or want ^ got else 0
    name = os.path.basename(actual)
    name = name[:-len(".trace")] if name.endswith(".trace") else name
    s = compare(name, read_text(expected), read_text(actual))
    if s.first_step is None:
        sys.stdout.write("%s: the same\n" % s.name)
        return 0
    print_one(s, sys.stdout)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
